/*
 * Puts a language's texts into the program's windows, each found by object name. ApplyLanguage
 * first swaps Qt's own translation and then loads the language file into the state. ShowTexts then
 * resolves the text table and writes each row's value by its target kind. List-like targets are
 * gathered first and refilled once per element. The Edit actions and the person dialog get their
 * texts only on a pass over all windows; ShowWindowTexts redoes the pass for a single window made
 * later.
 */
#include "applylanguage.h"

#include "core/state/appstate.h"
#include "core/texts/languagefile.h"
#include "core/texts/texttable.h"
#include "ui/widgets/radiogroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>

namespace almarin {

namespace {

// The object name each window of the text table carries.
QString WindowName(TextWindow window)
{
    switch (window) {
    case TextWindow::Main: return QStringLiteral("Event");
    case TextWindow::Tune: return QStringLiteral("TuneForm");
    case TextWindow::Holiday: return QStringLiteral("AddHoliday");
    case TextWindow::Lang: return QStringLiteral("Lang");
    // None has no name, so WindowOf gives no window and rows of that kind are skipped.
    case TextWindow::None: break;
    }
    return QString();
}

// The main window itself, or the window of that name it parents.
QWidget* WindowOf(TextWindow window, QWidget* mainWindow)
{
    const QString name = WindowName(window);
    if (!mainWindow || name.isEmpty())
        return nullptr;
    if (mainWindow->objectName() == name)
        return mainWindow;
    // Only direct children count, so a window parented deeper is not filled.
    return mainWindow->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Sets the caption of whatever kind of element carries the name.
void SetCaption(QWidget* root, const QString& name, const QString& text)
{
    // The search is recursive, so the first object of that name anywhere under root is used; an
    // unknown name matches nothing and changes nothing.
    QObject* object = root->findChild<QObject*>(name);
    // QAction is tested first because it is not a widget. The specific widget kinds come before
    // the general widget case, which would otherwise catch them all.
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* page = qobject_cast<QWidget*>(object)) {
        // A tab page: its caption is its tab's text.
        for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
                tabs->setTabText(tabs->indexOf(page), text);
                break;
            }
    }
}

// Refills a drop-down list: the selected position survives unless the list
// starts over at its first entry.
void RefillList(QComboBox* list, const QStringList& texts, bool keepSelection)
{
    const int selected = list->currentIndex();
    // Signals are blocked so that clearing and refilling do not report index changes as if the
    // user had chosen.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(texts);
    // Example: with entry 3 selected and five new texts, ListItem keeps 3 and ListItemFirst goes
    // to 0; with only two new texts, both go to 0.
    list->setCurrentIndex(keepSelection && selected >= 0 && selected < texts.size() ? selected : 0);
}

// The texts the windows add that sit in windows: the Edit menu's text actions
// and the person dialog's title and labels.
void ApplyProgramTexts(const Texts::Program& t, QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // References into t, so the captions and hints are read, not copied, while the loop runs.
    const struct { const char* name; const QString& caption; const QString& hint; } actions[] = {
        {"EditUndo1", t.editUndo, t.editUndoHint},    {"EditRedo1", t.editRedo, t.editRedoHint},
        {"EditCut1", t.editCut, t.editCutHint},
        {"EditCopy1", t.editCopy, t.editCopyHint},    {"EditPaste1", t.editPaste, t.editPasteHint},
        {"EditSelectAll1", t.editSelectAll, t.editSelectAllHint},
    };
    for (const auto& a : actions)
        if (auto* action = mainWindow->findChild<QAction*>(QLatin1String(a.name))) {
            action->setText(a.caption);
            // The hint serves both as the tooltip and as the status-bar text.
            action->setToolTip(a.hint);
            action->setStatusTip(a.hint);
        }
    // The person dialog is looked up as a direct child of the main window; while it is not made,
    // nothing here changes.
    if (auto* person = mainWindow->findChild<QWidget*>(QStringLiteral("EventsAdd"), Qt::FindDirectChildrenOnly)) {
        person->setWindowTitle(t.personCaption);
        SetCaption(person, QStringLiteral("Label1"), t.personName);
        SetCaption(person, QStringLiteral("Label2"), t.personBirth);
        SetCaption(person, QStringLiteral("Panel1"), t.personNoPhoto);
        SetCaption(person, QStringLiteral("NoYear"), t.personNoYear);
    }
}

} // namespace

QString QtLanguageOf(const QString& languageFilePath)
{
    // English is Qt's own language: it needs no translation.
    static const struct { const char* language; const char* qt; } known[] = {
        {"russian", "ru"}, {"german", "de"}};
    // Example: "C:/x/Russian.ini" gives "russian", so "ru". "German.old.ini" gives "german.old"
    // and matches nothing.
    const QString name = QFileInfo(languageFilePath).completeBaseName().toLower();
    for (const auto& k : known)
        if (name == QLatin1String(k.language))
            return QLatin1String(k.qt);
    return {};
}

