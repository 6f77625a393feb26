/*
 * Shows a reminder's content in a small fixed-size dialog: the first photograph on the left, the
 * birthday lines beside it in a scroll area, and two buttons below. The Open button records its
 * choice in m_open before accepting, so a caller can read openChosen() after the dialog returns
 * and tell Open from OK or a window close.
 */
#include "reminderwindow.h"

#include "remindercontent.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace almarin {

ReminderWindow::ReminderWindow(const ReminderContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReminderWindow1"));
    setWindowTitle(content.title());

    auto* photo = new QLabel(this);
    photo->setObjectName(QStringLiteral("ReminderPhoto1"));
    photo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // A null image leaves the label empty and hidden, so the text takes the whole row.
    if (!content.firstPhoto.isNull())
        photo->setPixmap(QPixmap::fromImage(content.firstPhoto));
    photo->setVisible(!content.firstPhoto.isNull());

    auto* text = new QLabel(content.body(), this);
    text->setObjectName(QStringLiteral("ReminderText1"));
    // Plain text, so a name holding markup characters is shown as typed.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    text->setFont(font);

    // A large family can have more birthdays in two days than the screen
    // has lines: the list then scrolls within half the screen's height, so
    // that the buttons stay on the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ReminderScroll1"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    const QSize whole = text->sizeHint();
    const int highest = screen()->availableGeometry().height() / 2;
    const bool scrolls = whole.height() > highest;
    // The scroll bar's width is added only when the list scrolls, so it does not cover the text.
    // Example: available height 1000 gives highest 500; a 640-pixel list becomes 500 high plus the
    // bar's width, while a 300-pixel list keeps 300 and gets no extra width.
    scroll->setFixedSize(whole.width() + (scrolls ? scroll->verticalScrollBar()->sizeHint().width() : 0),
                         std::min(whole.height(), highest));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(content.texts.reminder.open, QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("ReminderOpen1"));
    QPushButton* close = buttons->addButton(content.texts.buttonOK, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ReminderClose1"));
    // OK is the default button, so Enter closes without opening the program; only a click on Open
    // sets m_open.
    close->setDefault(true);
    connect(open, &QPushButton::clicked, this, [this] {
        m_open = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(photo);
    row->addWidget(scroll, 1);
    row->setSpacing(16);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Fixes the dialog at its size hint, so it cannot be resized past the scroll area's fixed
    // size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace almarin
