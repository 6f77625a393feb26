#include "aboutwindow.h"

#include "core/program/buildinfo.h"
#include "core/program/pictures.h"
#include "core/program/clock.h"
#include "core/program/helplinks.h"
#include "ui/platform/platform.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace almarin {

namespace {

const QString AuthorLine = QStringLiteral("The Almarin team");

// Makes a text fit its line: the font shrinks when the text is wider than the
// line (a long home page address set at build time).
void FitToWidth(QLabel* label)
{
    QFont font = label->font();
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

} // namespace

AboutWindow::AboutWindow(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform), m_image1(new QLabel(this)), m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("InfoStart"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 300);

    m_clean = ClockFacePicture().convertToFormat(QImage::Format_RGB32);
    m_picture = m_clean;
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(rect());
    m_image1->setScaledContents(true);
    m_image1->setPixmap(QPixmap::fromImage(m_picture));

    m_label1 = makeLine("Label1", AuthorLine, QRect(40, 0, 243, 22), 18, Qt::red);
    m_label2 = makeLine("Label2", HomePageText(), QRect(16, 81, 324, 39), 32, Qt::blue);
    m_label3 = makeLine("Label3", QStringLiteral("Almarin"), QRect(-8, 144, 368, 72), 57, QColor(0, 128, 0));
    m_label3->setAlignment(Qt::AlignCenter);
    m_label4 = makeLine("Label4", QStringLiteral("Version ") + QLatin1String(ProgramVersion), QRect(16, 272, 313, 17),
                        13, Qt::white);
    m_label4->setAlignment(Qt::AlignCenter);
    QFont plain = m_label4->font();
    plain.setBold(false);
    m_label4->setFont(plain);
    // A dark edge keeps the white line readable where it crosses the light dial.
    auto* shadow = new QGraphicsDropShadowEffect(m_label4);
    shadow->setColor(Qt::black);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(2);
    m_label4->setGraphicsEffect(shadow);
    for (QLabel* link : {m_label1, m_label2}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setToolTip(HomePageUrl().toString());
        link->installEventFilter(this);
    }

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, qOverload<>(&AboutWindow::DrawClock));
}

QLabel* AboutWindow::makeLine(const char* name, const QString& text, QRect geometry, int pixelHeight, QColor color)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    FitToWidth(label);
    return label;
}

void AboutWindow::DrawClock()
{
    DrawClock(QTime::currentTime());
}

void AboutWindow::DrawClock(QTime time)
{
    almarin::DrawClock(m_picture, m_clean, time);
    m_image1->setPixmap(QPixmap::fromImage(m_picture));
}

void AboutWindow::LabelClick()
{
    m_platform.openUrl(HomePageUrl());
}

// The hands move only while the window is open; the first redraw after
// opening comes one interval later.
void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_timer1->start();
}

void AboutWindow::hideEvent(QHideEvent* event)
{
    m_timer1->stop();
    QDialog::hideEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_label1 || watched == m_label2) && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            LabelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace almarin
