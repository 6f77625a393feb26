// The main window's commands: the action table, the menus and the tool bar.

#include "mainwindow.h"

#include "core/program/pictures.h"
#include "editactions.h"
#include "ui/widgets/clickfilter.h"
#include "ui/widgets/menubarstyle.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QToolBar>

namespace almarin {

namespace {

// One command: its object name, the caption before any language is applied, the shortcut, the
// icon's picture name and the member function its triggered signal calls.
struct ActionRow {
    const char* name;
    const char* caption;
    // An empty string is tested by its first character in buildActions, so no shortcut is set.
    const char* shortcut;  // empty: none
    const char* picture;
    void (MainWindow::*handler)();
};

// Every command of the main window, with its built-in caption and shortcut.
const ActionRow ActionTable[] = {
    {"ActionView1", "Year", "F2", "view1", &MainWindow::showYear},
    {"ActionView2", "Month", "F3", "view2", &MainWindow::showMonth},
    {"ActionView3", "Day", "F4", "view3", &MainWindow::showDay},
    {"ActionUpcoming1", "Coming up", "", "upcoming", &MainWindow::toggleUpcoming},
    {"ActionAdd1", "Add", "Ctrl+Ins", "add", &MainWindow::addPerson},
    {"ActionEdit1", "Edit", "Ctrl+F2", "edit", &MainWindow::editPerson},
    {"ActionSave1", "Save", "Ctrl+F3", "save", &MainWindow::savePageAs},
    {"ActionDel1", "Delete", "Ctrl+Del", "del", &MainWindow::deletePerson},
    {"ActionFind1", "Find", "F7", "find", &MainWindow::showFindDialog},
    {"ActionPreview1", "Preview", "Ctrl+F6", "preview", &MainWindow::togglePreview},
    {"ActionPrintS1", "Setup", "Ctrl+F7", "prints", &MainWindow::setUpPrinter},
    {"ActionPrint1", "Type", "Ctrl+F8", "print", &MainWindow::print},
    {"ActionYearCal1", "Year as calendar...", "", "print", &MainWindow::printYear},
    {"ActionYearPdf1", "Year as calendar (PDF)...", "", "save", &MainWindow::saveYearPdf},
    {"ActionImport1", "Import Data", "", "import", &MainWindow::importPersons},
    {"ActionExportIcs1", "Export birthdays (.ics)…", "", "", &MainWindow::exportBirthdays},
    {"ActionLang1", "Language", "", "lang", &MainWindow::chooseLanguage},
    {"ActionTune1", "Preferences", "F9", "tune", &MainWindow::editSettings},
    {"ActionHelp1", "Content", "F1", "help", &MainWindow::openGuide},
    {"ActionHome1", "Home", "", "home", &MainWindow::openHomePage},
    {"ActionLetter1", "Letter", "", "letter", &MainWindow::writeLetter},
    {"ActionAbout1", "About", "", "about", &MainWindow::showAbout},
    {"ActionExit1", "Exit", "", "exit", &MainWindow::quit},
};

struct MenuRow {
    const char* name;
    const char* caption;
    // Names are looked up in m_actions when the menus are built, so both this window's commands
    // and the edit actions' objects must already be there.
    QList<const char*> entries;  // action names; "-" is a separator
};

// The menus in menu bar order; buildActions must have run first, because every entry is resolved
// by name through m_actions.
const QList<MenuRow> MenuTable = {
    {"MenuItem1", "View", {"ActionView1", "ActionView2", "ActionView3", "-", "ActionUpcoming1"}},
    {"MenuItem2", "Data", {"ActionAdd1", "ActionEdit1", "ActionSave1", "ActionYearPdf1", "ActionDel1", "-", "ActionExportIcs1"}},
    {"MenuItem3", "Edit", {"EditUndo1", "EditRedo1", "-", "EditCut1", "EditCopy1", "EditPaste1", "-", "EditSelectAll1"}},
    {"MenuItem4", "Search", {"ActionFind1"}},
    {"MenuItem5", "Print", {"ActionPreview1", "ActionPrintS1", "ActionPrint1", "-", "ActionYearCal1"}},
    {"MenuItem6", "Service", {"ActionImport1", "ActionLang1", "-", "ActionTune1"}},
    {"MenuItem7", "Help", {"ActionHelp1", "ActionHome1", "ActionLetter1", "-", "ActionAbout1"}},
    {"MenuItem8", "Logout", {"ActionExit1"}},
};

// The tool bar's buttons after the date field, with the same names and "-" separators as the
// menus; a spacer and the progress bar follow them.
const QList<const char*> ToolBarTable = {
    "ActionView1", "ActionView2", "ActionView3", "ActionUpcoming1", "-", "ActionAdd1", "ActionEdit1", "ActionDel1", "ActionFind1", "-",
    "ActionSave1", "ActionPrint1", "ActionPreview1", "-", "ActionTune1", "ActionHelp1", "-", "ActionExit1",
};

} // namespace

QAction* MainWindow::action(const QString& name) const
{
    // QHash::value gives a null pointer for a name that no action has.
    return m_actions.value(name);
}

void MainWindow::buildActions()
{
    // Each row becomes an action owned by the window; adding it to the window as well makes its
    // shortcut work while no menu is open, and holdOffCommands finds it through actions().
    for (const ActionRow& row : ActionTable) {
        auto* action = new QAction(ActionIcon(QLatin1String(row.picture)), QString::fromUtf8(row.caption), this);
        action->setObjectName(QLatin1String(row.name));
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        // WindowShortcut lets the key fire from any widget of this window, the date field
        // included.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, row.handler);
        addAction(action);
        // Keyed by object name, the same key the tables and action() use; a second row with the
        // same name would replace the first.
        m_actions.insert(action->objectName(), action);
    }
    // The edit actions keep their own object names (EditUndo1 ...), which the Edit menu's entries
    // name.
    m_editActions = new EditActions(this);
    for (QAction* a : {m_editActions->undo(), m_editActions->redo(), m_editActions->cut(), m_editActions->copy(), m_editActions->paste(),
                       m_editActions->selectAll()}) {
        addAction(a);
        m_actions.insert(a->objectName(), a);
    }
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    ShowMenuBarKeyboardFocus(bar);
    for (const MenuRow& row : MenuTable) {
        // The built-in caption; a language that is applied later can retitle the menu through its
        // object name.
        QMenu* menu = bar->addMenu(QLatin1String(row.caption));
        menu->setObjectName(QLatin1String(row.name));
        for (const char* entry : row.entries) {
            if (QLatin1String(entry) == QLatin1String("-"))
                menu->addSeparator();
            else
                menu->addAction(m_actions.value(QLatin1String(entry)));
        }
        // The menus are kept in table order.
        m_menus.append(menu);
    }
}

namespace {

// The tool bar on the program's bar texture, without the style's panel and
// its edge lines. (A style sheet would do the same, but makes every button on
// the bar go through the style sheet machinery, a good part of start-up.)
class TexturedToolBar : public QToolBar {
public:
    // The margin is set once here, because a style applied before construction sends no
    // StyleChange to this bar.
    explicit TexturedToolBar(QWidget* parent) : QToolBar(parent) { keepMargin(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The base paintEvent is never called, so the style's panel and its edge lines are not
        // drawn; only the texture fills the bar.
        painter.fillRect(rect(), QBrush(BarTexture()));
    }
    // The style sets the bar's margin from its own frame at each change of
    // style; the bar keeps the one pixel it always had, with no frame.
    void changeEvent(QEvent* event) override
    {
        // The base class runs first and lets the style set its margin; keepMargin then sets it
        // back to one pixel.
        QToolBar::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            keepMargin();
    }

private:
    void keepMargin() { layout()->setContentsMargins(1, 1, 1, 1); }
};

} // namespace

void MainWindow::buildToolBar()
{
    m_toolBar = new TexturedToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // No context menu on the bar, so it offers no choice to hide the bar.
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_dateField = new QLineEdit(m_toolBar);
    m_dateField->setObjectName(QStringLiteral("ViewDate1"));
    // Read-only: the shown date changes only through the picker or the page commands.
    m_dateField->setReadOnly(true);
    m_dateField->setAlignment(Qt::AlignCenter);
    m_dateField->setFixedWidth(119);
    m_dateField->setFocusPolicy(Qt::TabFocus);  // Tab reaches it; a click opens the picker
    m_dateField->setCursor(Qt::PointingHandCursor);
    // A click on the field opens the date picker, as the focus comment above says.
    m_dateField->installEventFilter(new ClickFilter(m_dateField, [this] { pickDate(); }));
    m_toolBar->addWidget(m_dateField);

    for (const char* entry : ToolBarTable) {
        if (QLatin1String(entry) == QLatin1String("-"))
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(m_actions.value(QLatin1String(entry)));
    }

    // The expanding spacer pushes the progress bar to the right end of the bar.
    auto* spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);

    m_progressBar = new QProgressBar(m_toolBar);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    // 168 wide where the tool bar has room; narrower rather than hidden in
    // its overflow when the window is narrow.
    m_progressBar->setMinimumWidth(64);
    m_progressBar->setMaximumWidth(168);
    m_progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_progressBar->setTextVisible(true);
    // addWidget returns the action that holds the bar; showing or hiding that action shows or
    // hides the bar on the tool bar.
    m_progressAction = m_toolBar->addWidget(m_progressBar);
    // Hidden until importFile shows it for an import's progress; the import's end hides it again.
    m_progressAction->setVisible(false);
}

} // namespace almarin
