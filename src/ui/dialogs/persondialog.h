#pragma once
// The person dialog: full name, birth date and photograph. The commands of the
// main window fill it and show it; OK stores the record and writes the
// photograph, and the dialog's flags (in AppState) tell the opener what
// happened.

#include <QDate>
#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;

namespace almarin {

struct AppState;
class Platform;

class PersonDialog : public QDialog {
    Q_OBJECT
public:
    PersonDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

    // Filled by the Add command: the calendar on `calendarDate`, the fields and
    // the picture empty.
    void prepareForAdd(QDate calendarDate);
    // Filled by the Edit command from the person's record: its date, its name
    // (not counted as a change) and its photograph when it can be read.
    void prepareForEdit(const QString& line);

    QDate calendarDate() const { return m_calendarDate; }
    const QImage& picture() const { return m_picture; }
    // Whether the last OK wrote a photograph file.
    bool photoWritten() const { return m_photoWritten; }

    void FormActivate();
    void FormClose();
    void ViewDate1Click();
    void ButtonFotoClick();
    void ButtonOKClick();
    void ButtonCancelClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void showPicture();

    AppState& m_state;
    Platform& m_platform;

    QLabel* m_label1;
    QLineEdit* m_edit1;
    QLabel* m_label2;
    QLineEdit* m_viewDate1;
    QLabel* m_panel1;
    QLabel* m_imageFoto1;
    QPushButton* m_buttonOK;
    QPushButton* m_buttonCancel;
    QPushButton* m_buttonFoto;

    QDate m_calendarDate;  // the calendar picker's date
    QImage m_picture;      // the photograph at its own size; null: none
    bool m_activated = false;
    bool m_photoWritten = false;
};

} // namespace almarin
