#pragma once
// The list of birthdays coming up, in a pane beside the page: per birthday
// the photograph, the name, the date, the age reached and how far off it is;
// today's rows stand out. Double-click or Return on a row asks for that
// day's Day page with the person current.

#include "core/pages/photocache.h"
#include "core/pages/upcoming.h"

#include <QDate>
#include <QDockWidget>

class QLabel;
class QListView;
class QTimer;

namespace almarin {

struct AppState;
class UpcomingModel;

class UpcomingPanel : public QDockWidget {
    Q_OBJECT
public:
    // `today` is the day the program started on; the list moves on with the
    // clock from there.
    UpcomingPanel(const AppState& state, QDate today, QWidget* parent = nullptr);
    ~UpcomingPanel() override;

    // Computes the list anew from the persons, the settings and the texts.
    void refresh();
    QDate today() const;
    // The rows (each made anew), and how many there are.
    QList<UpcomingBirthday> birthdays() const;
    int rowCount() const;
    QListView* listView() const { return m_list; }

Q_SIGNALS:
    void birthdayChosen(QDate date, int person);
    // The pane's close button was pressed.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void scheduleMidnight();

    const AppState& m_state;
    QDate m_startDay;      // the day given at start
    QDate m_startClock;    // the clock's day then
    UpcomingModel* m_model = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_empty = nullptr;  // says so when no birthday comes up
    QTimer* m_midnight = nullptr;
};

} // namespace almarin
