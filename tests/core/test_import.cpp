// The import of the Genolith export, read as Import Data reads it: the column
// and date rules, the encodings, the photographs copied from foto/ beside the
// export, files that cannot be read, and the summary; and the names every
// reader's persons get.

#include "core/exchange/genolithexport.h"
#include "core/exchange/importformat.h"
#include "core/exchange/importtext.h"
#include "core/exchange/personimport.h"
#include "core/persons/photofiles.h"
#include "testfiles.h"
#include "testmain.h"
#include "unprivileged.h"

#include <QGuiApplication>
#include <QDir>
#include <QImageReader>

#include <unistd.h>

using namespace almarin;
using namespace almarin::test;

namespace {

// Every import below is read with this date as today, passed on through AtToday.
const QDate Today(2026, 12, 15);

ImportOptions AtToday()
{
    ImportOptions options;
    options.today = Today;
    return options;
}
// DayFirst is the format Folders::import uses when a test gives none, and the one most tests hand
// to ReadImportFile directly.
const DateFormat DayFirst = DateFormat::fromText("dd.MM.yyyy");
const DateFormat MonthFirst = DateFormat::fromText("MM/dd/yyyy");

// An export folder with its foto/ folder, and the program's photo folder.
struct Folders {
    // One temporary folder holds both the export folder and the program's photo folder;
    // QTemporaryDir removes it all when the Folders value is destroyed.
    QTemporaryDir dir;
    // Only the program's photo folder is made here; photoFolderMissing removes it again to test
    // the import without it.
    Folders() { QDir().mkpath(photos()); }
    QString exportFile() const { return dir.filePath("export/Genolith.csv"); }
    QString foto() const { return dir.filePath("export/foto"); }
    QString photos() const { return dir.filePath("Almarin/foto"); }

    void writeExport(const QByteArray& bytes) const { WriteFile(exportFile(), bytes); }
    // Writes a picture of one colour into foto/. A file name with a subfolder works only if that
    // subfolder already exists, which is why nameLeadingOutOfThePhotoFolder makes it first.
    void picture(const QString& file, QColor colour, const char* format, QSize size = QSize(40, 30)) const
    {
        QDir().mkpath(foto());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // A failing QVERIFY returns from this helper only, not from the test that called it, so
        // the test goes on without the picture.
        QVERIFY(image.save(foto() + "/" + file, format));
    }
    // Files only, sorted by name, so a comparison with a QStringList is exact in content and
    // order.
    QStringList photoFiles() const { return QDir(photos()).entryList(QDir::Files, QDir::Name); }

