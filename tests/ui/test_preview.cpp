// The preview's zoom: the printer-sized page fitted to the window at first,
// zoom in, zoom out and 1:1 by the preview's tool bar, the keyboard and the
// wheel with Ctrl, and clicks read at any zoom.

#include "core/pages/pagegeometry.h"
#include "ui/mainwindow/finddialog.h"
#include "ui/mainwindow/pageview.h"
#include "ui/texts/applylanguage.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

using namespace almarin;
using namespace almarin::test;

namespace {

const char* const ZoomActions[] = {"ActionZoomFit1", "ActionZoomOut1", "ActionZoomIn1", "ActionZoom100"};

// Persons born on 5 March, one a year.
QByteArray MarchFamily(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QString::asprintf("0305%04dPerson %02d\n", 1950 + i, i).toUtf8();
    return lines;
}

// Lets the window follow its scroll bars and its redraws.
void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(10);
        QCoreApplication::processEvents();
    }
}

void Wheel(QWidget* viewport, QPoint at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }

    PageView* view(Program& p) { return p.mainWindow->pageView(); }
    QWidget* viewport(Program& p) { return p.mainWindow->scrollBox()->viewport(); }
    QToolBar* previewBar(Program& p) { return p.mainWindow->findChild<QToolBar*>("PreviewBar1"); }

    // The zoom at which the page fits the room of the scroll box.
    static double Fit(QSize page, QSize room)
    {
        return std::min(double(room.width()) / page.width(), double(room.height()) / page.height());
    }

    void startInPreview(Program& p, const QTemporaryDir& home, int viewMode, const QByteArray& persons = {})
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        p.start(home.path(), programFolder(), QDate(2026, 3, 5));
        p.show(QSize(1000, 700));
        switch (viewMode) {
        case YearView: break;
        case MonthView: p.mainWindow->showMonth(); break;
        case DayView: p.mainWindow->showDay(); break;
        }
        p.mainWindow->action("ActionPreview1")->trigger();
        Settle();
    }

