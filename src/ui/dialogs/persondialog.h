#pragma once
// The person dialog: full name, birth date and photograph. The commands of the
// main window fill it and show it; OK stores the record and writes the
// photograph, and the dialog's flags tell the opener what happened.

#include "core/persons/personhistory.h"

#include <QDate>
#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace almarin {

struct AppState;
struct PersonDialogFlags;
class Platform;

class PersonDialog : public QDialog {
    Q_OBJECT
public:
    PersonDialog(AppState& state, PersonDialogFlags& flags, Platform& platform, QWidget* parent = nullptr);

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
    // Where the last OK left the stored person (and, for an edit, the place
    // it moved away from).
    PersonPlace storedPlace() const { return m_storedPlace; }
    // Each change OK makes becomes a step of this history (none: no undo).
    void setHistory(PersonHistory* history) { m_history = history; }

    // The birth date field's calendar; a date picked there is stored on OK.
    // False when cancelled.
    bool pickDate();
    // "Year unknown": the birthday is stored with its day and month alone.
    void setYearUnknown(bool unknown);
    // Loads a picture file as the photograph; stored on OK.
    void choosePhoto();
    // OK: stores the record and writes the photograph; the dialog stays open
    // when a photograph could not be written or renamed.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Each opening: the button captions of the language, the flags cleared
    // and the focus in the name field.
    void startEditing();
    void showPicture();
    void showDate();

    AppState& m_state;
    PersonDialogFlags& m_flags;
    Platform& m_platform;

    QLabel* m_nameLabel;
    QLineEdit* m_nameField;
    QLabel* m_dateLabel;
    QLineEdit* m_dateField;
    QCheckBox* m_noYear;
    QLabel* m_photoPanel;
    QLabel* m_photo;
    QPushButton* m_buttonOK;
    QPushButton* m_buttonCancel;
    QPushButton* m_photoButton;

    QDate m_calendarDate;  // the calendar picker's date
    QImage m_picture;      // the photograph at its own size; null: none
    bool m_activated = false;
    bool m_photoWritten = false;
    PersonPlace m_storedPlace;
    PersonHistory* m_history = nullptr;
};

} // namespace almarin
