// Importing persons from other programs (the Genolith export, GEDCOM and
// vCard files) with their photographs, the progress bar, the commands held
// off while it runs and the summary afterwards; and the birthdays exported as
// an iCalendar file.

#include "mainwindow.h"

#include "core/exchange/icsexport.h"
#include "core/exchange/importchoices.h"
#include "core/exchange/importformat.h"
#include "core/files/filelocations.h"
#include "editactions.h"
#include "finddialog.h"
#include "importsummary.h"
#include "ui/platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace almarin {

namespace {

// Where `step` stands on the stack, -1 once the stack no longer holds it.
int StepIndex(const QUndoStack& stack, const QUndoCommand* step)
{
    for (int i = 0; i < stack.count(); ++i)
        if (stack.command(i) == step)
            return i;
    return -1;
}

// While an import runs, every command is held off but those that only change
// what the page shows, the text field's own editing and Exit (which asks to
// stop the import). A command that opened a window would stall the import in
// the window's own event loop, or change the person list under it; a command
// added later is held off unless it is named here.
const char* const CommandsDuringImport[] = {"ActionView1", "ActionView2", "ActionView3", "ActionPreview1",
                                            "ActionZoomFit1", "ActionZoomIn1", "ActionZoomOut1", "ActionZoom100",
                                            "ActionExit1", "EditUndo1", "EditRedo1", "EditCut1", "EditCopy1", "EditPaste1",
                                            "EditSelectAll1"};

bool StaysDuringImport(const QString& name)
{
    for (const char* allowed : CommandsDuringImport)
        if (name == QLatin1String(allowed))
            return true;
    return false;
}

} // namespace

void MainWindow::importPersons()
{
    if (m_windowState.importRunning)
        return;
    // The dialog opens where the last export was chosen, so that importing
    // it again (for its photographs) does not mean finding it again.
    const QString proposed = m_importFolder.isEmpty() ? QStringLiteral("Genolith.csv")
                                                      : m_importFolder + QLatin1String("/Genolith.csv");
    const QString path = m_platform.openFileName(
        this, m_state.texts.messageImport, QStringLiteral("*.csv;;GEDCOM (*.ged);;vCard (*.vcf *.vcard)"), proposed);
    if (path.isEmpty())
        return;
    offerImport(path);
}

bool MainWindow::offerImport(const QString& path)
{
    if (m_windowState.importRunning)
        return false;
    m_importFolder = QFileInfo(path).absolutePath();
    // The file is read once, here: its format chooses the question.
    ImportFile file = OpenImportFile(path);
    ImportQuestion question;
    question.title = m_state.texts.messageImport;
    question.text = file.format == ImportFormat::Gedcom ? m_state.texts.messageDataGedcom
                  : file.format == ImportFormat::VCard  ? m_state.texts.messageDataVCard
                                                        : m_state.texts.messageData;
    question.folder = m_importFolder;
    question.personOptions = file.format == ImportFormat::Gedcom;
    const QString settingsPath = m_state.locations.settingsFilePath();
    IniDocument settings;
    const bool settingsRead = !QFileInfo::exists(settingsPath) || settings.load(settingsPath).ok;
    if (settingsRead)
        question.options = ReadImportChoices(settings);
    const std::optional<ImportOptions> options = m_platform.askImport(this, question, m_state.texts);
    if (!options)
        return false;
    // The choices are remembered when they changed; a settings file that
    // cannot be read is not written over.
    if (settingsRead && question.personOptions && WriteImportChoices(settings, *options))
        settings.save(settingsPath);
    return importFile(std::move(file), *options);
}

void MainWindow::holdOffCommands(bool held)
{
    if (held) {
        m_heldOff.clear();
        QList<QAction*> commands = actions();
        for (QAction* a : std::as_const(m_actions))
            if (!commands.contains(a))
                commands << a;
        for (QAction* a : std::as_const(commands))
            if (!StaysDuringImport(a->objectName())) {
                m_heldOff.insert(a, a->isEnabled());
                a->setEnabled(false);
            }
        // A find dialog left open searches the list the import changes.
        m_findDialog->setEnabled(false);
        return;
    }
    for (auto it = m_heldOff.cbegin(); it != m_heldOff.cend(); ++it)
        it.key()->setEnabled(it.value());
    m_heldOff.clear();
    m_findDialog->setEnabled(true);
}

bool MainWindow::importFile(const QString& path, const ImportOptions& options)
{
    return importFile(OpenImportFile(path), options);
}

