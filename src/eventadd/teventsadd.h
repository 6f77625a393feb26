#pragma once
// The person dialog: full name, birth date and photograph.

#include <QDialog>

namespace almarin {

class TEventsAdd : public QDialog {
    Q_OBJECT
public:
    explicit TEventsAdd(QWidget* parent = nullptr);
};

} // namespace almarin
