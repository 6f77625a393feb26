// The person record codec.

#include "core/persons/personrecord.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

// Data-driven tests of the record codec: each *_data slot fills a table of named rows, and QTest
// runs the slot of the same name once per row, fetching its columns by name.
class TestPersonRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A record is the date as MMddyyyy followed straight by the name, with no separator: 20 May
    // 1987 and "Ann Smith" give "05201987Ann Smith".
    void makeRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Ann Smith" << QDate(1987, 5, 20) << "05201987Ann Smith";
        // Blanks and control characters are trimmed from both ends only; the next row shows that
        // the double blank inside the name stays.
        QTest::newRow("blanks and controls trimmed") << " \tAnn Smith \r\n" << QDate(1987, 5, 20) << "05201987Ann Smith";
        QTest::newRow("inner blanks kept") << "Ann  Smith" << QDate(2000, 1, 2) << "01022000Ann  Smith";
        // The year is padded to four digits, so year 812 is written as "0812" and the date keeps
        // its fixed width of eight characters.
        QTest::newRow("early year padded") << "Old" << QDate(812, 7, 1) << "07010812Old";
        // An empty name leaves just the eight date characters.
        QTest::newRow("empty name") << "" << QDate(1999, 12, 25) << "12251999";
        // An invalid QDate is not rejected: it is written as the date 12/30/1899.
        QTest::newRow("unreadable date") << "X" << QDate() << "12301899X";
        // Semicolons and commas in a name are stored as they are and carry no meaning in the
        // record.
        QTest::newRow("separators are text") << "Smith; Ann, Jr" << QDate(1970, 11, 5) << "11051970Smith; Ann, Jr";
    }
    void makeRecord()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(MakePersonRecord(name, date), expected);
    }

    // Fields are read at fixed places: month from characters 0–1, day from 2–3, year as text from
    // 4–7, and the name from 8 on. Nothing is trimmed, so "0520198  Ann" gives the year "198 " and
    // the name " Ann".
    void readFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("name");
        QTest::newRow("record") << "05201987Ann Smith" << 5 << 20 << "1987" << "Ann Smith";
        QTest::newRow("hand-edited blanks kept") << "0520198  Ann" << 5 << 20 << "198 " << " Ann";
        QTest::newRow("name with two leading blanks") << "05201987  Ann" << 5 << 20 << "1987" << "  Ann";
        // A month or day that is not a number reads as 0, while the other fields of the same line
        // are still read.
        QTest::newRow("damaged month") << "xx201987Ann" << 0 << 20 << "1987" << "Ann";
        QTest::newRow("damaged day") << "05-11987Ann" << 5 << 0 << "1987" << "Ann";
        // A line too short for the date gives 0, 0 and empty strings instead of failing.
        QTest::newRow("empty line") << "" << 0 << 0 << "" << "";
        QTest::newRow("short line") << "1" << 0 << 0 << "" << "";
    }
    void readFields()
    {
        QFETCH(QString, line);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(QString, name);
        QCOMPARE(PersonMonth(line), month);
        QCOMPARE(PersonDay(line), day);
        QCOMPARE(PersonYear(line), year);
        QCOMPARE(PersonName(line), name);
    }

    // The date text follows the order of dd, MM and yyyy in the format, with its separator.
    // "dd-yyyy-MM" is an order the code does not support, and it gives an empty text.
    void dateText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default format") << "MM/dd/yyyy" << "05201987Ann" << "05/20/1987";
        QTest::newRow("day first") << "dd.MM.yyyy" << "12251999Bob" << "25.12.1999";
        QTest::newRow("unsupported order") << "dd-yyyy-MM" << "12251999Bob" << "";
    }
    void dateText()
    {
        QFETCH(QString, format);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(PersonDateText(line, DateFormat::fromText(format)), expected);
    }

    // A birthday without a year: the year "0000" in the record, day and
    // month alone in its date text, in the language's order.
    void withoutYear_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day first") << "dd.MM.yyyy" << "29.02";
        QTest::newRow("month first") << "MM/dd/yyyy" << "02/29";
        QTest::newRow("year first") << "yyyy-MM-dd" << "02-29";
    }
    void withoutYear()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // With false as the third argument the year is written as "0000". The name is trimmed, and
        // 29 February must be a valid date in PlaceholderYear, or the record would hold the
        // invalid-date text instead.
        const QString line = MakePersonRecord(" Leap Kid ", QDate(PlaceholderYear, 2, 29), false);
        QCOMPARE(line, QString("02290000Leap Kid"));
        QVERIFY(IsYearless(line));
        // A real year makes a record dated 29 February count as having a year.
        QVERIFY(!IsYearless("02292000Leap Kid"));
        QCOMPARE(PersonDateText(line, DateFormat::fromText(format)), expected);
        // FormatDayMonth on the placeholder date gives the same text as reading the yearless
        // record.
        QCOMPARE(FormatDayMonth(QDate(PlaceholderYear, 2, 29), DateFormat::fromText(format)), expected);
        // Omitting the year does not change how an invalid date is written: it is still
        // 12/30/1899, not year 0000.
        QCOMPARE(MakePersonRecord("X", QDate(), false), QString("12301899X"));
    }

    // The photo path is the folder, the trimmed name and ".jpg". Wildcards and dots are plain
    // characters, so ".." gives "...jpg" inside the folder.
    void photoFileStaysInThePhotoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << " Ann Smith " << "/p/foto/Ann Smith.jpg";
        QTest::newRow("wildcards are ordinary") << "A*?" << "/p/foto/A*?.jpg";
        QTest::newRow("empty name") << "" << "/p/foto/.jpg";
        QTest::newRow("dots alone") << ".." << "/p/foto/...jpg";
        // A name containing a slash, whether it climbs out or points into a sub-folder, gives an
        // empty path instead of a file outside the folder.
        QTest::newRow("climbing out") << "../../etc/passwd" << "";
        QTest::newRow("sub-folder") << "a/b" << "";
    }
    void photoFileStaysInThePhotoFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(PhotoFileName("/p/foto", name), expected);
    }
};

ALMARIN_TEST_MAIN(TestPersonRecord, QCoreApplication)
#include "test_personrecord.moc"
