#pragma once
// The settings dialog.

#include <QDialog>

namespace almarin {

class TTuneForm : public QDialog {
    Q_OBJECT
public:
    explicit TTuneForm(QWidget* parent = nullptr);
};

} // namespace almarin
