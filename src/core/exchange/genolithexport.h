#pragma once
// The Genolith genealogy program's CSV export: one person per line, fields
// separated by ";" and never quoted; field 1 is the birth date, field 3 the
// full name (read only when a fourth field follows). Its photographs lie in a
// folder "foto" beside the export, one per person, named after the name as
// written in the export with ".jpg" or ".bmp".

#include "core/calendar/datetext.h"
#include "personimport.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace almarin {

struct GenolithLine {
    bool usable = false;  // field 1 is longer than four bytes (UTF-8) and not a range
    QString dateText;
    QString name;         // untrimmed; empty unless a fourth field follows
};

GenolithLine ReadGenolithLine(QStringView line);

// Reads the export's `bytes` into import items; dates are read in `format`,
// photographs looked for in the folder "foto" in `folder`. Bytes whose
// encoding cannot be decoded fail with the reason and give no items. The
// bytes are let go once decoded: an export can be hundreds of megabytes.
ImportSource ReadGenolithBytes(QByteArray bytes, const QString& folder, const DateFormat& format,
                               QDate today = QDate::currentDate());

} // namespace almarin
