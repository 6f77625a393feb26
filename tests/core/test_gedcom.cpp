// GEDCOM import: the date forms, names, character sets (UTF-8, UTF-16, ANSEL,
// ASCII), CONC/CONT, photographs linked by OBJE, and broken files.

#include "core/exchange/ansel.h"
#include "core/exchange/gedcom.h"
#include "core/exchange/importformat.h"
#include "core/exchange/personimport.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStringEncoder>

using namespace almarin;
using namespace almarin::test;

namespace {

// A GEDCOM with a header naming `charset` (none when empty) and `body`.
QByteArray Gedcom(const QByteArray& body, const QByteArray& charset = "UTF-8", const QByteArray& version = "5.5.1")
{
    QByteArray head = "0 HEAD\n1 SOUR TESTER\n2 VERS 1.0\n1 GEDC\n2 VERS " + version + "\n2 FORM LINEAGE-LINKED\n";
    if (!charset.isEmpty())
        head += "1 CHAR " + charset + "\n";
    return head + body + "0 TRLR\n";
}

// Turns the items that were not skipped into "yyyy-MM-dd name" strings, or "--MM-dd name" when the
// year is unknown, in item order. One list comparison then checks names, dates and which records
// got through.
QStringList Records(const ImportSource& source)
{
    PersonList list;
    QStringList records;
    for (const ImportItem& item : source.items)
        if (!item.skipped)
            records << QString("%1 %2").arg(item.yearKnown ? item.date.toString("yyyy-MM-dd")
                                                           : "--" + item.date.toString("MM-dd"), item.name);
    return records;
}

// Names with letters beyond ASCII, as each character set writes them.
const QString Names[] = {QString::fromUtf8("Jürgen Müller"), QString::fromUtf8("Łukasz Żółć"),
                         QString::fromUtf8("José Ñúñez"), QString::fromUtf8("Ærø Đøñ")};

// Person i is born on day 10 + i of March 1970, because the DATE line writes "1" followed by i: i
// = 0 gives "10 MAR 1970" and i = 3 gives "13 MAR 1970". Names are inserted as raw bytes, so the
// same builder serves UTF-8 and ANSEL.
QByteArray NamesBody(const QList<QByteArray>& names)
{
    QByteArray body;
    for (int i = 0; i < names.size(); ++i)
        body += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME " + names[i] + "\n1 BIRT\n2 DATE 1" +
                QByteArray::number(i) + " MAR 1970\n";
    return body;
}

// Re-encodes a UTF-8 GEDCOM as UTF-16 in the chosen byte order, with or without a leading
// byte-order mark, so detection can be tested both ways.
QByteArray Utf16(const QByteArray& utf8, bool bigEndian, bool mark)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

// Writes a plain 48 by 64 picture of one colour, creating its folder first. The middle pixel at
// 24, 32 is read back later to tell which source picture ended up where.
void SavePicture(const QString& path, QColor colour, const char* format = "JPEG")
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(48, 64, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, format));
}

} // namespace

