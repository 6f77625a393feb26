#pragma once
// What the reminder at login tells: today's and tomorrow's birthdays with the
// age reached, worded in the user's language, and the first photograph of
// them. Read from the program's files without writing any.

#include "core/files/filelocations.h"
#include "core/texts/texts.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

namespace almarin {

class PersonList;

struct ReminderLine {
    QString name;
    int age = -1;       // -1: no birth year
    bool today = true;  // else tomorrow
    QString photoPath;  // the photograph's file name (it may not exist)
};

struct ReminderContent {
    QList<ReminderLine> lines;
    Texts texts;          // the language of the settings file
    QImage firstPhoto;    // of the first person with a readable photograph

    bool isEmpty() const { return lines.isEmpty(); }
    QString title() const { return texts.reminder.title; }
    // One line a person: "Today: Ann, turns 36". `escaped` for a service that
    // reads its body as markup.
    QString body(bool escaped = false) const;
};

// The lines of today and tomorrow (the leap choice of the birthday options),
// with the photographs' file names in `photoFolder`.
QList<ReminderLine> ReminderLines(const PersonList& persons, QDate today, int leapChoice, const QString& photoFolder);

// Reads the persons, the settings and the language of the data folder and
// the program folder; nothing is made or written. The photograph is read
// at most `photoSide` pixels on a side.
ReminderContent ReadReminder(const FileLocations& locations, QDate today, int photoSide = 128);

} // namespace almarin
