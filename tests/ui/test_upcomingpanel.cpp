// The pane of birthdays coming up beside the page: off by default, shown and
// hidden by its View command and remembered in the settings file; its rows
// (today's standing out), the Day page a row opens, and how it follows the
// person changes and the number of days chosen in the settings.

#include "core/persons/personrecord.h"
#include "ui/mainwindow/upcomingpanel.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTimer>

using namespace almarin;
using namespace almarin::test;

namespace {

// Born today (15 December 2026) without and with a year, tomorrow, in five
// days, and on 5 January (21 days away).
const QByteArray Persons = "12150000Eve\n12151990Ann\n12161980Ben\n12201970Cid\n01052000Dan\n";

struct Started {
    QTemporaryDir home;
    Program p;

    Started(const QString& programFolder, const QByteArray& settings = {})
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", Persons);
        if (!settings.isNull())
            WriteFile(settingsFile(), settings);
        p.start(home.path(), programFolder);
        p.show();
    }
    QString settingsFile() const { return home.path() + "/Almarin/almarin.ini"; }
    UpcomingPanel* panel() const { return p.mainWindow->upcomingPanel(); }
    QAction* command() const { return p.mainWindow->action("ActionUpcoming1"); }

    // "name:days away:age" per row.
    QString rows() const
    {
        QStringList parts;
        for (const UpcomingBirthday& b : panel()->birthdays())
            parts << QStringLiteral("%1:%2:%3").arg(PersonName(p.state.persons.at(b.index))).arg(b.daysAway).arg(b.age);
        return parts.join(' ');
    }
    // The colour of row `row` of the list near its right edge, where no text is.
    QColor rowGround(int row) const
    {
        QListView* list = panel()->listView();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        const QImage shot = list->viewport()->grab().toImage();
        return shot.pixelColor(rect.right() - 2, rect.bottom() - 2);
    }
};

} // namespace

class TestUpcomingPanel : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

