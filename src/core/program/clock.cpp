/*
 * Computes the clock's geometry in whole pixels and paints it: 60 marks on a circle of radius 50
 * around the centre, and three hands from their angles at a time. DrawClock starts each frame from
 * the clean face, then paints the marks and the hour, minute and second hands in that order, so
 * the second hand lies on top.
 */
#include "clock.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace almarin {

int RoundHalfEven(double v)
{
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5)
        return int(below) + 1;
    if (rest < 0.5)
        return int(below);
    // At an exact half the even neighbour wins: 2.5 gives 2, and 3.5 gives 4.
    return std::fmod(below, 2.0) == 0 ? int(below) : int(below) + 1;
}

QRect ClockMarkRect(int i)
{
    // Marks convert with the exact pi / 180, unlike the hands, which use ClockDegreeFactor.
    const double a = 2 * i * std::numbers::pi / 360;
    const int x = ClockCentre.x() + RoundHalfEven(ClockMarkRadius * std::cos(a));
    // Screen y grows downwards, so the sine is subtracted: i = 90 gives (60, 10), twelve o'clock.
    const int y = ClockCentre.y() - RoundHalfEven(ClockMarkRadius * std::sin(a));
    if (i % 30 == 0)
        return QRect(QPoint(x - 2, y - 2), QPoint(x + 2, y + 2));  // (x - 2, y - 2) to (x + 3, y + 3), end exclusive
    return QRect(QPoint(x - 1, y - 1), QPoint(x, y));               // (x - 1, y - 1) to (x + 1, y + 1), end exclusive
}

ClockHandAngles HandAnglesAt(QTime time)
{
    const int h = time.hour();
    const int m = time.minute();
    const int s = time.second();
    // At 3:25:10, m / 12 is 2, so hour = 90 - 90 - 12 = -12, minute = 90 - 150 = -60 and second =
    // 90 - 60 = 30. Negative angles are fine for cos and sin.
    return {90 - 30 * h - 6 * (m / 12), 90 - 6 * m, 90 - 6 * s};
}

QPoint ClockHandEnd(QPoint centre, double angleDegrees, int length)
{
    const double a = angleDegrees * ClockDegreeFactor;
    return QPoint(RoundHalfEven(centre.x() + length * std::cos(a)), RoundHalfEven(centre.y() - length * std::sin(a)));
}

void DrawClockHand(QPainter& painter, QPoint centre, double angleDegrees, int length)
{
    painter.drawLine(centre, ClockHandEnd(centre, angleDegrees, length));
}

namespace {

QPen HandPen(QRgb color, int width)
{
    return QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::FlatCap);
}

} // namespace

void DrawClock(QImage& picture, const QImage& cleanFace, QTime time)
{
    // A fresh RGB32 copy each frame wipes the previous hands.
    picture = cleanFace.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    // Marks: outlined one pixel wide in ink and filled white; the small ones
    // are all outline.
    for (int i = 0; i < 360; i += 6) {
        const QRect mark = ClockMarkRect(i);
        painter.fillRect(mark, QColor::fromRgb(ClockInk));
        // Only the 5 x 5 marks have room for a white 3 x 3 inside; the 2 x 2 ones stay solid ink.
        if (mark.width() > 2)
            painter.fillRect(mark.adjusted(1, 1, -1, -1), QColor::fromRgb(ClockMarkFill));
    }
    const ClockHandAngles angles = HandAnglesAt(time);
    painter.setPen(HandPen(ClockInk, 3));
    DrawClockHand(painter, ClockCentre, angles.hour, HourHandLength);
    painter.setPen(HandPen(ClockInk, 2));
    DrawClockHand(painter, ClockCentre, angles.minute, MinuteHandLength);
    painter.setPen(HandPen(SecondHandColor, 1));
    DrawClockHand(painter, ClockCentre, angles.second, SecondHandLength);
}

} // namespace almarin
