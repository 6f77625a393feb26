#pragma once
// The language chooser.

#include <QDialog>

namespace almarin {

class TLang : public QDialog {
    Q_OBJECT
public:
    explicit TLang(QWidget* parent = nullptr);
};

} // namespace almarin
