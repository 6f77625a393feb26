// Damaged, huge and hostile files: every reader stops at its size limit and
// says why, repeated lines cost nothing, and no byte that nobody changed is
// changed on the way back to the file.

#include "core/calendar/holidays.h"
#include "core/persons/personlist.h"
#include "core/texts/languagefile.h"
#include "core/texts/languagelist.h"
#include "testfiles.h"
#include "testmain.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <functional>

using namespace almarin;
using namespace almarin::test;

namespace {

// A file of `size` zero bytes that takes no room on the disk.
void MakeSparse(const QString& path, qint64 size, const QByteArray& start = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(start);
    QVERIFY(f.resize(size));
}

using Reader = std::function<FileResult(const QString&)>;

QByteArray Utf16(const QString& text, bool little)
{
    QByteArray out;
    for (QChar c : QString(QChar(0xFEFF)) + text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        out += little ? low : high;
        out += little ? high : low;
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestFileLimits : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // A file one byte above its kind's limit is not read; the reason gives
    // its size. (The files are sparse: nothing is written to the disk.)
    void filesAboveTheirLimitAreNotRead_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<Reader>("read");
        QTest::newRow("person file") << FileLimit::Persons << QByteArray("01011990Ann\n") << Reader([](const QString& p) {
            PersonList list;
            list.assignFromLines({"02021990Kept"});
            const FileResult r = LoadPersonFile(p, list);
            if (list.count() != 1)
                return FileResult::Failure("the list changed");
            return r;
        });
        QTest::newRow("settings file") << FileLimit::Settings << QByteArray("[COMMON]\nTYPELIST=1\n")
                                       << Reader([](const QString& p) {
                                              IniDocument ini;
                                              const FileResult r = ini.load(p);
                                              if (ini.value("COMMON", "TYPELIST"))
                                                  return FileResult::Failure("a value was read");
                                              return r;
                                          });
        QTest::newRow("holiday file") << FileLimit::Holidays << QByteArray("LVF\x00\x00", 5)
                                      << Reader([](const QString& p) {
                                             HolidayList list;
                                             const FileResult r = LoadHolidayFile(p, list);
                                             if (list.rows != HolidayList::BuiltIn())
                                                 return FileResult::Failure("the list changed");
                                             return r;
                                         });
        QTest::newRow("language file") << FileLimit::Language << QByteArray("[MAIN]\nCaption=Big\n")
                                       << Reader([](const QString& p) {
                                              QByteArray bytes;
                                              const FileResult r = LoadLanguageFile(p, bytes);
                                              if (!bytes.isEmpty())
                                                  return FileResult::Failure("bytes were kept");
                                              return r;
                                          });
        QTest::newRow("language list") << FileLimit::LanguageList << QByteArray("English;English;ANSI\n")
                                       << Reader([](const QString& p) {
                                              LanguageList list;
                                              const FileResult r = ReadLanguageList(p, "ENGLISH", list);
                                              if (list.entries != BuiltInLanguageList().entries)
                                                  return FileResult::Failure("the list was read");
                                              return r;
                                          });
    }
    void filesAboveTheirLimitAreNotRead()
    {
        QFETCH(qint64, limit);
        QFETCH(QByteArray, start);
        QFETCH(Reader, read);
        const QString path = m_dir.filePath(QTest::currentDataTag());
        MakeSparse(path, limit + 1, start);
        const FileResult result = read(path);
        QVERIFY(!result.ok);
        QVERIFY(result.tooLarge);
        QVERIFY2(result.error.contains(QLocale::c().toString(limit + 1)), qPrintable(result.error));
        QCOMPARE(QFileInfo(path).size(), limit + 1);

        // At the limit the file is read.
        MakeSparse(path, limit, start);
        QVERIFY(!read(path).tooLarge);
        QFile::remove(path);
    }

    // A language list of more lines than the chooser can offer is not read.
    void languageListOfTooManyLines()
    {
        const QString path = m_dir.filePath("almarin.lng");
        WriteFile(path, QByteArray("A;A;C\n").repeated(MaxLanguages + 1));
        LanguageList list;
        const FileResult result = ReadLanguageList(path, "A", list);
        QVERIFY(result.tooLarge);
        QCOMPARE(list.entries, BuiltInLanguageList().entries);
        WriteFile(path, QByteArray("A;A;C\n").repeated(MaxLanguages));
        QVERIFY(ReadLanguageList(path, "A", list).ok);
        QCOMPARE(list.entries.size(), MaxLanguages);
    }

    // A person file of more lines than FileLimit::PersonLines is not read,
    // and the reason gives its size and the most lines read. Every line
    // counts, repeated or not.
    void personFileOfTooManyLines_data()
    {
        QTest::addColumn<QByteArray>("format");  // of a line, from its number
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("read");
        const int most = int(FileLimit::PersonLines);
        QTest::newRow("at the limit") << QByteArray("%05x\n") << most << true;
        QTest::newRow("one more") << QByteArray("%05x\n") << most + 1 << false;
        QTest::newRow("repeated short lines, one more") << QByteArray("%x\n") << most + 1 << false;
    }
    void personFileOfTooManyLines()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, lines);
        QFETCH(bool, read);
        const QString path = m_dir.filePath("almarin.csv");
        QByteArray file;
        for (int i = 0; i < lines; ++i) {
            char line[16];
            std::snprintf(line, sizeof line, format.constData(), format == "%x\n" ? i % 16 : i);
            file += line;
        }
        WriteFile(path, file);
        PersonList list;
        list.assignFromLines({"02021990Kept"});
        const FileResult result = LoadPersonFile(path, list);
        QCOMPARE(result.ok, read);
        QCOMPARE(result.tooLarge, !read);
        if (read)
            return;
        QVERIFY2(result.error.contains(QLocale::c().toString(file.size())), qPrintable(result.error));
        QVERIFY2(result.error.contains(QLocale::c().toString(FileLimit::PersonLines)), qPrintable(result.error));
        QCOMPARE(list.lines(), QStringList{"02021990Kept"});
        QCOMPARE(ReadAll(path), file);
    }

    // The holiday file's signature is looked at first: a huge file without
    // it is passed over at once.
    void holidayFileWithoutSignatureIsNotReadOn()
    {
        const QString path = m_dir.filePath("holiday-nosig.ini");
        MakeSparse(path, qint64(4) << 30, "LVX");
        HolidayList list;
        const FileResult result = LoadHolidayFile(path, list);
        QVERIFY(result.ok);
        QCOMPARE(list.rows, HolidayList::BuiltIn());
        QFile::remove(path);
    }

    // The language name of an entry is at most 255 characters; a remembered
    // name is matched by the same first 255.
    void languageNamesAreBounded()
    {
        const QString name = QString(300, 'n');
        QCOMPARE(LanguageNameOf(name + ";CHARSET"), QString(255, 'n'));
        QCOMPARE(LanguageNameOf(name), QString(255, 'n'));
        const LanguageList list = ParseLanguageList(("A;A;C\nLong;" + name + ";C\n").toUtf8(), name.toUpper());
        QCOMPARE(list.selected, 1);
        QCOMPARE(list.entries[1], name + ";C");
    }

    // Lines repeated many times, empty ones too, load as one record each.
    void repeatedLinesLoadOnce_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("line ends") << QByteArray("\n\r\n\r").repeated(100000) << QStringList{""};
        QTest::newRow("one record repeated") << QByteArray("01011990Ann\r\n").repeated(100000) + "02021990Bob"
                                             << QStringList{"01011990Ann", "02021990Bob"};
        QTest::newRow("empty lines between records")
            << QByteArray("\n01011990Ann\n\n\n02021990Bob\n\n") << QStringList{"", "01011990Ann", "02021990Bob"};
    }
    void repeatedLinesLoadOnce()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, texts);
        const QString path = m_dir.filePath("repeated.csv");
        WriteFile(path, file);
        PersonList list;
        QVERIFY(LoadPersonFile(path, list).ok);
        QCOMPARE(list.lines(), texts);
        for (int i = 0; i < list.count(); ++i)
            QVERIFY(list.keptAt(i).isEmpty());
    }

    // Two records that differ in any byte stay two; only lines that are
    // really equal (equal text without regard to case, or equal bytes but for
    // the case of ASCII letters) are duplicates.
    void recordsThatDifferInAByteStayTwo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("records");
        QTest::addColumn<QByteArray>("saved");  // empty: the file as it was
        QTest::newRow("Latin-1 names differing in one byte")
            << QByteArray("05201987M\xE8nard\n05201987M\xE9nard\n") << 2 << QByteArray();
        QTest::newRow("Latin-1 and UTF-8 of the same name")
            << QByteArray("05201987M\xC3\xA9nard\n05201987M\xE9nard\n") << 2 << QByteArray();
        QTest::newRow("Latin-1 upper and lower case accent")
            << QByteArray("05201987M\xC9nard\n05201987M\xE9nard\n") << 2 << QByteArray();
        QTest::newRow("Latin-1 differing in ASCII case only")
            << QByteArray("05201987M\xE9NARD\n05201987M\xE9nard\n") << 1 << QByteArray("05201987M\xE9NARD\n");
        QTest::newRow("UTF-8 differing in case only")
            << QByteArray("05201987M\xC3\x89NARD\n05201987M\xC3\xA9nard\n") << 1 << QByteArray("05201987M\xC3\x89NARD\n");
        QTest::newRow("a mark at a line's start is a character")
            << QByteArray("01011990Ann\n\xEF\xBB\xBF" "01011990Ann\n") << 2 << QByteArray();
    }
    void recordsThatDifferInAByteStayTwo()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        QFETCH(QByteArray, saved);
        const QString path = m_dir.filePath("bytes.csv");
        WriteFile(path, file);
        PersonList list;
        QVERIFY(LoadPersonFile(path, list).ok);
        QCOMPARE(list.count(), records);
        // Saved and started again twice: nothing is lost, nothing changes.
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SavePersonFile(path, list).ok);
            QCOMPARE(ReadAll(path), saved.isEmpty() ? file : saved);
            QVERIFY(LoadPersonFile(path, list).ok);
            QCOMPARE(list.count(), records);
        }
        // The program's own line with the text of a line kept as bytes is not
        // its duplicate, unless a line read as that text is there.
        const QString text = list.at(records - 1);
        const bool readAsText = list.keptAt(records - 1).isEmpty() || (records > 1 && list.keptAt(0).isEmpty()
                                                                       && PersonList::Compare(list.at(0), text) == 0);
        QCOMPARE(list.insertSorted(text), !readAsText);
    }

    // A mark at the very start of the file is the file's, not the first
    // record's: the record reads as a record, and the mark is written back.
    void markAtTheFileStartStaysTheFiles()
    {
        const QString path = m_dir.filePath("marked.csv");
        const QByteArray file("\xEF\xBB\xBF" "05201987Ann\n01011990Bob\n");
        WriteFile(path, file);
        PersonList list;
        QVERIFY(LoadPersonFile(path, list).ok);
        QCOMPARE(list.lines(), (QStringList{"01011990Bob", "05201987Ann"}));
        QCOMPARE(list.form(), PersonFileForm::Utf8Marked);
        QVERIFY(SavePersonFile(path, list).ok);
        QCOMPARE(ReadAll(path), QByteArray("\xEF\xBB\xBF" "01011990Bob\n05201987Ann\n"));
    }

    // A person file in UTF-16 is read by its mark and written back in UTF-16
    // with the same mark; every code unit stays, a lone surrogate too.
    void utf16PersonFiles_data()
    {
        QTest::addColumn<bool>("little");
        QTest::newRow("little-endian") << true;
        QTest::newRow("big-endian") << false;
    }
    void utf16PersonFiles()
    {
        QFETCH(bool, little);
        const QString path = m_dir.filePath("utf16.csv");
        const QString lone = QString(QChar(0xD800));
        WriteFile(path, Utf16(QString::fromUtf8("05201987Börje\r\n01011990Ann\n03031990") + lone + "\n", little));
        PersonList list;
        QVERIFY(LoadPersonFile(path, list).ok);
        QCOMPARE(list.lines(), (QStringList{"01011990Ann", "03031990" + lone, QString::fromUtf8("05201987Börje")}));
        QVERIFY(SavePersonFile(path, list).ok);
        const QByteArray expected =
            Utf16("01011990Ann\n03031990" + lone + "\n" + QString::fromUtf8("05201987Börje\n"), little);
        QCOMPARE(ReadAll(path), expected);
        list.appendAndResort("02021990Cid");
        QVERIFY(SavePersonFile(path, list).ok);
        PersonList again;
        QVERIFY(LoadPersonFile(path, again).ok);
        QCOMPARE(again.count(), 4);
        QCOMPARE(again.form(), little ? PersonFileForm::Utf16LE : PersonFileForm::Utf16BE);
    }

    // Holiday names and texts that are not UTF-8 are written back as they
    // were when another row changes; column texts after the second are kept
    // as they stand and cost no more than their bytes.
    void holidayBytesSurvive()
    {
        const auto record = [](const QByteArray& name, const QList<QByteArray>& columns) {
            QByteArray r;
            r += char(columns.size() & 0xFF);
            r += char(columns.size() >> 8);
            r += QByteArray("\xFF\xFF\xFF\xFF", 4);
            r += char(name.size());
            r += '\0';
            r += name;
            for (const QByteArray& c : columns) {
                r += char(c.size());
                r += '\0';
                r += c;
            }
            return r;
        };
        QList<QByteArray> many{"12", "25"};
        for (int i = 0; i < 1000; ++i)
            many << QByteArray();
        const QByteArray file = QByteArray("LVF\x03\x00", 5) + record("F\xEAte", {"7", "14"})
            + record("\xEF\xBB\xBFMark", {"01", "\xFF"}) + record("Many", many);
        const QString path = m_dir.filePath("holiday-bytes.ini");
        WriteFile(path, file);
        HolidayList list;
        QVERIFY(LoadHolidayFile(path, list).ok);
        QCOMPARE(list.rows.size(), 3);
        QCOMPARE(list.rows[0].name, QString::fromLatin1("F\xEAte"));
        QCOMPARE(list.rows[1].name, QChar(0xFEFF) + QString("Mark"));
        QCOMPARE(list.rows[2].columns, (QStringList{"12", "25"}));
        QCOMPARE(list.rows[2].moreCount, 1000);
        QCOMPARE(list.rows[2].moreColumns.size(), 2000);
        QVERIFY(IsHoliday(list, 7, 14));
        QVERIFY(IsHoliday(list, 12, 25));

        list.changed = true;
        QVERIFY(WriteHolidayFile(path, list).ok);
        QCOMPARE(ReadAll(path), file);

        // The name of the second row changes: its bytes go, the others stay.
        list.rows[1].setName("Marked");
        list.rows[1].setColumn(0, "1");
        QVERIFY(WriteHolidayFile(path, list).ok);
        QCOMPARE(ReadAll(path), QByteArray("LVF\x03\x00", 5) + record("F\xEAte", {"7", "14"})
                                    + record("Marked", {"1", "\xFF"}) + record("Many", many));
    }

    // A settings file saved with nothing changed keeps every byte: line
    // ends of every kind, a last line without one, text that is not UTF-8,
    // and values that read as what would be written ("01", "1abc").
    void settingsSavedUnchangedKeepEveryByte()
    {
        QByteArray file("\xEF\xBB\xBF; my settings\r\n[COMMON]\rTYPELIST=01\r\nHORZLINES=0\nVERTLINES=0\nTYPEWEEK=0\n"
                        "LOCALIZAT=0\nCOLLAG=1abc\n[BACKGROUND]\n");
        for (const char* key : {"YEAR", "MONTH1", "MONTH2", "MONTH3", "MONTH4", "MONTH5", "MONTH6", "MONTH7",
                                "MONTH8", "MONTH9", "MONTH10", "MONTH11", "MONTH12", "DAY"})
            file += QByteArray(key) + "=  C:\\Bilder\\K\xF6ln.jpg \n";
        file += "[FONT]\n";
        for (int n = 1; n <= 5; ++n)
            file += "FONT" + QByteArray::number(n) + "=Caf\xE9\n";
        for (int n = 1; n <= 6; ++n)
            file += "COLOR" + QByteArray::number(n) + "=\n";
        for (int n = 1; n <= 5; ++n)
            for (const char* s : {"b", "l", "s"})
                file += "STYLE" + QByteArray::number(n) + s + "=no\n";
        file += "[TITLE]\nINPUT=+1\nEDIT=\xFF\xFE title\nVERT=7\nHORZ=0\nTRNSP=0\n[FOTO]\nINSERT=0\n"
                "[LANGUAGES]\nLANGUAGE=English\n[Other]\nx=\x80\x81";
        const QString path = m_dir.filePath("almarin.ini");
        WriteFile(path, file);
        IniDocument ini;
        QVERIFY(ini.load(path).ok);
        const SettingsRead read = ReadSettings(ini);
        QCOMPARE(read.settings.pageOrientation, 1);
        QVERIFY(read.settings.collage);
        QCOMPARE(read.settings.fontName[1], QString::fromLatin1("Caf\xE9"));
        WriteSettings(ini, read.settings);
        WriteRememberedLanguage(ini, ReadRememberedLanguage(ini));
        QVERIFY(ini.save(path).ok);
        QCOMPARE(ReadAll(path), file);

        // One change changes one line, with the file's first line end.
        Settings changed = read.settings;
        changed.weekStart = 1;
        WriteSettings(ini, changed);
        QVERIFY(ini.save(path).ok);
        QByteArray expected = file;
        expected.replace("LOCALIZAT=0\n", "LOCALIZAT=1\n");
        QCOMPARE(ReadAll(path), expected);
    }

    // A key missing from a section whose last line has no line end goes on
    // a line of its own.
    void newKeyAfterAnOpenLastLine()
    {
        IniDocument ini;
        ini.setBytes("[FOTO]\r\nINSERT=1");
        WriteRememberedLanguage(ini, "German");
        ini.setValue("FOTO", "EXTRA", "2");
        QCOMPARE(ini.bytes(), QByteArray("[FOTO]\r\nINSERT=1\r\nEXTRA=2\r\n\r\n[LANGUAGES]\r\nLANGUAGE=German\r\n"));
    }

    // The texts of a section are found in one pass: the lookup gives what
    // the rule gives for files whose lines are many and long.
    void lookupsOfManyKeysInLargeFiles()
    {
        QByteArray file("[TUNE]\n");
        file += QByteArray("NOT_A_KEY=").repeated(10000) + "\n";
        for (int i = 0; i < 20000; ++i)
            file += "FILLER" + QByteArray::number(i) + "=x\n";
        file += "XCAPTION=tail\nTABSHEET1=" + QByteArray(5000, 'v') + "\n\n[DATE]\nMONTH01=Jan\n";
        const QStringList values = LookupTexts(file, "[TUNE]", {"CAPTION", "TABSHEET1", "TABSHEET2", "FILLER19999"},
                                               {"d1", "d2", "d3", "d4"});
        QCOMPARE(values, (QStringList{"tail", QString(1000, 'v'), "d3", "x"}));
        QCOMPARE(LookupText(file, "[DATE]", "MONTH01", "d"), QString("Jan"));
    }
};

ALMARIN_TEST_MAIN(TestFileLimits, QCoreApplication)
#include "test_filelimits.moc"
