// vCard import: the birthday forms, names from FN or N, 2.1 quoted-printable,
// inline photographs (base64, quoted-printable, data: addresses) and file
// photographs, folding, several cards, and broken files.

#include "core/exchange/importformat.h"
#include "core/exchange/personimport.h"
#include "core/exchange/vcard.h"
#include "testfiles.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStringEncoder>

using namespace almarin;
using namespace almarin::test;

namespace {

// Encodes a 40 by 30 picture of one flat colour in the given format (JPEG unless told otherwise)
// and returns the encoded bytes. The flat fill lets ColourOf judge a whole written photograph by
// one pixel.
QByteArray Picture(QColor colour, const char* format = "JPEG")
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes into `bytes` and must be open for writing before save is called. Otherwise
    // save fails and the returned array stays empty.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Base64 folded as the versions fold it: lines of `width`, continued with
// `indent`.
QByteArray Folded(const QByteArray& text, int width, const QByteArray& indent)
{
    // Folds text the way the card versions do. The first chunk goes on unchanged. Each later chunk
    // of `width` bytes is put after CR LF and `indent`. For example, 150 bytes at width 72 give
    // chunks starting at 0, 72 and 144, so there are three lines and the last holds 6 bytes.
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); i += width)
        out += (i == 0 ? QByteArray() : "\r\n" + indent) + text.mid(i, width);
    return out;
}

// Quoted-printable encoding. Printable ASCII from 33 to 126, except '=', passes through as it is.
// Every other byte, including the space, becomes "=" and two upper-case hex digits.
QByteArray QuotedPrintable(const QByteArray& bytes)
{
    QByteArray out;
    int column = 0;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // For byte 10, number gives "a", rightJustified pads it to "0a", and toUpper makes "=0A".
        const QByteArray piece = (b >= 33 && b <= 126 && b != '=') ? QByteArray(1, c)
                                                                   : "=" + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
        // A soft break "=" CR LF comes before any piece that would push the line past 74
        // characters. A piece is never split, so an =XX escape stays whole on one line.
        if (column + piece.size() > 74) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    }
    return out;
}

// Gives "not JPEG" unless the file reads as JPEG. Otherwise it samples the centre pixel (20, 15)
// of a Picture and names its colour. The thresholds are wide because JPEG compression shifts flat
// colours a little.
QString ColourOf(const QString& path)
{
    QImageReader reader(path);
    if (reader.format() != "jpeg")
        return "not JPEG";
    const QColor c = reader.read().pixelColor(20, 15);
    return c.red() > 200 && c.green() < 60 ? "red" : c.blue() > 200 && c.red() < 60 ? "blue"
         : c.green() > 200 && c.red() < 60 ? "green" : "other";
}

