#include "reminderwindow.h"

#include "remindercontent.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace almarin {

ReminderWindow::ReminderWindow(const ReminderContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReminderWindow1"));
    setWindowTitle(content.title());

    auto* photo = new QLabel(this);
    photo->setObjectName(QStringLiteral("ReminderPhoto1"));
    photo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (!content.firstPhoto.isNull())
        photo->setPixmap(QPixmap::fromImage(content.firstPhoto));
    photo->setVisible(!content.firstPhoto.isNull());

    auto* text = new QLabel(content.body(), this);
    text->setObjectName(QStringLiteral("ReminderText1"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    text->setFont(font);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(content.texts.reminder.open, QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("ReminderOpen1"));
    QPushButton* close = buttons->addButton(content.texts.buttonOK, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ReminderClose1"));
    close->setDefault(true);
    connect(open, &QPushButton::clicked, this, [this] {
        m_open = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(photo);
    row->addWidget(text, 1);
    row->setSpacing(16);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace almarin
