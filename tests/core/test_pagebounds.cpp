// Pages look at what they show, not at all the tree holds: the Month page
// reads the one photo each day shows and the names down to the page's
// bottom, long names draw as if drawn whole, and names of millions of
// characters draw like any other.

#include "core/pages/pagepainter.h"
#include "core/pages/photofolder.h"
#include "core/pages/visibletext.h"
#include "core/persons/personrecord.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <QFontMetrics>
#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

namespace {

QString Repeated(const QString& piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).first(length);
}

// The text drawn whole on top of `page` in slot 5, as a page draws a name:
// from a stamp when it is small enough to keep one, else directly.
QImage WithWholeText(QImage page, const QString& text, QPoint at, int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setPixelSize(pixels);
    QPainter painter(&page);
    painter.setClipRect(page.rect());
    TextStamps stamps;
    const TextStamps::Stamp& stamp = stamps.stamp(stamps.stamps(font, SlotColor[5]), font, SlotColor[5], text);
    if (!stamp.image.isNull()) {
        painter.drawImage(at + stamp.offset, stamp.image);
    } else {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(SlotColor[5]);
        painter.drawText(at + QPoint(0, QFontMetrics(font).ascent()), text);
    }
    return page;
}

// 4 November 2026, a Wednesday in week 1: on a Month page of 700 x 600 its
// photo is 31 x 31 at (190, 142), its names from (190, 147) in 19 pixels; the
// right half of the photo is not covered by a one-letter name.
const QRect Nov4Photo(190, 142, 31, 31);
const QRect Nov4PhotoRight(206, 142, 15, 31);

} // namespace

class TestPageBounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each person's photo would be drawn over the one before: the day shows
    // the last person's photo that loads. Only the photo files the folder
    // holds are read, from the last person back, until one loads.
    void dayShowsTheLastPhotoThatLoads_data()
    {
        QTest::addColumn<QStringList>("files");  // of A, B and C, in list order
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<int>("decodes");
        const QColor none;
        QTest::newRow("all load") << QStringList{"red", "green", "blue"} << QColor(Qt::blue) << 1;
        QTest::newRow("the last missing") << QStringList{"red", "green", "-"} << QColor(Qt::green) << 1;
        QTest::newRow("the last unreadable") << QStringList{"red", "green", "bad"} << QColor(Qt::green) << 2;
        QTest::newRow("the last empty") << QStringList{"red", "green", "empty"} << QColor(Qt::green) << 2;
        QTest::newRow("the last a folder") << QStringList{"red", "green", "folder"} << QColor(Qt::green) << 1;
        QTest::newRow("only the first loads") << QStringList{"red", "bad", "-"} << QColor(Qt::red) << 2;
        QTest::newRow("only the first has one") << QStringList{"red", "-", "-"} << QColor(Qt::red) << 1;
        QTest::newRow("none loads") << QStringList{"bad", "-", "bad"} << none << 2;
        QTest::newRow("none has one") << QStringList{"-", "-", "-"} << none << 0;
    }
    void dayShowsTheLastPhotoThatLoads()
    {
        QFETCH(QStringList, files);
        QFETCH(QColor, shown);
        QFETCH(int, decodes);
        PageWorld w(QDate(2026, 11, 1));
        w.setPersons({"11041990A", "11041991B", "11041992C", "11051990D"});
        const QStringList names{"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const QString path = w.photoFolder() + "/" + names[i] + ".jpg";
            if (files[i] == "bad") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("\xff\xd8\xff\xe0 not a picture at all");
            } else if (files[i] == "empty") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else if (files[i] == "folder") {
                QVERIFY(QDir().mkpath(path));
            } else if (files[i] != "-") {
                w.savePhoto(names[i], files[i] == "red" ? Qt::red : files[i] == "green" ? Qt::green : Qt::blue);
            }
        }
        const QImage page = w.month(QSize(700, 600));
        for (const QColor color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            QCOMPARE(CountColor(page, Nov4PhotoRight, color), color == shown ? 15 * 31 : 0);
            QCOMPARE(CountColor(page, page.rect(), color), color == shown ? CountColor(page, Nov4Photo, color) : 0);
        }
        QCOMPARE(w.caches.photos.decodes(), decodes);

        // Drawn again, nothing is read again.
        QCOMPARE(w.month(QSize(700, 600)), page);
        QCOMPARE(w.caches.photos.decodes(), decodes);
    }

    // The photo folder's list of files is read again when the folder changes,
    // and kept while it does not; a list read soon after a change is read
    // again, as a change in the same tick of the folder's time would not show.
    void photoFolderListIsKeptUntilTheFolderChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.path();
        const auto touch = [&](const QString& name) {
            QFile file(path + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        const auto age = [&] {
            const std::filesystem::path folder(path.toStdString());
            std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) - std::chrono::hours(1));
        };
        touch("Ann.jpg");
        touch(".jpg");
        touch("Bob.png");
        age();
        PhotoFolder folder;
        folder.update(path);
        QCOMPARE(folder.listings(), 1);
        QCOMPARE(folder.photoFile(u"Ann"), path + "/Ann.jpg");
        QCOMPARE(folder.photoFile(u" \tAnn \r"), path + "/Ann.jpg");
        QCOMPARE(folder.photoFile(u""), path + "/.jpg");
        QCOMPARE(folder.photoFile(u"ann"), QString());
        QCOMPARE(folder.photoFile(u"Bob"), QString());
        QCOMPARE(folder.photoFile(u"An"), QString());
        QCOMPARE(folder.photoFile(QString(300, QLatin1Char(' ')) + "Ann" + QString(300, QLatin1Char(' '))),
                 path + "/Ann.jpg");
        folder.update(path);
        QCOMPARE(folder.listings(), 1);

        touch("Cid.jpg");
        folder.update(path);
        QCOMPARE(folder.listings(), 2);
        QCOMPARE(folder.photoFile(u"Cid"), path + "/Cid.jpg");
        folder.update(path);
        QCOMPARE(folder.listings(), 3);  // just changed: not trusted yet
        age();
        folder.update(path);
        folder.update(path);
        QCOMPARE(folder.listings(), 4);

        QVERIFY(dir.remove());
        folder.update(path);
        QVERIFY(folder.isEmpty());
        QCOMPARE(folder.photoFile(u"Ann"), QString());
    }

    // Many persons a day, every one with a photo: one photo read per day,
    // and the page of the persons whose last has the only photo of the day.
    void onePhotoReadPerDay()
    {
        QStringList lines;
        for (int day = 1; day <= 30; ++day)
            for (int k = 0; k < 5; ++k)
                lines << QString::asprintf("11%02d19%02dP%d %d", day, 50 + k, day, k);
        const auto name = [&](int day, int k) { return PersonName(lines[(day - 1) * 5 + k]); };
        const QColor colors[] = {Qt::red, Qt::green, Qt::yellow, Qt::cyan, Qt::blue};

        PageWorld w(QDate(2026, 11, 1));
        PageWorld lastOnly(QDate(2026, 11, 1));
        for (int day = 1; day <= 30; ++day)
            for (int k = 0; k < 5; ++k) {
                w.savePhoto(name(day, k), colors[k], QSize(40, 30));
                if (k == 4)
                    lastOnly.savePhoto(name(day, k), colors[k], QSize(40, 30));
            }
        w.setPersons(lines);
        lastOnly.setPersons(lines);
        const QImage page = w.month(QSize(700, 600));
        QCOMPARE(w.caches.photos.decodes(), 30);
        QCOMPARE(page, lastOnly.month(QSize(700, 600)));
        QCOMPARE(page.pixelColor(218, 144), QColor(Qt::blue));

        // A changed photo is read again, and only that one.
        w.savePhoto("P4 4", Qt::magenta, QSize(41, 30));
        QCOMPARE(w.month(QSize(700, 600)).pixelColor(218, 144), QColor(Qt::magenta));
        QCOMPARE(w.caches.photos.decodes(), 31);

        // A later person with a photo is seen at the next draw: on the 30th
        // (Monday of week 5, photo at (0, 522)).
        w.setPersons(lines + QStringList{"11301999Zoe"});
        w.savePhoto("Zoe", Qt::darkGreen, QSize(40, 30));
        QCOMPARE(w.month(QSize(700, 600)).pixelColor(28, 524), QColor(Qt::darkGreen));
        QCOMPARE(w.caches.photos.decodes(), 32);
    }

    // A month of thousands with photos now and then, some unreadable: the
    // picture is the one of only the persons it shows as every photo was drawn
    // over the one before: each day's first names, down past the page's
    // bottom, and its last person whose photo loads.
    void manyPersonsDrawAsTheShownOnes()
    {
        PageWorld w(QDate(2026, 11, 1));
        PageWorld shown(QDate(2026, 11, 1));
        w.settings.titleMode = 2;
        shown.settings.titleMode = 2;
        const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
        QStringList lines;
        QStringList shownLines;
        for (int day = 1; day <= 30; ++day) {
            QStringList ofDay;
            for (int k = 0; k < 120; ++k)
                ofDay << QString::asprintf("11%02d%04dPerson %d %d", day, 1800 + k, day, k);
            lines += ofDay;
            shownLines += ofDay.mid(0, 40);
            // Every 7th has a photo; of the day's last two with one, the
            // later is unreadable on even days.
            int last = -1;
            for (int k = 0; k < 120; k += 7) {
                const QString name = PersonName(ofDay[k]);
                const bool bad = day % 2 == 0 && k + 7 >= 120;
                if (bad) {
                    QFile file(w.photoFolder() + "/" + name + ".jpg");
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write("\xff\xd8\xff\xe0 not a picture");
                } else {
                    w.savePhoto(name, colors[(day + k) % 6], QSize(40, 30));
                    last = k;
                }
            }
            if (last >= 40) {
                shownLines << ofDay[last];
                shown.savePhoto(PersonName(ofDay[last]), colors[(day + last) % 6], QSize(40, 30));
            }
        }
        w.setPersons(lines);
        shown.setPersons(shownLines);
        QCOMPARE(w.month(QSize(700, 600)), shown.month(QSize(700, 600)));
        QCOMPARE(w.caches.photos.decodes(), 30 + 15);  // one a day, two on the even days
    }

    // The names of a day run down from its cell; those below the page are
    // not drawn, the last one the page cuts through is.
    void namesRunToThePageBottom_data()
    {
        QTest::addColumn<int>("weekOrientation");
        QTest::addColumn<int>("reaching");    // names of the 30th that start above the page's bottom
        QTest::addColumn<QRect>("lastInked");  // the page's part of the last of them with ink on the page
        // Horizontal: the 30th, a Monday in week 5, anchored at y 522; names
        // of 19 pixels from y 527, the fourth at 584.
        QTest::newRow("horizontal weeks") << 0 << 4 << QRect(0, 586, 95, 14);
        // Vertical: Mondays are the first row, the 30th is in grid column 6
        // (x 666); names of 16 pixels from y 5, the 37th at 581, the 38th at
        // 597 with its ink below the page.
        QTest::newRow("vertical weeks") << 1 << 38 << QRect(666, 584, 34, 16);
    }
    void namesRunToThePageBottom()
    {
        QFETCH(int, weekOrientation);
        QFETCH(int, reaching);
        QFETCH(QRect, lastInked);
        PageWorld w(QDate(2026, 11, 1));
        w.settings.titleMode = 2;
        w.settings.weekOrientation = weekOrientation;
        QStringList lines;
        for (int k = 0; k < 200; ++k)
            lines << QStringLiteral("1130%1Wide Name %2").arg(1800 + k).arg(k);
        w.setPersons(lines.mid(0, reaching));
        const QImage reached = w.month(QSize(700, 600));
        QVERIFY(CountColor(reached, lastInked, SlotColor[5]) > 0);
        w.setPersons(lines);
        QCOMPARE(w.month(QSize(700, 600)), reached);
    }

    // A name just longer than the page, or far longer, draws the pixels of
    // the whole name: drawn alone on top of the page without it, where
    // nothing else is drawn over it.
    void longNamesDrawAsWhole_data()
    {
        QTest::addColumn<int>("page");  // 0 year, 1 month, 2 day
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("piece");  // the name is made of it
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString latin = QStringLiteral("Bartholomew Ignatius Wolfeschlegel ");
        const QString hebrew = QString::fromUtf8("שלום עולם, כהן ");
        const QString mixed = QString::fromUtf8("Anna שלום (Bob) עולם 1990 ");
        const char* pages[] = {"year", "month", "day"};
        for (int page : {0, 1, 2}) {
            for (int length : {66, 70, 90, 130, 400, 5000})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 characters").arg(pages[page]).arg(length)))
                    << page << length << latin << Qt::LeftToRight;
            for (int length : {90, 5000}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 characters, Hebrew").arg(pages[page]).arg(length)))
                    << page << length << hebrew << Qt::LeftToRight;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 characters, mixed").arg(pages[page]).arg(length)))
                    << page << length << mixed << Qt::LeftToRight;
            }
            QTest::newRow(qPrintable(QStringLiteral("%1, right to left").arg(pages[page])))
                << page << 5000 << latin << Qt::RightToLeft;
            QTest::newRow(qPrintable(QStringLiteral("%1, right to left, Hebrew").arg(pages[page])))
                << page << 5000 << hebrew << Qt::RightToLeft;
            QTest::newRow(qPrintable(QStringLiteral("%1, right to left, mixed").arg(pages[page])))
                << page << 5000 << mixed << Qt::RightToLeft;
        }
    }
    void longNamesDrawAsWhole()
    {
        QFETCH(int, page);
        QFETCH(int, length);
        QFETCH(QString, piece);
        QFETCH(Qt::LayoutDirection, direction);
        const QString name = Repeated(piece, length);
        // Pages draw in the program's direction, as the whole text here.
        const Qt::LayoutDirection programs = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([&] { QGuiApplication::setLayoutDirection(programs); });
        QStringList others;
        QString longOne;
        QPoint at;
        int pixels = 0;
        QDate shown(2026, 11, 1);
        if (page == 0) {
            // Year page of 1000 x 600: December (the last block, from x 735
            // and y 390) lists the names of the 2nd before the 27th, which is
            // the last in its order; the 14th name stands at y 412 + 13 * 13,
            // below the block's numbers, in 9 pixels from x 765.
            for (int k = 0; k < 13; ++k)
                others << QStringLiteral("12021950Short %1").arg(k);
            longOne = QStringLiteral("12271950") + name;
            at = QPoint(765, 581);
            pixels = 9;
        } else if (page == 1) {
            // Month page of 700 x 600: the 30th is the last day, at (0, 522).
            others << QStringLiteral("11291950Short");
            longOne = QStringLiteral("11301950") + name;
            at = QPoint(0, 527);
            pixels = 19;
        } else {
            // Day page of 800 x 450: rows of 30, the third from y 60, text at x 30.
            shown = QDate(2026, 5, 5);
            others << QStringLiteral("05051950Ann") << QStringLiteral("05051951Bob");
            longOne = QStringLiteral("05051999") + name;
            at = QPoint(30, 60);
            pixels = 15;
        }
        PageWorld w(shown);
        w.settings.titleMode = 2;
        const auto draw = [&](const QStringList& lines) {
            w.setPersons(lines);
            w.view.rangeView = DayPersons;
            ComputeVisibleRange(w.view, w.persons);
            return page == 0 ? w.year(QSize(1000, 600)) : page == 1 ? w.month(QSize(700, 600)) : w.day(QSize(800, 450));
        };
        const QImage without = draw(others);
        const QString text = page == 2 ? QStringLiteral("05/05/1999   ") + name : name;
        const QImage whole = WithWholeText(without, text, at, pixels);
        QVERIFY(whole != without);
        QCOMPARE(draw(others + QStringList{longOne}), whole);
    }

    // Names of millions of characters, and a record of nothing but NUL
    // characters, on each page: drawn like any other name, next to the
    // ordinary person A born the same day.
    void hugeNamesDraw_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("inked");  // whether the name's start leaves ink
        QTest::addColumn<bool>("listed");  // whether it is a person of 4 November
        QTest::newRow("letters") << QStringLiteral("11041990") + Repeated(QStringLiteral("Bartholomew "), 10000000)
                                 << true << true;
        QTest::newRow("Hebrew letters")
            << QStringLiteral("11041990") + Repeated(QString::fromUtf8("שלום "), 10000000) << true << true;
        QTest::newRow("blanks around a letter")
            << QStringLiteral("11041990") + QString(5000000, QLatin1Char(' ')) + QStringLiteral("A")
                   + QString(5000000, QLatin1Char(' '))
            << false << true;
        QTest::newRow("NUL characters") << QString(10000000, QChar(0)) << false << false;
    }
    void hugeNamesDraw()
    {
        QFETCH(QString, line);
        QFETCH(bool, inked);
        QFETCH(bool, listed);
        PageWorld w(QDate(2026, 11, 4));
        w.settings.titleMode = 2;
        w.savePhoto("A", Qt::red);
        w.setPersons({line, "11041991A"});  // the huge one sorts first
        const int a = listed ? 1 : 0;       // A's place among the names of the 4th

        // Year page of 1000 x 600: November's block is at (490, 390), its
        // names in 9 pixels from (520, 412), 13 pixels apart.
        const QImage year = w.year(QSize(1000, 600));
        QVERIFY(CountColor(year, QRect(520, 412 + 13 * a, 30, 11), SlotColor[5]) > 0);
        if (listed)
            QCOMPARE(CountColor(year, QRect(520, 412, 205, 11), SlotColor[5]) > 0, inked);

        // Month page of 700 x 600: the 4th's names in 19 pixels from (190, 147),
        // over A's photo, the day's last.
        const QImage month = w.month(QSize(700, 600));
        QVERIFY(CountColor(month, QRect(190, 147 + 19 * a, 30, 19), SlotColor[5]) > 0);
        if (listed)
            QCOMPARE(CountColor(month, QRect(190, 147, 500, 19), SlotColor[5]) > 0, inked);
        QCOMPARE(month.pixelColor(218, 144), QColor(Qt::red));

        // Day page of every person: rows of 30, the texts from x 30, A's
        // photo in the second row.
        w.view.rangeView = AllPersons;
        ComputeVisibleRange(w.view, w.persons);
        w.view.selectedPerson = -1;
        const QImage day = w.day(QSize(800, 450));
        QVERIFY(CountColor(day, QRect(30, 30, 770, 30), SlotColor[5]) > 0);
        QCOMPARE(CountColor(day, QRect(1, 30, 30, 30), Qt::red), 30 * 30);
        if (listed)
            QVERIFY(CountColor(day, QRect(30, 0, 770, 30), SlotColor[5]) > 0);  // the date
    }
};

ALMARIN_TEST_MAIN(TestPageBounds, QGuiApplication)
#include "test_pagebounds.moc"
