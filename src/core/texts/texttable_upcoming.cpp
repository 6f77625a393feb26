// The coming-up list's and the reminder's texts in the text table.

#include "texttablebuilder.h"

namespace almarin::texttable {

namespace {

// The keys of the coming-up list's texts.
const struct {
    const char* key;
    QString Texts::Upcoming::*field;
} UpcomingKeys[] = {
    {"CAPTION", &Texts::Upcoming::caption}, {"TODAY", &Texts::Upcoming::today},
    {"TOMORROW", &Texts::Upcoming::tomorrow}, {"INDAYS", &Texts::Upcoming::inDays},
    {"AGE", &Texts::Upcoming::age},         {"EMPTY", &Texts::Upcoming::empty},
};

// The keys of the reminder's texts.
const struct {
    const char* key;
    QString Texts::Reminder::*field;
} ReminderKeys[] = {
    {"TITLE", &Texts::Reminder::title},
    {"TODAY", &Texts::Reminder::today},
    {"TOMORROW", &Texts::Reminder::tomorrow},
    {"OPEN", &Texts::Reminder::open},
    {"NOTSETUP", &Texts::Reminder::notSetUp},
};

} // namespace

void AddUpcomingTexts(TableBuilder& t)
{
    const auto main = TextWindow::Main;
    const auto tune = TextWindow::Tune;

    // The list of birthdays coming up: its View command, its texts, and its
    // place in the settings window.
    t.section = QStringLiteral("[UPCOMING]");
    AddGroup<Texts::Upcoming, &Texts::upcoming, UpcomingKeys>(t);
    t.caption(main, QStringLiteral("ACTION"), QStringLiteral("Coming up"), QStringLiteral("ActionUpcoming1"));
    t.add(QStringLiteral("HINT"), QStringLiteral("Show the birthdays coming up beside the page"), TextTarget::Hint, main,
          {QStringLiteral("ActionUpcoming1")});
    t.caption(tune, QStringLiteral("BOX"), QStringLiteral("Coming up"), QStringLiteral("BoxUpcoming1"));
    t.caption(tune, QStringLiteral("LISTLENGTH"), QStringLiteral("Days in the list:"), QStringLiteral("LabelUpcomingDays1"));
    t.caption(tune, QStringLiteral("REMIND"), QStringLiteral("Remind me at login"), QStringLiteral("CheckRemind1"));

    t.section = QStringLiteral("[REMINDER]");
    AddGroup<Texts::Reminder, &Texts::reminder, ReminderKeys>(t);
}

} // namespace almarin::texttable
