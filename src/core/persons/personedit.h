#pragma once
// What OK in the person dialog and the Delete command do to the person list
// and the photo folder. The photograph is written (or renamed) first: when
// that fails, no record changes, so the list never holds a change whose
// photograph is missing. A record that is already in the list is not stored
// twice. A photograph another person of the same trimmed name still uses is
// neither moved away, nor written over by a rename, nor deleted; one that
// goes is moved to the desktop's trash.

#include "personlist.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace almarin {

struct PersonChange {
    bool adding = true;
    int index = -1;            // the edited person (editing only)
    bool storeRecord = false;  // the name or the date was changed
    QString name;              // the name field as it stands
    QDate date;
    bool yearKnown = true;     // without: only the date's month and day count
    QImage photo;              // the chosen picture; null when none was chosen
};

struct PersonChangeResult {
    enum Failure { None, WriteFailed, RenameFailed, Duplicate };
    Failure failure = None;
    QString file;    // the photograph file that failed
    QString reason;  // the system's reason
    bool stored = false;        // a record was stored
    bool photoWritten = false;  // a photograph file was written
    int index = -1;             // where the stored record stands now; the equal record (Duplicate)
    // A file the change made stale (the old name's photograph, replaced by the
    // new picture) that could not be deleted, and why; the change itself is made.
    QString staleFile;
    QString staleReason;

    bool ok() const { return failure == None; }
};

PersonChangeResult ApplyPersonChange(PersonList& persons, const QString& photoFolder, const PersonChange& change);

struct PersonRemoval {
    bool ok = true;
    QString file;    // the photograph that could not be deleted
    QString reason;
};

// Moves the person's photograph to the trash (unless another person of the
// same trimmed name uses it), then removes the record. When the photograph
// cannot be moved, the record stays (a later person of that name would
// inherit it).
PersonRemoval RemovePerson(PersonList& persons, const QString& photoFolder, int index);

// Whether a person other than the one at `except` has the name's photograph
// file (the same trimmed name).
bool PhotoUsedByOthers(const PersonList& persons, const QString& name, int except);

// Whether the change's chosen picture would be written over a photograph
// that another person of the same trimmed name shows too.
bool ReplacesSharedPhoto(const PersonList& persons, const QString& photoFolder, const PersonChange& change);

// Whether deleting the person at `index` takes its photograph away: it has
// one, and no other person uses it.
bool PhotoGoesWithPerson(const PersonList& persons, const QString& photoFolder, int index);

} // namespace almarin
