// The Help menu: the user guide, the home page, the feedback letter and the
// about window with its clock.

#include "core/program/buildinfo.h"
#include "core/program/pictures.h"
#include "dialogdriver.h"
#include "core/program/clock.h"
#include "core/program/helplinks.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

using namespace almarin;
using namespace almarin::test;

namespace {

// Builds the expected clock image for a given time by drawing that time over the clock face
// picture into an empty image. The tests compare the About window's stored and shown pictures
// against this reference.
QImage DrawnAt(QTime time)
{
    QImage picture;
    DrawClock(picture, ClockFacePicture(), time);
    return picture;
}

// Reads the pixmap of the label named Image1 back as an image, converted to RGB32. That way
// comparing it with a drawn image does not depend on the format the pixmap happened to store.
QImage Shown(AboutWindow* info)
{
    return info->findChild<QLabel*>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Drives the Help menu through a started Program, whose platform records opened URLs, errors and
// questions instead of showing them.
class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both rows must end with the same single opened URL, so the menu entry and the F1 key reach
    // the same code.
    void helpOpensTheGuideOnce_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu entry") << false;
        QTest::newRow("F1") << true;
    }
    void helpOpensTheGuideOnce()
    {
        QFETCH(bool, byKey);
        QTemporaryDir home;
        QTemporaryDir folder;
        // The guide lives under help/ in the program folder handed to start, so the expected URL
        // is built from the same folder.
        const QString guide = folder.path() + "/help/guide.htm";
        WriteFile(guide, "<html></html>");
        Program p;
        p.start(home.path(), folder.path() + "/");
        p.show();
        if (byKey)
            QTest::keyClick(p.mainWindow, Qt::Key_F1);
        else
            p.mainWindow->action("ActionHelp1")->trigger();
        // Comparing with a one-element list means a second open, such as a key press that also
        // triggers the action, fails the test.
        QCOMPARE(p.platform.openedUrls, QList<QUrl>{QUrl::fromLocalFile(guide)});
        QVERIFY(p.platform.errors.isEmpty());
    }

    // A folder named guide.htm must count as no guide, just as a missing file or a missing help
    // folder does.
    void withoutTheGuideHelpDoesNothing_data()
    {
        QTest::addColumn<QString>("made");
        QTest::newRow("no help folder") << "";
        QTest::newRow("guide missing") << "help/other.htm";
        QTest::newRow("a folder named guide.htm") << "help/guide.htm/";
    }
    void withoutTheGuideHelpDoesNothing()
    {
        QFETCH(QString, made);
        QTemporaryDir home;
        QTemporaryDir folder;
        // A trailing slash in the row means make a directory; any other non-empty value means
        // write a file.
        if (made.endsWith('/'))
            QVERIFY(QDir().mkpath(folder.path() + "/" + made));
        else if (!made.isEmpty())
            WriteFile(folder.path() + "/" + made, "x");
        Program p;
        p.start(home.path(), folder.path() + "/");
        p.show();
        p.mainWindow->openGuide();
        // All three lists stay empty, so a missing guide is ignored silently, without opening,
        // error or question.
        QVERIFY(p.platform.openedUrls.isEmpty());
        QVERIFY(p.platform.errors.isEmpty());
        QVERIFY(p.platform.questions.isEmpty());
    }

    void homeAndLetterGoToTheBuildsAddresses()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        Program p;
        p.start(home.path(), folder.path() + "/");
        p.show();
        p.mainWindow->action("ActionHome1")->trigger();
        p.mainWindow->action("ActionLetter1")->trigger();
        // The recorded order follows the triggers: the home page first, then the letter.
        QCOMPARE(p.platform.openedUrls.size(), 2);
        const QUrl page = p.platform.openedUrls[0];
        QCOMPARE(page, QUrl(QString::fromUtf8(HomePageAddress)));
        QVERIFY(page.isValid());
        QVERIFY(page.scheme() == "https" || page.scheme() == "http");

