#pragma once
// The about window.

#include <QDialog>

namespace almarin {

class TInfoStart : public QDialog {
    Q_OBJECT
public:
    explicit TInfoStart(QWidget* parent = nullptr);
};

} // namespace almarin