    // The two steps the program takes, ReadImportFile then RunImport. Tests that need the
    // ImportSource itself, its encoding or read result, call the two steps on their own.
    ImportSummary import(PersonList& list, const DateFormat& format = DayFirst, ImportProgress progress = {}) const
    {
        const ImportSource source = ReadImportFile(exportFile(), format, AtToday());
        return RunImport(list, photos(), source.items, progress);
    }
};

// What a written photograph is: its format, size and the colour at its middle.
QString Photo(const QString& path)
{
    // A missing or unreadable file gives "none", the value the photograph tests expect when
    // nothing was written.
    QImageReader reader(path);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return "none";
    // Only the middle pixel is looked at. JPEG is lossy and shifts colours a little, so a channel
    // counts as full above 200 and as empty below 80.
    const QRgb p = image.pixel(image.width() / 2, image.height() / 2);
    const char* colour = qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80   ? "red"
        : qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80                ? "blue"
        : qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80                ? "green"
                                                                           : "other";
    // For example "jpeg 40x30 red" for a red 40 by 30 picture read back as JPEG.
    return QString("%1 %2x%3 %4").arg(QString(format)).arg(image.width()).arg(image.height()).arg(colour);
}

// Builds UTF-16 bytes by hand: the byte-order mark, then each QChar's 16 bits. For example 'A'
// (0x0041) gives 0x41 0x00 little-endian and 0x00 0x41 big-endian. Each QChar is one code unit, so
// a character beyond the first plane would come out as its surrogate pair.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    // FE FF is the big-endian mark and FF FE the little-endian one.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

// Each slot makes its own Folders, so no test sees another's files.
class TestImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Field 1 is the date, field 3 the name when a fourth field follows.
    void lineRules_data()
    {
        // usable tells whether the line gives a person at all; date is the date text as written,
        // name the name as written.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("four columns") << "01.05.1990;x;Ann Smith;y" << true << "01.05.1990" << "Ann Smith";
        QTest::newRow("many columns") << "01.05.1990;;Ann Smith;;;z" << true << "01.05.1990" << "Ann Smith";
        // A name is taken only when a fourth field follows it, so these two rows keep the date but
        // give an empty name.
        QTest::newRow("three columns: no name") << "01.05.1990;x;Ann Smith" << true << "01.05.1990" << "";
        QTest::newRow("two columns: no name") << "01.05.1990;Ann Smith" << true << "01.05.1990" << "";
        QTest::newRow("name kept with its blanks") << "01.05.1990;x; Ann Smith ;y" << true << "01.05.1990"
                                                   << " Ann Smith ";
        // Together with "bare year" this row marks the length rule: a five-character date text is
        // usable, a four-character year is not.
        QTest::newRow("five characters") << "1.5.9;x;Ann;y" << true << "1.5.9" << "Ann";
        QTest::newRow("bare year") << "1901;x;Ann;y" << false << "" << "";
        QTest::newRow("year range") << "1900..1905;x;Ann;y" << false << "" << "";
        QTest::newRow("open range") << "01.05.1990..;x;Ann;y" << false << "" << "";
        QTest::newRow("empty date") << ";x;Ann;y" << false << "" << "";
        QTest::newRow("no semicolon") << "01.05.1990 Ann Smith" << false << "" << "";
        QTest::newRow("empty line") << "" << false << "" << "";
        // Four letters that take more than four bytes in UTF-8 count as long.
        QTest::newRow("four Cyrillic letters") << QString::fromUtf8("ок.5;x;Ann;y") << true
                                               << QString::fromUtf8("ок.5") << "Ann";
    }
    void lineRules()
    {
        QFETCH(QString, line);
        QFETCH(bool, usable);
        QFETCH(QString, date);
        QFETCH(QString, name);
        // ReadGenolithLine looks at one line alone and needs no date format; turning the date text
        // into a date is tested through the import in dateRules.
        const GenolithLine read = ReadGenolithLine(line);
        QCOMPARE(read.usable, usable);
        QCOMPARE(read.dateText, date);
        QCOMPARE(read.name, name);
    }

