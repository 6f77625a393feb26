#pragma once
// The dialog of the year as a calendar: the year, the pages (the cover and
// the months), the sheets' orientation, and the output, the printer or a PDF
// file on a paper of its own.

#include "core/output/yearcalendar.h"
#include "core/texts/texts.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace almarin {

class YearCalendarDialog : public QDialog {
    Q_OBJECT
public:
    YearCalendarDialog(QWidget* parent, const YearCalendarChoice& initial, const Texts& texts);

    YearCalendarChoice choice() const;
    void setChoice(const YearCalendarChoice& choice);

private:
    void showChoice();

    QSpinBox* m_year = nullptr;
    QCheckBox* m_cover = nullptr;
    std::array<QCheckBox*, 13> m_months{};
    QComboBox* m_orientation = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_pdf = nullptr;
    QComboBox* m_paper = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace almarin
