/*
 * Builds the exchange dialogs: the import question with its person options and photo folder row,
 * and the birthday export with a reminder and, when asked for, a year range for the holidays. Each
 * dialog copies the proposed options into a member when it is built and sets its widgets from that
 * copy. Afterwards, options() or choice() returns the copy with only the fields the dialog showed
 * replaced, so any field it did not show passes through unchanged. Both dialogs end in the same OK
 * and Cancel row, which closes the dialog; the caller runs exec() and then reads the result.
 */
#include "exchangedialogs.h"
#include "ui/widgets/named.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace almarin {

namespace {

// OK is the default button, so Enter accepts the dialog, and Cancel rejects it; the object names
// let both buttons be found by name.
QDialogButtonBox* Buttons(QDialog* dialog, const Texts& texts)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(texts.buttonOK, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    buttons->addButton(texts.buttonCancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("ButtonCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

ImportQuestionDialog::ImportQuestionDialog(QWidget* parent, const ImportQuestion& question, const Texts& texts,
                                           std::function<QString()> chooseFolder)
    : QDialog(parent), m_options(question.options), m_chooseFolder(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("ImportQuestion"));
    setWindowTitle(question.title);
    const Texts::Exchange& t = texts.exchange;
    auto* layout = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* text = Named(new QLabel(question.text, this), "QuestionText");
    text->setWordWrap(true);
    head->addWidget(text, 1);
    layout->addLayout(head);

    // Without person options, m_living and m_private stay null, and options() keeps the remembered
    // values for them.
    if (question.personOptions) {
        m_living = Named(new QCheckBox(t.livingOnly, this), "LivingOnly");
        m_living->setChecked(m_options.livingOnly);
        m_private = Named(new QCheckBox(t.leavePrivate, this), "LeavePrivate");
        m_private->setChecked(m_options.leaveOutPrivate);
        layout->addWidget(m_living);
        layout->addWidget(m_private);
    }

    m_useFolder = Named(new QCheckBox(t.photoFolder, this), "UsePhotoFolder");
    // The box starts ticked only when a folder is remembered.
    m_useFolder->setChecked(!m_options.extraPhotoFolder.isEmpty());
    layout->addWidget(m_useFolder);
    auto* row = new QHBoxLayout;
    m_folder = Named(new QLineEdit(m_options.extraPhotoFolder, this), "PhotoFolder");
    // Read-only, so the text is only ever the remembered folder or one the chooser returned.
    m_folder->setReadOnly(true);
    m_folder->setMinimumWidth(360);
    auto* choose = Named(new QPushButton(t.chooseFolder, this), "ChooseFolder");
    // Otherwise the button could become the default while it has focus, and Enter would open the
    // chooser instead of accepting.
    choose->setAutoDefault(false);
    row->addWidget(m_folder, 1);
    row->addWidget(choose);
    layout->addLayout(row);
    connect(choose, &QPushButton::clicked, this, &ImportQuestionDialog::chooseFolder);
    // Connected to clicked rather than toggled, so this runs only on the user's own click and not
    // on the setChecked() in chooseFolder(). Ticking the box with no folder opens the chooser at
    // once.
    connect(m_useFolder, &QCheckBox::clicked, this, [this](bool on) {
        if (on && m_folder->text().isEmpty())
            this->chooseFolder();
    });

    layout->addWidget(Buttons(this, texts));
}

void ImportQuestionDialog::chooseFolder()
{
    // A missing chooser counts as a cancelled one, and a cancelled choice keeps the folder already
    // shown.
    const QString folder = m_chooseFolder ? m_chooseFolder() : QString();
    if (!folder.isEmpty())
        m_folder->setText(folder);
    // The tick follows the field: cancelling with no folder unticks the box again, and choosing
    // one ticks it.
    m_useFolder->setChecked(!m_folder->text().isEmpty());
}

ImportOptions ImportQuestionDialog::options() const
{
    ImportOptions options = m_options;
    if (m_living)
        options.livingOnly = m_living->isChecked();
    if (m_private)
        options.leaveOutPrivate = m_private->isChecked();
    // An unticked box drops the folder even though the field still shows it.
    options.extraPhotoFolder = m_useFolder->isChecked() ? m_folder->text() : QString();
    return options;
}

BirthdayExportDialog::BirthdayExportDialog(QWidget* parent, const ExportQuestion& question, const Texts& texts)
    : QDialog(parent), m_proposed(question.proposed)
{
    setObjectName(QStringLiteral("BirthdayExport"));
    setWindowTitle(texts.exportIcs);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    const int reminderDays = m_proposed.reminderDays;
    m_remind = Named(new QCheckBox(texts.exchange.exportReminder, this), "Remind");
    // A reminder of 0 days means none: the box is unticked and the spin box shows 1, disabled.
    // With 7, the box is ticked and the spin box shows 7.
    m_remind->setChecked(reminderDays > 0);
    m_days = Named(new QSpinBox(this), "ReminderDays");
    // setValue() clamps to this range, so a proposed 45 would show as 30.
    m_days->setRange(1, 30);
    m_days->setValue(reminderDays > 0 ? reminderDays : 1);
    m_days->setEnabled(reminderDays > 0);
    connect(m_remind, &QCheckBox::toggled, m_days, &QWidget::setEnabled);
    row->addWidget(m_remind);
    row->addStretch();
    row->addWidget(new QLabel(texts.exchange.exportDays, this));
    row->addWidget(m_days);
    layout->addLayout(row);
    if (question.askHolidays)
        addHolidays(layout, texts);
    layout->addWidget(Buttons(this, texts));
}

void BirthdayExportDialog::addHolidays(QVBoxLayout* layout, const Texts& texts)
{
    m_holidays = Named(new QCheckBox(texts.moving.exportHolidays, this), "ExportHolidays1");
    m_from = Named(new QSpinBox(this), "ExportFrom1");
    m_to = Named(new QSpinBox(this), "ExportTo1");
    // Both year boxes start disabled and follow the holiday box.
    for (QSpinBox* year : {m_from, m_to}) {
        year->setRange(1583, 9999);  // years of the Gregorian calendar
        year->setEnabled(false);
        connect(m_holidays, &QCheckBox::toggled, year, &QWidget::setEnabled);
    }
    // The range never turns round: the years keep to each other.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int from) { m_to->setValue(std::max(m_to->value(), from)); });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int to) { m_from->setValue(std::min(m_from->value(), to)); });
    // From is set before to. For a proposed 2030 to 2025, from becomes 2030, which pushes to up to
    // 2030. Setting to 2025 then pulls from down to 2025, giving 2025 to 2025.
    m_from->setValue(m_proposed.fromYear);
    m_to->setValue(m_proposed.toYear);
    // Ticking the box enables the year boxes through toggled(); left unticked, they stay disabled
    // from the loop above.
    m_holidays->setChecked(m_proposed.holidays);

    auto* years = new QHBoxLayout;
    years->addWidget(m_from);
    years->addWidget(new QLabel(texts.moving.exportTo, this));
    years->addWidget(m_to);
    years->addStretch(1);
    layout->addWidget(m_holidays);
    layout->addLayout(years);
}

BirthdayExportChoice BirthdayExportDialog::choice() const
{
    BirthdayExportChoice choice = m_proposed;
    // Unticked, the reminder is 0 whatever the spin box shows.
    choice.reminderDays = m_remind->isChecked() ? m_days->value() : 0;
    choice.holidays = m_holidays && m_holidays->isChecked();
    // Without the holiday part, holidays is false and the years stay the proposed ones.
    if (m_holidays) {
        choice.fromYear = m_from->value();
        choice.toYear = m_to->value();
    }
    return choice;
}

} // namespace almarin