// Qt Test cases for the GEDCOM reader. Dates, names and ANSEL are checked through their functions
// directly, and whole files through ReadGedcomBytes or ReadImportFile. Counts and photographs are
// checked through RunImport, which adds the read items to a PersonList and copies pictures into a
// photo folder.
class TestGedcom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("date");
        // Day is a full date that the import accepts, DayMonth a day without a year, Inexact a
        // readable date that names no single day, and Unread a date that cannot be used.
        const int Day = GedcomDate::Day, DayMonth = GedcomDate::DayMonth, Inexact = GedcomDate::Inexact,
                  Unread = GedcomDate::Unread;
        // The day-and-month rows expect year 2000, a leap year, so "29 FEB" is a valid date while
        // "31 SEP" is not.
        QTest::newRow("day and month") << "10 SEP" << DayMonth << QDate(2000, 9, 10);
        QTest::newRow("day and month, mixed case") << "22 Sep" << DayMonth << QDate(2000, 9, 22);
        QTest::newRow("day and month, leap day") << "29 FEB" << DayMonth << QDate(2000, 2, 29);
        QTest::newRow("day and month, no such day") << "31 SEP" << Unread << QDate();
        QTest::newRow("about, dotted") << "ABT. 1915" << Inexact << QDate();
        QTest::newRow("before, dotted, lower case") << "bef. 12 JUN 1978" << Inexact << QDate();
        // EST and CAL with a full day still give a Day, while ABT, BEF, AFT and BET give Inexact
        // even with a full day. An estimated year alone is Inexact because it names no day.
        QTest::newRow("estimated, dotted") << "EST. 12 JUN 1978" << Day << QDate(1978, 6, 12);
        QTest::newRow("full day") << "12 JUN 1978" << Day << QDate(1978, 6, 12);
        QTest::newRow("lower case, one digit") << "2 jun 1978" << Day << QDate(1978, 6, 2);
        QTest::newRow("estimated") << "EST 12 JUN 1978" << Day << QDate(1978, 6, 12);
        QTest::newRow("calculated") << "CAL 1 JAN 1900" << Day << QDate(1900, 1, 1);
        QTest::newRow("interpreted") << "INT 3 MAR 1850 (third of March)" << Day << QDate(1850, 3, 3);
        QTest::newRow("Gregorian escape") << "@#DGREGORIAN@ 12 JUN 1978" << Day << QDate(1978, 6, 12);
        // The Julian date is turned into the Gregorian one. In 1700 the calendars differ by ten
        // days until the end of February and by eleven after it, because 1700 is a leap year only
        // in the Julian calendar. So 1 JAN gives 11 January and 1 MAR gives 12 March.
        QTest::newRow("Julian, converted") << "@#DJULIAN@ 1 JAN 1700" << Day << QDate(1700, 1, 11);
        QTest::newRow("7.0 calendar name") << "JULIAN 1 MAR 1700" << Day << QDate(1700, 3, 12);
        // Of a dual year such as 1750/51 the later year is taken, giving 11 February 1751.
        QTest::newRow("dual year") << "11 FEB 1750/51" << Day << QDate(1751, 2, 11);
        QTest::newRow("extra blanks") << "  12   JUN  1978 " << Day << QDate(1978, 6, 12);
        QTest::newRow("year only") << "1978" << Inexact << QDate();
        QTest::newRow("month and year") << "JUN 1978" << Inexact << QDate();
        QTest::newRow("about") << "ABT 12 JUN 1978" << Inexact << QDate();
        QTest::newRow("before") << "BEF 1900" << Inexact << QDate();
        QTest::newRow("after") << "AFT 1 JAN 1900" << Inexact << QDate();
        QTest::newRow("range") << "BET 1 JAN 1900 AND 5 JAN 1900" << Inexact << QDate();
        QTest::newRow("period") << "FROM 1900 TO 1905" << Inexact << QDate();
        QTest::newRow("period's end") << "TO 1905" << Inexact << QDate();
        QTest::newRow("estimated year") << "EST 1900" << Inexact << QDate();
        QTest::newRow("no such day") << "31 FEB 1978" << Unread << QDate();
        QTest::newRow("phrase only") << "(unknown)" << Unread << QDate();
        QTest::newRow("empty") << "" << Unread << QDate();
        // Dates before Christ and calendars other than Gregorian and Julian count as unread.
        // Months must be the three-letter forms, so "JUNE" fails.
        QTest::newRow("before Christ") << "12 JUN 1978 B.C." << Unread << QDate();
        QTest::newRow("Hebrew calendar") << "@#DHEBREW@ 1 TSH 5700" << Unread << QDate();
        QTest::newRow("unknown month") << "12 JUNE 1978" << Unread << QDate();
        QTest::newRow("words") << "sometime in spring" << Unread << QDate();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QDate, date);
        const GedcomDate read = ReadGedcomDate(text);
        QCOMPARE(int(read.kind), kind);
        QCOMPARE(read.date, date);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("given and surname") << "John Robert /Smith/" << "John Robert Smith";
        QTest::newRow("suffix") << "John /Smith/ Jr." << "John Smith Jr.";
        // A surname written first moves behind the given names. The slashes that mark a surname
        // are dropped, runs of blanks shrink to one, and an empty surname leaves nothing behind.
        QTest::newRow("surname first") << "/Smith/ John" << "John Smith";
        QTest::newRow("surname only") << "/Smith/" << "Smith";
        QTest::newRow("no slashes") << "John" << "John";
        QTest::newRow("blanks") << "  John   /van der  Berg/ " << "John van der Berg";
        QTest::newRow("unclosed") << "John /Smith" << "John Smith";
        QTest::newRow("empty surname") << "John //" << "John";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(GedcomPersonName(name), shown);
    }

    void ansel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // In ANSEL a combining mark comes before the letter it belongs to. In the acute row the
        // mark byte precedes "e", and the decoded text must compare equal to "é".
        QTest::newRow("acute") << QByteArray("Jos\xE2" "e") << QString::fromUtf8("José");
        QTest::newRow("umlaut") << QByteArray("M\xE8uller") << QString::fromUtf8("Müller");
        QTest::newRow("grave, circumflex") << QByteArray("\xE1" "a \xE3o") << QString::fromUtf8("à ô");
        QTest::newRow("tilde") << QByteArray("\xE4n") << QString::fromUtf8("ñ");
        QTest::newRow("cedilla") << QByteArray("Fran\xF0" "cois") << QString::fromUtf8("François");
        QTest::newRow("caron") << QByteArray("\xE9" "C\xE9s") << QString::fromUtf8("Čš");
        QTest::newRow("ring") << QByteArray("\xEA" "Angstrom") << QString::fromUtf8("Ångstrom");
        QTest::newRow("ogonek, dot") << QByteArray("\xF1" "a\xE7z") << QString::fromUtf8("ąż");
        QTest::newRow("double acute") << QByteArray("Erd\xEEo") << QString::fromUtf8("Erdő");
        // Two marks before one letter both apply to it, ending in a u with diaeresis and acute.
        QTest::newRow("two marks") << QByteArray("\xE8\xE2u") << QString::fromUtf8("ǘ");
        // These bytes stand for whole letters such as Ł, Ø or ß rather than for marks, so they
        // need no following letter.
        QTest::newRow("spacing letters") << QByteArray("\xA1ukasz \xA2 \xB2 \xA5\xB5 \xC7 \xB9")
                                         << QString::fromUtf8("Łukasz Ø ø Ææ ß £");
        // A byte with no meaning becomes U+FFFD, written here as its UTF-8 bytes, instead of
        // ending the decoding; the letters around it survive.
        QTest::newRow("unassigned") << QByteArray("a\x80" "b") << QString::fromUtf8("a\xEF\xBF\xBD" "b");
        // A mark with no letter after it, at a line end or at the end of the input, is dropped,
        // and the line break is kept.
        QTest::newRow("mark at line end") << QByteArray("a\xE2\nb") << QString("a\nb");
        QTest::newRow("mark at the end") << QByteArray("a\xE2") << QString("a");
    }
    void ansel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeAnsel(bytes), text);
    }

    // The same four persons in every character set the header can name.
    void characterSets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        QList<QByteArray> utf8;
        for (const QString& n : Names)
            utf8 << n.toUtf8();
        const QByteArray body = NamesBody(utf8);
        // The same four names written in ANSEL bytes, so every row must decode to the same strings
        // from Names.
        const QByteArray ansel = NamesBody({"J\xE8urgen M\xE8uller", "\xA1ukasz \xE7Z\xE2o\xB1\xE2" "c",
                                            "Jos\xE2" "e \xE4N\xE2u\xE4nez", "\xA5r\xB2 \xA3\xB2\xE4n"});
        QTest::newRow("UTF-8") << Gedcom(body) << "UTF-8";
        // Without a CHAR line a 5.5.1 file is read as UTF-8, while the 5.5 row below is read as
        // ANSEL, so the default depends on the version in the header.
        QTest::newRow("UTF-8, no CHAR") << Gedcom(body, "") << "UTF-8";
        // A UTF-8 file with a mark is reported under its own encoding name, distinct from plain
        // UTF-8.
        QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + Gedcom(body) << "UTF-8 with byte-order mark";
        QTest::newRow("UTF-16LE with mark") << Utf16(Gedcom(body, "UNICODE"), false, true) << "UTF-16LE";
        QTest::newRow("UTF-16BE with mark") << Utf16(Gedcom(body, "UNICODE"), true, true) << "UTF-16BE";
        // UTF-16 without a mark must be recognised from the bytes alone; all three UTF-16 rows
        // declare "UNICODE".
        QTest::newRow("UTF-16LE without mark") << Utf16(Gedcom(body, "UNICODE"), false, false) << "UTF-16LE";
        QTest::newRow("ANSEL") << Gedcom(ansel, "ANSEL") << "ANSEL";
        QTest::newRow("ANSEL, 5.5 without CHAR") << Gedcom(ansel, "", "5.5") << "ANSEL";
        // Lines may end in CR LF or in a lone CR; either way names and dates must match exactly,
        // so no stray CR may remain.
        QTest::newRow("CR LF lines") << Gedcom(ansel, "ANSEL").replace("\n", "\r\n") << "ANSEL";
        QTest::newRow("CR lines") << Gedcom(body).replace("\n", "\r") << "UTF-8";
    }
    void characterSets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        // The folder argument is where photo paths would be resolved; these bodies name no photos.
        const ImportSource source = ReadGedcomBytes(bytes, QDir::tempPath());
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        QCOMPARE(source.encoding, encoding);
        QCOMPARE(Records(source), (QStringList{"1970-03-10 " + Names[0], "1970-03-11 " + Names[1],
                                               "1970-03-12 " + Names[2], "1970-03-13 " + Names[3]}));
    }

    // UTF-16 with a surrogate that lacks its other half (a file cut or
    // pasted together): that unit reads as U+FFFD, the rest as it stands.
    void utf16LoneSurrogates_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<bool>("mark");
        QTest::newRow("LE with mark") << false << true;
        QTest::newRow("BE with mark") << true << true;
        QTest::newRow("LE without mark") << false << false;
        QTest::newRow("BE without mark") << true << false;
    }
    void utf16LoneSurrogates()
    {
        QFETCH(bool, bigEndian);
        QFETCH(bool, mark);
        // Each "#" marks where a lone surrogate goes: 0xD800 in the first name and 0xDC00 in the
        // second. The emoji in the second surname is a whole surrogate pair and must come through
        // unchanged.
        QString text = QString::fromUtf8(Gedcom("0 @I1@ INDI\n1 NAME An#n /Lee/\n1 BIRT\n2 DATE 1 MAY 1950\n"
                                                "0 @I2@ INDI\n1 NAME Bo#b /Lee\U0001F600/\n1 BIRT\n2 DATE 2 MAY 1950\n"));
        text.replace(text.indexOf('#'), 1, QChar(0xD800));  // a high half alone
        text.replace(text.indexOf('#'), 1, QChar(0xDC00));  // a low half alone
        QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        const QByteArray bytes = encoder.encode(text);
        // The decoded text must itself be valid UTF-16, so a lone half never reaches the rest of
        // the reader.
        QVERIFY(DecodeGedcomText(bytes).text.isValidUtf16());
        const ImportSource source = ReadGedcomBytes(bytes, QDir::tempPath());
        QVERIFY(source.read.ok);
        QCOMPARE(Records(source), (QStringList{QString::fromUtf8("1950-05-01 An\uFFFDn Lee"),
                                               QString::fromUtf8("1950-05-02 Bo\uFFFDb Lee\U0001F600")}));
    }

    void asciiAndOtherSets_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("ASCII") << QByteArray("ASCII") << QByteArray("Ann /Lee/") << "Ann Lee" << "ASCII";
        // ANSI is read as windows-1252. So is a file that declares ASCII but holds bytes above
        // 127, and the reported encoding then names windows-1252 rather than ASCII.
        QTest::newRow("ANSI") << QByteArray("ANSI") << QByteArray("J\xFCrgen /M\xFCller/")
                              << QString::fromUtf8("Jürgen Müller") << "windows-1252";
        QTest::newRow("ASCII with Windows letters") << QByteArray("ASCII") << QByteArray("Ren\xE9 /Dupr\xE9/")
                                                    << QString::fromUtf8("René Dupré") << "windows-1252";
    }
    void asciiAndOtherSets()
    {
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(QString, encoding);
        const ImportSource source =
            ReadGedcomBytes(Gedcom("0 @I1@ INDI\n1 NAME " + name + "\n1 BIRT\n2 DATE 1 MAY 1990\n", charset), ".");
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        QCOMPARE(source.encoding, encoding);
        QCOMPARE(Records(source), QStringList{"1990-05-01 " + shown});
    }

    // Which birth counts, names continued and taken from their parts, the
    // structure lines of other records ignored, and the reasons of those
    // left out.
    void records()
    {
        // A family's MARR date must not become a birth, and the closing NOTE's BIRT lines belong
        // to no person. Anna's name is continued by two CONC lines that split "Grün". Her first
        // birth, ABT 1900, is passed over for the exact 12 JUN 1878 that follows. Karl's name
        // comes from GIVN and SURN. In @I7@, "@@" stands for one "@", and an empty DATE continued
        // by CONC gives 7 JUL 1907.
        const QByteArray body = "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1 JUN 1960\n"
                                "0 @I1@ INDI\n1 NAME Anna Maria /Gr\n2 CONC \xC3\xBC\n2 CONC n/\n1 SEX F\n"
                                "1 BIRT\n2 DATE ABT 1900\n1 BIRT\n2 DATE 12 JUN 1878\n2 PLAC Bern\n"
                                "1 DEAT\n2 DATE 3 MAR 1950\n1 FAMS @F1@\n"
                                "0 @I2@ INDI\n1 NAME\n2 GIVN Karl\n2 SURN Ott\n1 BIRT\n2 DATE EST 2 FEB 1901\n"
                                "0 @I3@ INDI\n1 NAME Year /Only/\n1 BIRT\n2 DATE 1901\n"
                                "0 @I4@ INDI\n1 NAME No /Birth/\n1 DEAT\n2 DATE 1 JAN 1990\n"
                                "0 @I5@ INDI\n1 NAME Bad /Day/\n1 BIRT\n2 DATE 30 FEB 1901\n"
                                "0 @I6@ INDI\n1 NAME Birth /Without Date/\n1 BIRT\n2 PLAC Bern\n"
                                "0 @I7@ INDI\n1 NAME Mail /Order@@Shop/\n1 BIRT Y\n2 DATE\n3 CONC 7 JUL 1907\n"
                                "0 @N1@ NOTE A note\n1 CONT with a second line\n1 BIRT\n2 DATE 1 JAN 1911\n";
        const ImportSource source = ReadGedcomBytes(Gedcom(body), ".");
        QVERIFY(source.read.ok);
        QCOMPARE(source.format, QString("GEDCOM 5.5.1"));
        QVERIFY(source.byRecord);
        QCOMPARE(Records(source), (QStringList{QString::fromUtf8("1878-06-12 Anna Maria Grün"), "1901-02-02 Karl Ott",
                                               "1907-07-07 Mail Order@Shop"}));
        QList<QPair<int, int>> skipped;  // line, reason
        for (const ImportItem& item : source.items)
            if (item.skipped)
                skipped.append({item.line, int(item.skip)});
        QCOMPARE(skipped, (QList<QPair<int, int>>{{31, int(ImportSkip::InexactDate)},
                                                  {35, int(ImportSkip::NoBirthDate)},
                                                  {39, int(ImportSkip::UnreadDate)},
                                                  {43, int(ImportSkip::NoBirthDate)}}));
    }

    // Photographs: inline OBJE (5.5 and 5.5.1 forms), an OBJE record (7.0),
    // the first picture taken, paths resolved against the GEDCOM's folder,
    // paths leading out of it refused; and the import writes them as JPEG.
    void photographs()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("tree");
        SavePicture(folder + "/media/anna.jpg", Qt::red);
        SavePicture(folder + "/media/karl.png", Qt::blue, "PNG");
        SavePicture(folder + "/media/eva.jpg", Qt::green);
        SavePicture(dir.filePath("outside.jpg"), Qt::red);
        WriteFile(folder + "/media/letter.pdf", "%PDF-1.4");
        // Anna's first OBJE is a PDF and is passed over; her next one, written with a backslash,
        // is taken, so eva.jpg after it is not. Karl refers to @M1@, which is defined at the end
        // of the file, so the reference is resolved after later records are read. Eva's FORM comes
        // before FILE, and her path is split by a CONC after "media/".
        const QByteArray body =
            "0 @I1@ INDI\n1 NAME Anna /Lind/\n1 BIRT\n2 DATE 1 MAY 1950\n"
            "1 OBJE\n2 FILE media/letter.pdf\n3 FORM pdf\n"      // not a picture
            "1 OBJE\n2 FILE media\\anna.jpg\n3 FORM jpg\n"      // 5.5.1, Windows separator
            "1 OBJE\n2 FILE media/eva.jpg\n"
            "0 @I2@ INDI\n1 NAME Karl /Lind/\n1 BIRT\n2 DATE 2 MAY 1950\n1 OBJE @M1@\n"
            "0 @I3@ INDI\n1 NAME Eva /Lind/\n1 BIRT\n2 DATE 3 MAY 1950\n1 OBJE\n2 FORM jpeg\n2 FILE media/\n3 CONC eva.jpg\n"
            "0 @I4@ INDI\n1 NAME Out /Side/\n1 BIRT\n2 DATE 4 MAY 1950\n1 OBJE\n2 FILE ../outside.jpg\n"
            "0 @I5@ INDI\n1 NAME Abs /Olute/\n1 BIRT\n2 DATE 5 MAY 1950\n1 OBJE\n2 FILE " +
            dir.filePath("outside.jpg").toUtf8() +
            "\n"
            "0 @I6@ INDI\n1 NAME Win /Dows/\n1 BIRT\n2 DATE 6 MAY 1950\n1 OBJE\n2 FILE C:\\Photos\\win.jpg\n"
            "0 @I7@ INDI\n1 NAME Miss /Ing/\n1 BIRT\n2 DATE 7 MAY 1950\n1 OBJE\n2 FILE media/missing.jpg\n"
            "0 @I8@ INDI\n1 NAME No /Date/\n1 OBJE\n2 FILE media/anna.jpg\n"
            "0 @M1@ OBJE\n1 FILE media/karl.png\n2 FORM image/png\n";
        // Version 7.0 in the header, which source.format reports below.
        WriteFile(folder + "/tree.ged", Gedcom(body, "UTF-8", "7.0"));

        // ReadImportFile resolves photo paths against the folder of the file it reads, here
        // "tree".
        const ImportSource source = ReadImportFile(folder + "/tree.ged", DateFormat{});
        QVERIFY(source.read.ok);
        QCOMPARE(source.format, QString("GEDCOM 7.0"));
        const QString photos = dir.filePath("Almarin/foto");
        QDir().mkpath(photos);
        PersonList list;
        // Anna is already in the list under her key (MMDDYYYY followed by the name), so she counts
        // as present, yet her picture is still copied.
        list.insertSorted("05011950Anna Lind");
        const ImportSummary summary = RunImport(list, photos, source.items);
        // The six other dated persons are added. No Date (I8) is left out for lack of a birth, and
        // its picture is not copied.
        QCOMPARE(summary.added, 6);
        QCOMPARE(summary.present, 1);
        // Three pictures arrive (Anna, Karl and Eva) and four fail. Two paths lead out of the
        // GEDCOM's folder, one is a Windows drive path, and one names a file that does not exist.
        QCOMPARE(summary.photosCopied, 3);
        QCOMPARE(summary.photoProblems, 4);
        QCOMPARE(summary.skippedFor[int(ImportSkip::NoBirthDate)], 1);
        QStringList reasons;
        for (const PhotoProblem& p : summary.photoFailures)
            reasons << p.name + ": " + p.reason.section(':', 0, 0);
        QCOMPARE(reasons, (QStringList{"Out Side: it lies outside the folder of the imported file",
                                       "Abs Olute: it lies outside the folder of the imported file",
                                       "Win Dows: a path on another system", "Miss Ing: the file does not exist"}));
        // Each picture is stored under the person's name with a .jpg ending, Karl's PNG included.
        QCOMPARE(QDir(photos).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Anna Lind.jpg", "Eva Lind.jpg", "Karl Lind.jpg"}));
        for (const auto& [file, colour] : {std::pair{"Anna Lind.jpg", QColor(Qt::red)}, {"Karl Lind.jpg", QColor(Qt::blue)},
                                            {"Eva Lind.jpg", QColor(Qt::green)}}) {
            QImageReader reader(photos + "/" + file);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            // JPEG loses detail, so the middle pixel is compared with a tolerance of 40 on red and
            // blue, which is enough to tell red, blue and green apart.
            const QColor middle = reader.read().pixelColor(24, 32);
            QVERIFY2(qAbs(middle.red() - colour.red()) < 40 && qAbs(middle.blue() - colour.blue()) < 40, file);
        }
    }

    // A picture path through a link that leads out of the folder is refused
    // as well.
    void photographThroughALink()
    {
        QTemporaryDir dir;
        SavePicture(dir.filePath("secret/p.jpg"), Qt::red);
        QDir().mkpath(dir.filePath("tree"));
        // tree/media is a link to the sibling folder "secret", so "media/p.jpg" looks as if it
        // lies inside the tree by its text but leads out of it.
        QVERIFY(QFile::link(dir.filePath("secret"), dir.filePath("tree/media")));
        const QByteArray body = "0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE 1 MAY 1950\n1 OBJE\n2 FILE media/p.jpg\n";
        const ImportSource source = ReadGedcomBytes(Gedcom(body), dir.filePath("tree"));
        QCOMPARE(source.items.size(), 1);
        // The person is still read; only the photo is refused, with an error in place of a file.
        QVERIFY(source.items[0].photoFile.isEmpty());
        QVERIFY(source.items[0].photoError.startsWith("it lies outside"));
    }

    // The import's options: the living only (no death, burial or cremation,
    // born less than 110 years before today) and leaving out the private
    // (RESN privacy or confidential; "locked" only guards editing).
    void livingAndPrivate_data()
    {
        QTest::addColumn<bool>("living");
        QTest::addColumn<bool>("hidePrivate");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("deceased");
        QTest::addColumn<int>("hidden");
        // The age limit counts from options.today, 15 Dec 2026. 14 DEC 1916 is more than 110 years
        // before it and counts as deceased, while 1 JAN 1917 is less. The person born on "10 SEP"
        // with no year is kept in every row.
        const QStringList all{"1990-05-01 Liv Ing", "1950-01-01 Dead Person", "1950-01-02 Buried Person",
                              "1950-01-03 Cremated Person", "1916-12-14 Too Old", "1917-01-01 Not Too Old",
                              "1980-01-05 Private Person", "1980-01-06 Confidential Person", "1980-01-07 Locked Person",
                              "--09-10 Year Unknown"};
        // The expected lists are derived from all. living drops the dead, buried, cremated and too
        // old; open drops the two private persons; both keeps what is in living and open, in the
        // order of all.
        QStringList living = all, open = all, both;
        for (const char* gone : {"1950-01-01 Dead Person", "1950-01-02 Buried Person", "1950-01-03 Cremated Person",
                                 "1916-12-14 Too Old"})
            living.removeOne(gone);
        for (const char* hidden : {"1980-01-05 Private Person", "1980-01-06 Confidential Person"})
            open.removeOne(hidden);
        for (const QString& r : living)
            if (open.contains(r))
                both << r;
        QTest::newRow("everyone") << false << false << all << 0 << 0;
        QTest::newRow("living only") << true << false << living << 4 << 0;
        QTest::newRow("private left out") << false << true << open << 0 << 2;
        QTest::newRow("both") << true << true << both << 4 << 2;
    }
    void livingAndPrivate()
    {
        QFETCH(bool, living);
        QFETCH(bool, hidePrivate);
        QFETCH(QStringList, records);
        QFETCH(int, deceased);
        QFETCH(int, hidden);
        // I7 puts RESN before NAME, so a restriction counts wherever it stands in the record, and
        // its value is matched in any case. A DEAT with only "Y", a BURI with only a place, and a
        // bare CREM each mark a person as dead.
        const QByteArray body = "0 @I1@ INDI\n1 NAME Liv /Ing/\n1 BIRT\n2 DATE 1 MAY 1990\n"
                                "0 @I2@ INDI\n1 NAME Dead /Person/\n1 BIRT\n2 DATE 1 JAN 1950\n1 DEAT Y\n"
                                "0 @I3@ INDI\n1 NAME Buried /Person/\n1 BIRT\n2 DATE 2 JAN 1950\n1 BURI\n2 PLAC Bern\n"
                                "0 @I4@ INDI\n1 NAME Cremated /Person/\n1 BIRT\n2 DATE 3 JAN 1950\n1 CREM\n"
                                "0 @I5@ INDI\n1 NAME Too /Old/\n1 BIRT\n2 DATE 14 DEC 1916\n"
                                "0 @I6@ INDI\n1 NAME Not Too /Old/\n1 BIRT\n2 DATE 1 JAN 1917\n"
                                "0 @I7@ INDI\n1 RESN privacy\n1 NAME Private /Person/\n1 BIRT\n2 DATE 5 JAN 1980\n"
                                "0 @I8@ INDI\n1 NAME Confidential /Person/\n1 RESN CONFIDENTIAL\n1 BIRT\n2 DATE 6 JAN 1980\n"
                                "0 @I9@ INDI\n1 NAME Locked /Person/\n1 RESN locked\n1 BIRT\n2 DATE 7 JAN 1980\n"
                                "0 @I10@ INDI\n1 NAME Year /Unknown/\n1 BIRT\n2 DATE 10 SEP\n"
                                "0 @F1@ FAM\n1 DEAT\n";  // a family's lines are not a person's
        ImportOptions options;
        options.livingOnly = living;
        options.leaveOutPrivate = hidePrivate;
        options.today = QDate(2026, 12, 15);
        // The options act while reading: left-out persons become items skipped with Deceased or
        // Private, which RunImport then counts.
        const ImportSource source = ReadGedcomBytes(Gedcom(body), ".", options);
        QCOMPARE(Records(source), records);
        PersonList list;
        const ImportSummary summary = RunImport(list, QDir::tempPath() + "/no-photos", source.items);
        QCOMPARE(summary.skippedFor[int(ImportSkip::Deceased)], deceased);
        QCOMPARE(summary.skippedFor[int(ImportSkip::Private)], hidden);
        QCOMPARE(summary.added, records.size());
        // Without a year the key holds 0000 in the year's place, so 10 September becomes
        // "09100000".
        QVERIFY(list.findRecord("09100000Year Unknown") >= 0);
    }

    // Photographs outside the GEDCOM's folder arrive from one more folder the
    // user allowed; a sibling whose name begins like an allowed folder's, and a
    // link out of the allowed folder, stay refused.
    void photographsFromAnAllowedFolder()
    {
        QTemporaryDir dir;
        const QString tree = dir.filePath("tree"), media = dir.filePath("media");
        SavePicture(media + "/a.jpg", Qt::red);
        SavePicture(dir.filePath("media-old/b.jpg"), Qt::red);
        SavePicture(dir.filePath("tree-old/c.jpg"), Qt::red);
        SavePicture(dir.filePath("secret/d.jpg"), Qt::red);
        QDir().mkpath(tree);
        // The link media/out leads to "secret", outside the allowed folder.
        QVERIFY(QFile::link(dir.filePath("secret"), media + "/out"));
        const QByteArray body = "0 @I1@ INDI\n1 NAME A /A/\n1 BIRT\n2 DATE 1 MAY 1950\n1 OBJE\n2 FILE " +
                                (media + "/a.jpg").toUtf8() + "\n"
                                "0 @I2@ INDI\n1 NAME B /B/\n1 BIRT\n2 DATE 2 MAY 1950\n1 OBJE\n2 FILE " +
                                dir.filePath("media-old/b.jpg").toUtf8() + "\n"
                                "0 @I3@ INDI\n1 NAME C /C/\n1 BIRT\n2 DATE 3 MAY 1950\n1 OBJE\n2 FILE ../tree-old/c.jpg\n"
                                "0 @I4@ INDI\n1 NAME D /D/\n1 BIRT\n2 DATE 4 MAY 1950\n1 OBJE\n2 FILE " +
                                (media + "/out/d.jpg").toUtf8() + "\n";
        // Returns the names whose photo was accepted. Any refusal other than lying outside the
        // folders is listed as unexpected, so it fails the comparison.
        const auto taken = [&](const QString& allowed) {
            ImportOptions options;
            options.extraPhotoFolder = allowed;
            QStringList names;
            for (const ImportItem& item : ReadGedcomBytes(Gedcom(body), tree, options).items)
                if (!item.photoFile.isEmpty())
                    names << item.name;
                else if (!item.photoError.startsWith("it lies outside"))
                    names << "unexpected: " + item.photoError;
            return names;
        };
        // Without an allowed folder all four photos lie outside the tree. With "media" allowed
        // only A comes in. B's "media-old" begins with the same letters but is a sibling, C's
        // "../tree-old" lies beside the tree, and D's path passes through the link. A trailing
        // slash on the allowed folder changes nothing.
        QCOMPARE(taken(QString()), QStringList());
        QCOMPARE(taken(media), QStringList{"A A"});
        QCOMPARE(taken(media + "/"), QStringList{"A A"});
    }

    // Broken files: what cannot be read is counted and named by its line;
    // a file that is no GEDCOM, or whose character set cannot be read, gives
    // nothing; very long continuations stay bounded.
    void brokenFiles()
    {
        const QByteArray body = "0 @I1@ INDI\n1 NAME Ann /Lee/\nthis is no line\n1 BIRT\n2 DATE 1 MAY 1990\n"
                                "0 @I2@ INDI\n4 NAME Too /Deep/\n1 BIRT\n2 DATE 2 MAY 1990\n"
                                "0 @I3@ INDI\n1 NAME Bob /Lee/\n1 @X\n1 BIRT\n2 DATE 3 MAY 1990\n"
                                "\x01\x02\xFF binary\n";
        const ImportSource source = ReadGedcomBytes(Gedcom(body), ".");
        QVERIFY(source.read.ok);
        QCOMPARE(Records(source), (QStringList{"1990-05-01 Ann Lee", "1990-05-02 ", "1990-05-03 Bob Lee"}));
        QList<int> unreadable;
        for (const ImportItem& item : source.items)
            if (item.skipped && item.skip == ImportSkip::Unreadable)
                unreadable << item.line;
        QCOMPARE(unreadable, (QList<int>{10, 14, 19, 22}));

        PersonList list;
        list.insertSorted("01011990Zed");
        // The photo folder does not exist, but no item names a photo. The unreadable lines are
        // kept as skipped items in line order, and the person already present stays first.
        const ImportSummary summary = RunImport(list, QDir::tempPath() + "/no-such-folder", source.items);
        QCOMPARE(summary.skippedFor[int(ImportSkip::Unreadable)], 4);
        QCOMPARE(summary.skippedItems.size(), 4);
        QCOMPARE(summary.skippedItems[0].line, 10);
        QCOMPARE(list.at(0), QString("01011990Zed"));

        // Not a GEDCOM at all.
        for (const QByteArray& bytes : {QByteArray(), QByteArray("Ann;1990\n"), QByteArray("\xFF\xD8\xFF\xE0 jpeg"),
                                        QByteArray("1 HEAD\n0 TRLR\n")}) {
            const ImportSource none = ReadGedcomBytes(bytes, ".");
            QVERIFY(!none.read.ok);
            QVERIFY(none.items.isEmpty());
        }
        // A character set nobody knows, with bytes that are not UTF-8.
        const ImportSource unknown =
            ReadGedcomBytes(Gedcom("0 @I1@ INDI\n1 NAME \xE9\xE9\n1 BIRT\n2 DATE 1 MAY 1990\n", "KLINGON"), ".");
        QVERIFY(!unknown.read.ok);
        QVERIFY2(unknown.read.error.contains("KLINGON"), qPrintable(unknown.read.error));
        // The same set with UTF-8 bytes is read as UTF-8.
        QVERIFY(ReadGedcomBytes(Gedcom("0 @I1@ INDI\n1 NAME A\n", "KLINGON"), ".").read.ok);

        // A file of mostly unreadable lines is no GEDCOM.
        QByteArray garbage = Gedcom("0 @I1@ INDI\n1 NAME A\n");
        // 1100 garbage lines against a handful of good ones make the reader refuse the whole file
        // rather than import the few readable records.
        for (int i = 0; i < 1100; ++i)
            garbage += "garbage\n";
        const ImportSource mostlyGarbage = ReadGedcomBytes(garbage, ".");
        QVERIFY(!mostlyGarbage.read.ok);
        QVERIFY(mostlyGarbage.items.isEmpty());

        // A hundred thousand CONC lines make a name no longer than the bound.
        QByteArray longName = "0 @I1@ INDI\n1 NAME Ann\n";
        // 100000 CONC lines of ten letters would make a name of a million characters after "Ann".
        // The name is cut at 4096 characters, and the birth date after the continuations is still
        // read.
        for (int i = 0; i < 100000; ++i)
            longName += "2 CONC xxxxxxxxxx\n";
        longName += "1 BIRT\n2 DATE 1 MAY 1990\n";
        const ImportSource bounded = ReadGedcomBytes(Gedcom(longName), ".");
        QCOMPARE(bounded.items.size(), 1);
        QCOMPARE(bounded.items[0].name.size(), 4096);
        QCOMPARE(bounded.items[0].date, QDate(1990, 5, 1));
    }

    // A tree as a desktop genealogy program exports it (CR LF lines, header
    // with SOUR/CHAR/GEDC, INDI with NAME/SEX/BIRT/DEAT/FAMS/FAMC/OBJE, FAM
    // records, a media record), four generations with drawn photographs.
    void familyTree()
    {
        const QString tree = QStringLiteral(ALMARIN_SOURCE_DIR "/tests/fixtures/family/family.ged");
        const ImportSource source = ReadImportFile(tree, DateFormat{});
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        QCOMPARE(source.format, QString("GEDCOM 5.5.1"));
        QCOMPARE(source.encoding, QString("UTF-8"));
        QTemporaryDir dir;
        PersonList list;
        // This person is counted as present, not added; together with the 23 added that makes 24
        // accepted, while seven inexact dates and one missing birth are skipped.
        list.insertSorted("09191932Hans-Jürgen Bäcker");
        const ImportSummary summary = RunImport(list, dir.path(), source.items);
        QCOMPARE(summary.added, 23);
        QCOMPARE(summary.present, 1);
        QCOMPARE(summary.skippedFor[int(ImportSkip::InexactDate)], 7);
        QCOMPARE(summary.skippedFor[int(ImportSkip::NoBirthDate)], 1);
        QCOMPARE(summary.skipped, 8);
        QCOMPARE(summary.photosCopied, 16);
        QCOMPARE(summary.photoProblems, 1);
        QCOMPARE(summary.photoFailures[0].name, QString("Sophie Bäcker"));
        QVERIFY(list.lines().contains("03121848Johann Friedrich Bäcker"));
        // Keys are MMDDYYYY followed by the name. So "02291876" is 29 February 1876, a leap day,
        // and "01111700" is 11 January 1700, the Gregorian day for the Julian 1 JAN 1700.
        QVERIFY(list.lines().contains("02291876Elisabeth Müller"));  // through the media record
        QVERIFY(list.lines().contains("10141880Maria Bäcker"));      // EST
        QVERIFY(list.lines().contains("01111700Greta Krämer"));      // Julian
        QVERIFY(QFileInfo::exists(dir.filePath("Elisabeth Müller.jpg")));
        QVERIFY(QFileInfo::exists(dir.filePath("Hans-Jürgen Bäcker.jpg")));

        // The living only: the dead of the tree and those born over 110
        // years ago stay out; the rest arrive as before.
        ImportOptions living;
        living.livingOnly = true;
        living.today = QDate(2026, 12, 15);
        const ImportSource alive = ReadImportFile(tree, DateFormat{}, living);
        PersonList livingList;
        const ImportSummary livingSummary = RunImport(livingList, dir.path(), alive.items);
        QCOMPARE(livingSummary.skippedFor[int(ImportSkip::Deceased)], 15);
        QCOMPARE(livingSummary.added, 13);
        // Every line of the living list must also appear in the full list, so the option only
        // removes persons and never changes a name or date.
        for (const QString& line : livingList.lines())
            QVERIFY2(list.lines().contains(line), qPrintable(line));
        QVERIFY(livingList.lines().contains("09191932Hans-Jürgen Bäcker"));
        QVERIFY(livingList.lines().contains("02291992Léa Bäcker"));
        QVERIFY(!livingList.lines().contains("03121848Johann Friedrich Bäcker"));
        QVERIFY(!livingList.lines().contains("02291876Elisabeth Müller"));
    }

    // Import Data chooses the reader by the content first, by the name second.
    void formatChosen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        // Content wins over the name. A GEDCOM head in tree.txt or in UTF-16 tree.dat is
        // recognised, and vCard text in a .csv file is read as vCard, even after blank lines and
        // with a lower-case BEGIN.
        QTest::newRow("GEDCOM by content") << "tree.txt" << Gedcom("") << int(ImportFormat::Gedcom);
        QTest::newRow("GEDCOM UTF-16") << "tree.dat" << Utf16(Gedcom(""), false, true) << int(ImportFormat::Gedcom);
        QTest::newRow("vCard by content") << "contacts.csv" << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n")
                                          << int(ImportFormat::VCard);
        QTest::newRow("vCard with blank start") << "c.txt" << QByteArray("\r\n\r\nbegin:vcard\r\n") << int(ImportFormat::VCard);
        // With no recognisable content the file ending decides, whatever its case. When neither
        // helps, the remaining reader is chosen, even for "0 HEADER", which is not a GEDCOM head
        // line.
        QTest::newRow("GEDCOM by name") << "tree.GED" << QByteArray("garbage") << int(ImportFormat::Gedcom);
        QTest::newRow("vCard by name") << "c.vcf" << QByteArray("") << int(ImportFormat::VCard);
        QTest::newRow("Genolith export") << "Genolith.csv" << QByteArray("01.05.1990;x;Ann;y\n")
                                         << int(ImportFormat::Genolith);
        QTest::newRow("unknown: Genolith") << "x.txt" << QByteArray("0 HEADER\n") << int(ImportFormat::Genolith);
    }
    void formatChosen()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QTemporaryDir dir;
        WriteFile(dir.filePath(file), bytes);
        QCOMPARE(int(OpenImportFile(dir.filePath(file)).format), format);
        // Import Data reads the file with that reader.
        const QString read = ReadImportFile(dir.filePath(file), DateFormat{}).format;
        // For the remaining reader the format string is expected to be empty, so only GEDCOM and
        // vCard are checked by prefix.
        const QString reader = format == int(ImportFormat::Gedcom) ? "GEDCOM"
                             : format == int(ImportFormat::VCard)  ? "vCard"
                                                                   : "";
        QVERIFY2(reader.isEmpty() ? read.isEmpty() : read.startsWith(reader), qPrintable(read));
    }
};

// A QGuiApplication is used because these tests create, save and read images.
ALMARIN_TEST_MAIN(TestGedcom, QGuiApplication)
#include "test_gedcom.moc"
