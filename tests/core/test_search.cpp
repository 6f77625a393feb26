// The person search: forward from a person to the end of a range, in the
// whole record line (date digits and name), letter case counting.

#include "core/persons/personlist.h"
#include "core/persons/search.h"
#include "testmain.h"

#include <QCoreApplication>

using namespace almarin;

// Tests FindPerson, which returns the index of the first line from index from up to last that
// contains the text, or -1.
class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findPerson_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("found");
        const QStringList abb{"03051990Ann", "03051991Bob", "03051992Bert"};
        // The search begins at from itself and runs up to last inclusive: "B" from 1 finds Bob at
        // 1, and from 3 it finds nothing, because the search never wraps back to the start.
        QTest::newRow("B after Ann is Bob") << abb << "B" << 1 << 2 << 1;
        QTest::newRow("B after Bob is Bert") << abb << "B" << 2 << 2 << 2;
        QTest::newRow("nothing after Bert, no wrap-around") << abb << "B" << 3 << 2 << -1;
        // Matching is case-sensitive, so "bo" misses "Bob".
        QTest::newRow("letter case counts") << abb << "bo" << 0 << 2 << -1;
        QTest::newRow("Bo") << abb << "Bo" << 0 << 2 << 1;
        QTest::newRow("the first person is not searched from itself") << abb << "Ann" << 1 << 2 << -1;
        // An empty text matches no line, even though it would be contained in every line.
        QTest::newRow("empty text matches nobody") << abb << "" << 0 << 2 << -1;
        QTest::newRow("digits of the year") << abb << "1991" << 1 << 2 << 1;
        // The whole record line is searched, so a match may span the date digits and the name:
        // "1992Be" lies inside "03051992Bert".
        QTest::newRow("across date and name") << abb << "1992Be" << 0 << 2 << 2;
        QTest::newRow("the range ends the search") << abb << "Bert" << 0 << 1 << -1;
        // A last past the end of the list is limited to the list, while a negative last or an
        // empty list gives -1.
        QTest::newRow("a range past the list") << abb << "Bert" << 0 << 10 << 2;
        QTest::newRow("a page of nobody") << abb << "B" << 0 << -2 << -1;
        QTest::newRow("an empty list") << QStringList() << "B" << 0 << -1 << -1;
        // The partial match "Ann" at the start of "Anna" fails, and the search must restart inside
        // it to find "Annet" later in the same line.
        QTest::newRow("the first character again later")
            << QStringList{"01011990Anna Annette"} << "Annet" << 0 << 0 << 0;
        const QStringList twelve{"03121980Ann", "05011912Bob", "07071970Carl", "12011980Dora"};
        // "12" is found in any date field: as the day in "03121980", the year in "05011912" and
        // the month in "12011980". From index 2, Carl holds no "12", so Dora at 3 is found.
        QTest::newRow("12 is a day") << twelve << "12" << 0 << 3 << 0;
        QTest::newRow("12 is a year") << twelve << "12" << 1 << 3 << 1;
        QTest::newRow("12 is a month") << twelve << "12" << 2 << 3 << 3;
        const QStringList cyrillic{"01011990Ёлкин", "02021990ёлкин"};
        // Letter case counts for Cyrillic letters as well: "ёл" skips "Ёлкин" and finds the
        // lower-case line.
        QTest::newRow("case counts beyond ASCII") << cyrillic << "ёл" << 0 << 1 << 1;
        QTest::newRow("no folding of Ё") << cyrillic << "Ёл" << 1 << 1 << -1;
    }
    void findPerson()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, last);
        QFETCH(int, found);
        PersonList persons;
        persons.assignFromLines(lines);
        // Checks that assignFromLines kept the table's order, so the indices in each row mean the
        // positions they are written at.
        QCOMPARE(persons.lines(), lines);  // the cases are written in list order
        QCOMPARE(FindPerson(persons, text, from, last), found);
    }
};

ALMARIN_TEST_MAIN(TestSearch, QCoreApplication)
#include "test_search.moc"