        const QUrl letter = p.platform.openedUrls[1];
        // The whole mailto string is compared, and the next lines check that it also parses into
        // scheme, address and subject.
        QCOMPARE(letter.toString(), "mailto:" + QString::fromUtf8(FeedbackAddress) + "?subject=Revuveri");
        QCOMPARE(letter.scheme(), QString("mailto"));
        QCOMPARE(letter.path(), QString::fromUtf8(FeedbackAddress));
        QCOMPARE(QUrlQuery(letter).queryItemValue("subject"), QString("Revuveri"));
        QVERIFY(p.platform.errors.isEmpty());
    }

    // The guide that ships with the program: every picture it shows is there,
    // every picture beside it is shown, and its links within the page lead
    // somewhere.
    void theGuidesPicturesAndLinksAreThere()
    {
        // The shipped guide is read from the source tree, not from a temporary folder.
        const QString help = QStringLiteral(ALMARIN_SOURCE_DIR) + "/data/program/help/";
        const QString guide = QString::fromUtf8(ReadAll(help + "guide.htm"));
        QVERIFY(guide.startsWith("<!DOCTYPE html>"));
        QStringList shown;
        // Only img tags written exactly as <img src="…" are found. Each captured path must be an
        // existing file that decodes as an image.
        for (const auto& m : QRegularExpression(R"re(<img src="([^"]+)")re").globalMatch(guide)) {
            shown << m.captured(1);
            QVERIFY2(QFileInfo(help + m.captured(1)).isFile(), qPrintable(m.captured(1)));
            QVERIFY2(!QImage(help + m.captured(1)).isNull(), qPrintable(m.captured(1)));
        }
        // A lower bound of five guards against the pattern silently matching nothing.
        QVERIFY(shown.size() >= 5);
        // The reverse check: every file in help/pictures must be named in the guide with the
        // pictures/ prefix.
        for (const QString& file : QDir(help + "pictures").entryList(QDir::Files))
            QVERIFY2(shown.contains("pictures/" + file), qPrintable("not shown in the guide: " + file));
        // Each in-page link href="#x" needs some element carrying id="x".
        for (const auto& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(guide))
            QVERIFY2(guide.contains("id=\"" + m.captured(1) + "\""), qPrintable(m.captured(1)));
    }

    // Nothing at start needs the About window: it is made when the menu
    // first asks for it, parented by the main window, and then kept.
    void aboutWindowIsMadeAtFirstUse()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        AppState state;
        ScriptedPlatform platform;
        // Windows are built directly, without Program, so the test can see that none exists before
        // the first request.
        ProgramWindows windows(state, platform, StartEnvironment{folder.path() + "/", home.path(), QDate(2026, 12, 15)});
        MainWindow& main = windows.mainWindow();
        QVERIFY(!main.findChild<AboutWindow*>());
        QPointer<QWidget> shown;
        // Two rounds: the first makes the window, the second must reuse it.
        for (int k = 0; k < 2; ++k) {
            // The zero-delay timer fires inside the modal dialog's own event loop. It records the
            // modal widget and rejects it, so trigger returns instead of blocking.
            QTimer::singleShot(0, [&] {
                shown = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                    dialog->reject();
            });
            main.action("ActionAbout1")->trigger();
            QVERIFY(shown);
            // Exactly one AboutWindow child exists after each round, and it is the one the windows
            // object hands out.
            QCOMPARE(main.findChildren<AboutWindow*>(), QList<AboutWindow*>{&windows.aboutWindow()});
            QCOMPARE(shown.data(), &windows.aboutWindow());
        }
    }

    // About: a modal window with the four lines over the clock; the author
    // and web lines open the home page.
    void aboutShowsTheLinesAndOpensTheHomePage()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        Program p;
        p.start(home.path(), folder.path() + "/");
        p.show();
        bool modal = false;
        bool ticking = false;
        QStringList lines;
        QRect picture;
        // The callback gathers facts while the window is up; they are checked only after trigger
        // returns.
        WhenShown(p.aboutWindow, [&](QDialog* dialog) {
            modal = QApplication::activeModalWidget() == dialog;
            ticking = p.aboutWindow->timer()->isActive();
            for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
                lines << dialog->findChild<QLabel*>(name)->text();
            picture = dialog->findChild<QLabel*>("Image1")->geometry();
            QTest::mouseClick(dialog->findChild<QLabel*>("Label1"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QLabel*>("Label2"), Qt::LeftButton);
            // Three clicks but two expected opens: only Label1 and Label2 lead to the home page.
            QTest::mouseClick(dialog->findChild<QLabel*>("Label3"), Qt::LeftButton);  // not a link
            dialog->reject();
        });
        p.mainWindow->action("ActionAbout1")->trigger();

        QVERIFY(modal);
        QVERIFY(ticking);
        // The timer ran while the window was shown and is stopped once it is rejected.
        QVERIFY(!p.aboutWindow->timer()->isActive());
        QCOMPARE(p.aboutWindow->timer()->interval(), 1000);
        QCOMPARE(p.aboutWindow->windowTitle(), QString("Info"));
        QCOMPARE(p.aboutWindow->size(), QSize(360, 300));
        // The picture label fills the whole 360 by 300 window.
        QCOMPARE(picture, QRect(0, 0, 360, 300));
        QCOMPARE(lines.size(), 4);
        QVERIFY(!lines[0].isEmpty());
        QCOMPARE(lines[1], HomePageText());
        QVERIFY(!lines[1].startsWith("http"));
        QCOMPARE(lines[2], QString("Almarin"));
        QVERIFY2(lines[3].contains(QString::fromUtf8(ProgramVersion)), qPrintable(lines[3]));
        QCOMPARE(p.platform.openedUrls, (QList<QUrl>{HomePageUrl(), HomePageUrl()}));
    }

    // The clock runs only while the window is open: the first redraw comes one
    // interval after opening, and a reopened window first shows the hands as
    // they were when it closed.
    void theClockTicksOnlyWhileOpen()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        Program p;
        p.start(home.path(), folder.path() + "/");
        p.show();
        QVERIFY(!p.aboutWindow->timer()->isActive());
        // Hours away from now, so that any tick draws other hands.
        const QTime closing = QTime::currentTime().addSecs(6 * 3600 + 5 * 60 + 30);
        p.aboutWindow->drawClock(closing);
        const QImage atClosing = DrawnAt(closing);
        QCOMPARE(p.aboutWindow->clockPicture(), atClosing);

        bool firstShowsClosing = false;
        bool redrawn = false;
        WhenShown(p.aboutWindow, [&](QDialog* dialog) {
            // On first showing, both the stored picture and the label must still hold the closing
            // image, so there is no redraw at open.
            firstShowsClosing = p.aboutWindow->clockPicture() == atClosing && Shown(p.aboutWindow) == atClosing;
            // Waits up to three of the 1000 ms intervals for a tick to change the picture.
            redrawn = QTest::qWaitFor([&] { return p.aboutWindow->clockPicture() != atClosing; }, 3000);
            dialog->reject();
        });
        p.mainWindow->showAbout();
        QVERIFY(firstShowsClosing);
        QVERIFY(redrawn);
        QVERIFY(!p.aboutWindow->timer()->isActive());

        // The tick drew the marks and hands onto the clean face and the window shows it.
        const QImage ticked = p.aboutWindow->clockPicture();
        // Two fixed pixels show that mark fill and ink were drawn onto the face.
        QCOMPARE(ticked.pixel(110, 60), ClockMarkFill);
        QCOMPARE(ticked.pixel(108, 58), ClockInk);
        QCOMPARE(Shown(p.aboutWindow), ticked);

        // Closed, it stays as it was.
        QTest::qWait(1300);
        QCOMPARE(p.aboutWindow->clockPicture(), ticked);
    }
};

ALMARIN_TEST_MAIN(TestHelp, QApplication)
#include "test_help.moc"
