// Every window in each shipped language: its visible texts (titles, labels,
// buttons, menus, tool tips, list entries, tabs) are in that language only,
// and Qt's own buttons speak it too.

#include "core/output/yearcalendar.h"
#include "ui/mainwindow/finddialog.h"
#include "ui/platform/calendardialog.h"
#include "ui/platform/yearcalendardialog.h"
#include "ui/texts/applylanguage.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

using namespace almarin;
using namespace almarin::test;

namespace {

// Proper names and format names that stand as they are in every language.
const QStringList AllowedLatin{QStringLiteral("Almarin"), QStringLiteral("GEDCOM"), QStringLiteral("vCard"),
                               QStringLiteral("PDF"), QStringLiteral("PNG"), QStringLiteral("JPEG"),     QStringLiteral("iCalendar"), QStringLiteral("ics"),
                               QStringLiteral("Genolith"),
                               // keys as the keyboard names them
                               QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                               QStringLiteral("Del"),
                               // paper sizes by their standard names
                               QStringLiteral("Letter"), QStringLiteral("Legal"), QStringLiteral("ANSI")};

// Where each text was found, for the message of a failure.
struct Found {
    QString where;
    QString text;
};

// The elements of one window. The other windows are children of the main
// window: each is walked as it is shown. The language chooser names each
// language in its own.
template <typename T>
QList<T*> Own(QWidget* window)
{
    QList<T*> own;
    for (T* w : window->findChildren<T*>())
        if (w->window() == window && !w->objectName().startsWith(QLatin1String("RadioLang")))
            own << w;
    return own;
}

void Collect(QWidget* window, QList<Found>& out)
{
    const QString name = window->objectName();
    const auto add = [&out, &name](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            out.append({name + QLatin1Char('/') + where, text});
    };
    add(QStringLiteral("title"), window->windowTitle());
    for (QLabel* l : Own<QLabel>(window))
        add(l->objectName(), l->text());
    for (QAbstractButton* b : Own<QAbstractButton>(window))
        add(b->objectName(), b->text());
    for (QGroupBox* g : Own<QGroupBox>(window))
        add(g->objectName(), g->title());
    for (QTabWidget* t : Own<QTabWidget>(window))
        for (int i = 0; i < t->count(); ++i)
            add(t->objectName(), t->tabText(i));
    for (QComboBox* c : Own<QComboBox>(window)) {
        // The font lists hold the names of the installed fonts.
        if (c->objectName().startsWith(QLatin1String("Edit1Font")))
            continue;
        for (int i = 0; i < c->count(); ++i)
            add(c->objectName(), c->itemText(i));
    }
    for (QTreeWidget* t : Own<QTreeWidget>(window))
        for (int i = 0; i < t->columnCount(); ++i)
            add(t->objectName(), t->headerItem()->text(i));
    for (QAction* a : window->findChildren<QAction*>()) {
        add(a->objectName(), a->text());
        add(a->objectName() + QStringLiteral(" hint"), a->toolTip());
    }
    for (QMenu* m : window->findChildren<QMenu*>())
        add(m->objectName(), m->title());
    // The weekday header of a calendar grid, as its delegate paints it.
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview")))
        if (auto* d = qobject_cast<QStyledItemDelegate*>(v->itemDelegate()))
            for (int c = 0; c < v->model()->columnCount(); ++c)
                add(QStringLiteral("weekday"), d->displayText(v->model()->index(0, c).data(), v->locale()));
}

// A text in the wrong language: Cyrillic in an English or German window, a
// Latin word in a Russian one (names from the allow-list aside).
QString Foreign(const QString& text, bool russian)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
    static const QRegularExpression address(QStringLiteral("\\S*\\w[./@]\\w\\S*"));
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    plain.remove(address);  // addresses and file names
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() == 1)
            continue;  // a placeholder such as the N of "+N more"
        bool cyrillic = false;
        bool latin = false;
        for (QChar c : w) {
            cyrillic |= c.script() == QChar::Script_Cyrillic;
            latin |= c.script() == QChar::Script_Latin;
        }
        if (!russian && cyrillic)
            return w;
        if (russian && latin && !AllowedLatin.contains(w))
            return w;
    }
    return {};
}

} // namespace

class TestLanguageWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowSpeaksOneLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("qtCancel");  // Qt's own Cancel button in the language
        QTest::newRow("Russian") << "Russian" << true << QStringLiteral("Отмена");
        QTest::newRow("English") << "English" << false << QStringLiteral("Cancel");
        QTest::newRow("German") << "German" << false << QStringLiteral("Abbrechen");
    }
    void everyWindowSpeaksOneLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, russian);
        QFETCH(QString, qtCancel);
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/Almarin"));
        WriteFile(home.path() + "/Almarin/almarin.ini", ("[LANGUAGES]\nLANGUAGE=" + language + "\n").toUtf8());
        Program p;
        p.start(home.path(), QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/"));
        QCOMPARE(p.state.language.current, language);
        p.show();

        QList<Found> texts;
        Collect(p.mainWindow, texts);
        for (QWidget* w : QList<QWidget*>{p.settingsDialog, p.personDialog, p.holidayDialog, p.languageDialog}) {
            w->show();
            Collect(w, texts);
            w->hide();
        }
        p.aboutWindow->show();
        Collect(p.aboutWindow, texts);
        p.aboutWindow->hide();
        p.mainWindow->showFindDialog();
        QVERIFY(p.mainWindow->findDialog());
        Collect(p.mainWindow->findDialog(), texts);
        p.mainWindow->findDialog()->hide();
        CalendarDialog picker(nullptr, QDate(2026, 5, 17), p.state.texts, Qt::Monday);
        Collect(&picker, texts);
        YearCalendarDialog year(nullptr, YearCalendarChoice::Whole(2026, 0), p.state.texts);
        Collect(&year, texts);

        // Qt's own buttons follow the language through its translations.
        QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
        QCOMPARE(qtButtons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), qtCancel);

        // The messages the windows word from the texts.
        const Texts::Program& t = p.state.texts.program;
        for (const QString& message : {t.startProblems, t.notCreated, t.personsNotWritten, t.pageNotSaved,
                                       t.calendarNotSaved, t.importFailed, t.pictureNotRead, t.noPrinter,
                                       t.filterPng, t.filterJpeg, t.filterPdf, t.quitUnsaved, t.backgroundNotRead, t.tooLarge, t.languageNotKept})
            texts.append({QStringLiteral("message"), message});

        QVERIFY(texts.size() > 200);  // the walk reached the windows' elements
        QStringList wrong;
        for (const Found& f : std::as_const(texts))
            if (const QString w = Foreign(f.text, russian); !w.isEmpty())
                wrong << f.where + QStringLiteral(": \"") + f.text + QStringLiteral("\" (") + w + QLatin1Char(')');
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // One translator of Qt's texts, replaced at each change, never stacked.
    void qtTranslationIsReplacedNotStacked()
    {
        const auto installed = [] { return qApp->findChildren<QTranslator*>().size(); };
        const auto cancel = [] {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        };
        InstallQtTranslation(QString());  // an earlier window may have left one
        const int before = installed();
        const struct { const char* file; const char* qt; const char* cancel; int translators; } rows[] = {
            {"German.ini", "de", "Abbrechen", 1},
            {"Russian.ini", "ru", "Отмена", 1},
            {"English.ini", "", "Cancel", 0},
            {"German.ini", "de", "Abbrechen", 1},
        };
        for (const auto& r : rows) {
            QCOMPARE(QtLanguageOf(QStringLiteral("/program/") + QLatin1String(r.file)), QLatin1String(r.qt));
            InstallQtTranslation(QtLanguageOf(QLatin1String(r.file)));
            QCOMPARE(installed() - before, r.translators);
            QCOMPARE(cancel(), QString::fromUtf8(r.cancel));
        }
        InstallQtTranslation(QString());
    }
};

ALMARIN_TEST_MAIN(TestLanguageWalk, QApplication)
#include "test_languagewalk.moc"