private Q_SLOTS:
    // Off at the first start; the View command shows it and the settings file
    // remembers it in a section of its own, the other lines kept; the next
    // start shows it at once.
    void shownAndRemembered()
    {
        const QByteArray settings = "[COMMON]\r\nTYPELIST=1\r\n";
        QTemporaryDir home;
        {
            Started s(programFolder(), settings);
            QVERIFY(!s.panel()->isVisible());
            QVERIFY(!s.command()->isChecked());
            QCOMPARE(ReadAll(s.settingsFile()), settings);
            s.command()->trigger();
            QVERIFY(s.panel()->isVisible());
            QCOMPARE(ReadAll(s.settingsFile()), settings + "\r\n[UPCOMING]\r\nPANEL=1\r\n");
            QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Ben:1:46 Cid:5:56");

            Program again;
            again.start(s.home.path(), programFolder());
            again.show();
            QVERIFY(again.mainWindow->upcomingPanel()->isVisible());
            QVERIFY(again.mainWindow->action("ActionUpcoming1")->isChecked());
            QCOMPARE(again.mainWindow->upcomingPanel()->birthdays().size(), 4);

            s.command()->trigger();
            QVERIFY(!s.panel()->isVisible());
            QCOMPARE(ReadAll(s.settingsFile()), settings + "\r\n[UPCOMING]\r\nPANEL=0\r\n");
        }
    }

    // Today's rows stand out from the others; the texts say how far off a
    // birthday is.
    void todayStandsOut()
    {
        Started s(programFolder(), "[UPCOMING]\nPANEL=1\n");
        QVERIFY(s.panel()->isVisible());
        QListView* list = s.panel()->listView();
        list->clearSelection();
        list->setCurrentIndex({});
        QCoreApplication::processEvents();
        const QColor today = s.rowGround(0);
        QCOMPARE(s.rowGround(1), today);
        QVERIFY(s.rowGround(2) != today);
        QCOMPARE(s.rowGround(2), s.rowGround(3));
        QCOMPARE(today, QColor(255, 236, 179));

        // A row's tool tip is the whole row, for names the panel cuts.
        const Texts::Upcoming& t = s.p.state.texts.upcoming;
        const auto tip = [list](int row) { return list->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
        QVERIFY2(tip(2).startsWith("Ben\n") && tip(2).endsWith("   " + t.tomorrow), qPrintable(tip(2)));
        QVERIFY2(tip(2).contains(QString(t.age).replace("%1", "46")), qPrintable(tip(2)));
        QVERIFY2(tip(0).startsWith("Eve\n") && tip(0).endsWith("   " + t.today), qPrintable(tip(0)));
    }

    // Tab from the date field into the list frames its current row, where
    // the arrow keys and Enter act; the other rows stay as they were.
    void tabIntoTheListShowsTheCurrentRow()
    {
        Started s(programFolder(), "[UPCOMING]\nPANEL=1\n");
        QListView* list = s.panel()->listView();
        QVERIFY(!list->currentIndex().isValid());
        const auto row = [list](int r) {
            return list->viewport()->grab(list->visualRect(list->model()->index(r, 0))).toImage();
        };
        const QImage first = row(0);
        const QImage second = row(1);

        QLineEdit* date = s.p.mainWindow->dateField();
        date->setFocus(Qt::OtherFocusReason);
        QVERIFY(date->hasFocus());
        QTest::keyClick(date, Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(!list->selectionModel()->hasSelection());
        QVERIFY(row(0) != first);
        QCOMPARE(row(1), second);
    }

    // Return on a row (and a double-click) shows that birthday's Day page with
    // the person current.
    void rowOpensTheDay()
    {
        Started s(programFolder(), "[UPCOMING]\nPANEL=1\n");
        QListView* list = s.panel()->listView();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(3, 0));
        QTest::keyClick(list, Qt::Key_Return);
        const ViewState& v = s.p.state.view;
        QCOMPARE(v.viewMode, int(DayView));
        QCOMPARE(v.pickerDate, QDate(2026, 12, 20));
        QCOMPARE(s.p.state.persons.at(v.selectedPerson), QString("12201970Cid"));
        QCOMPARE(s.p.mainWindow->dateField()->text(), QString("12/20/2026"));

        const QRect second = list->visualRect(list->model()->index(2, 0));
        // A double-click as the window system delivers it: a click, then the
        // second press as a double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(v.pickerDate, QDate(2026, 12, 16));
        QCOMPARE(s.p.state.persons.at(v.selectedPerson), QString("12161980Ben"));
    }

    // Delete, undo, redo and an import change the rows at once.
    void followsTheChanges()
    {
        Started s(programFolder(), "[UPCOMING]\nPANEL=1\n");
        s.p.mainWindow->showBirthdayDay(QDate(2026, 12, 16), s.p.state.persons.indexOf("12161980Ben"));
        QVERIFY(s.p.mainWindow->deleteCurrentPerson());
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Cid:5:56");
        s.p.mainWindow->undoPersonChange();
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Ben:1:46 Cid:5:56");
        s.p.mainWindow->redoPersonChange();
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Cid:5:56");

        QTemporaryDir exportDir;
        WriteFile(exportDir.filePath("Genolith.csv"), "12/17/2001;x;Fay;y\n");
        QDir().mkpath(exportDir.filePath("foto"));
        QVERIFY(s.p.mainWindow->importFile(exportDir.filePath("Genolith.csv")));
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Fay:2:25 Cid:5:56");
    }

    // The number of days comes from the settings; OK shows the new list and
    // Save writes it beside the pane's key.
    void daysFromTheSettings()
    {
        Started s(programFolder(), "[UPCOMING]\nPANEL=1\n");
        auto* days = s.p.settingsDialog->findChild<QSpinBox*>("UpcomingDays1");
        QVERIFY(days);
        QCOMPARE(days->value(), 14);
        QCOMPARE(days->minimum(), 1);
        QCOMPARE(days->maximum(), 60);
        QTimer::singleShot(0, s.p.settingsDialog, [&] {
            days->setValue(30);
            s.p.settingsDialog->save();
        });
        s.p.mainWindow->editSettings();
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36 Ben:1:46 Cid:5:56 Dan:21:27");
        QVERIFY(ReadAll(s.settingsFile()).contains("[UPCOMING]\nPANEL=1\nDAYS=30\n"));

        QTimer::singleShot(0, s.p.settingsDialog, [&] {
            days->setValue(1);
            s.p.settingsDialog->confirm();
        });
        s.p.mainWindow->editSettings();
        QCOMPARE(s.rows(), "Eve:0:-1 Ann:0:36");
    }
};

ALMARIN_TEST_MAIN(TestUpcomingPanel, QApplication)

#include "test_upcomingpanel.moc"
