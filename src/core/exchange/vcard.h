#pragma once
// vCard files (2.1, 3.0 and 4.0), several cards to a file: each card with a
// birthday on a full date becomes a person, named by FN (or by N, given
// names first), with its PHOTO written as the person's photograph: inline
// (base64, or quoted-printable in 2.1), as a "data:" address, or as a local
// file inside the folder of the vCard file (or the options' extra folder).
// Birthdays without a year ("--MMDD", "--MM-DD") are birthdays without a
// year; those of only a year or a month are skipped. Lines may end in LF,
// CR LF, CR or CR CR LF.

#include "personimport.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

namespace almarin {

struct VCardDate {
    enum Kind { Day, NoYear, Inexact, Unread };
    Kind kind = Unread;
    QDate date;  // set for Day; for NoYear in the placeholder year
};

// A BDAY value ("1978-06-12", "19780612", "1978-06-12T08:30:00Z", "--0612").
VCardDate ReadVCardDate(QStringView text);

// Whether the bytes begin like a vCard file ("BEGIN:VCARD").
bool LooksLikeVCard(QByteArrayView start);

// An inline picture larger than this (as written in the file) is not taken.
inline constexpr qsizetype LargestInlinePhoto = 32 * 1024 * 1024;

// Reads the vCard `bytes`; photograph files are looked for in `folder`.
ImportSource ReadVCardBytes(QByteArrayView bytes, const QString& folder, const ImportOptions& options = {},
                            qsizetype largestPhoto = LargestInlinePhoto);

} // namespace almarin
