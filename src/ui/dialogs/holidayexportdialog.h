#pragma once
// The birthday export's question about the holidays that move: whether the
// calendar file holds them too, and for which years.

#include "core/exchange/holidayexport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QSpinBox;

namespace almarin {

struct Texts;

class HolidayExportDialog : public QDialog {
    Q_OBJECT
public:
    HolidayExportDialog(const Texts& texts, QWidget* parent = nullptr);

    void prepare(bool included, int fromYear, int toYear);
    bool included() const;
    int fromYear() const;
    int toYear() const;

private:
    QCheckBox* m_include;
    QSpinBox* m_from;
    QSpinBox* m_to;
};

// Asks only when there are holidays that move (no events otherwise); nothing
// when the question was cancelled. The answer is offered again the next time.
std::optional<HolidayEvents> AskHolidayEvents(QWidget* parent, const Texts& texts, const MovingList& rules,
                                              int shownYear);

} // namespace almarin