private Q_SLOTS:
    // The preview starts with the printer-sized page fitted to the window,
    // whole, without scroll bars; the page keeps its size.
    void previewFitsThePage_data()
    {
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<QSize>("page");
        QTest::newRow("year") << int(YearView) << QSize(3000, 2000);
        QTest::newRow("month") << int(MonthView) << QSize(2000, 3000);
    }
    void previewFitsThePage()
    {
        QFETCH(int, viewMode);
        QFETCH(QSize, page);
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, viewMode);
        QCOMPARE(view(p)->pageSize(), page);
        QCOMPARE(p.state.geometry.pageRect.size(), page);
        const QSize room = p.mainWindow->scrollBox()->maximumViewportSize();
        QCOMPARE(view(p)->zoom(), Fit(page, room));
        QVERIFY(view(p)->width() <= room.width() && view(p)->height() <= room.height());
        QVERIFY(view(p)->width() >= room.width() - 1 || view(p)->height() >= room.height() - 1);
        QVERIFY(!p.mainWindow->scrollBox()->horizontalScrollBar()->isVisible());
        QVERIFY(!p.mainWindow->scrollBox()->verticalScrollBar()->isVisible());

        // The screen shows the whole page made smaller.
        const QImage shown = view(p)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = view(p)->image().scaled(view(p)->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, expected);

        // A larger window fits the page anew.
        p.mainWindow->resize(1300, 900);
        Settle();
        QCOMPARE(view(p)->zoom(), Fit(page, p.mainWindow->scrollBox()->maximumViewportSize()));
    }

    // Zoom in, zoom out and 1:1 by their keys, and the page fitted again by
    // the tool bar; the fitted zoom is not kept once the user zoomed.
    void zoomByKeysAndToolBar()
    {
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, MonthView);
        const double fit = view(p)->zoom();
        QVERIFY(fit < 0.5);
        const struct {
            Qt::Key key;
            double zoom;
        } steps[] = {
            {Qt::Key_Plus, fit * 1.25}, {Qt::Key_Plus, fit * 1.25 * 1.25}, {Qt::Key_Minus, fit * 1.25},
            {Qt::Key_0, 1.0},           {Qt::Key_Minus, 0.8},              {Qt::Key_Equal, 1.0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(p.mainWindow, step.key, Qt::ControlModifier);
            QVERIFY2(qFuzzyCompare(view(p)->zoom(), step.zoom),
                     qPrintable(QString("%1 instead of %2").arg(view(p)->zoom()).arg(step.zoom)));
            QCOMPARE(view(p)->pageSize(), QSize(2000, 3000));
        }
        // At 1:1 the view is the page, pixel for pixel, and scrolls.
        QCOMPARE(view(p)->size(), QSize(2000, 3000));
        Settle();
        QVERIFY(p.mainWindow->scrollBox()->verticalScrollBar()->isVisible());
        const QRect corner(0, 0, 300, 200);
        QCOMPARE(view(p)->grab(corner).toImage().convertToFormat(QImage::Format_RGB32),
                 view(p)->image().copy(corner).convertToFormat(QImage::Format_RGB32));

        // A chosen zoom stays when the window changes its size.
        p.mainWindow->resize(1200, 800);
        Settle();
        QCOMPARE(view(p)->zoom(), 1.0);

        // The tool bar's fit button fits the page again, and a resize refits it.
        QToolBar* bar = previewBar(p);
        QVERIFY(bar->isVisible());
        QWidget* fitButton = bar->widgetForAction(p.mainWindow->action("ActionZoomFit1"));
        QVERIFY(fitButton);
        QTest::mouseClick(fitButton, Qt::LeftButton);
        QCOMPARE(view(p)->zoom(), Fit(QSize(2000, 3000), p.mainWindow->scrollBox()->maximumViewportSize()));
        p.mainWindow->resize(900, 600);
        Settle();
        QCOMPARE(view(p)->zoom(), Fit(QSize(2000, 3000), p.mainWindow->scrollBox()->maximumViewportSize()));
    }

    // Ctrl and the wheel zoom around the pointer; the wheel alone scrolls.
    void wheelWithCtrl()
    {
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, MonthView);
        QTest::keyClick(p.mainWindow, Qt::Key_0, Qt::ControlModifier);
        Settle();
        QScrollBar* down = p.mainWindow->scrollBox()->verticalScrollBar();
        QScrollBar* across = p.mainWindow->scrollBox()->horizontalScrollBar();
        down->setValue(1000);
        across->setValue(400);
        const QPoint at(200, 150);
        const QPointF onPage(400 + 200, 1000 + 150);

        Wheel(viewport(p), at, -120, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view(p)->zoom(), 0.8));
        // The page's point under the pointer stays under it.
        QVERIFY(std::abs(across->value() + at.x() - onPage.x() * 0.8) <= 1);
        QVERIFY(std::abs(down->value() + at.y() - onPage.y() * 0.8) <= 1);
        Wheel(viewport(p), at, 240, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view(p)->zoom(), 1.25));

        const int before = down->value();
        Wheel(viewport(p), at, -120, Qt::NoModifier);
        QVERIFY(qFuzzyCompare(view(p)->zoom(), 1.25));
        QVERIFY(down->value() > before);
    }

    // Outside the preview there is no zoom: the bar is hidden, the keys and
    // the wheel do nothing, and the page is the window's again at 1:1.
    void noZoomOutsideThePreview()
    {
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, MonthView);
        QTest::keyClick(p.mainWindow, Qt::Key_Plus, Qt::ControlModifier);
        p.mainWindow->action("ActionPreview1")->trigger();
        Settle();
        QVERIFY(!previewBar(p)->isVisible());
        for (const char* name : ZoomActions)
            QVERIFY2(!p.mainWindow->action(name)->isEnabled(), name);
        QCOMPARE(view(p)->zoom(), 1.0);
        QCOMPARE(view(p)->size(), view(p)->pageSize());
        QCOMPARE(view(p)->size(), viewport(p)->size());
        QTest::keyClick(p.mainWindow, Qt::Key_Plus, Qt::ControlModifier);
        Wheel(viewport(p), QPoint(100, 100), 120, Qt::ControlModifier);
        p.mainWindow->zoomIn();
        QCOMPARE(view(p)->zoom(), 1.0);

        // Back in the preview, the page is fitted again.
        p.mainWindow->action("ActionPreview1")->trigger();
        Settle();
        for (const char* name : ZoomActions)
            QVERIFY2(p.mainWindow->action(name)->isEnabled(), name);
        QCOMPARE(view(p)->zoom(), Fit(QSize(2000, 3000), p.mainWindow->scrollBox()->maximumViewportSize()));
    }

    // Saving and printing take the page, not the zoomed view.
    void outputKeepsThePageSize()
    {
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, MonthView);
        QVERIFY(view(p)->zoom() < 1.0);
        const QString file = home.filePath("Month.png");
        QVERIFY(p.mainWindow->savePage(file));
        QCOMPARE(QImageReader(file).size(), QSize(2000, 3000));
        p.platform.printDialogAnswer = true;
        p.mainWindow->print();
        QCOMPARE(p.platform.printedPages.size(), 1);
        QCOMPARE(p.platform.printedPages[0].pageSize, QSize(2000, 3000));
    }

    // On the zoomed Day page a click picks the person of the row under the
    // pointer, and the find scrolls the found row into the zoomed view.
    void clicksAndFindAtAnyZoom_data()
    {
        QTest::addColumn<int>("zoomKeys");  // + in, - out
        QTest::newRow("fitted") << 0;
        QTest::newRow("zoomed in") << 3;
        QTest::newRow("zoomed out") << -2;
    }
    void clicksAndFindAtAnyZoom()
    {
        QFETCH(int, zoomKeys);
        QTemporaryDir home;
        Program p;
        startInPreview(p, home, DayView, MarchFamily(40));
        for (int i = 0; i < std::abs(zoomKeys); ++i)
            QTest::keyClick(p.mainWindow, zoomKeys > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        const double zoom = view(p)->zoom();
        const int rowHeight = p.state.geometry.cellHeight;
        QVERIFY(rowHeight > 0);
        // The middle of the third row, in the view.
        const QPoint third(int(200 * zoom), int((2 * rowHeight + rowHeight / 2) * zoom));
        QTest::mouseClick(view(p), Qt::LeftButton, Qt::NoModifier, third);
        QCOMPARE(p.state.view.selectedPerson, p.state.view.visibleFirst + 2);

        p.mainWindow->showFindDialog();
        p.mainWindow->findDialog()->field()->setText("Person 39");
        p.mainWindow->findNext();
        QCOMPARE(p.state.view.selectedPerson, p.state.view.visibleLast);
        QScrollBar* down = p.mainWindow->scrollBox()->verticalScrollBar();
        // (Rounded outward, the last row may reach a pixel past the view.)
        const QRect row = view(p)->toView(QRect(0, 39 * rowHeight, 10, rowHeight)).intersected(view(p)->rect());
        QVERIFY(row.top() >= down->value());
        QVERIFY(row.bottom() < down->value() + viewport(p)->height());
    }

    // The bar's captions come from the language file.
    void captionsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Russian") << "Russian.ini" << QStringList{"По размеру окна", "Мельче", "Крупнее", "1:1"};
        QTest::newRow("English") << "English.ini" << QStringList{"Fit to window", "Zoom out", "Zoom in", "1:1"};
        QTest::newRow("German") << "German.ini" << QStringList{"Ganze Seite", "Verkleinern", "Vergrößern", "1:1"};
    }
    void captionsSpeakTheLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, captions);
        const QString shipped = QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/");
        QTemporaryDir home;
        Program p;
        p.start(home.path(), shipped, QDate(2026, 3, 5));
        QVERIFY(ApplyLanguage(shipped + file, p.state, p.mainWindow).ok);
        p.show();
        p.mainWindow->togglePreview();
        QStringList shown;
        for (QAction* a : previewBar(p)->actions())
            shown << a->text();
        QCOMPARE(shown, captions);
    }
};

ALMARIN_TEST_MAIN(TestPreview, QApplication)
#include "test_preview.moc"
