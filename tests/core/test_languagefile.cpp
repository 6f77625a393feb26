// Language files: the lookup's rules and quirks, the text table against the
// shipped files, and the date format a language brings.

#include "core/files/fileresult.h"
#include "core/files/textlines.h"
#include "core/texts/languagefile.h"
#include "core/texts/texttable.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>

using namespace almarin;

// Checks how LookupText and ResolveTexts read a language file, that each shipped file has every
// key of TextTable and that each named language file can be loaded, and how ForEachLine splits
// lines.
class TestLanguageFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the file's text, the header with its brackets, the key and the result;
    // lookup() passes "default" as the fallback, so every row expecting "default" is a key the
    // lookup does not find.
    void lookup_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString longValue = QString(1200, QLatin1Char('x'));
        QTest::newRow("plain") << "[MAIN]\nCaption=Title\n" << "[MAIN]" << "Caption" << "Title";
        // The lookup matches "Caption=" with no blank allowed, so "Caption =" is not found.
        QTest::newRow("blank before the equals sign") << "[MAIN]\nCaption =Title\n" << "[MAIN]" << "Caption" << "default";
        QTest::newRow("value trimmed") << "[MAIN]\nCaption=  Title \t\n" << "[MAIN]" << "Caption" << "Title";
        QTest::newRow("empty value is empty") << "[MAIN]\nCaption=\n" << "[MAIN]" << "Caption" << "";
        QTest::newRow("value with an equals sign") << "[MAIN]\nCaption=a=b\n" << "[MAIN]" << "Caption" << "a=b";
        // 1200 characters go in and the first 1000 come back.
        QTest::newRow("cut to 1000") << "[MAIN]\nCaption=" + longValue + "\n" << "[MAIN]" << "Caption"
                                     << QString(1000, QLatin1Char('x'));
        // No blank line closes [MAIN], so the search goes on past the [BUTTON] header and takes
        // its Caption.
        QTest::newRow("open section runs on")
            << "[MAIN]\nOther=1\n[BUTTON]\nCaption=Later\n" << "[MAIN]" << "Caption" << "Later";
        QTest::newRow("blank line ends the section")
            << "[MAIN]\nOther=1\n\n[BUTTON]\nCaption=Later\n" << "[MAIN]" << "Caption" << "default";
        // The comment line contains "[HINT]" and is taken as the header, so the first ADD after it
        // ("early") wins over the one in the real section.
        QTest::newRow("comment mentioning the header is the header")
            << "; see [HINT] below\nADD=early\n\n[HINT]\nADD=late\n" << "[HINT]" << "ADD" << "early";
        QTest::newRow("first of two sections")
            << "[MAIN]\nCaption=one\n\n[MAIN]\nCaption=two\n" << "[MAIN]" << "Caption" << "one";
        QTest::newRow("lower-case header not found") << "[main]\nCaption=x\nOther=y\n" << "[MAIN]" << "Caption" << "default";
        QTest::newRow("lower-case key not found") << "[MAIN]\ncaption=x\n" << "[MAIN]" << "Caption" << "default";
        // "XCAPTION=" contains "CAPTION=" and comes first, so its value is returned;
        // shippedFilesHaveEveryKey guards the shipped files against exactly this.
        QTest::newRow("tail of a longer key") << "[TUNE]\nXCAPTION=tail\nCAPTION=own\n" << "[TUNE]" << "CAPTION" << "tail";
        // Without the [MAIN] header the fallback is not used; of the two lines carrying the key,
        // only the last is returned.
        QTest::newRow("missing header: only the last line")
            << "Caption=first\nCaption=last\n" << "[MAIN]" << "Caption" << "last";
        QTest::newRow("header and key on one line") << "[MAIN] Caption=same line\n" << "[MAIN]" << "Caption" << "same line";
        // A lone CR ends a line just as LF does.
        QTest::newRow("CR line ends") << "[MAIN]\rCaption=cr\r" << "[MAIN]" << "Caption" << "cr";
        QTest::newRow("empty file") << "" << "[MAIN]" << "Caption" << "default";
    }
    void lookup()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(LookupText(file.toUtf8(), section, key, "default"), expected);
    }

    // The load of a path that does not exist is not checked; `file` stays empty, and ResolveTexts
    // still sets every field to its built-in text, overwriting the earlier "changed".
    void missingFileGivesTheBuiltInTexts()
    {
        Texts texts;
        texts.buttonOK = "changed";
        QByteArray file;
        LoadLanguageFile("/no/such/Russian.ini", file);
        const QList<ResolvedText> rows = ResolveTexts(file, texts);
        QCOMPARE(texts.buttonOK, QString("OK"));
        QCOMPARE(texts.messageDelete, QString("Delete?"));
        // Month and day arrays are indexed from 1, and day 1 is Sunday.
        QCOMPARE(texts.monthNames[1], QString("January"));  // the locale's names
        QCOMPARE(texts.dayNames[1], QString("Sun"));
        QCOMPARE(texts.dayShortNames[2], QString("Mon"));
        QCOMPARE(texts.dateFormat.text, QString("MM/dd/yyyy"));
        QCOMPARE(texts.dateFormat.separator, QChar('/'));
        // The first row of the resolved table is the main caption.
        QCOMPARE(rows.first().row->key, QString("Caption"));
        QCOMPARE(rows.first().value, QString("Almarin"));
    }

    void weekdayKeysCountFromMonday()
    {
        Texts texts;
        // WEEK and WEK count Monday as 1, while dayNames and dayShortNames count Sunday as 1:
        // WEEK1 lands at index 2, WEEK7 at index 1; the separator is taken from the DateFormat
        // "dd.MM.yyyy".
        ResolveTexts("[DATE]\nWEEK1=Mon\nWEEK7=Sun\nWEK1=M\nWEK7=S\n\n[MAINFORM]\nDateFormat=dd.MM.yyyy\n", texts);
        QCOMPARE(texts.dayNames[1], QString("Sun"));
        QCOMPARE(texts.dayNames[2], QString("Mon"));
        QCOMPARE(texts.dayShortNames[1], QString("S"));
        QCOMPARE(texts.dayShortNames[2], QString("M"));
        QCOMPARE(texts.dateFormat.separator, QChar('.'));
    }

    // Every key of the table stands in every shipped file, on its own line
    // (not found as the tail of another key), before the section's end.
    void shippedFilesHaveEveryKey_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"Russian.ini", "English.ini", "German.ini"})
            QTest::newRow(name) << QString(ALMARIN_SOURCE_DIR "/data/program/") + name;
    }
    void shippedFilesHaveEveryKey()
    {
        QFETCH(QString, file);
        QByteArray bytes;
        QVERIFY(LoadLanguageFile(file, bytes).ok);
        const QStringList lines = SplitLines(bytes);
        QVERIFY(!lines.isEmpty());
        // TextTable can name a section and key more than once; each pair is checked only once.
        QSet<QString> checked;
        for (const TextRow& row : TextTable()) {
            const QString id = row.section + ' ' + row.key;
            if (checked.contains(id))
                continue;
            checked.insert(id);
            // indexOf needs a whole line equal to the header, so a comment that merely mentions it
            // does not count here.
            qsizetype i = lines.indexOf(row.section);
            QVERIFY2(i >= 0, qPrintable(id));
            bool found = false;
            // The scan stops at the first blank line, where the lookup's section also ends.
            for (; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) {
                if (lines[i].contains(row.key + '=')) {
                    // The first line containing "key=" must start with it; a line such as
                    // "XCAPTION=" would otherwise hand its value to CAPTION.
                    QVERIFY2(lines[i].startsWith(row.key + '='), qPrintable(id + " is matched by " + lines[i]));
                    found = true;
                    break;
                }
            }
            QVERIFY2(found, qPrintable(id + " is missing"));
        }
    }

    // Lines end at LF, CR and CR LF wherever those fall: at the edges of the
    // blocks the splitter looks at together (a CR LF split between two), in
    // runs, at the very start and end. Checked against splitting one byte at
    // a time, over random texts of every length up to a few blocks.
    void splitLinesAtEveryEnd()
    {
        // The reference splitter: LF, CR or CR LF ends a line, with CR LF taken as one end by
        // skipping the LF; empty lines between ends are kept, and text after the last end becomes
        // a final line, so "a\r\n\nb" gives "a", "", "b".
        const auto oneByOne = [](const QByteArray& bytes) {
            QList<QByteArray> lines;
            QByteArray current;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const char c = bytes[i];
                if (c != '\n' && c != '\r') {
                    current += c;
                    continue;
                }
                lines << current;
                current.clear();
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                    ++i;
            }
            if (!current.isEmpty())
                lines << current;
            return lines;
        };
        // The first two pieces are line ends; 'a' and NUL are content, so NUL bytes must not end a
        // line.
        const char pieces[] = {'\r', '\n', 'a', '\0'};
        // A fixed seed makes every run test the same texts.
        QRandomGenerator random(11);
        for (int round = 0; round < 3000; ++round) {
            // Line ends about every byte, every fourth, or every sixteenth.
            const int ends = 2 << (2 * (round % 3));
            QByteArray bytes;
            // Lengths run from 0 to 69 bytes, the empty text included.
            for (int i = 0; i < round % 70; ++i)
                bytes += random.bounded(ends) < 2 ? pieces[random.bounded(2)] : pieces[2 + random.bounded(2)];
            QList<QByteArray> lines;
            ForEachLine(bytes, [&lines](QByteArrayView line) { lines << line.toByteArray(); });
            QCOMPARE(lines, oneByOne(bytes));
        }
        // A CR LF across the edge of the first block of sixteen bytes.
        QList<QByteArray> lines;
        // The CR is byte 15, the last of the first sixteen, and the LF is byte 16; the pair must
        // still give two lines and no empty one between them.
        ForEachLine(QByteArray(15, 'x') + "\r\n" + QByteArray(20, 'y'),
                    [&lines](QByteArrayView line) { lines << line.toByteArray(); });
        QCOMPARE(lines, (QList<QByteArray>{QByteArray(15, 'x'), QByteArray(20, 'y')}));
    }

    void shippedLanguageListNamesTheFiles()
    {
        QByteArray bytes;
        QVERIFY(ReadWholeFile(ALMARIN_SOURCE_DIR "/data/program/almarin.lng", bytes).ok);
        const QStringList lines = SplitLines(bytes);
        // The list must open with the Russian entry.
        QCOMPARE(lines.first(), QString("Русский;Russian;RUSSIAN_CHARSET"));
        for (const QString& line : lines) {
            // The second semicolon field is the file's base name, e.g. "Russian" from the first
            // line.
            const QString name = line.section(';', 1, 1);
            QByteArray file;
            QVERIFY2(LoadLanguageFile(QString(ALMARIN_SOURCE_DIR "/data/program/") + name + ".ini", file).ok
                         && !file.isEmpty(),
                     qPrintable(name));
        }
    }
};

ALMARIN_TEST_MAIN(TestLanguageFile, QCoreApplication)
#include "test_languagefile.moc"
