#pragma once
// The dialog of a holiday that moves: its name and its rule (Easter of either
// church and days from it, or a weekday of a month).

#include "core/calendar/movingholidays.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace almarin {

struct Texts;

// A rule as the holidays tab lists it, in the texts' language.
QString MovingRuleText(const MovingRule& rule, const Texts& texts);

class MovingHolidayDialog : public QDialog {
    Q_OBJECT
public:
    MovingHolidayDialog(const Texts& texts, QWidget* parent = nullptr);

    // Fills the fields from a rule; the name and rule the dialog was left
    // with make the rule it gives back.
    void prepare(const MovingRule& rule);
    MovingRule rule() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The captions and list entries of the texts' language.
    void showTexts();
    // Only the fields of the chosen kind of rule are shown.
    void showKind();

    const Texts& m_texts;
    MovingRule m_rule;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_kindLabel;
    QComboBox* m_kind;
    QLabel* m_daysLabel;
    QSpinBox* m_days;
    QLabel* m_whichLabel;
    QComboBox* m_which;
    QLabel* m_weekdayLabel;
    QComboBox* m_weekday;
    QLabel* m_monthLabel;
    QComboBox* m_month;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace almarin
