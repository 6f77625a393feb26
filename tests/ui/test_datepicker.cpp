// The calendar date picker: the window language's date format, month and
// weekday names and first weekday, typing a date, and paging.

#include "core/texts/texttable.h"
#include "ui/platform/calendardialog.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

using namespace almarin;

namespace {

// The texts of a shipped language file ("Russian", "English", "German").
Texts Language(const QString& name)
{
    QFile file(QStringLiteral(ALMARIN_SOURCE_DIR "/data/program/") + name + QStringLiteral(".ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("language file %s missing", qPrintable(file.fileName()));
    Texts texts;
    ResolveTexts(file.readAll(), texts);
    return texts;
}

// The texts the grid's header row shows, left to right: what its delegate
// makes of each cell's text.
QStringList HeaderTexts(QAbstractItemView* grid)
{
    QStringList texts;
    auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegate());
    if (!delegate)
        return {QStringLiteral("(the grid's delegate is not the one of the picker)")};
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QVariant value = grid->model()->index(0, c).data();
        if (!value.toString().isEmpty())
            texts << delegate->displayText(value, grid->locale());
    }
    return texts;
}

} // namespace

class TestDatePicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The month button, its menu and the weekday header carry the language's
    // names; the first weekday is the one asked for.
    void namesAndFirstWeekdayFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("firstDay");
        QTest::newRow("Russian, Monday") << "Russian" << int(Qt::Monday);
        QTest::newRow("German, Sunday") << "German" << int(Qt::Sunday);
        QTest::newRow("English, Sunday") << "English" << int(Qt::Sunday);
    }
    void namesAndFirstWeekdayFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, firstDay);
        const Texts texts = Language(language);
        CalendarDialog dialog(nullptr, QDate(2026, 5, 17), texts, Qt::DayOfWeek(firstDay));
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        QCOMPARE(int(calendar->firstDayOfWeek()), firstDay);
        auto* month = dialog.findChild<QToolButton*>("qt_calendar_monthbutton");
        QVERIFY(month);
        QCOMPARE(month->text(), texts.monthNames[5]);
        calendar->showNextMonth();
        QCOMPARE(month->text(), texts.monthNames[6]);
        QVERIFY(month->menu());
        QStringList menu;
        for (QAction* a : month->menu()->actions())
            menu << a->text();
        QCOMPARE(menu, QStringList(texts.monthNames.begin() + 1, texts.monthNames.end()));
        QCOMPARE(dialog.findChild<QPushButton*>("ButtonOK")->text(), texts.program.pickerOK);
        QCOMPARE(dialog.findChild<QPushButton*>("ButtonCancel")->text(), texts.program.pickerCancel);

        // The header row paints the language's short day names: the grid is
        // drawn and its header cells' texts caught as they are painted.
        auto* grid = dialog.findChild<QAbstractItemView*>("qt_calendar_calendarview");
        QVERIFY(grid);
        const QString shown = HeaderTexts(grid).join(QLatin1Char(' '));
        for (int d = 1; d <= 7; ++d)
            QVERIFY2(shown.contains(texts.dayShortNames[size_t(d)]), qPrintable(shown));
        const int first = firstDay == Qt::Sunday ? 1 : 2;
        QVERIFY2(HeaderTexts(grid).value(0) == texts.dayShortNames[size_t(first)], qPrintable(shown));
    }

    void datePickerDialogHasACalendarAndItsButtons()
    {
        CalendarDialog dialog(nullptr, QDate(2026, 5, 17), Language("Russian"), Qt::Monday);
        QCOMPARE(dialog.findChild<QPushButton*>("ButtonOK")->text(), QStringLiteral("&ОК"));
        QCOMPARE(dialog.findChild<QPushButton*>("ButtonCancel")->text(), QStringLiteral("Отмена"));
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        QCOMPARE(calendar->selectedDate(), QDate(2026, 5, 17));
        calendar->setSelectedDate(QDate(2026, 5, 20));
        QTimer::singleShot(0, dialog.findChild<QPushButton*>("ButtonOK"), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedDate(), QDate(2026, 5, 20));
    }

    // Typing a year into the calendar and pressing Return moves the calendar to
    // that year; it does not close the picker with the date it showed before.
    void typingAYearWithReturnKeepsThePickerOpen()
    {
        CalendarDialog dialog(nullptr, QDate(2026, 5, 17), Language("Russian"), Qt::Monday);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* yearButton = dialog.findChild<QToolButton*>("qt_calendar_yearbutton");
        auto* yearEdit = dialog.findChild<QSpinBox*>("qt_calendar_yearedit");
        QVERIFY(yearButton && yearEdit);
        QTest::mouseClick(yearButton, Qt::LeftButton);
        QTRY_VERIFY(yearEdit->isVisible() && yearEdit->hasFocus());
        yearEdit->selectAll();
        QTest::keyClicks(yearEdit, "1987");
        QTest::keyClick(yearEdit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.selectedDate(), QDate(1987, 5, 17));
        dialog.findChild<QPushButton*>("ButtonOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedDate(), QDate(1987, 5, 17));
    }

    // A date typed in the day grid goes into the dialog's date field and
    // Return picks it, read in the window language's date format whatever
    // the locale; the calendar's own typing picked no date at all for a
    // month typed with a leading zero.
    void typingADatePicksIt_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("picked");
        const struct { const char* name; QLocale locale; } locales[] = {
            {"C", QLocale::c()}, {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)}};
        for (const auto& l : locales) {
            const auto row = [&l](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(l.name), QLatin1String(what)))); };
            row("Russian: 12 May") << l.locale << "Russian" << "12.05.1980" << QDate(1980, 5, 12);
            row("German: 12 May") << l.locale << "German" << "12.05.1980" << QDate(1980, 5, 12);
            row("English: 12 May") << l.locale << "English" << "05/12/1980" << QDate(1980, 5, 12);
            row("Russian, eight digits") << l.locale << "Russian" << "01051999" << QDate(1999, 5, 1);
            row("Russian, short parts") << l.locale << "Russian" << "7.3.1950" << QDate(1950, 3, 7);
            row("English, short parts") << l.locale << "English" << "5/1/1999" << QDate(1999, 5, 1);
            row("English, eight digits") << l.locale << "English" << "05011999" << QDate(1999, 5, 1);
            row("not a date: the picker stays open") << l.locale << "Russian" << "31.02.1999" << QDate();
            row("English: no month 13") << l.locale << "English" << "13/05/1980" << QDate();
        }
    }
    void typingADatePicksIt()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QDate, picked);
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const Texts texts = Language(language);
        CalendarDialog dialog(nullptr, QDate(2026, 12, 15), texts, Qt::Monday);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* typed = dialog.findChild<QLineEdit*>("DateTyped");
        QCOMPARE(typed->text(), FormatShortDate(QDate(2026, 12, 15), texts.dateFormat));
        auto* grid = dialog.findChild<QWidget*>("qt_calendar_calendarview");
        QVERIFY(grid);
        grid->setFocus();
        QTest::keyClicks(grid, keys.first(1));
        QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (!picked.isValid()) {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.selectedDate(), QDate(2026, 12, 15));
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedDate(), picked);

        // And back: the picked date is shown as it was typed (with leading
        // zeros), so it reads the same again.
        CalendarDialog again(nullptr, picked, texts, Qt::Monday);
        const QString shown = again.findChild<QLineEdit*>("DateTyped")->text();
        QCOMPARE(ParseTypedDate(shown, again.typedFormat().text), picked);
    }

    // The date field shows the picked date in four-digit years, and reads a
    // typed one by the format's order of day, month and year.
    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDate>("date");
        const QString dmy = QStringLiteral("dd.MM.yyyy");
        QTest::newRow("day first") << "1.5.1999" << dmy << QDate(1999, 5, 1);
        QTest::newRow("month first") << "5/1/1999" << "M/d/yyyy" << QDate(1999, 5, 1);
        QTest::newRow("year first") << "1999-05-01" << "yyyy-MM-dd" << QDate(1999, 5, 1);
        QTest::newRow("eight digits, year first") << "19990501" << "yyyy-MM-dd" << QDate(1999, 5, 1);
        QTest::newRow("spaces around") << " 01 . 05 . 1999 " << dmy << QDate(1999, 5, 1);
        QTest::newRow("a year of three digits") << "1.5.999" << dmy << QDate(999, 5, 1);
        QTest::newRow("a year of two digits: which century is not guessed") << "1.5.99" << dmy << QDate();
        QTest::newRow("29 February of a leap year") << "29.02.2024" << dmy << QDate(2024, 2, 29);
        QTest::newRow("29 February of another year") << "29.02.2023" << dmy << QDate();
        QTest::newRow("month 13") << "01.13.1999" << dmy << QDate();
        QTest::newRow("two parts") << "01.05" << dmy << QDate();
        QTest::newRow("letters") << "1 May 1999" << dmy << QDate();
        QTest::newRow("a part too long") << "001.05.1999" << dmy << QDate();
        QTest::newRow("empty") << "" << dmy << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QDate, date);
        QCOMPARE(ParseTypedDate(text, format), date);
    }


    // Paging to another month keeps the picked day, or the month's last day.
    void pagingTakesThePickedDayAlong()
    {
        CalendarDialog dialog(nullptr, QDate(2024, 1, 31), Texts(), Qt::Monday);
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        calendar->showNextMonth();
        QCOMPARE(dialog.selectedDate(), QDate(2024, 2, 29));
        calendar->setCurrentPage(2023, 2);
        QCOMPARE(dialog.selectedDate(), QDate(2023, 2, 28));
        calendar->showNextMonth();
        QCOMPARE(dialog.selectedDate(), QDate(2023, 3, 28));
    }

};

ALMARIN_TEST_MAIN(TestDatePicker, QApplication)
#include "test_datepicker.moc"