    // Dates are read in the language's format; one that cannot be read gives
    // 30 December 1899 and is counted, one that names that day is not.
    void dateRules_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("unread");
        // The record is the date as MMddyyyy followed by the name: 01.05.1990 read day first is 1
        // May, giving "05011990Ann Smith".
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << "01.05.1990;x;Ann Smith;y" << "05011990Ann Smith" << 0;
        // The dotted date cannot be read month first, so the record gets 12301899 and the date is
        // counted once as unread.
        QTest::newRow("dots under MM/dd/yyyy") << "MM/dd/yyyy" << "01.05.1990;x;Ann Smith;y" << "12301899Ann Smith" << 1;
        QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << "05/01/1990;x;Ann Smith;y" << "05011990Ann Smith" << 0;
        QTest::newRow("impossible day") << "dd.MM.yyyy" << "31.02.1990;x;Ann;y" << "12301899Ann" << 1;
        QTest::newRow("words") << "dd.MM.yyyy" << "about 1900;x;Ann;y" << "12301899Ann" << 1;
        // A date that reads as 30.12.1899 gives the same record but no count, so the count cannot
        // be worked out from the record alone.
        QTest::newRow("the day itself") << "dd.MM.yyyy" << "30.12.1899;x;Ann;y" << "12301899Ann" << 0;
        // Without a fourth field there is no name, so the record is the eight date digits alone.
        QTest::newRow("three columns") << "dd.MM.yyyy" << "01.05.1990;x;Ann" << "05011990" << 0;
        // Unlike ReadGenolithLine, which keeps the blanks, the imported record's name is trimmed,
        // a leading tab included.
        QTest::newRow("name trimmed") << "dd.MM.yyyy" << "01.05.1990;x;\tAnn Smith  ;y" << "05011990Ann Smith" << 0;
    }
    void dateRules()
    {
        QFETCH(QString, format);
        QFETCH(QString, line);
        QFETCH(QString, record);
        QFETCH(int, unread);
        Folders f;
        f.writeExport(line.toUtf8() + "\n");
        PersonList list;
        const ImportSummary s = f.import(list, DateFormat::fromText(format));
        QCOMPARE(list.lines(), QStringList{record});
        QCOMPARE(s.added, 1);
        QCOMPARE(s.unreadDates, unread);
        // unreadDateNames holds one name per unread date, so its size follows the count.
        QCOMPARE(s.unreadDateNames.size(), unread);
    }

    // A byte-order mark decides the encoding; without one, UTF-8 when the
    // bytes are UTF-8, else Windows-1251.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("encoding");
        // The same two lines go into every encoding, one ended by CR LF and one by LF, so both
        // line ends are read in each.
        const QString text = QString::fromUtf8("01.05.1990;x;Анна Петрова;y\r\n02.06.1991;x;Ёлкин;y\n");
        // Without a mark, valid UTF-8 is read as UTF-8.
        QTest::newRow("UTF-8") << text.toUtf8() << "UTF-8";
        QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + text.toUtf8() << "UTF-8 with byte-order mark";
        QTest::newRow("UTF-16LE") << Utf16(text, false) << "UTF-16LE";
        QTest::newRow("UTF-16BE") << Utf16(text, true) << "UTF-16BE";
        // The same lines as single-byte code page bytes, without a mark; they are not valid UTF-8,
        // so the Windows-1251 fallback is taken.
        QTest::newRow("windows-1251")
            << QByteArray("01.05.1990;x;\xC0\xED\xED\xE0 \xCF\xE5\xF2\xF0\xEE\xE2\xE0;y\r\n"
                          "02.06.1991;x;\xA8\xEB\xEA\xE8\xED;y\n")
            << "windows-1251";
    }
    void encodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, encoding);
        Folders f;
        f.writeExport(file);
        // Here the encoding is the name shown to the user; DecodeImportText reports an
        // ImportEncoding value instead.
        const ImportSource source = ReadImportFile(f.exportFile(), DayFirst, AtToday());
        QVERIFY(source.read.ok);
        QCOMPARE(source.encoding, encoding);
        PersonList list;
        const ImportSummary s = RunImport(list, f.photos(), source.items);
        // In every encoding both lines end as records with the date in MMddyyyy order.
        QCOMPARE(list.lines(), (QStringList{QString::fromUtf8("05011990Анна Петрова"),
                                            QString::fromUtf8("06021991Ёлкин")}));
        QCOMPARE(s.unreadDates, 0);
    }

    void marksAreRecognised_data()
    {
        // The enum is stored as int so the data column needs no type of its own;
        // marksAreRecognised casts back for the comparison.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        // The length is given because the bytes hold zeros; a QByteArray made from the bare string
        // would stop at the first zero.
        QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\x00\x00" "A\x00\x00\x00", 8)
                                  << int(ImportEncoding::Utf32LittleEndian) << "A";
        QTest::newRow("UTF-32BE") << QByteArray("\x00\x00\xFE\xFF\x00\x00\x00" "A", 8)
                                  << int(ImportEncoding::Utf32BigEndian) << "A";
        // A value that is no character, and a value cut short, read as U+FFFD.
        QTest::newRow("UTF-32LE, beyond U+10FFFF") << QByteArray("\xFF\xFE\x00\x00" "A\x00\x00\x00" "\x00\x00\x25\x79" "B\x00\x00\x00", 16)
                                                   << int(ImportEncoding::Utf32LittleEndian) << QString::fromUtf8("A\uFFFDB");
        QTest::newRow("UTF-32BE, a surrogate") << QByteArray("\x00\x00\xFE\xFF\x00\x00\xD8\x00", 8)
                                               << int(ImportEncoding::Utf32BigEndian) << QString(QChar::ReplacementCharacter);
        QTest::newRow("UTF-32LE, beyond the first plane") << QByteArray("\xFF\xFE\x00\x00" "\x00\xF6\x01\x00", 8)
                                                          << int(ImportEncoding::Utf32LittleEndian) << QString::fromUtf8("\U0001F600");
        // Two bytes left over cannot make a four-byte value, so one U+FFFD ends the text.
        QTest::newRow("UTF-32LE, cut short") << QByteArray("\xFF\xFE\x00\x00" "A\x00\x00\x00" "B\x00", 10)
                                             << int(ImportEncoding::Utf32LittleEndian) << QString::fromUtf8("A\uFFFD");
        QTest::newRow("UTF-16LE, a half of a pair alone") << QByteArray("\xFF\xFE" "A\x00\x00\xD8" "B\x00", 8)
                                                          << int(ImportEncoding::Utf16LittleEndian) << QString::fromUtf8("A\uFFFDB");
        // A low half before a high half is no pair; each half is replaced on its own, giving two
        // U+FFFD.
        QTest::newRow("UTF-16BE, a pair the wrong way round") << QByteArray("\xFE\xFF\xDC\x00\xD8\x00", 6)
                                                              << int(ImportEncoding::Utf16BigEndian) << QString::fromUtf8("\uFFFD\uFFFD");
        QTest::newRow("UTF-16LE, mark only") << QByteArray("\xFF\xFE") << int(ImportEncoding::Utf16LittleEndian) << "";
        // No mark and plain ASCII is reported as UTF-8; so is an empty input.
        QTest::newRow("ASCII") << QByteArray("plain") << int(ImportEncoding::Utf8) << "plain";
        QTest::newRow("empty") << QByteArray() << int(ImportEncoding::Utf8) << "";
    }
    void marksAreRecognised()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        const ImportText read = DecodeImportText(bytes);
        QCOMPARE(int(read.encoding), encoding);
        QCOMPARE(read.text, text);
        // Checks that no lone surrogate is left in the decoded text, whatever the input.
        QVERIFY(read.text.isValidUtf16());
    }

    // Every kind of line in one export, counted as the summary shows it.
    void summaryFigures()
    {
        Folders f;
        f.writeExport("01.05.1990;x;Ann Smith;y\n"      // added, with a photograph
                      "1901;x;Year Only;y\n"            // skipped
                      "02.06.1991;x;Bob;y\n"            // already present
                      "1900..1905;x;Range;y\n"          // skipped
                      "someday;x;Cid;y\n"               // added, date not read
                      "01.05.1990;x;ANN SMITH;y\n"      // equal to the first: present
                      "no fields at all\n"              // skipped
                      "03.07.1992;x;Dan;y\n");          // added, unreadable photograph
        // Ann gets a real JPEG, Dan a file that is not a picture; Bob and Cid have none, so only
        // Dan's counts as a photo problem.
        f.picture("Ann Smith.jpg", Qt::red, "JPEG");
        WriteFile(f.foto() + "/Dan.jpg", "not a picture");
        PersonList list;
        list.assignFromLines({"06021991Bob"});

        const ImportSummary s = f.import(list);
        // Added are Ann Smith, Cid and Dan; present are Bob and "ANN SMITH", which matches Ann
        // Smith with the same date although the case differs.
        QCOMPARE(s.added, 3);
        QCOMPARE(s.present, 2);
        QCOMPARE(s.skipped, 3);
        QCOMPARE(s.skippedLines, (QList<int>{2, 4, 7}));
        QCOMPARE(s.unreadDates, 1);
        QCOMPARE(s.unreadDateNames, QStringList{"Cid"});
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(s.photoProblems, 1);
        QCOMPARE(s.photoFailures.size(), 1);
        QCOMPARE(s.photoFailures[0].name, QString("Dan"));
        QCOMPARE(s.photoFailures[0].file, f.foto() + "/Dan.jpg");
        QVERIFY(!s.photoFailures[0].reason.isEmpty());
        QVERIFY(!s.stopped);
        // Cid's unread date becomes 12301899, which puts that record after the others.
        QCOMPARE(list.lines(), (QStringList{"05011990Ann Smith", "06021991Bob", "07031992Dan", "12301899Cid"}));
        // Dan's unreadable file is not copied, so Ann's picture is the only one in the photo
        // folder.
        QCOMPARE(f.photoFiles(), QStringList{"Ann Smith.jpg"});
    }

    // Nobody is added twice, but the photographs are copied again.
    void secondImportCopiesPhotographsAgain()
    {
        Folders f;
        f.writeExport("01.05.1990;x;Ann Smith;y\n02.06.1991;x;Bob;y\n");
        f.picture("Ann Smith.jpg", Qt::red, "JPEG");
        PersonList list;
        QCOMPARE(f.import(list).added, 2);
        QCOMPARE(Photo(f.photos() + "/Ann Smith.jpg"), QString("jpeg 40x30 red"));

        // The picture is replaced by a blue one before the second import; the blue result shows
        // the copy overwrote the first photograph.
        f.picture("Ann Smith.jpg", Qt::blue, "JPEG");
        const ImportSummary again = f.import(list);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.present, 2);
        QCOMPARE(again.photosCopied, 1);
        // The second import leaves the count at two, so nobody was added again.
        QCOMPARE(list.count(), 2);
        QCOMPARE(Photo(f.photos() + "/Ann Smith.jpg"), QString("jpeg 40x30 blue"));
    }

    // The export names the picture after the name as written; the pages look
    // for it under the trimmed name.
    void trailingBlankNameGetsThePhotographUnderTheTrimmedName()
    {
        Folders f;
        // The name in the export ends in a blank; the record drops it.
        f.writeExport("01.05.1990;x;Ann Smith ;y\n");
        // The picture keeps the blank, as the export writes it.
        f.picture("Ann Smith .jpg", Qt::green, "JPEG");
        PersonList list;
        const ImportSummary s = f.import(list);
        QCOMPARE(list.lines(), QStringList{"05011990Ann Smith"});
        QCOMPARE(s.photosCopied, 1);
        QCOMPARE(f.photoFiles(), QStringList{"Ann Smith.jpg"});
        // HasPhotoFile finds the copy under the trimmed name, the one the record holds.
        QVERIFY(HasPhotoFile(f.photos(), "Ann Smith"));
    }

    // Which picture beside the export becomes the person's photograph.
    // Control characters in a name, whichever reader brought it, never reach
    // the person file: a tab becomes a space, the others are dropped.
    void controlCharactersInNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");  // "<NUL>" stands for a zero byte
        QTest::addColumn<QString>("record");
        // A minimal GEDCOM file with one person and a birth date; the name goes on the NAME line
        // with the surname between slashes.
        const auto gedcom = [](const char* name) {
            return "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME " + QByteArray(name) + "\n1 BIRT\n2 DATE 1 MAY 1990\n0 TRLR\n";
        };
        // The caller gives the whole name line, FN or N, so both kinds of vCard name are tested.
        const auto vcard = [](const char* name) {
            return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + QByteArray(name) + "\r\nBDAY:1990-05-01\r\nEND:VCARD\r\n";
        };
        // The NUL is dropped, joining "Ann" and "a" into "Anna", and the slashes around the
        // surname go.
        QTest::newRow("GEDCOM, a NUL") << "tree.ged" << gedcom("Ann<NUL>a /Lee/") << "05011990Anna Lee";
        QTest::newRow("GEDCOM, a tab") << "tree.ged" << gedcom("Ann\tMarie /Lee/") << "05011990Ann Marie Lee";
        QTest::newRow("vCard, a NUL") << "cards.vcf" << vcard("FN:Ann<NUL>a Lee") << "05011990Anna Lee";
        // The N fields run family;given;…, and the record gives them as given then family: "Ann
        // Marie Lee".
        QTest::newRow("vCard, a tab") << "cards.vcf" << vcard("N:Lee;Ann\tMarie;;;") << "05011990Ann Marie Lee";
        QTest::newRow("Genolith, a tab") << "Genolith.csv" << QByteArray("01.05.1990;x;Ann\tLee;y\n")
                                         << "05011990Ann Lee";
        // The bytes 0x01, 0x7F and 0x1B are dropped like the NUL, leaving "Ann Lee".
        QTest::newRow("Genolith, NUL, DEL and others") << "Genolith.csv"
                                                       << QByteArray("01.05.1990;x;A<NUL>n\x01n\x7F Lee\x1B;y\n")
                                                       << "05011990Ann Lee";
    }
    void controlCharactersInNames()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, record);
        Folders f;
        const QString path = f.dir.filePath("export/" + file);
        // The marker is replaced only here, since a real zero byte would end the C string that
        // gedcom and vcard build from.
        WriteFile(path, text.replace("<NUL>", QByteArray(1, '\0')));
        const ImportSource source = ReadImportFile(path, DayFirst, AtToday());
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        PersonList list;
        const ImportSummary summary = RunImport(list, f.photos(), source.items);
        QCOMPARE(summary.added, 1);
        QCOMPARE(list.lines(), QStringList{record});
    }

    void photographs_data()
    {
        // Each entry is file name, colour, image format and an optional size; the colour "garbage"
        // writes text instead of an image.
        QTest::addColumn<QStringList>("pictures");  // file:colour:format[:WxH]
        QTest::addColumn<QString>("photo");         // what Ann's photograph is afterwards
        QTest::addColumn<int>("copied");
        QTest::addColumn<int>("problems");
        QTest::newRow("jpg") << QStringList{"Ann.jpg:red:JPEG"} << "jpeg 40x30 red" << 1 << 0;
        // A BMP beside the export ends up as a JPEG under the .jpg name.
        QTest::newRow("bmp becomes JPEG") << QStringList{"Ann.bmp:#00ff00:BMP"} << "jpeg 40x30 green" << 1 << 0;
        // With both a .jpg and a .bmp, the .jpg is taken.
        QTest::newRow("jpg before bmp") << QStringList{"Ann.bmp:#00ff00:BMP", "Ann.jpg:blue:JPEG"}
                                        << "jpeg 40x30 blue" << 1 << 0;
        QTest::newRow("a PNG named .jpg is read") << QStringList{"Ann.jpg:red:PNG"} << "jpeg 40x30 red" << 1 << 0;
        // An unreadable .jpg is one problem, and the .bmp beside it is not tried, so nothing is
        // written.
        QTest::newRow("unreadable jpg, no bmp tried") << QStringList{"Ann.jpg:garbage:", "Ann.bmp:#00ff00:BMP"}
                                                      << "none" << 0 << 1;
        QTest::newRow("kept at its own size") << QStringList{"Ann.jpg:red:JPEG:3000x2000"} << "jpeg 3000x2000 red"
                                              << 1 << 0;
        // File names are matched in exact case: neither "ann.jpg" nor "Ann.JPG" is taken for Ann,
        // and neither counts as a problem.
        QTest::newRow("other case is another file") << QStringList{"ann.jpg:red:JPEG", "Ann.JPG:red:JPEG"} << "none"
                                                    << 0 << 0;
        // No foto folder at all gives no photograph and no problem.
        QTest::newRow("no foto folder") << QStringList{} << "none" << 0 << 0;
    }
    void photographs()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QString, photo);
        QFETCH(int, copied);
        QFETCH(int, problems);
        Folders f;
        f.writeExport("01.05.1990;x;Ann;y\n");
        for (const QString& entry : pictures) {
            const QStringList p = entry.split(':');
            if (p[1] == "garbage") {
                WriteFile(f.foto() + "/" + p[0], "garbage");
                continue;
            }
            QSize size(40, 30);
            // "3000x2000" splits at the x into width 3000 and height 2000.
            if (p.size() > 3)
                size = QSize(p[3].section('x', 0, 0).toInt(), p[3].section('x', 1, 1).toInt());
            // QColor reads both colour names like "red" and the #rrggbb form.
            f.picture(p[0], QColor(p[1]), qPrintable(p[2]), size);
        }
        PersonList list;
        const ImportSummary s = f.import(list);
        QCOMPARE(list.lines(), QStringList{"05011990Ann"});
        QCOMPARE(Photo(f.photos() + "/Ann.jpg"), photo);
        QCOMPARE(s.photosCopied, copied);
        QCOMPARE(s.photoProblems, problems);
    }

    // A name that cannot name a file in the photo folder is counted with the
    // reason; nothing is written anywhere.
    void nameLeadingOutOfThePhotoFolder()
    {
        Folders f;
        // A slash in the name would put the photograph in a subfolder of the photo folder.
        f.writeExport("01.05.1990;x;sub/Ann;y\n02.06.1991;x;Bob;y\n");
        QDir().mkpath(f.foto() + "/sub");
        // The subfolder beside the export is made first, since picture makes only foto/ itself.
        f.picture("sub/Ann.jpg", Qt::red, "JPEG");
        f.picture("Bob.jpg", Qt::blue, "JPEG");
        PersonList list;
        const ImportSummary s = f.import(list);
        QCOMPARE(s.added, 2);
        QCOMPARE(s.photoProblems, 1);
        // The reason names the slash that made the name unusable as a file name.
        QVERIFY(s.photoFailures[0].reason.contains('/'));
        QCOMPARE(f.photoFiles(), QStringList{"Bob.jpg"});
        // Bob's photograph is still copied; for Ann no subfolder is made.
        QVERIFY(!QFileInfo::exists(f.photos() + "/sub"));
    }

    void photoFolderMissing()
    {
        Folders f;
        f.writeExport("01.05.1990;x;Ann;y\n02.06.1991;x;Bob;y\n");
        f.picture("Ann.jpg", Qt::red, "JPEG");
        f.picture("Bob.jpg", Qt::blue, "JPEG");
        // The photo folder is removed after the pictures are made; both people are still added,
        // and each photograph counts as a problem.
        QVERIFY(QDir(f.photos()).removeRecursively());
        PersonList list;
        const ImportSummary s = f.import(list);
        QCOMPARE(s.added, 2);
        QCOMPARE(s.photoProblems, 2);
        QCOMPARE(s.photosCopied, 0);
    }

    void emptyFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("UTF-8 mark only") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("UTF-16 mark only") << QByteArray("\xFF\xFE");
    }
    void emptyFile()
    {
        QFETCH(QByteArray, file);
        Folders f;
        f.writeExport(file);
        const ImportSource source = ReadImportFile(f.exportFile(), DayFirst, AtToday());
        QVERIFY(source.read.ok);
        QVERIFY(source.items.isEmpty());
        PersonList list;
        list.assignFromLines({"06021991Bob"});
        QList<qsizetype> reports;
        ImportProgress progress;
        // Each call records done and total, and answering true lets the import go on.
        progress.report = [&](qsizetype done, qsizetype total) {
            reports << done << total;
            return true;
        };
        const ImportSummary s = RunImport(list, f.photos(), source.items, progress);
        QCOMPARE(s.added + s.present + s.skipped, 0);
        QCOMPARE(list.lines(), QStringList{"06021991Bob"});
        // Two reports of 0 of 0: the one before the first item and the one after the last, both
        // made even with no items.
        QCOMPARE(reports, (QList<qsizetype>{0, 0, 0, 0}));
    }

    // An export that cannot be read fails with the reason and gives nothing.
    void unreadableExport_data()
    {
        QTest::addColumn<QString>("kind");
        // An empty reason means the system's own message, checked only as not empty.
        QTest::addColumn<QString>("reason");  // empty: the system's
        QTest::newRow("missing") << "missing" << "the file does not exist";
        QTest::newRow("a folder") << "folder" << "it is a folder";
        QTest::newRow("no permission") << "permission" << "";
        QTest::newRow("larger than an import is read") << "huge" << "the file is larger than 512 MB";
    }
    void unreadableExport()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Folders f;
        if (kind == "folder") {
            QDir().mkpath(f.exportFile());
        } else if (kind == "permission") {
            // Root can read a file whatever its permission bits, so the test must not run with
            // root's rights.
            ALMARIN_RUN_UNPRIVILEGED_WHEN_ROOT();
            f.writeExport("01.05.1990;x;Ann;y\n");
            // Leaves only the owner's write permission, so the file can no longer be read.
            QVERIFY(QFile::setPermissions(f.exportFile(), QFileDevice::WriteOwner));
        } else if (kind == "huge") {
            // A sparse file: its size is known without a byte written.
            f.writeExport("01.05.1990;x;Ann;y\n");
            QFile file(f.exportFile());
            // One byte over the limit is enough for the size refusal, whose reason names 512 MB.
            QVERIFY(file.resize(LargestImportFile + 1));
        }
        const ImportSource source = ReadImportFile(f.exportFile(), DayFirst, AtToday());
        if (!reason.isEmpty())
            QCOMPARE(source.read.error, reason);
        QVERIFY(!source.read.ok);
        // Every kind fails with some reason, even where its wording is not compared.
        QVERIFY(!source.read.error.isEmpty());
        QVERIFY(source.items.isEmpty());
    }

    // Progress is reported before the first item and after the last, and in
    // between only once the interval has passed, never per line.
    void progressIsReportedAtIntervals()
    {
        Folders f;
        QByteArray file;
        for (int i = 1; i <= 2000; ++i)
            file += QString("01.05.1990;x;Person %1;y\n").arg(i).toUtf8();
        f.writeExport(file);
        PersonList list;
        QList<qsizetype> done;
        ImportProgress progress;
        // An hour never passes within the test, so only the first and last reports come: 0 and
        // 2000.
        progress.interval = std::chrono::hours(1);
        progress.report = [&](qsizetype d, qsizetype) {
            done << d;
            return true;
        };
        QCOMPARE(f.import(list, DayFirst, progress).added, 2000);
        QCOMPARE(done, (QList<qsizetype>{0, 2000}));
    }

    // While the progress is reported the list stays as it was (the window
    // repaints from it); the new records are merged at the end. A report
    // that answers false stops the import after the item being done.
    void progressAndStopping()
    {
        Folders f;
        QByteArray file;
        for (int i = 1; i <= 50; ++i)
            file += QString("01.05.1990;x;Person %1;y\n").arg(i).toUtf8();
        f.writeExport(file);
        PersonList list;
        list.assignFromLines({"06021991Bob"});

        QList<qsizetype> done;
        QList<int> counts;
        ImportProgress progress;
        // A zero interval makes a report after every item.
        progress.interval = std::chrono::milliseconds(0);
        progress.report = [&](qsizetype d, qsizetype total) {
            done << d;
            counts << list.count() << int(total);
            // True up to 9 done and false at 10, so the import stops right after the tenth item:
            // 10 added, and 1 + 10 = 11 in the list.
            return d < 10;
        };
        const ImportSummary s = f.import(list, DayFirst, progress);
        // counts holds pairs of the list's size and the total; every report sees only Bob in the
        // list and a total of 50.
        for (int i = 0; i < counts.size(); i += 2) {
            QCOMPARE(counts[i], 1);
            QCOMPARE(counts[i + 1], 50);
        }
        QCOMPARE(done.first(), qsizetype(0));
        QCOMPARE(done.last(), qsizetype(10));
        QVERIFY(s.stopped);
        QCOMPARE(s.added, 10);
        QCOMPARE(list.count(), 11);
        QVERIFY(list.lines().contains("05011990Person 10"));
        QVERIFY(!list.lines().contains("05011990Person 11"));
    }
};

ALMARIN_TEST_MAIN(TestImport, QGuiApplication)
#include "test_import.moc"
