#pragma once
// The main window's small find dialog: a text field, a find button and a line
// under them that says when nothing more was found. It stays open beside the
// page until a search finds someone.

#include <QDialog>

class QLabel;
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
    QLabel* answer() const { return m_answer; }

    // Says under the field that nothing more matches; the line empties when
    // the text changes or the dialog is brought up again.
    void showNotFound(const QString& text);

    // Shows the dialog (or brings it forward) with its text selected.
    void bringUp();

Q_SIGNALS:
    // The find button was pressed (or Return in the text field).
    void findRequested();

private:
    QLineEdit* m_field;
    QPushButton* m_find;
    QLabel* m_answer;
};

} // namespace almarin
