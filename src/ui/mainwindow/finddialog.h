#pragma once
// The main window's small find dialog: a text field and a find button. It
// stays open beside the page until a search finds someone.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace almarin {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent);

    QString text() const;
    QLineEdit* field() const { return m_field; }
    QPushButton* findButton() const { return m_find; }

    // Shows the dialog (or brings it forward) with its text selected.
    void bringUp();

Q_SIGNALS:
    // The find button was pressed (or Return in the text field).
    void findRequested();

private:
    QLineEdit* m_field;
    QPushButton* m_find;
};

} // namespace almarin
