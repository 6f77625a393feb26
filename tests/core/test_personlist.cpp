// The person list: sorted order, duplicates, the file's line ends, atomic saving.

#include "core/persons/foldedcompare.h"
#include "core/persons/personlist.h"
#include "testfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <numeric>

#include <csignal>
#include <sys/resource.h>

using namespace almarin;
using namespace almarin::test;

class TestPersonList : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath("almarin.csv"); }

private Q_SLOTS:
    void loadReadsEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        const QStringList three{"01011990Ann", "02021990Bob", "03031990Cid"};
        QTest::newRow("LF") << QByteArray("03031990Cid\n01011990Ann\n02021990Bob\n") << three;
        QTest::newRow("CR") << QByteArray("03031990Cid\r01011990Ann\r02021990Bob\r") << three;
        QTest::newRow("CRLF") << QByteArray("03031990Cid\r\n01011990Ann\r\n02021990Bob\r\n") << three;
        QTest::newRow("mixed, last line open") << QByteArray("03031990Cid\r\n01011990Ann\r02021990Bob") << three;
        QTest::newRow("empty lines are one empty record")
            << QByteArray("02021990Bob\n\n01011990Ann\r\n\r\n") << QStringList{"", "01011990Ann", "02021990Bob"};
        QTest::newRow("case-only duplicates keep the first")
            << QByteArray("05011990ANN SMITH\n05011990Ann Smith\n05011990ann smith\n")
            << QStringList{"05011990ANN SMITH"};
        QTest::newRow("damaged records are kept")
            << QByteArray("zz011990Odd\n05011990Ann\n") << QStringList{"05011990Ann", "zz011990Odd"};
        QTest::newRow("digits too large for a date among lines without one")
            << QByteArray("16775000 Odd\n1 Short\n02011990Ann\n") << QStringList{"02011990Ann", "1 Short", "16775000 Odd"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("short lines repeated, first of equal ones kept")
            << QByteArray("b\nA\nb\na\nA\n\xE9\nb\n\xE9\nc") << QStringList{"A", "b", "c", "\u00E9"};
    }
    void loadReadsEveryLineEnd()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        WriteFile(path(), file);
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        QCOMPARE(list.lines(), expected);
    }

    // Of lines that differ only in letter case, the one first in the file
    // stays, in a file long enough that an unstable sort would mix them.
    void firstOfCaseOnlyDuplicatesStaysInALongFile()
    {
        const auto variant = [](int key, int which) {
            const QString name = QString::asprintf("%02d%02d1990Ann Smith %d", key % 12 + 1, key % 28 + 1, key);
            switch (which % 4) {
            case 0: return name;
            case 1: return name.toUpper();
            case 2: return name.toLower();
            default: return name.left(8) + "aNN sMITH " + name.section(' ', 2);
            }
        };
        QByteArray file;
        QStringList expected;
        const int keys = 150;
        for (int round = 0; round < 4; ++round)
            for (int i = 0; i < keys; ++i) {
                const int key = (i * 37 + round * 11) % keys;  // each round in another order
                file += variant(key, key + round).toUtf8() + '\n';
            }
        // The first round met each key with variant key % 4.
        for (int key = 0; key < keys; ++key)
            expected << variant(key, key);
        expected.sort(Qt::CaseInsensitive);
        WriteFile(path(), file);
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        QCOMPARE(list.count(), keys);
        QCOMPARE(list.lines(), expected);
    }

    void orderIsMonthDayYearName()
    {
        PersonList list;
        list.assignFromLines({"03011990Zed", "02291992Leap", "02282000Late", "02281990Early", "03011980Old",
                              "03011990adam"});
        QCOMPARE(list.lines(), (QStringList{"02281990Early", "02282000Late", "02291992Leap", "03011980Old",
                                            "03011990adam", "03011990Zed"}));
    }

    void saveWritesLineFeedsAndReadsBack()
    {
        WriteFile(path(), "02021990B\xc3\xb6r\r\n01011990Ann");
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        QVERIFY(SavePersonFile(path(), list).ok);
        QCOMPARE(ReadAll(path()), QByteArray("01011990Ann\n02021990B\xc3\xb6r\n"));

        PersonList empty;
        QVERIFY(SavePersonFile(path(), empty).ok);
        QCOMPARE(ReadAll(path()), QByteArray());
    }

    // A line that is not UTF-8 (a file edited in an 8-bit editor) is shown in a
    // Latin-1 reading and written back exactly as it was read.
    void linesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("file");    // in sorted order, LF ends
        QTest::addColumn<QString>("secondName");  // how the second line reads
        QTest::newRow("Latin-1") << QByteArray("01011990Ann\n05201987M\xE9nard\n")
                                 << QString::fromUtf8("Ménard");
        QTest::newRow("Windows-1251") << QByteArray("01011990Ann\n05201987\xC8\xE2\xE0\xED\n")
                                      << QString::fromLatin1("\xC8\xE2\xE0\xED");
        QTest::newRow("cut UTF-8 sequence") << QByteArray("01011990Ann\n05201987B\xC3\n")
                                            << QString::fromLatin1("B\xC3");
        QTest::newRow("overlong slash") << QByteArray("01011990Ann\n05201987a\xC0\xAF" "b\n")
                                        << QString::fromLatin1("a\xC0\xAF" "b");
        QTest::newRow("byte-order mark inside") << QByteArray("01011990Ann\n05201987\xEF\xBB\xBFZoe\n")
                                                << QChar(0xFEFF) + QString("Zoe");
        QTest::newRow("UTF-8 stays UTF-8") << QByteArray("01011990Ann\n05201987B\xC3\xB6rje\n")
                                           << QString::fromUtf8("Börje");
    }
    void linesKeepTheirBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, secondName);
        WriteFile(path(), file);
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(1).mid(8), secondName);
        QCOMPARE(list.at(1).left(8), QString("05201987"));
        QVERIFY(SavePersonFile(path(), list).ok);
        QCOMPARE(ReadAll(path()), file);

        // Persons added and removed around it leave it alone; editing it
        // writes the edited line as UTF-8.
        list.appendAndResort("03031990Cid");
        list.insertSorted("12121990Dan");
        list.removeAt(0);
        QVERIFY(SavePersonFile(path(), list).ok);
        QCOMPARE(ReadAll(path()), "03031990Cid\n" + file.mid(12) + "12121990Dan\n");
        list.replaceAndResort(1, "05201987" + secondName);
        QVERIFY(SavePersonFile(path(), list).ok);
        QCOMPARE(ReadAll(path()), "03031990Cid\n05201987" + secondName.toUtf8() + "\n12121990Dan\n");
    }

    void missingFileIsAnEmptyList()
    {
        PersonList list;
        list.assignFromLines({"01011990Ann"});
        QVERIFY(LoadPersonFile(m_dir.filePath("nothing-here.csv"), list).ok);
        QVERIFY(list.isEmpty());
    }

    void unreadableFileFailsAndKeepsTheList()
    {
        const QString folder = m_dir.filePath("a-folder.csv");
        QVERIFY(QDir().mkpath(folder));
        PersonList list;
        list.assignFromLines({"01011990Ann"});
        const FileResult result = LoadPersonFile(folder, list);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(list.count(), 1);
    }

    void listOperationsTreatDuplicatesAsDocumented()
    {
        PersonList list;
        list.assignFromLines({"03031990Ann", "03071990Cid"});
        QVERIFY(!list.insertSorted("03031990ANN"));
        QVERIFY(list.insertSorted("03051990Bob"));
        QCOMPARE(list.lines(), (QStringList{"03031990Ann", "03051990Bob", "03071990Cid"}));

        // Adding through the person dialog keeps an equal line as a second entry...
        QCOMPARE(list.appendAndResort("03031990ann"), 1);
        QCOMPARE(list.count(), 4);
        // ...until the list is loaded again.
        QVERIFY(SavePersonFile(path(), list).ok);
        PersonList reloaded;
        QVERIFY(LoadPersonFile(path(), reloaded).ok);
        QCOMPARE(reloaded.lines(), (QStringList{"03031990Ann", "03051990Bob", "03071990Cid"}));

        // Editing moves the line to its new place.
        QCOMPARE(list.replaceAndResort(0, "12311990Ann"), 3);
        QCOMPARE(list.lines(), (QStringList{"03031990ann", "03051990Bob", "03071990Cid", "12311990Ann"}));
        list.removeAt(1);
        QCOMPARE(list.lines(), (QStringList{"03031990ann", "03071990Cid", "12311990Ann"}));
    }

    // Inserting many lines at once gives the list, the kept bytes and the
    // answers that inserting them one by one gives: with duplicates in the
    // list (added through the dialog), in the batch and differing in case.
    void insertManyIsInsertOneByOne_data()
    {
        QTest::addColumn<QStringList>("batch");
        QTest::newRow("empty batch") << QStringList{};
        QTest::newRow("all new") << QStringList{"12121990Zed", "01011980Aaron", "05201987Mid"};
        QTest::newRow("equal to one in the list") << QStringList{"03031990ANN", "03031990Ann", "03031990Abe"};
        QTest::newRow("equal in the batch, first wins") << QStringList{"04041990bob", "04041990BOB", "04041990Bob"};
        QTest::newRow("equal to a dialog duplicate") << QStringList{"03071990cid", "03071990Cie"};
        QTest::newRow("empty lines") << QStringList{"", "", "00000000"};
        QStringList mixed;
        for (int i = 0; i < 300; ++i)
            mixed << QString::asprintf("%02d%02d1990%s %d", i % 12 + 1, i % 5 + 1, i % 3 ? "Name" : "NAME", i % 40);
        QTest::newRow("mixed") << mixed;
    }
    void insertManyIsInsertOneByOne()
    {
        QFETCH(QStringList, batch);
        WriteFile(path(), "03031990Ann\n03071990Cid\n05201987M\xE9nard\n12311999Zoe\n");
        PersonList one;
        QVERIFY(LoadPersonFile(path(), one).ok);
        one.appendAndResort("03071990CID");
        PersonList many = one;

        QList<bool> expected;
        for (const QString& line : batch)
            expected << one.insertSorted(line);
        QCOMPARE(many.insertSortedMany(batch), expected);
        QCOMPARE(many.lines(), one.lines());
        for (int i = 0; i < one.count(); ++i)
            QCOMPARE(many.bytesAt(i), one.bytesAt(i));
    }

    void runsOfAMonthAndADay()
    {
        PersonList list;
        list.assignFromLines({"", "02282000A", "03031990B", "03031991C", "03071990D", "04011990E", "0x011990F"});
        QCOMPARE(list.runWithPrefix("03"), std::make_pair(2, 3));
        QCOMPARE(list.runWithPrefix("0303"), std::make_pair(2, 2));
        QCOMPARE(list.runWithPrefix("0304"), std::make_pair(-1, 0));
        QCOMPARE(list.runWithPrefix("12"), std::make_pair(-1, 0));
        QCOMPARE(list.runWithPrefix("02"), std::make_pair(1, 1));
    }

    // The list is sorted by case-folded texts; the order must be the one Qt's
    // case-insensitive comparison gives, for the characters where folding is
    // not ASCII's: signs that fold to ASCII letters, German sharp s, Cyrillic,
    // title-case digraphs, letters outside the basic plane, a mark inside a
    // line. Long lines share long beginnings, hold NUL characters and end
    // where others go on; some are kept as bytes that are not UTF-8. A UTF-16
    // file may hold lone surrogates, which case folding does not keep.
    void orderIsQtsCaseInsensitiveOrder_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("withLong");
        QTest::addColumn<bool>("asciiOnly");
        QTest::addColumn<bool>("utf16");
        QTest::newRow("few short lines") << 400 << QString() << false << false << false;
        QTest::newRow("long run without dates") << 4000 << QString() << true << false << false;
        QTest::newRow("long run of one date") << 4000 << QStringLiteral("07041990") << true << false << false;
        QTest::newRow("long ASCII run without dates") << 4000 << QString() << true << true << false;
        QTest::newRow("long ASCII run of one date") << 4000 << QStringLiteral("07041990") << true << true << false;
        // "*": each line gets a date of its own (of a few hundred); "?": lines
        // begin with some of a date's digits, or all of them and more, so that
        // lines without a date stand between dated ones.
        QTest::newRow("many dates") << 20000 << QStringLiteral("*") << true << false << false;
        QTest::newRow("dates and lines without one") << 4000 << QStringLiteral("?") << true << false << false;
        QTest::newRow("UTF-16 with lone surrogates, one date")
            << 4000 << QStringLiteral("07041990") << true << false << true;
        QTest::newRow("UTF-16 with lone surrogates, many dates") << 4000 << QStringLiteral("*") << true << false
                                                                 << true;
    }
    void orderIsQtsCaseInsensitiveOrder()
    {
        QFETCH(int, lines);
        QFETCH(QString, head);
        QFETCH(bool, withLong);
        QFETCH(bool, asciiOnly);
        QFETCH(bool, utf16);
        QStringList alphabet{
            "a", "A", "k", "K", "s", "S", "z", "0", "9", " ", "\u00E9", "\u00C9", "\u00DF", "\u1E9E",
            "\u212A", "\u017F", "\u0416", "\u0436", "\u01C4", "\u01C5", "\u01C6", "\u0130", "\u0131",
            "\uFEFF", "\uFFFD", "\U00010400", "\U00010428", "\U0001F600", "\U00020000", "\uE000", "Z", "_", "@", "\u00FF",
            "\u03A3", "\u03C2"};
        if (withLong) {
            alphabet << QString(QChar(0)) << "Smirnova Anna " << "SMIRNOVA ANNA " << "smirnova anna\u212A"
                     << "Smirnova \u0410\u043D\u043D\u0430" << "Smirnova " << QString(9, 'x') << QString(9, 'X')
                     << "\u017Fmirnova";
        }
        if (utf16)
            alphabet << QString(QChar(0xD801)) << QString(QChar(0xDC28)) << QString(QChar(0xDBFF));
        if (asciiOnly)
            alphabet.removeIf([](const QString& piece) {
                return std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.unicode() >= 0x80; });
            });
        QRandomGenerator random(7);
        QStringList texts{head};
        QList<QByteArray> kept{QByteArray()};
        for (int i = 0; i < lines; ++i) {
            QString text = head;
            if (head == "*" || head == "?")
                text = QString::asprintf("%02d%02d19%02d", int(random.bounded(12)) + 1, int(random.bounded(3)) + 1,
                                         int(random.bounded(10)));
            if (head == "?") {
                text.truncate(int(random.bounded(11)));
                if (random.bounded(2))
                    text += QString::number(random.bounded(3));
            }
            // Long lines mostly begin alike, so that many stay together far in.
            if (withLong && random.bounded(4) != 0)
                text += alphabet[alphabet.size() - 1 - int(random.bounded(3))];
            for (int n = int(random.bounded(withLong ? 8 : 6)); n >= 0; --n)
                text += alphabet[int(random.bounded(alphabet.size()))];
            if (withLong && !utf16 && random.bounded(10) == 0) {
                // Not UTF-8: kept as its bytes, read as Latin-1.
                const QByteArray bytes = text.toUtf8() + (random.bounded(2) ? "\xE9" : "\xC9")
                    + (random.bounded(2) ? "x" : "X");
                texts << QString::fromLatin1(bytes);
                kept << bytes;
            } else {
                texts << text;
                kept << QByteArray();
            }
        }

        // Folded keys compare as Qt compares their texts (lone surrogates
        // have none).
        const auto sign = [](int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; };
        for (qsizetype i = 0; i < texts.size() && !withLong; ++i) {
            QByteArray x;
            if (!AppendFoldedKey(texts[i], x))
                continue;
            for (const QString& b : texts) {
                QByteArray y;
                if (AppendFoldedKey(b, y) && sign(CompareFoldedKeys(x, y)) != sign(PersonList::Compare(texts[i], b)))
                    QFAIL(qPrintable(QStringLiteral("\"%1\" against \"%2\"").arg(texts[i], b)));
            }
        }

        // The list sorted from a file holds them in Qt's order, without
        // duplicates, the first of equal ones kept.
        QByteArray file;
        if (utf16) {
            QString all(QChar(0xFEFF));
            for (const QString& text : texts)
                all += text + '\n';
            file = QByteArray(reinterpret_cast<const char*>(all.utf16()), 2 * all.size());
            QCOMPARE(file.left(2), QByteArray("\xFF\xFE"));  // the machine's order is little-endian
        } else {
            for (qsizetype i = 0; i < texts.size(); ++i)
                file += (kept[i].isEmpty() ? texts[i].toUtf8() : kept[i]) + '\n';
        }
        WriteFile(path(), file);
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        std::vector<qsizetype> expected(size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        const auto compare = [&](qsizetype a, qsizetype b) {
            return PersonList::CompareRecords(texts[a], kept[a], texts[b], kept[b]);
        };
        std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
        expected.erase(std::unique(expected.begin(), expected.end(),
                                   [&](qsizetype a, qsizetype b) { return compare(a, b) == 0; }),
                       expected.end());
        QCOMPARE(list.count(), int(expected.size()));
        for (int i = 0; i < list.count(); ++i) {
            const qsizetype at = expected[size_t(i)];
            if (list.at(i) != texts[at] || list.keptAt(i) != kept[at])
                QFAIL(qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"").arg(i).arg(list.at(i), texts[at])));
        }
    }

    // Many edits of lines added since loading: the bytes they leave behind
    // are given back now and then, and every line stays what it was.
    void manyEditsKeepEveryLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("UTF-8") << QByteArray("01011990Ann\n02021990Bo\xE9\n");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" "0\0001\0001\0\n\0", 10);
    }
    void manyEditsKeepEveryLine()
    {
        QFETCH(QByteArray, file);
        WriteFile(path(), file);
        PersonList list;
        QVERIFY(LoadPersonFile(path(), list).ok);
        QStringList expected = list.lines();
        const QString filler(2000, QLatin1Char('x'));
        for (int round = 0; round < 3000; ++round) {
            const QString line = QString::asprintf("%02d%02d1990", round % 12 + 1, round % 28 + 1) + filler
                + QString::number(round);
            list.appendAndResort(line);
            expected << line;
            if (round % 3 != 2) {
                const int at = int(list.lines().indexOf(line));
                list.replaceAndResort(at, line + QStringLiteral("\u00E9\u0416"));
                expected.last() += QStringLiteral("\u00E9\u0416");
            }
            if (round % 2 == 0) {
                const QString gone = expected.takeAt(expected.size() - 2);
                list.removeAt(int(list.lines().indexOf(gone)));
            }
        }
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return PersonList::Compare(a, b) < 0; });
        QCOMPARE(list.lines(), expected);
        QVERIFY(SavePersonFile(path(), list).ok);
        PersonList reloaded;
        QVERIFY(LoadPersonFile(path(), reloaded).ok);
        QCOMPARE(reloaded.lines(), expected);
        QCOMPARE(reloaded.form(), list.form());
    }

    // A write that fails half-way (here: the file size limit) leaves the old
    // file whole and no stray file beside it.
    void failedSaveLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("almarin.csv");
        WriteFile(file, "01011990Ann\n");

        PersonList big;
        QStringList lines;
        for (int i = 0; i < 2000; ++i)
            lines << QString::asprintf("05%02d1990Person number %d", i % 28 + 1, i);
        big.assignFromLines(lines);

        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 4096;
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const FileResult result = SavePersonFile(file, big);
        setrlimit(RLIMIT_FSIZE, &old);

        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(ReadAll(file), QByteArray("01011990Ann\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"almarin.csv"});
    }
};

ALMARIN_TEST_MAIN(TestPersonList, QCoreApplication)
#include "test_personlist.moc"
