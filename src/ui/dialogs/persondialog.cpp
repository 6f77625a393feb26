/*
 * Edits one person's name, birth date and photograph, and applies the edit to the person list on
 * OK. The opener calls prepareForAdd or prepareForEdit and then shows the dialog; startEditing
 * clears the shared PersonDialogFlags once per opening, and done lets the next opening clear them
 * again. Picking a date, the year box and choosing a photo set those flags, and accept builds a
 * PersonChange from them for ApplyPersonChange, also recording the change as an undo step when a
 * history is set. A failed write keeps the dialog open; a stored change leaves storedPlace and
 * photoWritten for the opener.
 */
#include "persondialog.h"

#include "core/state/appstate.h"
#include "core/persons/personedit.h"
#include "core/persons/personrecord.h"
#include "core/persons/photofiles.h"
#include "ui/platform/platform.h"
#include "ui/state/windowstate.h"
#include "ui/widgets/clickfilter.h"
#include "ui/widgets/texture.h"
#include "ui/widgets/named.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace almarin {

namespace {

QLabel* BoldLabel(const char* name, const QString& text, QWidget* parent)
{
    // A bold, centred label with its object name set.
    auto* label = Named(new QLabel(text, parent), name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

PersonDialog::PersonDialog(AppState& state, PersonDialogFlags& flags, Platform& platform, QWidget* parent)
    : QDialog(parent), m_state(state), m_flags(flags), m_platform(platform)
{
    setObjectName(QStringLiteral("EventsAdd"));
    setWindowTitle(state.texts.program.personCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed and every widget is placed by absolute geometry.
    setFixedSize(612, 520);
    PaintWithBarTexture(this);

    m_nameLabel = BoldLabel("Label1", state.texts.program.personName, this);
    m_nameLabel->setGeometry(14, 6, 400, 18);
    m_nameField = Named(new QLineEdit(this), "Edit1");
    m_nameField->setGeometry(14, 26, 400, 24);

    m_dateLabel = BoldLabel("Label2", state.texts.program.personBirth, this);
    m_dateLabel->setGeometry(454, 6, 144, 18);
    m_dateField = Named(new QLineEdit(this), "ViewDate1");
    m_dateField->setGeometry(454, 26, 144, 24);
    m_dateField->setReadOnly(true);
    m_dateField->setAlignment(Qt::AlignCenter);
    m_dateField->setCursor(Qt::PointingHandCursor);
    // The date field is read-only; a click on it opens the calendar instead.
    m_dateField->installEventFilter(new ClickFilter(m_dateField, [this] { pickDate(); }));
    m_noYear = Named(new QCheckBox(state.texts.program.personNoYear, this), "NoYear");
    m_noYear->setGeometry(454, 54, 144, 22);
    // clicked, not toggled: setChecked calls from prepare methods do not reach setYearUnknown.
    connect(m_noYear, &QCheckBox::clicked, this, &PersonDialog::setYearUnknown);

    // The panel's caption shows while there is no picture; the picture covers it.
    m_photoPanel = BoldLabel("Panel1", state.texts.program.personNoPhoto, this);
    m_photoPanel->setGeometry(14, 80, 584, 394);
    m_photoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_photoPanel->setLineWidth(1);
    m_photoPanel->setAutoFillBackground(true);
    QPalette white = m_photoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_photoPanel->setPalette(white);

    m_photo = Named(new QLabel(m_photoPanel), "ImageFoto1");
    // The photo label fills the panel's inside, so the panel's caption shows only while the photo
    // is hidden.
    m_photo->setGeometry(m_photoPanel->contentsRect());
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setAutoFillBackground(true);
    m_photo->setPalette(white);
    m_photo->hide();

    const auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap glyph, int x) {
        auto* b = Named(new QPushButton(style()->standardIcon(glyph), text, this), name);
        b->setGeometry(x, 482, 130, 30);
        // No button but OK takes Enter.
        b->setAutoDefault(false);
        return b;
    };
    // These captions are replaced with the texts' captions in startEditing.
    m_photoButton = button("ButtonFoto", QStringLiteral("Foto"), QStyle::SP_DialogOpenButton, 14);
    m_buttonOK = button("ButtonOK", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 334);
    m_buttonCancel = button("ButtonCancel", QStringLiteral("Cancel"), QStyle::SP_DialogCancelButton, 468);
    m_buttonOK->setDefault(true);
    connect(m_photoButton, &QPushButton::clicked, this, &PersonDialog::choosePhoto);
    connect(m_buttonOK, &QPushButton::clicked, this, &PersonDialog::accept);
    connect(m_buttonCancel, &QPushButton::clicked, this, &PersonDialog::reject);
}

void PersonDialog::prepareForAdd(QDate calendarDate)
{
    m_calendarDate = calendarDate;
    // setText, not clear(): clearing would count as a change by the user.
    m_nameField->setText(QString());
    m_dateField->setText(QString());
    m_noYear->setChecked(false);
    m_picture = QImage();
    showPicture();
}

void PersonDialog::prepareForEdit(const QString& line)
{
    const DateFormat& format = m_state.texts.dateFormat;
    const bool yearless = IsYearless(line);
    // A yearless line gets the placeholder year; an impossible day or month gives an invalid date,
    // and the box then stays unchecked.
    m_calendarDate = yearless ? QDate(PlaceholderYear, PersonMonth(line), PersonDay(line))
                              : ParseDateText(PersonDateText(line, format), format);
    m_noYear->setChecked(yearless && m_calendarDate.isValid());
    showDate();
    m_nameField->setText(PersonName(line));  // leaves the field unmodified
    m_picture = QImage();
    const QString& folder = m_state.locations.photoFolderPath;
    // A photograph is looked up by the person's name in the photo folder.
    if (HasPhotoFile(folder, PersonName(line)))
        m_picture = ReadChosenPicture(PhotoFilePath(folder, PersonName(line))).image;  // unreadable: none, silently
    showPicture();
}

void PersonDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    startEditing();
}

void PersonDialog::startEditing()
{
    // showEvent can come again within one opening; the flags are cleared only on the first.
    if (m_activated)
        return;
    m_activated = true;
    m_buttonOK->setText(m_state.texts.buttonOK);
    m_buttonCancel->setText(m_state.texts.buttonCancel);
    m_photoButton->setText(m_state.texts.buttonFoto);
    m_flags.photoChosen = false;
    m_flags.personStored = false;
    m_flags.dateChosen = false;
    m_photoWritten = false;
    m_nameField->setFocus();
}

void PersonDialog::done(int result)
{
    // Lets the next opening clear the flags and captions again.
    m_activated = false;
    QDialog::done(result);
}

bool PersonDialog::pickDate()
{
    // The calendar opens on the current date and starts the week as the settings say; no date
    // means cancelled, and nothing changes.
    const std::optional<QDate> picked =
        m_platform.pickDate(this, m_calendarDate, m_state.texts, FirstDayOfWeek(m_state.settings.weekStart));
    if (!picked)
        return false;
    m_calendarDate = *picked;
    showDate();
    m_flags.dateChosen = true;
    return true;
}

void PersonDialog::setYearUnknown(bool unknown)
{
    m_noYear->setChecked(unknown);
    showDate();
    // The date counts as chosen even when the calendar below is cancelled, so OK still stores the
    // record.
    m_flags.dateChosen = true;
    // A year is wanted now: the calendar asks for it, and without one the
    // year stays unknown.
    if (!unknown && !pickDate()) {
        // Cancelling the calendar puts the year back to unknown.
        m_noYear->setChecked(true);
        showDate();
    }
}

void PersonDialog::showDate()
{
    const DateFormat& format = m_state.texts.dateFormat;
    // A yearless date shows day and month only.
    m_dateField->setText(m_noYear->isChecked() ? FormatDayMonth(m_calendarDate, format)
                                               : FormatShortDate(m_calendarDate, format));
}

void PersonDialog::choosePhoto()
{
    const QString file = m_platform.openPictureFileName(this);
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    const PictureRead read = ReadChosenPicture(file);
    // An unreadable file is reported with its reason, and the previous picture stays.
    if (read.image.isNull()) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.pictureNotRead.arg(file, read.error));
        return;
    }
    m_picture = read.image;
    showPicture();
    m_flags.photoChosen = true;
}

