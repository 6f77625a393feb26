#pragma once
// The about window's clock: the marks and the three hands drawn into the
// 120 x 120 clock-face picture. All positions are whole pixels of that picture.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QTime>

namespace almarin {

inline constexpr int ClockSide = 120;
inline constexpr QPoint ClockCentre{60, 60};
inline constexpr int ClockMarkRadius = 50;
inline constexpr int HourHandLength = 30;
inline constexpr int MinuteHandLength = 35;
inline constexpr int SecondHandLength = 43;
// Degrees to radians as the clock has always converted them (slightly less
// than pi / 180).
inline constexpr double ClockDegreeFactor = 0.0174532;

inline constexpr QRgb ClockInk = 0xff000000;         // marks' outline, hour and minute hands
inline constexpr QRgb ClockMarkFill = 0xffffffff;    // inside of the large marks
inline constexpr QRgb SecondHandColor = 0xffffff00;  // yellow

// The whole number nearest to v; a half goes to the even neighbour.
int RoundHalfEven(double v);

// The mark at i degrees (0, 6, ... 354), counter-clockwise from 3 o'clock: a
// 5 x 5 square every 30 degrees, a 2 x 2 one between them.
QRect ClockMarkRect(int i);

// Hand angles in degrees, counter-clockwise from 3 o'clock. The hour hand
// moves on by 6 degrees every 12 minutes.
struct ClockHandAngles {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
ClockHandAngles HandAnglesAt(QTime time);

// The free end of a hand of the given length from the centre.
QPoint ClockHandEnd(QPoint centre, double angleDegrees, int length);

// Draws one straight hand from the centre with the painter's current pen.
void DrawClockHand(QPainter& painter, QPoint centre, double angleDegrees, int length);

// Copies the clean face over the picture, then draws the 60 marks and the
// hour, minute and second hands for the time. The picture takes the face's
// size; the clean face itself is never drawn on.
void DrawClock(QImage& picture, const QImage& cleanFace, QTime time);

} // namespace almarin
