// The about window's clock: the rounding, the hand angles and ends, the marks,
// and what DrawClock leaves in the picture's pixels.

#include "core/program/pictures.h"
#include "core/program/clock.h"
#include "testmain.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

using namespace almarin;

namespace {

// Whether a pixel of the colour lies within one pixel of p.
bool ColorNear(const QImage& image, QPointF p, QRgb color)
{
    // The point is rounded to the nearest pixel and then the 3×3 block around it is searched, so a
    // hand that rounding moved one pixel aside still counts. For example, (59.6, 40.2) becomes
    // (60, 40), and columns 59–61 and rows 39–41 are checked. Pixels outside the image are
    // skipped, so points near the edge never read out of range.
    const int x = qRound(p.x());
    const int y = qRound(p.y());
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == color)
                return true;
    return false;
}

// The angle is scaled by ClockDegreeFactor, and the point is measured from (60, 60). The sine is
// subtracted because image rows grow downward, so 90 points up, as in the hand end rows where
// angle 90 keeps x at 60.
QPointF AlongHand(double angle, double distance)
{
    const double a = angle * ClockDegreeFactor;
    return QPointF(60 + distance * std::cos(a), 60 - distance * std::sin(a));
}

// The picture starts out as a null QImage, so DrawClock has to give it its size and contents from
// the face on its own.
QImage Drawn(QTime time)
{
    QImage picture;
    DrawClock(picture, ClockFacePicture(), time);
    return picture;
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The face must be a ClockSide square with no alpha channel, and the drawn picture must keep
    // exactly that size.
    void theFaceIsTheDrawnPicture()
    {
        const QImage face = ClockFacePicture();
        QCOMPARE(face.size(), QSize(ClockSide, ClockSide));
        QVERIFY(!face.hasAlphaChannel());
        QCOMPARE(Drawn(QTime(3, 0)).size(), face.size());
    }

    // Exact halves go to the even neighbour on both signs. Other values round to the nearest
    // integer, so -20.57 gives -21 and 42.4999 gives 42.
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("below a half") << 42.4999 << 42;
        QTest::newRow("above a half") << 42.5006 << 43;
        QTest::newRow("negative above a half") << -20.57 << -21;
        QTest::newRow("whole") << 17.0 << 17;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    // The expected angles fit hour = 90 − 30·h − 6·(m / 12 in whole steps), minute = 90 − 6·m and
    // second = 90 − 6·s, with no reduction to a range. For example, 15:36 gives 90 − 450 − 18 =
    // −378 for the hour hand and 90 − 216 = −126 for the minute hand.
    void handAngles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::newRow("03:00:00") << QTime(3, 0, 0) << 0 << 90 << 90;
        QTest::newRow("15:36:00") << QTime(15, 36, 0) << -378 << -126 << 90;
        QTest::newRow("midnight") << QTime(0, 0, 0) << 90 << 90 << 90;
        // Minute 11 divided by 12 is 0 whole steps, so the hour hand stays at 90 − 360 = −270.
        QTest::newRow("hour hand still at 11 minutes") << QTime(12, 11, 59) << -270 << 24 << -264;
        // At minute 12 the first 6-degree step is taken, giving −276.
        QTest::newRow("hour hand on at 12 minutes") << QTime(12, 12, 0) << -276 << 18 << 90;
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << -624 << -264 << -264;
    }
    void handAngles()
    {
        QFETCH(QTime, time);
        const ClockHandAngles angles = HandAnglesAt(time);
        QTEST(angles.hour, "hour");
        QTEST(angles.minute, "minute");
        QTEST(angles.second, "second");
    }

    // The ends in picture pixels. At 10, 20 and 50 minutes (or seconds) an
    // exact degree lands on a half, which goes to the even neighbour; the
    // clock's factor lands just past it.
    void handEnds_data()
    {
        // The expected ends are exact QPoints after rounding, so a factor or rounding rule that
        // moves an end by one pixel fails a row.
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("length");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("03:00 hour") << 0.0 << HourHandLength << QPoint(90, 60);
        QTest::newRow("03:00 minute") << 90.0 << MinuteHandLength << QPoint(60, 25);
        QTest::newRow("03:00 second") << 90.0 << SecondHandLength << QPoint(60, 17);
        QTest::newRow("15:36 hour") << -378.0 << HourHandLength << QPoint(89, 69);
        QTest::newRow("15:36 minute") << -126.0 << MinuteHandLength << QPoint(39, 88);
        QTest::newRow("10 minutes") << 30.0 << MinuteHandLength << QPoint(90, 43);
        QTest::newRow("20 minutes") << -30.0 << MinuteHandLength << QPoint(90, 77);
        QTest::newRow("10 seconds") << 30.0 << SecondHandLength << QPoint(97, 39);
        QTest::newRow("50 seconds") << -210.0 << SecondHandLength << QPoint(23, 39);
    }
    void handEnds()
    {
        QFETCH(double, angle);
        QFETCH(int, length);
        QFETCH(QPoint, end);
        QCOMPARE(ClockHandEnd(ClockCentre, angle, length), end);
    }

    // The index is a mark's angle in degrees: 0 is at 3 o'clock and 90 at 12, so indices rise
    // counterclockwise. Multiples of 30 give a 5×5 square centred on the ring (108..112 around
    // 110, 60 at index 0), and the others give a 2×2 square.
    void marks_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("0: 3 o'clock, large") << 0 << QRect(108, 58, 5, 5);
        QTest::newRow("6: small") << 6 << QRect(109, 54, 2, 2);
        QTest::newRow("30: 2 o'clock") << 30 << QRect(101, 33, 5, 5);
        QTest::newRow("90: 12 o'clock") << 90 << QRect(58, 8, 5, 5);
        QTest::newRow("180: 9 o'clock") << 180 << QRect(8, 58, 5, 5);
        QTest::newRow("270: 6 o'clock") << 270 << QRect(58, 108, 5, 5);
        QTest::newRow("354: small below 3") << 354 << QRect(109, 64, 2, 2);
    }
    void marks()
    {
        QFETCH(int, i);
        QFETCH(QRect, rect);
        QCOMPARE(ClockMarkRect(i), rect);
    }

    // Every mark in the drawn picture: large ones an ink outline around white,
    // small ones all ink, and no ink around them but that of a neighbour
    // (the large marks touch the small ones beside them).
    void drawnMarks()
    {
        // All 60 rectangles are collected first, so that a pixel just outside one mark but inside
        // its neighbour is not taken for stray ink.
        const QImage picture = Drawn(QTime(3, 0, 0));
        QList<QRect> all;
        for (int i = 0; i < 360; i += 6)
            all << ClockMarkRect(i);
        const auto inAMark = [&](int x, int y) {
            return std::any_of(all.begin(), all.end(), [&](const QRect& r) { return r.contains(x, y); });
        };
        for (int i = 0; i < 360; i += 6) {
            const QRect mark = ClockMarkRect(i);
            QCOMPARE(mark.width(), i % 30 == 0 ? 5 : 2);
            // For a 2×2 mark the inset rectangle is empty, so every pixel of a small mark is
            // expected to be ink.
            const QRect inner = mark.adjusted(1, 1, -1, -1);
            for (int y = mark.top() - 1; y <= mark.bottom() + 1; ++y) {
                for (int x = mark.left() - 1; x <= mark.right() + 1; ++x) {
                    // A value of 0 marks the one-pixel ring around the mark, where only the
                    // absence of ink is checked, and only outside every mark.
                    const QRgb expected = !mark.contains(x, y) ? 0 : inner.contains(x, y) ? ClockMarkFill : ClockInk;
                    if (expected)
                        QVERIFY2(picture.pixel(x, y) == expected, qPrintable(QString("mark %1 at %2,%3").arg(i).arg(x).arg(y)));
                    else if (!inAMark(x, y))
                        QVERIFY2(picture.pixel(x, y) != ClockInk, qPrintable(QString("ink beside mark %1 at %2,%3").arg(i).arg(x).arg(y)));
                }
            }
        }
        // The two marks named for 3 o'clock and just above it.
        QCOMPARE(picture.pixel(110, 60), ClockMarkFill);
        // Two opposite corners of the large mark at index 0 are ink.
        QCOMPARE(picture.pixel(108, 58), ClockInk);
        QCOMPARE(picture.pixel(112, 62), ClockInk);
        // Both pixels belong to the 2×2 mark at index 6 at (109, 54).
        QCOMPARE(picture.pixel(109, 54), ClockInk);
        QCOMPARE(picture.pixel(110, 55), ClockInk);
        // The pixel just right of that small mark must not be ink.
        QVERIFY(picture.pixel(111, 55) != ClockInk);
    }

    // Each hand runs from the centre to its length in its direction and no
    // further; the second hand lies over the minute hand.
    void drawnHands_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::newRow("03:00:00") << QTime(3, 0, 0);
        QTest::newRow("15:36:00") << QTime(15, 36, 0);
        // At 10:10:30 the second hand points straight down (90 − 180 = −90), away from the other
        // two hands.
        QTest::newRow("10:10:30") << QTime(10, 10, 30);
    }
    void drawnHands()
    {
        QFETCH(QTime, time);
        const QImage picture = Drawn(time);
        const ClockHandAngles a = HandAnglesAt(time);
        const struct {
            const char* name;
            double angle;
            int length;
            QRgb color;
        } hands[] = {{"hour", double(a.hour), HourHandLength, ClockInk},
                     {"minute", double(a.minute), MinuteHandLength, ClockInk},
                     {"second", double(a.second), SecondHandLength, SecondHandColor}};
        for (const auto& hand : hands) {
            // One point is sampled at half length and one two pixels short of the end. Three
            // pixels past the length, the one-pixel search must find none of the hand's colour.
            for (double d : {hand.length / 2.0, hand.length - 2.0})
                QVERIFY2(ColorNear(picture, AlongHand(hand.angle, d), hand.color),
                         qPrintable(QString("%1 hand at %2").arg(hand.name).arg(d)));
            QVERIFY2(!ColorNear(picture, AlongHand(hand.angle, hand.length + 3), hand.color),
                     qPrintable(QString("%1 hand too long").arg(hand.name)));
        }
    }

    // At 03:00 the hour hand lies along row 60 to the right. Column 80 between rows 55 and 65
    // crosses only it, because the other hands run up column 60.
    void theHourHandAt3IsThreePixelsWide()
    {
        const QImage picture = Drawn(QTime(3, 0, 0));
        int ink = 0;
        for (int y = 55; y <= 65; ++y)
            ink += picture.pixel(80, y) == ClockInk;
        QCOMPARE(ink, 3);
        // At 03:00:00 the minute and second hands both point up: the yellow
        // second hand is drawn over the black minute hand.
        QVERIFY(ColorNear(picture, QPointF(60, 40), SecondHandColor));
        // Black also shows within one pixel, so the wider minute hand is visible beside the second
        // hand.
        QVERIFY(ColorNear(picture, QPointF(60, 40), ClockInk));
    }

    void eachDrawingStartsFromTheCleanFace()
    {
        // The face is converted to RGB32 so that its pixels can be compared directly with the
        // drawn picture's.
        const QImage face = ClockFacePicture().convertToFormat(QImage::Format_RGB32);
        QImage picture;
        DrawClock(picture, face, QTime(3, 0, 0));
        // The same picture object is drawn into twice. The first drawing puts the 3 o'clock hour
        // hand on (80, 60).
        QCOMPARE(picture.pixel(80, 60), ClockInk);
        DrawClock(picture, face, QTime(15, 36, 0));
        // After the 15:36 drawing that pixel matches the bare face again, so no hand from the
        // earlier drawing is left behind.
        QCOMPARE(picture.pixel(80, 60), face.pixel(80, 60));
        QCOMPARE(picture.pixel(2, 2), face.pixel(2, 2));
    }
};

ALMARIN_TEST_MAIN(TestClock, QGuiApplication)
#include "test_clock.moc"
