// The main window's list of birthdays coming up: the pane beside the page,
// its View command, and the Day page it opens.

#include "mainwindow.h"

#include "core/settings/upcomingsettings.h"
#include "ui/platform/platform.h"
#include "ui/reminder/reminder.h"
#include "upcomingpanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>

namespace almarin {

void MainWindow::buildUpcomingPanel(QDate today)
{
    m_upcoming = new UpcomingPanel(m_state, today, this);
    m_upcoming->hide();
    addDockWidget(Qt::RightDockWidgetArea, m_upcoming);
    QAction* toggle = m_actions.value(QStringLiteral("ActionUpcoming1"));
    toggle->setCheckable(true);
    // The pane's own close button unchecks the command.
    connect(m_upcoming, &UpcomingPanel::closed, this, [this, toggle] {
        toggle->setChecked(false);
        keepUpcomingShown(false);
    });
    connect(m_upcoming, &UpcomingPanel::birthdayChosen, this, &MainWindow::showBirthdayDay);
    // Every change of the persons (add, edit, delete, an import, undo and
    // redo) is a step of the history.
    connect(&m_history.stack(), &QUndoStack::indexChanged, this, &MainWindow::refreshUpcoming);
}

void MainWindow::applyUpcomingSettings()
{
    const bool shown = m_state.settings.upcoming.panelShown;
    m_actions.value(QStringLiteral("ActionUpcoming1"))->setChecked(shown);
    m_upcoming->setVisible(shown);
    refreshUpcoming();
    // Opened from the reminder at login: today's birthdays come first.
    if (StartsOnToday(QCoreApplication::arguments()))
        startOnToday();
}

void MainWindow::startOnToday()
{
    ViewState& v = m_state.view;
    v.pickerDate = m_upcoming->today();
    DecodePickerDate(v);
    ComputeFirstWeekdayColumn(v, v.shownYear, v.shownMonth, m_state.settings.weekStart);
    v.viewMode = DayView;
    v.rangeView = DayPersons;
    computeVisibleRange();
    if (v.windowActivated) {
        showDateField();
        drawDayPage();
    }
}

void MainWindow::toggleUpcoming()
{
    const bool shown = m_actions.value(QStringLiteral("ActionUpcoming1"))->isChecked();
    m_upcoming->setVisible(shown);
    refreshUpcoming();
    keepUpcomingShown(shown);
}

void MainWindow::keepUpcomingShown(bool shown)
{
    if (m_state.settings.upcoming.panelShown == shown)
        return;
    m_state.settings.upcoming.panelShown = shown;
    const QString path = m_state.locations.settingsFilePath();
    IniDocument ini;
    FileResult result = ini.load(path);
    if (result.ok) {
        WriteUpcomingPanel(ini, shown);
        result = ini.save(path);
    }
    if (!result.ok)
        m_platform.showError(this, windowTitle(), m_state.texts.program.settingsNotWritten.arg(path, result.error));
}

void MainWindow::refreshUpcoming()
{
    // A hidden pane waits until it is shown.
    if (m_upcoming && m_upcoming->isVisibleTo(this))
        m_upcoming->refresh();
}

void MainWindow::showBirthdayDay(QDate date, int person)
{
    if (m_windowState.importRunning || !date.isValid() || person < 0 || person >= m_state.persons.count())
        return;
    ViewState& v = m_state.view;
    v.pickerDate = date;
    DecodePickerDate(v);
    showDateField();
    ComputeFirstWeekdayColumn(v, v.shownYear, v.shownMonth, m_state.settings.weekStart);
    v.viewMode = DayView;
    v.rangeView = DayPersons;
    computeVisibleRange();
    if (RowOfPerson(v, person) >= 0) {
        v.selectedPerson = person;
        v.selectedPerson2 = person;
    }
    drawDayPage();
    scrollToCurrentPerson();
}

UpcomingPanel* MainWindow::upcomingPanel() const
{
    return m_upcoming;
}

} // namespace almarin
