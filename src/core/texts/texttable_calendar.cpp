// The year calendar's texts in the text table: its dialog, its progress and
// the page style.

#include "texttablebuilder.h"

namespace almarin::texttable {

namespace {

// The keys of the year calendar's texts and where they go.
const struct {
    const char* key;
    QString Texts::YearCalendar::*field;
} YearCalendarKeys[] = {
    {"Caption", &Texts::YearCalendar::caption},     {"YEAR", &Texts::YearCalendar::year},
    {"PAGES", &Texts::YearCalendar::pages},         {"COVER", &Texts::YearCalendar::cover},
    {"OUTPUT", &Texts::YearCalendar::output},       {"PRINTER", &Texts::YearCalendar::printer},
    {"PDFFILE", &Texts::YearCalendar::pdfFile},     {"PAPER", &Texts::YearCalendar::paper},
    {"SHEETS", &Texts::YearCalendar::sheets},       {"LANDSCAPE", &Texts::YearCalendar::landscape},
    {"PORTRAIT", &Texts::YearCalendar::portrait},   {"MAKING", &Texts::YearCalendar::making},
    {"BIRTHDAYS", &Texts::YearCalendar::birthdaysThisMonth}, {"LEAPDAY", &Texts::YearCalendar::leapDay},
    {"PAGESTYLE", &Texts::YearCalendar::pageStyle}, {"CLASSIC", &Texts::YearCalendar::classic},
    {"WALL", &Texts::YearCalendar::wallCalendar},   {"COVERPICTURE", &Texts::YearCalendar::coverPicture},
    {"PREVIEW", &Texts::YearCalendar::preview},     {"FILENAME", &Texts::YearCalendar::fileName},
};

} // namespace

void AddYearCalendarTexts(TableBuilder& t)
{
    // The year as a calendar: its dialog, its progress, and the "+N more" of
    // full cells.
    t.section = QStringLiteral("[CALENDAR]");
    AddGroup<Texts::YearCalendar, &Texts::yearCalendar, YearCalendarKeys>(t);
    t.variable(QStringLiteral("MORE"), QStringLiteral("+%1 more"), [](Texts& x, int, const QString& v) { x.moreNames = v; });
    // The page style of the screen pages, in the settings window.
    t.caption(TextWindow::Tune, QStringLiteral("STYLEBOX"), QStringLiteral("Page style"), QStringLiteral("PageStyle1"));
    t.items(TextWindow::Tune, TextTarget::RadioItem, QStringLiteral("PageStyle1"), QStringLiteral("STYLE"),
            Words("Classic|Wall calendar"));
}

} // namespace almarin::texttable
