// The holiday list: the built-in rows, the binary file and damaged files.

#include "core/calendar/holidays.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QFile>

using namespace almarin;

// A default HolidayList already holds the 8 built-in rows, and a refused load leaves them in
// place.
class TestHolidays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtInListMarksItsDays()
    {
        const HolidayList list;
        QCOMPARE(list.rows.size(), 8);
        // The arguments are month then day, so 1, 7 matches here and 7, 1 below does not.
        QVERIFY(IsHoliday(list, 1, 7));
        QVERIFY(IsHoliday(list, 11, 4));
        QVERIFY(!IsHoliday(list, 2, 24));
        QVERIFY(!IsHoliday(list, 7, 1));  // month and day are not swapped
        // A list with no rows marks no day.
        QVERIFY(!IsHoliday(HolidayList{{}, false, {}, {}}, 1, 1));
    }

    void builtInFileIsByteExact()
    {
        const QByteArray bytes = EncodeHolidays(HolidayList::BuiltIn());
        const QByteArray newYear = QStringLiteral("Новый Год").toUtf8();
        QCOMPARE(newYear.size(), 17);
        // The explicit length keeps the zero bytes, which would otherwise end the literal. The
        // start holds "LVF", a 16-bit little-endian row count of 8, a column count of 2, four more
        // bytes, then the name's length of 17.
        QByteArray start("LVF\x08\x00" "\x02\x00" "\xFF\xFF\xFF\xFF" "\x11\x00", 13);
        start += newYear;
        // Each column is a 16-bit length followed by its text, here "1" and "1".
        start += QByteArray("\x01\x00" "1" "\x01\x00" "1", 6);
        QVERIFY(bytes.startsWith(start));
        // The last row ends the file: "11" and "4".
        QVERIFY(bytes.endsWith(QByteArray("\x02\x00" "11" "\x01\x00" "4", 7)));
        // Decoding the bytes gives back the same built-in list.
        QCOMPARE(DecodeHolidays(bytes).value(), HolidayList::BuiltIn());
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("holiday.ini");
        HolidayList list;
        list.rows = {HolidayList::Make("Ann's day", 3, 8), HolidayList::Make("", 12, 31)};
        // An empty name and a non-default imageIndex must survive the round trip too.
        list.rows[1].imageIndex = 7;
        QVERIFY(WriteHolidayFile(path, list).ok);
        HolidayList read;
        QVERIFY(LoadHolidayFile(path, read).ok);
        QCOMPARE(read.rows, list.rows);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        const QByteArray two = EncodeHolidays({HolidayList::Make("A", 1, 2), HolidayList::Make("B", 3, 4)});
        // A file without the signature, or an empty one, still loads ok and keeps the built-in 8
        // rows.
        QTest::newRow("no signature keeps the list") << QByteArray("XYZ\x01\x00") << 8;
        QTest::newRow("empty file keeps the list") << QByteArray() << 8;
        QTest::newRow("zero rows empties it") << QByteArray("LVF\x00\x00", 5) << 0;
        // Cutting into the second row keeps the complete first one.
        QTest::newRow("cut in the second row") << two.left(two.size() - 3) << 1;
        QTest::newRow("cut in the first name") << two.left(12) << 0;
        // The header's count is replaced with 65535 while only two rows follow, so reading stops
        // at the end of the data.
        QTest::newRow("more rows announced than stored") << QByteArray("LVF\xFF\xFF", 5) + two.mid(5) << 2;
        // A name length far beyond the remaining bytes yields no rows.
        QTest::newRow("absurd name length")
            << QByteArray("LVF\x01\x00\x02\x00\xFF\xFF\xFF\xFF\xFF\xFF" "abc", 16) << 0;
        // A column count far beyond the data likewise yields no rows.
        QTest::newRow("absurd column count")
            << QByteArray("LVF\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\x01\x00" "A" "\x01\x00" "1", 18) << 0;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath("holiday.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        HolidayList list;
        // Damage never makes the load fail; only the row count shows what was kept.
        QVERIFY(LoadHolidayFile(path, list).ok);
        QCOMPARE(list.rows.size(), rows);
    }

    void rowsThatAreNotNumbersNeverMatch()
    {
        HolidayList list;
        list.rows = {{"odd", {"x", "1"}, -1, {}, {}, {}, 0}, {"short", {"1"}, -1, {}, {}, {}, 0}, {"none", {}, -1, {}, {}, {}, 0},
                     HolidayList::Make("ok", 2, 3)};
        // Rows whose columns are missing or are not numbers match nothing, not even 0 and 0, while
        // the valid row after them still matches.
        QVERIFY(!IsHoliday(list, 1, 1));
        QVERIFY(!IsHoliday(list, 0, 0));
        QVERIFY(IsHoliday(list, 2, 3));
    }

    void tooLongTextsAreNotWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("holiday.ini");
        HolidayList list;
        // 70000 one-byte characters exceed what a 16-bit length can hold.
        list.rows = {HolidayList::Make(QString(70000, 'x'), 1, 1)};
        QVERIFY(!WriteHolidayFile(path, list).ok);
        // A refused write leaves no file behind.
        QVERIFY(!QFile::exists(path));
    }
};

ALMARIN_TEST_MAIN(TestHolidays, QCoreApplication)
#include "test_holidays.moc"