void PersonDialog::accept()
{
    PersonChange change;
    change.adding = m_flags.addMode;
    change.index = m_state.view.selectedPerson;
    // The record is rewritten only for a picked date or a typed name; a new photo alone leaves it.
    change.storeRecord = m_flags.dateChosen || m_nameField->isModified();
    change.name = m_nameField->text();
    change.date = m_calendarDate;
    change.yearKnown = !m_noYear->isChecked();
    // Without a chosen photo, change.photo stays as default-constructed.
    if (m_flags.photoChosen)
        change.photo = m_picture;

    PersonList& persons = m_state.persons;
    // Persons of one name share a photograph: the others would show the new
    // picture too. Cancel leaves the dialog open to change the picture or name.
    if (ReplacesSharedPhoto(persons, m_state.locations.photoFolderPath, change)
        && !m_platform.confirm(this, windowTitle(),
                               QString(m_state.texts.persons.photoShared)
                                   .replace(QLatin1String("%1"), TrimBlanks(change.name)),
                               m_state.texts.buttonOK, m_state.texts.buttonCancel))
        return;
    // Only an edit of an index inside the list counts as editing; otherwise no old record is kept
    // or removed.
    const bool editing = !change.adding && change.index >= 0 && change.index < persons.count();
    StoredRecord old;
    // The new name and, for an edit, the old one: photographs of both are taken for the undo step.
    QStringList names{change.name};
    if (editing) {
        old = {persons.at(change.index), persons.keptAt(change.index)};
        names << PersonName(old.line);
    }
    // Taken before ApplyPersonChange touches any file, so the step can put them back.
    const QList<PhotoShot> before = m_history ? m_history->photosBefore(names) : QList<PhotoShot>();

    const PersonChangeResult result = ApplyPersonChange(persons, m_state.locations.photoFolderPath, change);
    // A failed or empty change records nothing, and the photographs taken are released.
    const bool changed = result.ok() && (result.stored || result.photoWritten);
    if (m_history && changed) {
        QList<StoredRecord> removed;
        QList<StoredRecord> added;
        if (result.stored) {
            if (editing)
                removed << old;
            added << StoredRecord{persons.at(result.index), persons.keptAt(result.index)};
        }
        // The old record goes in as the last argument only when the record itself was not stored.
        m_history->record(QString(), before, removed, added, result.stored ? StoredRecord() : old);
    } else if (m_history) {
        m_history->keeper().release(before);
    }

    if (result.failure == PersonChangeResult::Duplicate) {
        m_platform.showError(this, windowTitle(),
                             QString(m_state.texts.persons.duplicate)
                                 .replace(QLatin1String("%1"), TrimBlanks(change.name))
                                 .replace(QLatin1String("%2"), m_dateField->text()));
        return;  // the dialog stays open with what was typed
    }
    if (result.failure == PersonChangeResult::WriteFailed) {
        const Texts::Program& t = m_state.texts.program;
        // With no file named, the message names the person instead.
        const QString where = result.file.isEmpty() ? t.photoNotWritten.arg(change.name)
                                                    : t.photoNotWrittenTo.arg(result.file);
        m_platform.showError(this, windowTitle(), t.nothingStored.arg(where, result.reason));
        return;  // the dialog stays open
    }
    // A rename failure is reported and the dialog stays open, as with the failures above.
    if (result.failure == PersonChangeResult::RenameFailed) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.photoNotRenamed.arg(result.file, result.reason));
        return;
    }
    if (result.stored) {
        m_flags.personStored = true;
        // Where the person stood: the next person has moved into its place,
        // or one further when the record sorted in before it.
        int left = -1;
        if (editing)
            left = result.index <= change.index ? change.index + 1 : change.index;
        m_storedPlace = {result.index, left};
    }
    // Set from the last OK only, stored or not.
    m_photoWritten = result.photoWritten;
    // A kept old photograph is reported, but the dialog still closes.
    if (!result.staleFile.isEmpty())
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.oldPhotoKept.arg(result.staleFile, result.staleReason));
    QDialog::accept();
}

void PersonDialog::reject()
{
    // Cancel leaves the opener's stored flag false.
    m_flags.personStored = false;
    QDialog::reject();
}

void PersonDialog::showPicture()
{
    if (m_picture.isNull()) {
        m_photo->clear();
        m_photo->hide();
        return;
    }
    const QSize room = m_photo->size();
    // Only a picture larger than the label on either side is scaled down, keeping its shape; a
    // smaller one shows at its own size. E.g. twice the room's width and equal height scales to
    // the room's width and half its height.
    const QImage shown = m_picture.size().boundedTo(room) == m_picture.size()
        ? m_picture
        : m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_photo->setPixmap(QPixmap::fromImage(shown));
    m_photo->show();
}

} // namespace almarin