// One line for each item that is not skipped, in the source's order. The line is "yyyy-MM-dd
// name", or "--MM-dd name" when the year is unknown. Skipped items leave no trace here, so tests
// look at them through source.items.
QStringList Records(const ImportSource& source)
{
    QStringList records;
    for (const ImportItem& item : source.items)
        if (!item.skipped)
            records << QString("%1 %2").arg(item.yearKnown ? item.date.toString("yyyy-MM-dd")
                                                           : "--" + item.date.toString("MM-dd"), item.name);
    return records;
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name without it.
class TestVCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The columns are the birthday text, the VCardDate kind that is expected and the date that is
    // expected. Yearless dates come back in the year 2000. Because 2000 is a leap year, --0229 is
    // a real day but --0230 is Unread.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("date");
        // Qt Test columns are int, so the enum values are turned into ints here and in the
        // comparison.
        const int Day = VCardDate::Day, NoYear = VCardDate::NoYear, Inexact = VCardDate::Inexact,
                  Unread = VCardDate::Unread;
        QTest::newRow("extended") << "1978-06-12" << Day << QDate(1978, 6, 12);
        QTest::newRow("basic") << "19780612" << Day << QDate(1978, 6, 12);
        QTest::newRow("date and time") << "1978-06-12T08:30:00Z" << Day << QDate(1978, 6, 12);
        QTest::newRow("basic date and time") << "19780612T083000" << Day << QDate(1978, 6, 12);
        QTest::newRow("no year") << "--0612" << NoYear << QDate(2000, 6, 12);
        QTest::newRow("no year, extended") << "--06-12" << NoYear << QDate(2000, 6, 12);
        QTest::newRow("no year, leap day") << "--0229" << NoYear << QDate(2000, 2, 29);
        QTest::newRow("no year, no such day") << "--0230" << Unread << QDate();
        // Partial dates (a day only, a year and month, a year only) are Inexact and give no date.
        // Unread is kept for impossible days, text and empty input.
        QTest::newRow("day only") << "---12" << Inexact << QDate();
        QTest::newRow("year and month") << "1978-06" << Inexact << QDate();
        QTest::newRow("year") << "1978" << Inexact << QDate();
        QTest::newRow("no such day") << "1978-02-30" << Unread << QDate();
        QTest::newRow("text") << "circa 1800" << Unread << QDate();
        QTest::newRow("misplaced dashes") << "197-806-12" << Unread << QDate();
        QTest::newRow("empty") << "" << Unread << QDate();
        // More digits than any number holds (the sanitizer build sees an overflow).
        QTest::newRow("many digits") << "123456789012345678901234" << Unread << QDate();
        // The yearless form with too many digits must also be Unread, rather than wrapping round
        // into some valid month and day.
        QTest::newRow("many digits, no year") << "--123456789012345678901234" << Unread << QDate();
    }
    // An invalid QDate compares equal to QDate(), so the Inexact and Unread rows also prove that
    // no date is returned.
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QDate, date);
        const VCardDate read = ReadVCardDate(text);
        QCOMPARE(int(read.kind), kind);
        QCOMPARE(read.date, date);
    }

    // One file of cards in the three versions, as address books write them:
    // the persons, their names, and the photographs the import writes.
    void cards()
    {
        // The temporary folder and everything in it are removed when the test ends.
        QTemporaryDir dir;
        // The green picture is a PNG, while the other two are JPEGs.
        const QByteArray red = Picture(Qt::red), blue = Picture(Qt::blue), green = Picture(Qt::green, "PNG");
        // The file photograph lies under the folder of contacts.vcf. A photograph outside that
        // folder is refused, as photographProblems shows.
        WriteFile(dir.filePath("cards/photos/eva.png"), green);
        const QByteArray file =
            // 2.1: quoted-printable name in UTF-8 with a soft line break,
            // base64 photo folded with blanks and ended by an empty line.
            "BEGIN:VCARD\r\nVERSION:2.1\r\n"
            "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen\r\n"
            "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen =\r\nM=C3=BCller\r\n"
            "BDAY:19780612\r\n"
            "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n  " + Folded(red.toBase64(), 72, "  ") + "\r\n\r\n"
            "END:VCARD\r\n"
            // 2.1: a photo in quoted-printable, a birthday in 8-bit Latin-1.
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=ISO-8859-1:Ren\xE9 Dupr\xE9\r\nBDAY:1980-01-02\r\n"
            "PHOTO;QUOTED-PRINTABLE;JPEG:" + QuotedPrintable(blue) + "\r\nEND:VCARD\r\n"
            // 3.0: only N, given names first; inline photo "b"; folded name.
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lind;Karl;Erik;Dr.;\r\nBDAY:1950-05-02\r\n"
            "PHOTO;ENCODING=b;TYPE=JPEG:" + Folded(blue.toBase64(), 74, " ") + "\r\nEND:VCARD\r\n"
            // 4.0: a file photo beside the cards, and an escaped comma.
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Eva Lind\\, Jr.\r\nBDAY:19500503\r\n"
            "PHOTO:file://" + dir.filePath("cards/photos/eva.png").toUtf8() + "\r\nEND:VCARD\r\n"
            // 4.0: a data: address, grouped properties, lower case.
            "begin:vcard\r\nversion:4.0\r\nitem1.fn:Ola Nordmann\r\nbday;value=date:1960-07-08\r\n"
            "item1.photo:data:image/jpeg;base64," + red.toBase64() + "\r\nend:vcard\r\n"
            // No birthday; a birthday without a year; an address book's
            // stand-in year; only a year.
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:No Birthday\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:No Year\r\nBDAY:--0612\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Stand In\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-06-12\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Only Year\r\nBDAY:1901\r\nEND:VCARD\r\n";
        WriteFile(dir.filePath("cards/contacts.vcf"), file);

        // A default DateFormat is passed. The format is found from the content, and the report
        // must name it "vCard".
        const ImportSource source = ReadImportFile(dir.filePath("cards/contacts.vcf"), DateFormat{});
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        QCOMPARE(source.format, QString("vCard"));
        // Nine cards give seven records, because No Birthday and Only Year are skipped. Karl's N
        // fields (family Lind, given Karl, additional Erik, prefix Dr.) become "Karl Erik Lind"
        // with the prefix left out. The 1604 card comes out without a year.
        QCOMPARE(Records(source),
                 (QStringList{QString::fromUtf8("1978-06-12 Jürgen Müller"), QString::fromUtf8("1980-01-02 René Dupré"),
                              "1950-05-02 Karl Erik Lind", "1950-05-03 Eva Lind, Jr.", "1960-07-08 Ola Nordmann",
                              "--06-12 No Year", "--06-12 Stand In"}));

        // The photo folder is created before the import copies into it.
        const QString photos = dir.filePath("Almarin/foto");
        QDir().mkpath(photos);
        PersonList list;
        // Every card with a photograph is counted in photosCopied: Jürgen, René, Karl, Eva and Ola
        // make five.
        const ImportSummary summary = RunImport(list, photos, source.items);
        QCOMPARE(summary.added, 7);
        QCOMPARE(summary.photosCopied, 5);
        QCOMPARE(summary.photoProblems, 0);
        // Each reason for skipping is counted apart: No Birthday lacks a date, and Only Year has a
        // year alone.
        QCOMPARE(summary.skippedFor[int(ImportSkip::NoBirthDate)], 1);
        QCOMPARE(summary.skippedFor[int(ImportSkip::InexactDate)], 1);
        // Birthdays without a year keep the year "0000" in their records.
        QVERIFY(list.findRecord("06120000No Year") >= 0);
        QVERIFY(list.findRecord("06120000Stand In") >= 0);
        // source.items keeps skipped items in card order. So index 5 is the sixth card (No
        // Birthday) and index 8 is the ninth (Only Year), and their line numbers must match the
        // summary.
        QStringList named;
        for (const SkippedItem& item : summary.skippedItems)
            named << QString("%1 %2").arg(item.line).arg(item.name);
        QCOMPARE(named, (QStringList{QString("%1 No Birthday").arg(source.items[5].line),
                                     QString("%1 Only Year").arg(source.items[8].line)}));
        // Each photograph is stored as the person's name plus ".jpg", with non-ASCII letters kept
        // in the name.
        QCOMPARE(ColourOf(photos + QString::fromUtf8("/Jürgen Müller.jpg")), QString("red"));
        QCOMPARE(ColourOf(photos + QString::fromUtf8("/René Dupré.jpg")), QString("blue"));
        // Karl's photograph came as base64 and René's as quoted-printable, yet both decode to the
        // same blue picture.
        QCOMPARE(ColourOf(photos + "/Karl Erik Lind.jpg"), QString("blue"));
        // Eva's source was a PNG file, so "green" here proves that the import wrote it out as
        // JPEG.
        QCOMPARE(ColourOf(photos + "/Eva Lind, Jr..jpg"), QString("green"));
        QCOMPARE(ColourOf(photos + "/Ola Nordmann.jpg"), QString("red"));
    }

    // Photographs that cannot be taken are counted with their reasons, and
    // the persons are imported all the same.
    void photographProblems()
    {
        // secret.jpg sits beside the cards folder, not inside it.
        QTemporaryDir dir;
        WriteFile(dir.filePath("secret.jpg"), Picture(Qt::red));
        QDir().mkpath(dir.filePath("cards"));
        const QByteArray huge(5000, 'A');  // over the bound this test sets
        // There are six cards, each with a birthday, so every person is imported. Each photograph
        // is meant to fail for its own reason.
        const QByteArray file =
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Web\r\nBDAY:19500101\r\nPHOTO:http://example.org/a.jpg\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Out\r\nBDAY:19500102\r\nPHOTO:file://" + dir.filePath("secret.jpg").toUtf8() +
            "\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bad\r\nBDAY:19500103\r\nPHOTO;ENCODING=b:@@not base64@@\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Garbled\r\nBDAY:19500104\r\nPHOTO;ENCODING=b:" + QByteArray("junk").toBase64() +
            "\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Huge\r\nBDAY:19500105\r\nPHOTO;ENCODING=b:" + Folded(huge, 76, " ") +
            "\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Long Line\r\nBDAY:19500106\r\nPHOTO;ENCODING=b:" + huge +
            "\r\nEND:VCARD\r\n";
        WriteFile(dir.filePath("cards/c.vcf"), file);
        // ReadVCardBytes is called with the file's bytes, the folder that file photographs must
        // lie inside, default options and a bound of 4096 on inline photographs. Both
        // 5000-character photographs, folded or on one line, go over that bound.
        const ImportSource source = ReadVCardBytes(ReadAll(dir.filePath("cards/c.vcf")), dir.filePath("cards"), {}, 4096);
        QVERIFY(source.read.ok);
        // No card is skipped, because the photograph problems come up only when RunImport runs.
        QCOMPARE(source.items.size(), 6);
        // Every item keeps under 1 KiB of photograph data, so neither oversized photograph is held
        // whole after reading.
        for (const ImportItem& item : source.items)
            QVERIFY2(item.photoData.size() < 1024, qPrintable(item.name));
        // Without the fourth argument the bound on inline photographs is 32 MiB.
        QCOMPARE(LargestInlinePhoto, 32 * 1024 * 1024);
        const QString photos = dir.filePath("Almarin/foto");
        QDir().mkpath(photos);
        PersonList list;
        const ImportSummary summary = RunImport(list, photos, source.items);
        QCOMPARE(summary.added, 6);
        QCOMPARE(summary.photoProblems, 6);
        QStringList reasons;
        for (const PhotoProblem& p : summary.photoFailures)
            reasons << p.name + ": " + p.reason.section(':', 0, 0);
        QCOMPARE(reasons[0], QString("Web: not a file on this computer"));
        QCOMPARE(reasons[1], QString("Out: it lies outside the folder of the imported file"));
        QCOMPARE(reasons[2], QString("Bad: the photograph inside cannot be decoded"));
        QVERIFY(reasons[3].startsWith("Garbled: "));  // Qt's reason for an unknown picture
        QCOMPARE(reasons[4], QString("Huge: the photograph inside is larger than 4096 bytes"));
        QCOMPARE(reasons[5], QString("Long Line: the photograph inside is larger than 4096 bytes"));
        // No failed photograph leaves a file behind, not even a partial one.
        QVERIFY(QDir(photos).isEmpty());
    }

    // Every line end real programs write (a phone's export ends its lines in
    // CR CR LF), with folded lines: a folded name loses exactly the one blank
    // that starts its continuation, and a folded photograph arrives whole.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, end);
        const QByteArray red = Picture(Qt::red);
        // The card is written with LF and converted below. The FN continuation with two spaces
        // loses one and keeps the other, which gives "John Smith". The photograph starts on its
        // own indented line and ends with an empty line.
        QByteArray card = "BEGIN:VCARD\nVERSION:2.1\nN:Smith;John\nFN:Jo\n hn\n  Smith\nBDAY:--0203\n"
                          "PHOTO;ENCODING=BASE64;TYPE=JPEG:\n " + Folded(red.toBase64(), 64, " ").replace("\r\n", "\n") +
                          "\n\nEND:VCARD\n"
                          "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nBDAY:1990-05-01\nEND:VCARD\n";
        // Every LF becomes the row's line end. For "CR CR LF" that is three bytes per end, and for
        // "CR" no LF remains at all.
        card.replace("\n", end);
        const ImportSource source = ReadVCardBytes(card, ".");
        QVERIFY(source.read.ok);
        QCOMPARE(Records(source), (QStringList{"--02-03 John Smith", "1990-05-01 Ann"}));
        QCOMPARE(source.items.size(), 2);
        // The folded base64 must join back into exactly the original picture bytes.
        QCOMPARE(source.items[0].photoData, red);
        QCOMPARE(source.items[1].line, 11 + int(red.toBase64().size() + 63) / 64);
    }

    // Files shaped as phones, mail programs, address books and office suites
    // export them (tests/fixtures/cards): every person and photograph arrives,
    // and no line is left unread.
    void realWorldShapes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("photos");
        QTest::newRow("phone, 2.1, CR CR LF") << "phone-2.1.vcf"
            << QStringList{QString::fromUtf8("1985-03-07 Ольга Петрова"), "--02-03 Ivan Ivanov"} << 1;
        QTest::newRow("mail program, 3.0") << "mail-3.0.vcf"
            << QStringList{"1979-11-30 Anna Maria Weber", "--12-24 Jonas Keller"} << 1;
        QTest::newRow("address book, 3.0") << "addressbook-3.0.vcf"
            << QStringList{"--08-15 Karin Lindqvist",
                           QString::fromUtf8("1990-01-02 María Guadalupe de la Fuente y Montoya de los Ríos y Castro "
                                             "de Hacienda Grande")} << 1;
        QTest::newRow("office suite, 2.1, LF") << "office-2.1.vcf"
            << QStringList{QString::fromUtf8("1970-01-01 Jürgen Müller-Lüdenscheid"), "1988-12-31 Petra Novak"} << 0;
        QTest::newRow("4.0") << "contacts-4.0.vcf" << QStringList{"--04-12 Sam Lee", "1953-10-15 Rita Moreno"} << 1;
    }
    void realWorldShapes()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, records);
        QFETCH(int, photos);
        // The sample files are read from the source tree, not from a copy.
        const ImportSource source =
            ReadImportFile(QStringLiteral(ALMARIN_SOURCE_DIR "/tests/fixtures/cards/") + file, DateFormat{});
        QVERIFY2(source.read.ok, qPrintable(source.read.error));
        QCOMPARE(Records(source), records);
        // The only skip allowed is a missing birthday. Any unreadable line fails here, with its
        // line number as the message.
        for (const ImportItem& item : source.items)
            QVERIFY2(!item.skipped || item.skip == ImportSkip::NoBirthDate, qPrintable(QString::number(item.line)));
        // A fresh temporary folder serves as the photo folder for each row.
        QTemporaryDir home;
        PersonList list;
        const ImportSummary summary = RunImport(list, home.path(), source.items);
        QCOMPARE(summary.photosCopied, photos);
        QCOMPARE(summary.photoProblems, 0);
    }

    // A folded name line loses exactly the one blank (space or tab) that
    // begins each continuation: a blank after it is part of the name.
    void foldedNames_data()
    {
        QTest::addColumn<QByteArray>("name");  // the card's name lines, CR LF ended
        QTest::addColumn<QString>("expected");
        QTest::newRow("FN, space") << QByteArray("FN:Jo\r\n hn Smith\r\n") << "John Smith";
        QTest::newRow("FN, tab") << QByteArray("FN:Jo\r\n\thn Smith\r\n") << "John Smith";
        QTest::newRow("FN, a blank kept") << QByteArray("FN:John\r\n  Smith\r\n") << "John Smith";
        QTest::newRow("FN, three lines") << QByteArray("FN:J\r\n oh\r\n n Smith\r\n") << "John Smith";
        QTest::newRow("FN, LF alone") << QByteArray("FN:Jo\n hn Smith\n") << "John Smith";
        // N holds the family name first. Unfolded, it reads "Smith;John;;;", and the record puts
        // the given name first.
        QTest::newRow("N") << QByteArray("N:Sm\r\n ith;Jo\r\n hn;;;\r\n") << "John Smith";
        // Unfolding gives "Smith;John Paul;;;". The kept blank separates the two given names,
        // which makes "John Paul Smith".
        QTest::newRow("N, a blank kept") << QByteArray("N:Smith;John\r\n  Paul;;;\r\n") << "John Paul Smith";
    }
    void foldedNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, expected);
        // Each name is wrapped in a minimal 3.0 card with a full birthday, so the item is never
        // skipped.
        const QByteArray file = "BEGIN:VCARD\r\nVERSION:3.0\r\n" + name + "BDAY:1990-05-01\r\nEND:VCARD\r\n";
        const ImportSource source = ReadVCardBytes(file, ".");
        QVERIFY(source.read.ok);
        QCOMPARE(Records(source), QStringList{"1990-05-01 " + expected});
    }

    // Broken files: stray lines are counted and named by their line; a card
    // without END still counts; a file of another kind gives nothing.
    void brokenFiles()
    {
        const QByteArray file = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nno colon here\r\nBDAY:1990-05-01\r\nEND:VCARD\r\n"
                                "stray line: outside\r\n"
                                "BEGIN:VCARD\r\nFN:Bob\r\nBDAY:1990-05-02\r\n"  // no END
                                "BEGIN:VCARD\r\nFN:Cid\r\nBDAY:1990-05-03\r\n"
                                "\xFF\xFE\x00 binary\r\n";
        const ImportSource source = ReadVCardBytes(file, ".");
        QVERIFY(source.read.ok);
        QCOMPARE(Records(source), (QStringList{"1990-05-01 Ann", "1990-05-02 Bob", "1990-05-03 Cid"}));
        QList<int> unreadable;
        for (const ImportItem& item : source.items)
            if (item.skipped && item.skip == ImportSkip::Unreadable)
                unreadable << item.line;
        // Only lines skipped as Unreadable are collected. Their numbers count from 1, as the line
        // numbers in the file do.
        QCOMPARE(unreadable, (QList<int>{4, 7, 14}));

        // Empty input, a line of semicolon-separated fields and a line of another format each give
        // read.ok false.
        for (const QByteArray& bytes : {QByteArray(), QByteArray("01.05.1990;x;Ann;y\n"), QByteArray("0 HEAD\n")})
            QVERIFY(!ReadVCardBytes(bytes, ".").read.ok);
        // A file of mostly unreadable lines is no vCard file.
        const ImportSource garbage = ReadVCardBytes("BEGIN:VCARD\r\n" + QByteArray("garbage\r\n").repeated(1100), ".");
        // After 1100 unreadable lines even the card that was begun is dropped, so no items come
        // back at all.
        QVERIFY(!garbage.read.ok);
        QVERIFY(garbage.items.isEmpty());
    }

    // UTF-16 files (as some address books export) read like UTF-8 ones.
    void utf16()
    {
        const QString text = QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Žofie Nováková\r\nBDAY:1990-05-01\r\nEND:VCARD\r\n");
        // The same card is encoded as UTF-16 little-endian, once with a byte order mark and once
        // without.
        for (const bool mark : {true, false}) {
            QStringEncoder encoder(QStringConverter::Utf16LE,
                                   mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            const QByteArray bytes = encoder.encode(text);
            const ImportSource source = ReadVCardBytes(bytes, ".");
            QVERIFY(source.read.ok);
            // Both encodings are reported as "UTF-16LE", so the encoding is found even when there
            // is no byte order mark.
            QCOMPARE(source.encoding, QString("UTF-16LE"));
            QCOMPARE(Records(source), QStringList{QString::fromUtf8("1990-05-01 Žofie Nováková")});
        }
    }
};

// Runs TestVCard under a QGuiApplication. The moc include that follows supplies the code that
// Q_OBJECT needs.
ALMARIN_TEST_MAIN(TestVCard, QGuiApplication)
#include "test_vcard.moc"
