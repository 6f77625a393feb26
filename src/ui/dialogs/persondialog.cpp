#include "persondialog.h"

#include "core/state/appstate.h"
#include "core/persons/personedit.h"
#include "core/persons/personrecord.h"
#include "core/persons/photofiles.h"
#include "ui/platform/platform.h"
#include "ui/widgets/clickfilter.h"
#include "ui/widgets/texture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace almarin {

namespace {

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* BoldLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = Named(new QLabel(text, parent), name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

PersonDialog::PersonDialog(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("EventsAdd"));
    setWindowTitle(QStringLiteral("Add"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(612, 520);
    PaintWithBarTexture(this);

    m_label1 = BoldLabel("Label1", QStringLiteral("Фамилия, Имя, Отчество"), this);
    m_label1->setGeometry(14, 6, 400, 18);
    m_edit1 = Named(new QLineEdit(this), "Edit1");
    m_edit1->setGeometry(14, 26, 400, 24);

    m_label2 = BoldLabel("Label2", QStringLiteral("Дата рождения"), this);
    m_label2->setGeometry(454, 6, 144, 18);
    m_viewDate1 = Named(new QLineEdit(this), "ViewDate1");
    m_viewDate1->setGeometry(454, 26, 144, 24);
    m_viewDate1->setReadOnly(true);
    m_viewDate1->setAlignment(Qt::AlignCenter);
    m_viewDate1->setCursor(Qt::PointingHandCursor);
    m_viewDate1->installEventFilter(new ClickFilter(m_viewDate1, [this] { ViewDate1Click(); }));

    // The panel's caption shows while there is no picture; the picture covers it.
    m_panel1 = BoldLabel("Panel1", QStringLiteral("Нет фотографии"), this);
    m_panel1->setGeometry(14, 58, 584, 416);
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1->setLineWidth(1);
    m_panel1->setAutoFillBackground(true);
    QPalette white = m_panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel1->setPalette(white);

    m_imageFoto1 = Named(new QLabel(m_panel1), "ImageFoto1");
    m_imageFoto1->setGeometry(m_panel1->contentsRect());
    m_imageFoto1->setAlignment(Qt::AlignCenter);
    m_imageFoto1->setAutoFillBackground(true);
    m_imageFoto1->setPalette(white);
    m_imageFoto1->hide();

    const auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap glyph, int x) {
        auto* b = Named(new QPushButton(style()->standardIcon(glyph), text, this), name);
        b->setGeometry(x, 482, 130, 30);
        b->setAutoDefault(false);
        return b;
    };
    m_buttonFoto = button("ButtonFoto", QStringLiteral("Foto"), QStyle::SP_DialogOpenButton, 14);
    m_buttonOK = button("ButtonOK", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 334);
    m_buttonCancel = button("ButtonCancel", QStringLiteral("Cancel"), QStyle::SP_DialogCancelButton, 468);
    m_buttonOK->setDefault(true);
    connect(m_buttonFoto, &QPushButton::clicked, this, &PersonDialog::ButtonFotoClick);
    connect(m_buttonOK, &QPushButton::clicked, this, &PersonDialog::ButtonOKClick);
    connect(m_buttonCancel, &QPushButton::clicked, this, &PersonDialog::ButtonCancelClick);
}

void PersonDialog::prepareForAdd(QDate calendarDate)
{
    m_calendarDate = calendarDate;
    // setText, not clear(): clearing would count as a change by the user.
    m_edit1->setText(QString());
    m_viewDate1->setText(QString());
    m_picture = QImage();
    showPicture();
}

void PersonDialog::prepareForEdit(const QString& line)
{
    const DateFormat& format = m_state.texts.dateFormat;
    m_calendarDate = ParseDateText(PersonDateText(line, format), format);
    m_viewDate1->setText(FormatShortDate(m_calendarDate, format));
    m_edit1->setText(PersonName(line));  // leaves the field unmodified
    m_picture = QImage();
    const QString& folder = m_state.locations.photoFolderPath;
    if (HasPhotoFile(folder, PersonName(line)))
        m_picture = ReadChosenPicture(PhotoFilePath(folder, PersonName(line))).image;  // unreadable: none, silently
    showPicture();
}

void PersonDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void PersonDialog::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    m_buttonOK->setText(m_state.texts.buttonOK);
    m_buttonCancel->setText(m_state.texts.buttonCancel);
    m_buttonFoto->setText(m_state.texts.buttonFoto);
    PersonDialogFlags& flags = m_state.personDialog;
    flags.photoChosen = false;
    flags.personStored = false;
    flags.dateChosen = false;
    m_photoWritten = false;
    m_edit1->setFocus();
}

void PersonDialog::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void PersonDialog::FormClose()
{
    m_activated = false;
}

void PersonDialog::ViewDate1Click()
{
    const std::optional<QDate> picked =
        m_platform.pickDate(this, m_calendarDate, QStringLiteral("&ОК"), QStringLiteral("Отмена"));
    if (!picked)
        return;
    m_calendarDate = *picked;
    m_viewDate1->setText(FormatShortDate(m_calendarDate, m_state.texts.dateFormat));
    m_state.personDialog.dateChosen = true;
}

void PersonDialog::ButtonFotoClick()
{
    const QString file = m_platform.openPictureFileName(this);
    if (file.isEmpty())
        return;
    const PictureRead read = ReadChosenPicture(file);
    if (read.image.isNull()) {
        m_platform.showError(this, windowTitle(),
                             tr("The picture\n%1\ncould not be read: %2\n\nThe photograph was not changed.")
                                 .arg(file, read.error));
        return;
    }
    m_picture = read.image;
    showPicture();
    m_state.personDialog.photoChosen = true;
}

void PersonDialog::ButtonOKClick()
{
    PersonDialogFlags& flags = m_state.personDialog;
    PersonChange change;
    change.adding = flags.addMode;
    change.index = m_state.view.selectedPerson;
    change.storeRecord = flags.dateChosen || m_edit1->isModified();
    change.name = m_edit1->text();
    change.date = m_calendarDate;
    if (flags.photoChosen)
        change.photo = m_picture;

    const PersonChangeResult result = ApplyPersonChange(m_state.persons, m_state.locations.photoFolderPath, change);
    if (result.failure == PersonChangeResult::WriteFailed) {
        const QString where = result.file.isEmpty() ? tr("The photograph of \"%1\" could not be written.").arg(change.name)
                                                    : tr("The photograph could not be written to\n%1").arg(result.file);
        m_platform.showError(this, windowTitle(),
                             tr("%1\n\nReason: %2\n\nNothing was stored.").arg(where, result.reason));
        return;  // the dialog stays open
    }
    if (result.failure == PersonChangeResult::RenameFailed) {
        m_platform.showError(this, windowTitle(),
                             tr("The photograph\n%1\ncould not be renamed for the new name.\n\nReason: %2\n\n"
                                "Nothing was stored.")
                                 .arg(result.file, result.reason));
        return;
    }
    if (result.stored)
        flags.personStored = true;
    m_photoWritten = result.photoWritten;
    if (!result.staleFile.isEmpty())
        m_platform.showError(this, windowTitle(),
                             tr("The new photograph was written, but the old one\n%1\ncould not be deleted: %2")
                                 .arg(result.staleFile, result.staleReason));
    accept();
}

void PersonDialog::ButtonCancelClick()
{
    reject();
}

void PersonDialog::reject()
{
    m_state.personDialog.personStored = false;
    QDialog::reject();
}

void PersonDialog::showPicture()
{
    if (m_picture.isNull()) {
        m_imageFoto1->clear();
        m_imageFoto1->hide();
        return;
    }
    const QSize room = m_imageFoto1->size();
    const QImage shown = m_picture.size().boundedTo(room) == m_picture.size()
        ? m_picture
        : m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_imageFoto1->setPixmap(QPixmap::fromImage(shown));
    m_imageFoto1->show();
}

} // namespace almarin
