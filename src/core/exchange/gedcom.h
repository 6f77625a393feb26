#pragma once
// GEDCOM files (5.5, 5.5.1 and what 7.0 shares with them): every individual
// with a birth on a full day becomes a person, named by NAME with the
// surname's slashes dropped and the given names first, with the first
// picture of its OBJE links (the file resolved against the GEDCOM's folder).
// A birth on a day and month without a year ("10 SEP") is a birthday without
// a year. Birth dates of only a year or a month, "ABT", "BEF", "AFT" (also
// written with a dot), ranges and periods are skipped; "EST", "CAL" and "INT"
// dates of a full day are taken.

#include "personimport.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

namespace almarin {

struct GedcomDate {
    enum Kind { Day, DayMonth, Inexact, Unread };
    Kind kind = Unread;
    QDate date;  // set for Day; for DayMonth ("10 SEP") in the placeholder year
};

// A GEDCOM DATE value: Gregorian, or Julian converted to the Gregorian day.
GedcomDate ReadGedcomDate(QStringView text);

// A NAME value as the program shows names: "John Robert /Smith/ Jr." gives
// "John Robert Smith Jr."; "/Smith/ John" gives "John Smith".
QString GedcomPersonName(QStringView name);

struct GedcomText {
    QString text;
    QString encoding;  // as the summary names it
    QString error;     // the character set cannot be read
};

// The file's text: a byte-order mark or UTF-16 without one, else the
// header's CHAR (UTF-8, ANSEL, ASCII, ANSI and other sets Qt knows); with no
// CHAR, UTF-8 when the bytes are UTF-8, else ANSEL.
GedcomText DecodeGedcomText(QByteArrayView bytes);

// Whether the bytes begin like a GEDCOM file ("0 HEAD", after a mark).
bool LooksLikeGedcom(QByteArrayView start);

// Reads the GEDCOM `bytes`; pictures are looked for in `folder` (and in the
// options' extra folder). With the options, individuals with a death, burial
// or cremation, or born more than LongestLife years ago, and those marked
// private (RESN privacy or confidential) are skipped.
ImportSource ReadGedcomBytes(QByteArrayView bytes, const QString& folder, const ImportOptions& options = {});

} // namespace almarin
