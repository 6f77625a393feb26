#include "mainwindow.h"

#include "editactions.h"
#include "pageview.h"
#include "ui/platform/platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace almarin {

MainWindow::MainWindow(AppState& state, Platform& platform, const StartEnvironment& environment)
    : m_state(state), m_history(state.persons), m_platform(platform)
{
    setObjectName(QStringLiteral("Event"));
    setWindowTitle(QStringLiteral("Calendar"));
    m_personLoad = startLoadingPersons(environment);
    buildWindow();
    buildActions();
    buildMenus();
    buildToolBar();
    buildPreviewBar();
    connectPointer();
    buildFindDialog();
    buildUpcomingPanel(environment.today);
    setUp(environment);

    // The window itself holds the keyboard focus (the page's keys), so that
    // the date field has it only when Tab or Shift+Tab takes it there.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    resize(800, 480 + m_toolBar->sizeHint().height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::setWindows(const Windows& windows)
{
    m_windows = &windows;
    // The settings are read by now.
    applyUpcomingSettings();
}

void MainWindow::buildWindow()
{
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setBackgroundRole(QPalette::Base);
    QPalette white = m_scrollBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    m_scrollBox->setPalette(white);
    m_scrollBox->viewport()->installEventFilter(this);

    m_pageView = new PageView;
    m_scrollBox->setWidget(m_pageView);
    setCentralWidget(m_scrollBox);
}

QFuture<MainWindow::PersonLoad> MainWindow::startLoadingPersons(const StartEnvironment& environment)
{
    // The data files are found (and made where missing) first, so that a
    // family tree's person file is read while the window is built.
    m_state.locations = FileLocations::Resolve(environment.programFolder, environment.home);
    for (const CreationProblem& problem : CreateDataFiles(m_state.locations))
        m_state.startupProblems << [problem](const Texts& t) { return t.program.notCreated.arg(problem.path, problem.reason); };
    return QtConcurrent::run([path = m_state.locations.personFilePath] {
        PersonLoad load;
        load.result = LoadPersonFile(path, load.persons);
        return load;
    });
}

void MainWindow::setUp(const StartEnvironment& environment)
{
    InitViewState(m_state.view, environment.today);
    m_personProblemAt = m_state.startupProblems.size();
    m_history.setPhotoFolder(m_state.locations.photoFolderPath);
    connectHistory();

    showWhitePage();
    InitMonthTable(m_state.view);
}

void MainWindow::takeLoadedPersons()
{
    if (!m_personLoad.isValid())
        return;
    PersonLoad load = m_personLoad.takeResult();
    m_personLoad = {};
    const FileResult loaded = load.result;
    if (loaded.ok)
        m_state.persons = std::move(load.persons);
    if (!loaded.ok) {
        m_state.personFileUnreadable = loaded.error;
        m_state.startupProblems.insert(m_personProblemAt, [path = m_state.locations.personFilePath, loaded](const Texts& t) {
            return t.program.notRead.arg(path, ReasonOf(loaded, t));
        });
    }
    computeVisibleRange();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window is activated when it is first shown.
    QTimer::singleShot(0, this, &MainWindow::showFirstPage);
}

void MainWindow::showFirstPage()
{
    if (m_state.view.windowActivated)
        return;
    m_state.view.windowActivated = true;
    showDateField();
    redrawPage();

    if (!m_state.startupProblems.isEmpty()) {
        QStringList lines;
        for (const auto& problem : std::as_const(m_state.startupProblems))
            lines << problem(m_state.texts);
        m_state.startupProblems.clear();
        m_platform.showError(this, windowTitle(), m_state.texts.program.startProblems.arg(lines.join(QLatin1Char('\n'))));
    }
}

void MainWindow::quit()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_windowState.importRunning) {
        // The import owns the person list: the window closes once it has
        // ended, if the user wants it stopped.
        event->ignore();
        if (!m_closeAfterImport && m_platform.confirm(this, windowTitle(), m_state.texts.importRunning, m_state.texts.buttonOK, m_state.texts.buttonCancel)) {
            m_stopImport = true;
            m_closeAfterImport = true;
        }
        return;
    }
    savePersons();
    // The copies kept for undo go with the window.
    m_history.clear();
    event->accept();
}

void MainWindow::savePersons()
{
    if (m_closed)
        return;
    const QString& path = m_state.locations.personFilePath;
    for (;;) {
        // A file that could not be read stays as it is; when no person was
        // added since, there is nothing to lose and nothing to ask.
        if (!m_state.personFileUnreadable.isEmpty() && m_state.persons.isEmpty())
            break;
        FileResult saved;
        if (!m_state.personFileUnreadable.isEmpty())
            saved = FileResult::Failure(
                m_state.texts.program.personsKept.arg(m_state.personFileUnreadable));
        else
            saved = SavePersonFile(path, m_state.persons);
        if (saved.ok)
            break;
        const auto choice = m_platform.askRetryOrQuit(
            this, windowTitle(),
            m_state.texts.program.personsNotWritten.arg(path, saved.error));
        if (choice == Platform::SaveFailureChoice::Quit)
            break;
        if (!m_state.personFileUnreadable.isEmpty()) {
            // Try again means: read the file anew; if it can be read now, keep
            // its persons and those added since.
            PersonList onDisk;
            if (LoadPersonFile(path, onDisk).ok) {
                for (int i = 0; i < m_state.persons.count(); ++i)
                    onDisk.insertSorted(m_state.persons.at(i));
                m_state.persons = std::move(onDisk);
                m_state.personFileUnreadable.clear();
            }
        }
    }
    m_closed = true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollBox->viewport() && event->type() == QEvent::Resize)
        scheduleRedraw();
    if (watched == m_scrollBox->viewport() && event->type() == QEvent::Wheel
        && wheelZoom(static_cast<QWheelEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::scheduleRedraw()
{
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        m_redrawPending = false;
        redrawPage();
    });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: scrollByRows(-1); break;
    case Qt::Key_Down: scrollByRows(1); break;
    // A screenful, or to the page's top or end, as a long Day page wants.
    case Qt::Key_PageUp: m_scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: m_scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: m_scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: m_scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: QMainWindow::keyPressEvent(event); return;
    }
    event->accept();
}

void MainWindow::scrollByRows(int direction)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    // A row of the page, as large as the preview's zoom shows it.
    const int step = int(std::lround(m_state.geometry.cellHeight * m_pageView->zoom()));
    if (step <= 0)
        return;
    bar->setValue(std::clamp(bar->value() + direction * step, 0, bar->maximum()));
}

} // namespace almarin
