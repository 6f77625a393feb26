/*
 * Builds the about window as a scaled clock picture filling the whole window, with four bold
 * labels placed over it by fixed geometry. m_clean holds the unmarked face, and each redraw passes
 * it with m_picture to DrawClock before the label is given the new pixmap. The timer ticks once a
 * second only between showEvent and hideEvent. The author and web labels are made clickable
 * through this window's event filter, and their texts are taken again from the language texts on
 * each show.
 */
#include "aboutwindow.h"

#include "core/texts/texts.h"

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

// Makes a text fit its line: the font shrinks when the text is wider than the
// line (a long home page address set at build time).
void FitToWidth(QLabel* label)
{
    QFont font = label->font();
    // Shrinks one pixel at a time until the text fits the label's width or the size reaches 8;
    // makeLine sets the geometry before calling this, so the width is the final one.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

} // namespace

AboutWindow::AboutWindow(const Texts& texts, Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform), m_face(new QLabel(this)), m_texts(texts), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("InfoStart"));
    setWindowTitle(texts.program.aboutCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 300);

    // The face is converted once to a fixed format; m_picture starts as a copy that the clock is
    // drawn on.
    m_clean = ClockFacePicture().convertToFormat(QImage::Format_RGB32);
    m_picture = m_clean;
    m_face->setObjectName(QStringLiteral("Image1"));
    m_face->setGeometry(rect());
    m_face->setScaledContents(true);
    m_face->setPixmap(QPixmap::fromImage(m_picture));

    // Made after the face, so these sibling labels are drawn above it.
    m_authorLine = makeLine("Label1", texts.program.aboutAuthor, QRect(40, 0, 243, 22), 18, Qt::red);
    m_webLine = makeLine("Label2", HomePageText(), QRect(16, 81, 324, 39), 32, Qt::blue);
    m_nameLine = makeLine("Label3", QStringLiteral("Almarin"), QRect(-8, 144, 368, 72), 57, QColor(0, 128, 0));
    m_nameLine->setAlignment(Qt::AlignCenter);
    m_versionLine = makeLine("Label4", texts.program.aboutVersion.arg(QLatin1String(ProgramVersion)), QRect(16, 272, 313, 17),
                        13, Qt::white);
    m_versionLine->setAlignment(Qt::AlignCenter);
    // makeLine makes every line bold; the version line alone is set back to plain.
    QFont plain = m_versionLine->font();
    plain.setBold(false);
    m_versionLine->setFont(plain);
    // A dark edge keeps the white line readable where it crosses the light dial.
    auto* shadow = new QGraphicsDropShadowEffect(m_versionLine);
    shadow->setColor(Qt::black);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(2);
    m_versionLine->setGraphicsEffect(shadow);
    for (QLabel* link : {m_authorLine, m_webLine}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setToolTip(HomePageUrl().toString());
        // Labels take no clicks themselves; the filter below turns a release on them into opening
        // the home page.
        link->installEventFilter(this);
    }

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    // qOverload picks the overload without a time, so each tick uses the current time.
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&AboutWindow::drawClock));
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

void AboutWindow::drawClock()
{
    drawClock(QTime::currentTime());
}

void AboutWindow::drawClock(QTime time)
{
    almarin::DrawClock(m_picture, m_clean, time);
    // A new pixmap is made from the image after each redraw; drawing into the image alone would
    // not change what the label shows.
    m_face->setPixmap(QPixmap::fromImage(m_picture));
}

void AboutWindow::openHomePage()
{
    m_platform.openUrl(HomePageUrl());
}

// The hands move only while the window is open; the first redraw after
// opening comes one interval later.
void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Texts are read again on each show, so a language applied after construction appears the next
    // time the window opens.
    setWindowTitle(m_texts.program.aboutCaption);
    m_authorLine->setText(m_texts.program.aboutAuthor);
    m_versionLine->setText(m_texts.program.aboutVersion.arg(QLatin1String(ProgramVersion)));
    m_timer->start();
}

void AboutWindow::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QDialog::hideEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_authorLine || watched == m_webLine) && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the label counts, so pressing and moving off the label
        // opens nothing; the event is consumed when the page is opened.
        if (mouse->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            openHomePage();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace almarin
