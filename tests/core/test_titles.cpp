// The page titles: by the title mode each page shows its own title (the
// shown year, the shown month's name, the shown day), the custom text, or
// none, in its font slot, fitted to the page and centred by default.

#include "core/pages/pagepainter.h"
#include "pagerecorder.h"
#include "testmain.h"

#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

class TestTitles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleByMode_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");  // empty: no title
        QTest::addColumn<int>("slot");
        // Shown: 7 September 2031; the custom title is "Our family".
        QTest::newRow("Year page, own title") << int(YearView) << 0 << "2031" << 1;
        QTest::newRow("Year page, custom title") << int(YearView) << 1 << "Our family" << 1;
        QTest::newRow("Year page, no title") << int(YearView) << 2 << "" << 1;
        QTest::newRow("Month page, own title") << int(MonthView) << 0 << "Month9" << 2;
        QTest::newRow("Month page, custom title") << int(MonthView) << 1 << "Our family" << 2;
        QTest::newRow("Month page, no title") << int(MonthView) << 2 << "" << 2;
        QTest::newRow("Day page, own title") << int(DayView) << 0 << "7" << 3;
        QTest::newRow("Day page, custom title") << int(DayView) << 1 << "Our family" << 3;
        QTest::newRow("Day page, no title") << int(DayView) << 2 << "" << 3;
    }
    void titleByMode()
    {
        QFETCH(int, view);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(int, slot);
        // The date picker stands on another date: the title follows the shown date.
        PageWorld w(QDate(2031, 9, 7));
        w.view.pickerDate = QDate(2020, 2, 2);
        for (int m = 1; m <= 12; ++m)
            w.texts.monthNames[size_t(m)] = QStringLiteral("Month%1").arg(m);
        w.settings.titleMode = mode;
        w.settings.titleText = QStringLiteral("Our family");
        // Every text a title could be mistaken for is in another slot.
        w.setPersons({"09071990Our family", "09071991Month9"});
        w.view.rangeView = DayPersons;
        ComputeVisibleRange(w.view, w.persons);

        const QSize size(1000, 600);
        const PageRecording page = view == YearView    ? RecordYearPage(w, size)
                                   : view == MonthView ? RecordMonthPage(w, size)
                                                       : RecordDayPage(w, size);
        QStringList inSlot;
        for (const RecordedText& t : page.texts)
            if (PageRecording::SlotOf(t.color) == slot && t.size == TitleFontSize(t.text, QRect(0, 0, 1000, 600)))
                inSlot << t.text;
        // Day numbers and weekday heads share slot 3, but not the title's size.
        QCOMPARE(inSlot, title.isEmpty() ? QStringList() : QStringList{title});
        if (title.isEmpty())
            return;

        // Centred on the page, in the font slot's face.
        const RecordedText& shown = *std::find_if(page.texts.begin(), page.texts.end(),
                                                  [&](const RecordedText& t) {
                                                      return t.text == title && PageRecording::SlotOf(t.color) == slot;
                                                  });
        QFont font(w.settings.fontName[size_t(slot)]);
        font.setBold(true);
        font.setPixelSize(TitleFontSize(title, QRect(0, 0, 1000, 600)));
        const QFontMetrics metrics(font);
        QCOMPARE(shown.at, QPoint((1000 - metrics.horizontalAdvance(title)) / 2, (600 - metrics.height()) / 2));
    }
};

ALMARIN_TEST_MAIN(TestTitles, QGuiApplication)
#include "test_titles.moc"
