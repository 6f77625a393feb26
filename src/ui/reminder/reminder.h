#pragma once
// The program started at login with --remind: it tells today's and
// tomorrow's birthdays in one desktop notification (or, without a
// notification service, in a small window of its own) and ends; nothing due,
// nothing is shown. It writes nothing. Opening from the notification starts
// the program on today's Day page.

#include <QStringList>

namespace almarin {

// The argument of a program started from the reminder: today's Day page first.
inline constexpr char TodayArgument[] = "--birthdays-today";

bool IsReminderStart(int argc, char** argv);
// Runs the reminder as the whole process: makes the application object and
// returns the exit code.
int RunReminder(int& argc, char** argv);

// Starts the program, detached, on today's Day page.
bool StartProgramOnToday();

// Whether the program was started to show today's Day page.
bool StartsOnToday(const QStringList& arguments);

} // namespace almarin
