#pragma once
// The holiday dialog: a holiday's name, day and month.

#include <QDialog>

namespace almarin {

class TAddHoliday : public QDialog {
    Q_OBJECT
public:
    explicit TAddHoliday(QWidget* parent = nullptr);
};

} // namespace almarin
