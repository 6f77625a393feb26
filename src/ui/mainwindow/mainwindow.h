#pragma once
// The main calendar window: the tool bar with the date field, the scroll box
// with the page image, the menus and every command.

#include "core/exchange/holidayexport.h"
#include "core/exchange/importformat.h"
#include "core/state/appstate.h"
#include "core/output/pagesource.h"
#include "core/output/yearcalendar.h"
#include "core/pages/pagedraw.h"
#include "core/pages/photocache.h"
#include "core/persons/personhistory.h"
#include "ui/platform/platform.h"
#include "ui/state/windowstate.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPageLayout>

#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollArea;
class QToolBar;
class QUndoCommand;
class QWheelEvent;

namespace almarin {

class EditActions;
class FindDialog;
class ImportSummaryBar;
class PageView;
class Platform;
class UpcomingPanel;
struct Windows;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState& state, Platform& platform, const StartEnvironment& environment);
    ~MainWindow() override;

    void setWindows(const Windows& windows);
    // Waits for the person file read since the window's construction (the
    // other windows are built meanwhile) and takes its persons.
    void takeLoadedPersons();
    // The person dialog's flags and whether an import runs.
    WindowState& windowState() { return m_windowState; }

    // The command actions by name (ActionView1 ...), the edit actions included.
    QAction* action(const QString& name) const;
    PageView* pageView() const { return m_pageView; }
    QScrollArea* scrollBox() const { return m_scrollBox; }
    QLineEdit* dateField() const { return m_dateField; }

    // Page commands and the date picker.
    void showYear();
    void showMonth();
    void showDay();
    void pickDate();
    // Shows another date, as confirming it in the date picker does.
    void showPickedDate(QDate date);

    // Draw the page of the current view, once the window has been activated.
    void redrawPage();
    void drawYearPage();
    void drawMonthPage();
    void drawDayPage();

    // A language was applied: the date field follows the new date format.
    void languageApplied();

    // Writes the person list when the window closes; when that fails the user
    // is told which file and why, and chooses to try again or to quit.
    void savePersons();

    // Person commands (mainwindow_persons.cpp). Edit and Delete act on the
    // Day page's current person and do nothing elsewhere.
    void addPerson();
    void editPerson();
    void deletePerson();
    // Deletes the current person and moves its photograph to the trash
    // without asking; false when there is none or the photograph could not be
    // moved (then told).
    bool deleteCurrentPerson();
    // Undo and redo of person changes (Add, Edit, Delete, an import), with
    // their photographs; held off while an import runs.
    void undoPersonChange();
    void redoPersonChange();
    PersonHistory& personHistory() { return m_history; }
    // After a person change: the page is computed and drawn again, and on the
    // Day page the person the change leaves current is highlighted and
    // scrolled into view.
    void showChangedPersons(PersonPlace place);

    // The pointer on the page (mainwindow_pointer.cpp): a drag scrolls, a
    // click on the Day page picks the current person, a double-click opens
    // the month, the day or the person under the pointer.
    // The page view's mouse events arrive here: a press starts a drag, a move
    // scrolls, a release ends it; a click or a double-click acts on the point
    // where the button went down.
    void startDrag(Qt::MouseButton button, QPoint position);
    void dragTo(QPoint position);
    void endDrag(Qt::MouseButton button, QPoint position);
    void selectClickedPerson();
    void openDoubleClicked();

    // Search (mainwindow_search.cpp): the find dialog of the Day page and its
    // find button.
    void showFindDialog();
    void findNext();
    FindDialog* findDialog() const { return m_findDialog; }

    // Page output (mainwindow_output.cpp).
    void savePageAs();
    void togglePreview();
    // The preview's zoom (mainwindow_preview.cpp): a step in or out, the
    // page's own size, or the page fitted to the window as when the preview
    // starts.
    void zoomIn();
    void zoomOut();
    void zoomActualSize();
    void zoomToFit();
    void setUpPrinter();
    void print();
    // Saves the page shown as a picture in the format the path's extension
    // names, or as a PDF; tells the user when that fails.
    bool savePage(QString path);
    // The paper a page is saved on as a PDF: the one the printer set-up chose
    // in this session, else the locale's usual paper.
    QPageLayout pdfPaper() const;
    // Prints the page shown on the printer the print dialog chose.
    bool printPage();
    // The page shown, to be saved or printed.
    PageSource currentPageSource();

    // The year as a wall calendar (mainwindow_yearcalendar.cpp): the dialog with
    // the printer chosen (Print menu) or a PDF file (Data menu), then the
    // print dialog or the file dialog.
    void printYear();
    void saveYearPdf();
    // Makes the calendar into a PDF file; tells the user when that fails.
    // A cancelled calendar leaves the file as it was.
    bool saveYearCalendar(const YearCalendarChoice& choice, const QString& path);
    // Prints the calendar as one job on the printer the print dialog chose.
    bool printYearCalendar(const YearCalendarChoice& choice);

    // Import (mainwindow_import.cpp): asks for the file, then offerImport.
    void importPersons();
    // Reads the file, asks the question of its format with the import's
    // options (remembering them), then imports it with importFile; false when
    // cancelled or not imported. Also for a file the program is started with.
    bool offerImport(const QString& path);
    // Imports the export at `path`: the progress bar moves while the window
    // repaints, commands that would change the person list are held off, and
    // the summary shows at the foot of the window. An export that cannot be
    // read is named with the reason and nothing is imported (false).
    bool importFile(const QString& path, const ImportOptions& options = {});
    // The same for a file already read (OpenImportFile).
    bool importFile(ImportFile file, const ImportOptions& options = {});
    // Shows the Day page of 30 December 1899, where the persons whose dates
    // were not read stand.
    void showUnreadDates();
    ImportSummaryBar* importSummary() const { return m_importSummary; }
    // Data > Export birthdays: asks for the export's options (the reminder,
    // and the holidays that move when there are any), then for the calendar
    // file, and writes it with exportBirthdaysFile, which names a failure with the
    // reason (false). Titles in the window's language; 29 February as the pages show it.
    void exportBirthdays();
    bool exportBirthdaysFile(const QString& path, int reminderDays = 0, const HolidayEvents& holidays = {});
    // The end of the session: stops a running import and closes the window
    // once it has ended, without asking.
    void endSession();

    // Help and about (mainwindow_help.cpp).
    void openGuide();
    void openHomePage();
    void writeLetter();
    void showAbout();

    // The birthdays coming up (mainwindow_upcoming.cpp): the pane beside
    // the page, shown and hidden by its View command and remembered in the
    // settings file; a row opens the Day page of that birthday with the
    // person current.
    void toggleUpcoming();
    void applyUpcomingSettings();
    void refreshUpcoming();
    void showBirthdayDay(QDate date, int person);
    // Today's Day page with the persons born on this day, as the program
    // opened from the reminder starts.
    void startOnToday();
    UpcomingPanel* upcomingPanel() const;

    // Other windows (mainwindow_dialogs.cpp).
    void chooseLanguage();
    void editSettings();
    void quit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The person file as read on Qt's thread pool while the window is built.
    struct PersonLoad {
        FileResult result;
        PersonList persons;
    };
    // Finds the program's files, makes those missing and starts reading the
    // persons.
    QFuture<PersonLoad> startLoadingPersons(const StartEnvironment& environment);
    QFuture<PersonLoad> m_personLoad;
    qsizetype m_personProblemAt = 0;  // where a problem reading them goes among the start's
    // Sets up the view state and the page, still without the persons.
    void setUp(const StartEnvironment& environment);
    // The first activation: fills the date field, draws the first page and
    // tells what went wrong at start.
    void showFirstPage();
    void buildWindow();
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void connectPointer();
    void buildFindDialog();
    void buildUpcomingPanel(QDate today);
    void keepUpcomingShown(bool shown);
    // Moves the Day page's highlight to the current person: only the row it
    // leaves and the row it reaches are drawn again.
    void moveHighlight();
    void showDateField();
    void showWhitePage();
    void scheduleRedraw();
    void scrollByRows(int direction);
    PageInputs pageInputs();
    // Draws the Year or Month page into a picture of the page's size and shows it.
    void drawPicturePage(int viewMode, void (*draw)(QPainter&, QSize, PageInputs&, PageGeometry&));
    QSize printableSize();
    // Shows a long output's progress in the progress bar while the window
    // keeps repainting; the bar goes away when the returned guard does.
    class OutputFeedback;
    void holdOffCommands(bool held);
    void connectHistory();
    // An import that added persons or wrote photographs becomes one step.
    void recordImport(const QList<PhotoShot>& before, const ImportSummary& summary);
    // Scrolls the Day page so that the current person's row shows.
    void scrollToCurrentPerson();
    void buildPreviewBar();
    void showPreviewBar(bool shown);
    void showPreviewTexts();
    double fitZoom() const;
    // Zooms the preview anew after the page was drawn: fitted, or as chosen.
    void applyZoom();
    // Zooms the view keeping the page's point under `anchor` (viewport
    // coordinates) where it is.
    void setZoom(double zoom, QPointF anchor);
    // Ctrl and the wheel zoom the preview; false when the wheel scrolls.
    bool wheelZoom(QWheelEvent* event);

    AppState& m_state;
    WindowState m_windowState;
    PersonHistory m_history;
    Platform& m_platform;
    const Windows* m_windows = nullptr;

    QToolBar* m_toolBar = nullptr;
    QToolBar* m_previewBar = nullptr;  // the zoom commands, shown in the preview
    bool m_zoomToFit = true;
    QLineEdit* m_dateField = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QAction* m_progressAction = nullptr;  // shows or hides the progress bar
    QScrollArea* m_scrollBox = nullptr;
    PageView* m_pageView = nullptr;
    EditActions* m_editActions = nullptr;
    FindDialog* m_findDialog = nullptr;
    QHash<QString, QAction*> m_actions;
    QList<QMenu*> m_menus;

    // The paper the printer set-up chose, once it was confirmed.
    std::optional<QPageLayout> m_setupPaper;
    // The year calendar dialog starts where it was left.
    std::optional<YearCalendarChoice> m_yearChoice;
    // The birthday export offers the holidays' last answer again.
    std::optional<BirthdayExportChoice> m_holidayExport;
    void askYearCalendar(bool toPdf);
    // Recomputes the Day page's range for the shown date and the settings.
    void computeVisibleRange();
    ImportSummaryBar* m_importSummary = nullptr;
    const QUndoCommand* m_importStep = nullptr;  // the last import's undo step, if it made one
    UpcomingPanel* m_upcoming = nullptr;
    QString m_importFolder;  // where the last export was chosen
    QHash<QAction*, bool> m_heldOff;  // the commands held off during an import, with their state before
    bool m_stopImport = false;
    bool m_closeAfterImport = false;

    bool m_closed = false;
    bool m_redrawPending = false;
    PageCaches m_caches;
};

} // namespace almarin
