// Date texts: composing in the language's order, reading back, and writing
// for display.

#include "core/calendar/datetext.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

class TestDateText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The day "5", month "11" and year "1970" are placed in the format's order without padding. An
    // order of day, year, month, or a format with only one of the three fields, gives an empty
    // text.
    void composeFollowsTheFormatOrder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month first") << "MM/dd/yyyy" << "11/5/1970";
        QTest::newRow("day first") << "dd.MM.yyyy" << "5.11.1970";
        QTest::newRow("year first") << "yyyy-MM-dd" << "1970-11-5";
        QTest::newRow("year, day, month") << "yyyy/dd/MM" << "1970/5/11";
        QTest::newRow("day, year, month is not supported") << "dd-yyyy-MM" << "";
        QTest::newRow("two letters missing") << "yyyy" << "";
        // With no day field the day is placed first, giving "5/11/1970".
        QTest::newRow("missing day counts as first") << "MM/yyyy" << "5/11/1970";
    }
    void composeFollowsTheFormatOrder()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(ComposeDateText("5", "11", "1970", DateFormat::fromText(format)), expected);
    }

    // Of the dot, slash and dash found in the format, the dot is preferred, then the slash, then
    // the dash. A format with none of them falls back to a comma.
    void separatorComesFromTheFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::newRow("slash") << "MM/dd/yyyy" << "/";
        QTest::newRow("dot wins over slash") << "dd/MM.yyyy" << ".";
        QTest::newRow("slash wins over dash") << "yyyy-MM/dd" << "/";
        QTest::newRow("dash") << "yyyy-MM-dd" << "-";
        QTest::newRow("none of them") << "dd MM yyyy" << ",";
    }
    void separatorComesFromTheFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QCOMPARE(DateFormat::fromText(format).separator, separator.at(0));
    }

    void formatTextIsCutToTenCharacters()
    {
        // Only the first ten characters of the format are kept.
        QCOMPARE(DateFormat::fromText("dd.MM.yyyy and more").text, QString("dd.MM.yyyy"));
    }

    // Text that cannot be read gives BaseDate. A bare year, or the first year of a range, reads as
    // January 1 of that year.
    void parse_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        const QString us = "MM/dd/yyyy";
        const QString de = "dd.MM.yyyy";
        QTest::newRow("full date") << us << "05/20/1987" << QDate(1987, 5, 20);
        QTest::newRow("bare year") << us << "1900" << QDate(1900, 1, 1);
        QTest::newRow("year range") << us << "1900..1910" << QDate(1900, 1, 1);
        QTest::newRow("words") << us << "about 1900" << BaseDate;
        QTest::newRow("day in the month's place") << us << "31/12/1990" << BaseDate;
        QTest::newRow("day first format") << de << "01.05.1990" << QDate(1990, 5, 1);
        QTest::newRow("dotted date read as a year") << us << "01.05.1990" << BaseDate;
        QTest::newRow("four parts") << us << "1/2/3/4" << BaseDate;
        QTest::newRow("impossible date") << us << "02/30/2001" << BaseDate;
        // A range with no first year, like empty or blank text, reads as January 1 of the
        // reference year.
        QTest::newRow("year range without a first year") << us << "..1910" << QDate(2026, 1, 1);
        // Two parts take the year from the reference date given below.
        QTest::newRow("two parts take this year") << de << "24.12" << QDate(2026, 12, 24);
        QTest::newRow("two-digit year, recent") << us << "03/04/21" << QDate(2021, 3, 4);
        QTest::newRow("two-digit year, last century") << us << "03/04/85" << QDate(1985, 3, 4);
        QTest::newRow("zero-padded early year") << us << "07/01/0812" << QDate(812, 7, 1);
        QTest::newRow("year, day, month") << "yyyy-dd-MM" << "1970-05-11" << QDate(1970, 11, 5);
        QTest::newRow("unsupported order") << "dd-yyyy-MM" << "05-1970-11" << BaseDate;
        QTest::newRow("empty text is an empty year") << us << "" << QDate(2026, 1, 1);
        QTest::newRow("blank") << us << " " << QDate(2026, 1, 1);
    }
    void parse()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // December 15, 2026 is passed as the reference date, which supplies the year in the rows
        // that have none.
        QCOMPARE(ParseDateText(text, DateFormat::fromText(format), QDate(2026, 12, 15)), expected);
    }

    void shortDateFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // Two-letter fields are zero-padded.
        QTest::newRow("default") << "MM/dd/yyyy" << "03/07/2009";
        QTest::newRow("dots") << "dd.MM.yyyy" << "07.03.2009";
        // The one-letter fields are not padded, and yy writes the last two digits of the year.
        QTest::newRow("short fields") << "d.M.yy" << "7.3.09";
        QTest::newRow("iso") << "yyyy-MM-dd" << "2009-03-07";
    }
    void shortDateFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(FormatShortDate(QDate(2009, 3, 7), DateFormat::fromText(format)), expected);
    }

    // Each written date must read back unchanged, including a leap day and year 812, which is
    // written with four digits as "0812".
    void writtenDatesReadBack()
    {
        for (const QString format : {"MM/dd/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
            const DateFormat f = DateFormat::fromText(format);
            for (QDate d : {QDate(1900, 1, 1), QDate(2024, 2, 29), QDate(812, 12, 31)})
                QCOMPARE(ParseDateText(FormatShortDate(d, f), f), d);
        }
    }
};

ALMARIN_TEST_MAIN(TestDateText, QCoreApplication)
#include "test_datetext.moc"
