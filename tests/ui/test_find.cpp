// The find dialog of the Day page: the search forward from the current
// person, the highlight moved by drawing two rows only, the dialog closing on
// a find and staying open without one, saying so.

#include "core/settings/colors.h"
#include "ui/mainwindow/finddialog.h"
#include "ui/texts/applylanguage.h"
#include "pagescreen.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace almarin;
using namespace almarin::test;

namespace {

const QByteArray AnnBobBert = "03051990Ann\n03051991Bob\n03051992Bert\n";

} // namespace

class TestFind : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

    // The Day page of everybody in the file.
    void startOnDayPage(Program& p, const QTemporaryDir& home, const QByteArray& persons)
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        p.start(home.path(), programFolder(), QDate(2026, 3, 5));
        ShowWithViewport(p, QSize(800, 450));
        p.mainWindow->showDay();
        QCOMPARE(p.state.view.rangeView, int(AllPersons));
    }

    // Types the text and presses the find button.
    static void find(Program& p, const QString& text)
    {
        FindDialog* dialog = p.mainWindow->findDialog();
        dialog->field()->setText(text);
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
    }

private Q_SLOTS:
    void findOpensOnlyOnTheDayPage()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", AnnBobBert);
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 3, 5));
        p.show();
        FindDialog* dialog = p.mainWindow->findDialog();
        QCOMPARE(dialog->objectName(), QString("FindDialog1"));
        p.mainWindow->action("ActionFind1")->trigger();
        QVERIFY(!dialog->isVisible());
        p.mainWindow->showMonth();
        p.mainWindow->action("ActionFind1")->trigger();
        QVERIFY(!dialog->isVisible());
        p.mainWindow->showDay();
        p.mainWindow->action("ActionFind1")->trigger();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QString("Find"));
    }

    // Ann is current. B finds Bob; again after reopening, Bert; a third time
    // nothing, and Bert stays highlighted with the dialog open.
    void annBobBert()
    {
        QTemporaryDir home;
        Program p;
        startOnDayPage(p, home, AnnBobBert);
        const ViewState& v = p.state.view;
        QCOMPARE(v.selectedPerson, 0);
        FindDialog* dialog = p.mainWindow->findDialog();
        const int h = p.state.geometry.cellHeight;
        const int w = p.mainWindow->pageView()->width();
        PaintRecorder recorder(p.mainWindow->pageView());

        p.mainWindow->showFindDialog();
        recorder.settle();
        find(p, "B");
        QCOMPARE(v.selectedPerson, 1);
        QCOMPARE(v.selectedPerson2, 1);
        QVERIFY(!dialog->isVisible());
        QTRY_COMPARE(recorder.painted, QRegion(0, 0, w, h) + QRegion(0, h, w, h));

        p.mainWindow->showFindDialog();
        QCOMPARE(dialog->field()->text(), QString("B"));
        recorder.settle();
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
        QCOMPARE(v.selectedPerson, 2);
        QVERIFY(!dialog->isVisible());
        QTRY_COMPARE(recorder.painted, QRegion(0, h, w, h) + QRegion(0, 2 * h, w, h));

        p.mainWindow->showFindDialog();
        recorder.settle();
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
        QCOMPARE(v.selectedPerson, 2);
        QCOMPARE(v.selectedPerson2, 2);
        QVERIFY(dialog->isVisible());
        QTest::qWait(50);
        QCOMPARE(recorder.painted, QRegion());

        // The screen shows what a full redraw shows.
        const QRect shown(QPoint(0, 0), p.mainWindow->scrollBox()->viewport()->size());
        QCOMPARE(OnScreen(p, shown), Redrawn(p, shown));
    }

    // One search from Ann.
    void searches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("bo: letter case counts") << "bo" << 0 << true;
        QTest::newRow("Bo") << "Bo" << 1 << false;
        QTest::newRow("Bert") << "Bert" << 2 << false;
        QTest::newRow("digits of a birth year") << "1992" << 2 << false;
        QTest::newRow("digits of the date") << "0305" << 1 << false;
        QTest::newRow("the current person is not searched") << "Ann" << 0 << true;
        QTest::newRow("empty text") << "" << 0 << true;
        QTest::newRow("nobody") << "Zoe" << 0 << true;
    }
    void searches()
    {
        QFETCH(QString, text);
        QFETCH(int, current);
        QFETCH(bool, stillOpen);
        QTemporaryDir home;
        Program p;
        startOnDayPage(p, home, AnnBobBert);
        p.mainWindow->showFindDialog();
        find(p, text);
        QCOMPARE(p.state.view.selectedPerson, current);
        QCOMPARE(p.state.view.selectedPerson2, current);
        QCOMPARE(p.mainWindow->findDialog()->isVisible(), stillOpen);
        // Without a find the dialog says so, in its own line under the field.
        QCOMPARE(p.mainWindow->findDialog()->answer()->text(), stillOpen ? QString("Not found") : QString());
        QVERIFY(p.platform.errors.isEmpty());
        QVERIFY(p.platform.questions.isEmpty());
    }

    // "Not found" goes as soon as the text changes, and when the dialog is
    // brought up again; it comes back with the next search that finds nothing.
    void notFoundIsClearedByANewText()
    {
        QTemporaryDir home;
        Program p;
        startOnDayPage(p, home, AnnBobBert);
        p.mainWindow->showFindDialog();
        FindDialog* dialog = p.mainWindow->findDialog();
        QLabel* answer = dialog->answer();
        QVERIFY(answer->isVisible());
        const QSize size = dialog->size();
        find(p, "Zoe");
        QCOMPARE(answer->text(), QString("Not found"));
        QCOMPARE(dialog->size(), size);

        QTest::keyClick(dialog->field(), Qt::Key_Backspace);
        QCOMPARE(dialog->field()->text(), QString("Zo"));
        QCOMPARE(answer->text(), QString());

        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
        QCOMPARE(answer->text(), QString("Not found"));
        p.mainWindow->showFindDialog();
        QCOMPARE(answer->text(), QString());

        // A find after a miss closes the dialog; opened again it says nothing.
        find(p, "Zoe");
        find(p, "Bob");
        QCOMPARE(p.state.view.selectedPerson, 1);
        p.mainWindow->showFindDialog();
        QCOMPARE(answer->text(), QString());
    }

    // Return in the text field presses the find button.
    void returnFinds()
    {
        QTemporaryDir home;
        Program p;
        startOnDayPage(p, home, AnnBobBert);
        p.mainWindow->showFindDialog();
        QLineEdit* field = p.mainWindow->findDialog()->field();
        field->setText("Bert");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(p.state.view.selectedPerson, 2);
    }

    void aDayPageOfNobodyFindsNothing()
    {
        QTemporaryDir home;
        WriteFile(home.path() + "/Almarin/almarin.csv", AnnBobBert);
        Program p;
        p.start(home.path(), programFolder(), QDate(2026, 7, 1));
        p.show();
        p.mainWindow->showMonth();
        p.mainWindow->showDay();  // the persons of July: nobody
        QCOMPARE(p.state.view.visibleCount, 0);
        p.mainWindow->showFindDialog();
        find(p, "0");
        QCOMPARE(p.state.view.selectedPerson, -1);
        QVERIFY(p.mainWindow->findDialog()->isVisible());
    }

    // The dialog left open while the Year page is brought up searches nothing.
    void findOffTheDayPageDoesNothing()
    {
        QTemporaryDir home;
        Program p;
        startOnDayPage(p, home, AnnBobBert);
        p.mainWindow->showFindDialog();
        p.mainWindow->showYear();
        find(p, "B");
        QCOMPARE(p.state.view.selectedPerson, 0);
        QVERIFY(p.mainWindow->findDialog()->isVisible());
    }

    // A person found below the part shown is scrolled into view.
    void aPersonFarDownIsScrolledTo()
    {
        QTemporaryDir home;
        QByteArray persons;
        for (int i = 0; i < 100; ++i)
            persons += QString::asprintf("01%02d%04dPerson\n", i % 28 + 1, 1900 + i).toUtf8();
        persons += "12311999Zoe\n";
        Program p;
        startOnDayPage(p, home, persons);
        QScrollBar* bar = p.mainWindow->scrollBox()->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        p.mainWindow->showFindDialog();
        find(p, "Zoe");
        QCOMPARE(p.state.view.selectedPerson, 100);
        const int top = 100 * p.state.geometry.cellHeight;
        QVERIFY(bar->value() <= top);
        QVERIFY(bar->value() + p.mainWindow->scrollBox()->viewport()->height() >= top + p.state.geometry.cellHeight);
    }

    // The find button's caption comes from the language file.
    void findButtonSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notFound");
        QTest::newRow("Russian") << "Russian.ini" << "Найти далее" << "Найти" << "Не найдено";
        QTest::newRow("English") << "English.ini" << "Find next" << "Find" << "Not found";
        QTest::newRow("German") << "German.ini" << "Weitersuchen" << "Suchen" << "Nicht gefunden";
    }
    void findButtonSpeaksTheLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, notFound);
        const QString shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");
        QTemporaryDir home;
        Program p;
        p.start(home.path(), shipped, QDate(2026, 3, 5));
        ApplyLanguage(shipped + file, p.state, p.mainWindow);
        QCOMPARE(p.mainWindow->findDialog()->findButton()->text(), caption);
        p.show();
        p.mainWindow->showDay();
        p.mainWindow->showFindDialog();
        QCOMPARE(p.mainWindow->findDialog()->windowTitle(), title);
        find(p, "Nobody of that name");
        QCOMPARE(p.mainWindow->findDialog()->answer()->text(), notFound);
    }
};

ALMARIN_TEST_MAIN(TestFind, QApplication)
#include "test_find.moc"
