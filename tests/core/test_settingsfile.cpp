// The settings file: every key with its default, a fresh file's order, and
// keeping what the program does not know.

#include "testfiles.h"
#include "testmain.h"
#include "core/settings/settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace almarin;

namespace {

// Builds a document from text split on '\n'. A trailing newline therefore adds an empty last line.
IniDocument Ini(const QString& text)
{
    IniDocument ini;
    ini.setLines(text.split('\n'));
    return ini;
}

} // namespace

// Tests the settings file: writing every key into an IniDocument, reading it back into Settings,
// and keeping lines and bytes the program does not own.
class TestSettingsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A save into an empty document writes each key once, counted against SettingsKeyCount, with
    // the sections in a fixed order.
    void freshSaveWritesEveryKeyInOrder()
    {
        IniDocument ini;
        WriteSettings(ini, Settings{});
        QStringList keys;
        // A key is the text before the first '=' of any line holding one; section headers are the
        // lines starting with '['.
        for (const QString& line : ini.lines())
            if (line.contains('='))
                keys << line.section('=', 0, 0);
        QCOMPARE(keys.size(), SettingsKeyCount);
        QStringList sections;
        for (const QString& line : ini.lines())
            if (line.startsWith('['))
                sections << line;
        QCOMPARE(sections, (QStringList{"[COMMON]", "[BACKGROUND]", "[FONT]", "[TITLE]", "[FOTO]"}));
        // The order is checked in slices: the first seven keys, keys 19 to 26, keys 30 to 33, and
        // the seven keys from index 45 that end the list.
        QCOMPARE(keys.mid(0, 7), (QStringList{"TYPELIST", "HORZLINES", "VERTLINES", "TYPEWEEK", "LOCALIZAT", "COLLAG", "YEAR"}));
        QCOMPARE(keys.mid(19, 8), (QStringList{"DAY", "FONT1", "FONT2", "FONT3", "FONT4", "FONT5", "COLOR1", "COLOR2"}));
        QCOMPARE(keys.mid(30, 4), (QStringList{"COLOR6", "STYLE1b", "STYLE1l", "STYLE1s"}));
        QCOMPARE(keys.mid(45), (QStringList{"STYLE5s", "INPUT", "EDIT", "VERT", "HORZ", "TRNSP", "INSERT"}));
        // Values in a fresh file are the defaults of a default-constructed Settings.
        QVERIFY(ini.lines().contains("COLOR1=8421504"));
        QVERIFY(ini.lines().contains("COLOR5=16711680"));
        QVERIFY(ini.lines().contains("EDIT=2010"));
    }

    void roundTripReproducesEveryField()
    {
        // Every field is set away from its default, so a field that is written but not read, or
        // the other way round, breaks the equality below.
        Settings s;
        s.pageOrientation = 1;
        s.landscapeStyle = 11;
        s.portraitStyle = 7;
        s.weekOrientation = 1;
        s.weekStart = 1;
        s.collage = true;
        for (int i = 0; i < BackgroundCount; ++i)
            s.backgroundFile[size_t(i)] = QString("/pictures/Фон %1.jpg").arg(i);
        s.fontName = {"", "DejaVu Serif", "Liberation Mono", "", "Arial", "Times"};
        // Colours include zero, a negative value and 0x00FFFFFF, so the whole signed integer range
        // has to round-trip.
        s.fontColor = {0, 1, -16777216, 0x123456, 255, 0x00FFFFFF, 42};
        s.fontStyle = {0, 1, 2, 8, 11, 0};
        s.titleMode = 1;
        s.titleText = "Семья 2027";
        s.titleVertical = 2;
        s.titleHorizontal = 1;
        s.titleTransparent = 1;
        s.photoInsert = 1;
        s.pageStyle = PageWallCalendar;
        IniDocument ini;
        WriteSettings(ini, s);
        const SettingsRead read = ReadSettings(ini);
        QVERIFY(read.settings == s);
        // The title key was written, so the read reports that the file has a title text.
        QVERIFY(read.hasTitleText);
    }

    // The page style has a section of its own, written once it is not
    // Classic; a file without it has the classic pages.
    void pageStyleInItsOwnSection()
    {
        // Without a [PAGES] section the pages are Classic. STYLE=1 selects the wall calendar, and
        // an unknown style such as 7 falls back to Classic.
        QCOMPARE(ReadSettings(Ini("[COMMON]\nTYPELIST=1\n")).settings.pageStyle, int(PageClassic));
        QCOMPARE(ReadSettings(Ini("[PAGES]\nSTYLE=1\n")).settings.pageStyle, int(PageWallCalendar));
        QCOMPARE(ReadSettings(Ini("[PAGES]\nSTYLE=7\n")).settings.pageStyle, int(PageClassic));
        Settings wall;
        wall.pageStyle = PageWallCalendar;
        IniDocument ini;
        WriteSettings(ini, wall);
        QVERIFY(ini.lines().contains("[PAGES]"));
        // The [PAGES] section is placed last in a fresh document, with STYLE as its final line.
        QCOMPARE(ini.lines().last(), QString("STYLE=1"));
        // Back to Classic, the key stays and says so.
        WriteSettings(ini, Settings{});
        QCOMPARE(ini.lines().last(), QString("STYLE=0"));
    }

    void missingEmptyAndBadValues()
    {
        // An empty document reads as all defaults and reports no title text.
        const SettingsRead none = ReadSettings(Ini(""));
        QVERIFY(none.settings == Settings{});
        QVERIFY(!none.hasTitleText);

        // Section and key names match without regard to case. Values that are out of range,
        // negative or not numbers fall back to defaults, while " 1 " still reads as 1.
        const SettingsRead r = ReadSettings(Ini("[common]\nhorzlines=12\nVERTLINES=-1\nTYPELIST=abc\nCOLLAG=yes\n"
                                                "TYPEWEEK= 1 \n\n[FONT]\nCOLOR1=\nCOLOR2=x9\nCOLOR3=-5\nFONT3=\n"
                                                "STYLE2s=1\nSTYLE2b=0\n\n[TITLE]\nINPUT=3\nEDIT=\nTRNSP=1\n"));
        QCOMPARE(r.settings.landscapeStyle, 0);   // one past the last style
        QCOMPARE(r.settings.portraitStyle, 0);
        QCOMPARE(r.settings.pageOrientation, 0);
        // TYPEWEEK's " 1 " reads as 1 despite the blanks around it.
        QCOMPARE(r.settings.weekOrientation, 1);
        QVERIFY(!r.settings.collage);
        // An empty or non-numeric colour gives the key's default, while -5 is kept. Indexing
        // starts at 1, so COLOR1 goes to fontColor[1].
        QCOMPARE(r.settings.fontColor[1], 8421504);
        QCOMPARE(r.settings.fontColor[2], 12632256);
        QCOMPARE(r.settings.fontColor[3], -5);
        // FONT3 present but empty gives an empty name, while FONT4, which is absent, keeps its
        // default.
        QCOMPARE(r.settings.fontName[3], QString());
        QCOMPARE(r.settings.fontName[4], QString("Arial"));
        // STYLE2s=1 together with STYLE2b=0 gives exactly the strike-out flag for the second font.
        QCOMPARE(r.settings.fontStyle[2], int(StyleStrikeOut));
        // INPUT=3 is out of range, so the title mode falls back to 0.
        QCOMPARE(r.settings.titleMode, 0);
        QCOMPARE(r.settings.titleText, QString());
        // An empty EDIT still counts as a title text that is present: presence depends on the key,
        // not on its value.
        QVERIFY(r.hasTitleText);
        QCOMPARE(r.settings.titleTransparent, 1);

        // COLLAG reads only its leading digits, so "1abc" is true, while an empty value is false.
        QVERIFY(ReadSettings(Ini("[COMMON]\nCOLLAG=1abc\n")).settings.collage);
        QVERIFY(!ReadSettings(Ini("[COMMON]\nCOLLAG=\n")).settings.collage);
    }

    // Blanks around a value (and around the key) are not part of it.
    void valuesAreReadWithoutSurroundingBlanks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("almarin.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // CRLF line endings, with blanks and tabs around keys and values. Blanks inside a
            // value, as in "march 2.png" and "Our family", stay.
            f.write("[COMMON]\r\n  HORZLINES =  7  \r\nCOLLAG= 1\r\nTYPEWEEK=\t1\t\r\n\r\n"
                    "[BACKGROUND]\r\nMONTH3 =   /pictures/march 2.png   \r\n\r\n"
                    "[FONT]\r\nFONT1=  DejaVu Serif  \r\nCOLOR2 = 42 \r\nSTYLE2b =  1\r\n\r\n"
                    "[TITLE]\r\nEDIT=   Our family   \r\n\r\n[LANGUAGES]\r\nLANGUAGE = English \r\n");
        }
        IniDocument ini;
        QVERIFY(ini.load(path).ok);
        const Settings s = ReadSettings(ini).settings;
        QCOMPARE(s.landscapeStyle, 7);
        QVERIFY(s.collage);
        QCOMPARE(s.weekOrientation, 1);
        // MONTH3 of [BACKGROUND] fills backgroundFile[3].
        QCOMPARE(s.backgroundFile[3], QString("/pictures/march 2.png"));
        QCOMPARE(s.fontName[1], QString("DejaVu Serif"));
        QCOMPARE(s.fontColor[2], 42);
        QCOMPARE(s.fontStyle[2], int(StyleBold));
        QCOMPARE(s.titleText, QString("Our family"));
        // The language is read from LANGUAGE in the [LANGUAGES] section, with its blanks stripped.
        QCOMPARE(ReadRememberedLanguage(ini), QString("English"));
    }

    void updatingKeepsWhatItDoesNotKnow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("almarin.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("; my notes\r\n[COMMON]\r\nhorzlines=3\r\nMINE=keep me\r\n\r\n[LANGUAGES]\r\nLANGUAGE=English\r\n"
                    "\r\n[EXTRA]\r\nX=1\r\n");
        }
        IniDocument ini;
        QVERIFY(ini.load(path).ok);
        Settings s;
        s.landscapeStyle = 5;
        // Writing into a loaded document updates it in place: comments, unknown keys and unknown
        // sections all stay.
        WriteSettings(ini, s);
        QVERIFY(ini.save(path).ok);

        IniDocument again;
        QVERIFY(again.load(path).ok);
        const QStringList& lines = again.lines();
        QCOMPARE(lines[0], QString("; my notes"));
        QCOMPARE(lines[1], QString("[COMMON]"));
        // A known key is rewritten on its own line with its own spelling, here lower case.
        QCOMPARE(lines[2], QString("horzlines=5"));  // the key keeps its line and spelling
        QCOMPARE(lines[3], QString("MINE=keep me"));
        // The [COMMON] keys missing from the file fill indices 4 to 8 in key order, before the
        // blank line that separates the sections.
        QCOMPARE(lines[4], QString("TYPELIST=0"));   // new keys at the end of their section
        QCOMPARE(lines[8], QString("COLLAG=0"));
        QCOMPARE(lines[9], QString());
        QCOMPARE(lines[10], QString("[LANGUAGES]"));
        QCOMPARE(ReadRememberedLanguage(again), QString("English"));
        QCOMPARE(again.value("EXTRA", "X"), std::optional<QString>("1"));
        // Sections missing from the file, such as [TITLE], are added.
        QVERIFY(lines.contains("[TITLE]"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Saving keeps the CRLF line endings of the loaded file.
        QVERIFY(f.readAll().contains("MINE=keep me\r\n"));
    }

    // Lines the program does not own keep their bytes, UTF-8 or not; so does
    // a key of the program's that keeps its value. A changed key is written as
    // UTF-8.
    void foreignBytesSurviveASave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("almarin.ini");
        // These lines hold bytes outside ASCII, several of them not valid UTF-8, in a comment, an
        // unknown key, the title value and an unknown section's name.
        const QByteArray head = "; Einstellungen f\xFCr M\xE9nard\r\n[COMMON]\r\n";
        const QByteArray mine = "MINE=Gr\xFC\xDF" "e \xC3\r\n";
        const QByteArray title = "[TITLE]\r\nEDIT = Fam\xEDlia\r\n";
        const QByteArray extra = "\r\n[EXTRA\xFF]\r\nX=\xEF\xBB\xBF" "1\r\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(head + "HORZLINES=3\r\n" + mine + title + extra);
        }
        IniDocument ini;
        QVERIFY(ini.load(path).ok);
        Settings s = ReadSettings(ini).settings;
        // A value that is not valid UTF-8 is read as Latin-1.
        QCOMPARE(s.titleText, QString::fromLatin1("Fam\xEDlia"));
        s.landscapeStyle = 5;
        WriteSettings(ini, s);
        WriteRememberedLanguage(ini, "English");
        QVERIFY(ini.save(path).ok);

        const QByteArray saved = test::ReadAll(path);
        // Only HORZLINES changes. The comment and the unknown key keep their exact bytes, and the
        // saved file is printed if the check fails.
        QVERIFY2(saved.startsWith(head + "HORZLINES=5\r\n" + mine), saved.constData());
        // The title is unchanged, so its line keeps its original bytes, including the blanks
        // around '='.
        QVERIFY(saved.contains(title));
        QVERIFY(saved.contains(extra));

        // The title changed: now its line is the program's, in UTF-8.
        s.titleText = QString::fromUtf8("Família 2");
        WriteSettings(ini, s);
        QVERIFY(ini.save(path).ok);
        // The changed title is written without blanks around '=' and encoded as UTF-8.
        QVERIFY(test::ReadAll(path).contains("[TITLE]\r\nEDIT=Fam\xC3\xADlia 2\r\n"));
    }

    void rememberedLanguage()
    {
        // Without a remembered language, "Russian" is returned.
        QCOMPARE(ReadRememberedLanguage(Ini("")), QString("Russian"));
        IniDocument ini = Ini("[FOTO]\nINSERT=1");
        WriteRememberedLanguage(ini, "German");
        // A missing [LANGUAGES] section is appended after one blank line, even though the source
        // text had no final newline.
        QCOMPARE(ini.lines(), (QStringList{"[FOTO]", "INSERT=1", "", "[LANGUAGES]", "LANGUAGE=German"}));
    }
};

ALMARIN_TEST_MAIN(TestSettingsFile, QCoreApplication)
#include "test_settingsfile.moc"