void InstallQtTranslation(const QString& qtLanguage)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // One translator, replaced at each change of language.
    static const QString name = QStringLiteral("almarinQtTranslation");
    // The previous translator is found by its object name among the application's direct children
    // and removed, so at most one is installed.
    if (auto* old = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // The old translator is removed even here, so an empty language returns Qt's texts to English.
    if (qtLanguage.isEmpty())
        return;
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    // The file is looked for under Qt's translations path as "qtbase_" plus the code, such as
    // qtbase_ru.
    if (!translator->load(QStringLiteral("qtbase_") + qtLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;  // not installed: Qt's windows stay English
        return;
    }
    QCoreApplication::installTranslator(translator);
}

namespace {

// Puts the texts of the language file kept in `state` into the windows (all,
// or only `onlyWindow`).
void ShowTexts(AppState& state, QWidget* mainWindow, const QWidget* onlyWindow)
{
    // Each resolved entry pairs a table row with the value it takes in this language.
    const QList<ResolvedText> resolved = ResolveTexts(state.language.file, state.texts);

    // Entries of lists, radio groups and columns are gathered, then each
    // element is refilled once, in table order.
    struct Pending {
        QWidget* root;
        QString name;
        TextTarget target;
        QStringList texts;
    };
    QList<Pending> lists;

    for (const ResolvedText& r : resolved) {
        const TextRow& row = *r.row;
        QWidget* root = WindowOf(row.window, mainWindow);
        // With onlyWindow set, rows of every other window are skipped.
        if (!root || (onlyWindow && root != onlyWindow))
            continue;
        switch (row.target) {
        case TextTarget::WindowTitle:
            root->setWindowTitle(r.value);
            break;
        case TextTarget::Caption:
            for (const QString& name : row.objects)
                SetCaption(root, name, r.value);
            break;
        case TextTarget::Hint:
            // A hint reaches only the tooltip of the row's first named action, not its status tip.
            if (auto* action = root->findChild<QAction*>(row.objects.value(0)))
                action->setToolTip(r.value);
            break;
        case TextTarget::FieldText:
            if (auto* field = root->findChild<QLineEdit*>(row.objects.value(0));
                field && !field->property(KeepsUserText).toBool())
                field->setText(r.value);
            break;
        case TextTarget::ListItem:
        case TextTarget::ListItemFirst:
        case TextTarget::RadioItem:
        case TextTarget::Column: {
            const QString name = row.objects.value(0);
            // Rows merge only while they follow one another for the same window and element; a row
            // elsewhere in the table starts a new entry for that element.
            if (lists.isEmpty() || lists.last().root != root || lists.last().name != name)
                lists.append({root, name, row.target, {}});
            QStringList& texts = lists.last().texts;
            // Pads with empty texts up to the row's index. Example: index 2 on an empty list gives
            // "", "", value.
            while (texts.size() <= row.index)
                texts << QString();
            texts[row.index] = r.value;
            break;
        }
        case TextTarget::Variable:
            // A variable has no element in the windows, so nothing is shown here.
            break;
        }
    }

    for (const Pending& p : std::as_const(lists)) {
        if (p.target == TextTarget::RadioItem) {
            if (auto* group = p.root->findChild<RadioGroup*>(p.name))
                group->setItems(p.texts);
        } else if (p.target == TextTarget::Column) {
            if (auto* view = p.root->findChild<QTreeWidget*>(p.name))
                for (int i = 0; i < p.texts.size(); ++i)
                    view->headerItem()->setText(i, p.texts[i]);
        } else if (auto* list = p.root->findChild<QComboBox*>(p.name)) {
            // A ListItem list keeps its selected position; a ListItemFirst list starts over at its
            // first entry.
            RefillList(list, p.texts, p.target == TextTarget::ListItem);
        }
    }
    // The Edit actions and the person dialog are filled only on a pass over all windows.
    if (!onlyWindow)
        ApplyProgramTexts(state.texts.program, mainWindow);
}

} // namespace

FileResult ApplyLanguage(const QString& path, AppState& state, QWidget* mainWindow)
{
    InstallQtTranslation(QtLanguageOf(path));
    // The texts are shown whatever the reading gave, so a failed read still fills the windows.
    const FileResult read = LoadLanguageFile(path, state.language.file);
    // A null main window makes every row find no window and ApplyProgramTexts return at once, so
    // the windows stay as they are.
    ShowTexts(state, mainWindow, nullptr);
    return read;
}

void ShowWindowTexts(AppState& state, QWidget* window)
{
    // The window's parent plays the main window, so the window is found by its name among the
    // parent's direct children; a window without a parent gets nothing.
    ShowTexts(state, window->parentWidget(), window);
}

} // namespace almarin