bool MainWindow::importFile(ImportFile file, const ImportOptions& options)
{
    if (m_windowState.importRunning)
        return false;
    m_windowState.importRunning = true;
    m_stopImport = false;
    holdOffCommands(true);
    m_editActions->refresh();  // no undo while the import owns the list
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The last import's summary would read as this one's while it runs.
    if (m_importSummary)
        statusBar()->hide();
    const auto end = [this] {
        m_progressAction->setVisible(false);
        QApplication::restoreOverrideCursor();
        holdOffCommands(false);
        m_windowState.importRunning = false;
        m_editActions->refresh();
    };

    const QString path = file.path;
    const ImportSource source = ReadImportItems(std::move(file), m_state.texts.dateFormat, options);
    if (!source.read.ok) {
        end();
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.importFailed.arg(path, ReasonOf(source.read, m_state.texts)));
        if (m_closeAfterImport)
            close();
        return false;
    }

    const qsizetype total = source.items.size();
    m_progressBar->setRange(0, int(std::max<qsizetype>(total - 1, 0)));
    m_progressBar->setValue(0);
    m_progressAction->setVisible(true);

    ImportProgress progress;
    progress.report = [this](qsizetype done, qsizetype) {
        m_progressBar->setValue(int(std::min<qsizetype>(done, m_progressBar->maximum())));
        QCoreApplication::processEvents();
        return !m_stopImport;
    };
    // The photographs the import may write, as they are now: the import is
    // one step to undo.
    QStringList photoNames;
    for (const ImportItem& item : source.items)
        if (!item.skipped && (!item.photoFile.isEmpty() || !item.photoData.isEmpty()))
            photoNames.append(item.name);
    const QList<PhotoShot> before = m_history.photosBefore(photoNames);
    ImportSummary summary = RunImport(m_state.persons, m_state.locations.photoFolderPath, source.items, progress);
    recordImport(before, summary);
    summary.file = QFileInfo(path).fileName();
    summary.encoding = source.encoding;
    summary.format = source.format;
    summary.byRecord = source.byRecord;
    end();

    computeVisibleRange();
    redrawPage();

    if (!m_importSummary) {
        m_importSummary = new ImportSummaryBar(this);
        statusBar()->setObjectName(QStringLiteral("StatusBar1"));
        statusBar()->addWidget(m_importSummary, 1);
        connect(m_importSummary, &ImportSummaryBar::showUnreadDates, this, &MainWindow::showUnreadDates);
        connect(m_importSummary, &ImportSummaryBar::dismissed, this, [this] { statusBar()->hide(); });
        // Once the import is undone the line no longer tells what the list
        // holds: it goes, and a redo does not bring it back. A step the stack
        // let go (the oldest beyond its limit, or all at close) stays done: the
        // line stays, and the freed step's address is not compared again.
        connect(&m_history.stack(), &QUndoStack::indexChanged, m_importSummary, [this](int index) {
            if (!m_importStep)
                return;
            const int at = StepIndex(m_history.stack(), m_importStep);
            if (at >= index)
                statusBar()->hide();
            if (at < 0 || at >= index)
                m_importStep = nullptr;
        });
    }
    m_importSummary->showSummary(summary, m_state.texts);
    statusBar()->show();

    if (m_closeAfterImport)
        close();
    return true;
}

void MainWindow::recordImport(const QList<PhotoShot>& before, const ImportSummary& summary)
{
    m_importStep = nullptr;
    if (summary.addedRecords.isEmpty() && summary.photosCopied == 0) {
        m_history.keeper().release(before);
        return;
    }
    QList<StoredRecord> added;
    added.reserve(summary.addedRecords.size());
    for (const QString& record : summary.addedRecords)
        added.append({record, {}});
    m_history.record(QString(), before, {}, added);
    m_importStep = m_history.stack().command(m_history.stack().index() - 1);
}

void MainWindow::exportBirthdays()
{
    if (m_windowState.importRunning)
        return;
    const MovingList& moving = m_state.holidays.moving;
    const int year = m_state.view.shownYear;
    ExportQuestion question;
    question.askHolidays = !moving.rules.isEmpty();
    // The holidays as last answered in this run, at first the shown year and
    // four after it; the reminder starts off every time.
    question.proposed = m_holidayExport.value_or(BirthdayExportChoice{0, false, year, year + 4});
    question.proposed.reminderDays = 0;
    const std::optional<BirthdayExportChoice> choice = m_platform.askBirthdayExport(this, question, m_state.texts);
    if (!choice)
        return;
    if (question.askHolidays)
        m_holidayExport = *choice;
    const QString proposed = PlainFileName(m_state.texts.exchange.exportFile, QStringLiteral("birthdays"));
    const QString path = m_platform.saveFileName(this, m_state.texts.exportIcs, QStringLiteral("iCalendar (*.ics)"),
                                                 proposed + QStringLiteral(".ics"));
    if (path.isEmpty())
        return;
    HolidayEvents holidays;
    if (question.askHolidays && choice->holidays)
        holidays = {&moving, choice->fromYear, choice->toYear};
    exportBirthdaysFile(path, choice->reminderDays, holidays);
}

bool MainWindow::exportBirthdaysFile(const QString& path, int reminderDays, const HolidayEvents& holidays)
{
    BirthdayEvents events;
    events.title = m_state.texts.exchange.eventTitle;
    events.born = m_state.texts.exchange.eventBorn;
    events.leapBirthdays = m_state.settings.birthdays.leapBirthdays;
    events.reminderDays = reminderDays;
    const BirthdayExport written = ExportBirthdays(path, m_state.persons, events, holidays);
    if (!written.written.ok) {
        m_platform.showError(this, windowTitle(),
                             QString(m_state.texts.exportIcsFailed)
                                 .replace(QLatin1String("%1"), path)
                                 .replace(QLatin1String("%2"), written.written.error));
        return false;
    }
    statusBar()->show();
    statusBar()->showMessage(QString(m_state.texts.exportIcsDone).replace(QLatin1String("%1"),
                                                                          QString::number(written.events)),
                             10000);
    return true;
}

void MainWindow::showUnreadDates()
{
    ViewState& v = m_state.view;
    v.viewMode = DayView;
    v.rangeView = DayPersons;
    showPickedDate(BaseDate);
}

void MainWindow::endSession()
{
    if (m_windowState.importRunning) {
        m_stopImport = true;
        m_closeAfterImport = true;
        return;
    }
    close();
}

} // namespace almarin
