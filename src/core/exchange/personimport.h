#pragma once
// The import step every reader of another program's file feeds: the persons
// it found go into the person list (sorted, no record twice) and their
// photographs into the photo folder; the summary tells what happened.

#include "core/files/fileresult.h"
#include "core/persons/personlist.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>

namespace almarin {

// Why a line or record gave no person.
enum class ImportSkip {
    Line,         // a line of a list without a usable date
    NoBirthDate,  // a person without a birth date
    InexactDate,  // only a year or a month, "about", "before", a range or a period
    UnreadDate,   // a date that could not be read
    Unreadable,   // a line or record that could not be read at all
    Deceased,     // left out: the import takes the living only
    Private,      // left out: marked private in the file
};
inline constexpr int ImportSkipCount = 7;

// A person born longer ago than this many years is not taken as living.
inline constexpr int LongestLife = 110;

// What the user chose in the question before an import.
struct ImportOptions {
    bool livingOnly = false;       // GEDCOM: leave out the dead and those born over LongestLife years ago
    bool leaveOutPrivate = false;  // GEDCOM: leave out those marked private
    QString extraPhotoFolder;      // photographs are also taken from inside this folder
    QDate today = QDate::currentDate();
};

// One line (or record) of the file a reader read.
struct ImportItem {
    int line = 0;          // where it stands in the file, counted from 1
    bool skipped = false;  // it holds no person that can be imported
    ImportSkip skip = ImportSkip::Line;  // why, when skipped
    QString name;          // as read; the record gets it trimmed, without control characters
    QDate date;            // BaseDate when the date could not be read
    bool yearKnown = true; // without: the birthday's day and month alone count
    bool dateUnread = false;
    QString photoFile;     // a picture to copy as the person's photograph; empty: none
    QByteArray photoData;  // or the picture's bytes, when the file carries it inline
    QString photoError;    // why the photograph the file names cannot be taken; empty: none
};

// A file of records with more unreadable lines than this is taken for a file
// of another kind; one with more records than this is refused, so that a
// hostile file cannot make the import's lists outgrow memory.
inline constexpr int MostUnreadableLines = 1000;
inline constexpr int MostImportRecords = 1000000;

// What a reader made of a file.
struct ImportSource {
    FileResult read;       // failed: nothing may be imported
    QString format;        // the kind of file, as the summary names it
    bool byRecord = false; // persons are records of several lines, not lines
    QString encoding;      // how the text was decoded
    QList<ImportItem> items;
};

struct PhotoProblem {
    QString name;
    QString file;    // the picture that was to be copied
    QString reason;
};

// A line or record that gave no person, for the details.
struct SkippedItem {
    ImportSkip skip = ImportSkip::Line;
    int line = 0;
    QString name;  // trimmed; empty when the record had none
};

struct ImportSummary {
    QString file;             // the file imported
    QString format;
    bool byRecord = false;    // skipped items are counted by their reason
    QString encoding;
    int added = 0;            // persons put into the list
    int present = 0;          // persons whose record was there already
    int skipped = 0;          // lines without a person
    int unreadDates = 0;      // persons imported with BaseDate, their date unread
    int photosCopied = 0;
    int photoProblems = 0;
    bool stopped = false;     // the import was stopped; the lines before were imported
    QList<int> skippedLines;
    std::array<int, ImportSkipCount> skippedFor{};  // by ImportSkip
    QList<SkippedItem> skippedItems;  // those not skipped as a Line
    QStringList unreadDateNames;  // trimmed, in file order
    QList<PhotoProblem> photoFailures;
    QStringList addedRecords;  // the records put into the list, in file order
};

struct ImportProgress {
    // Called with (items done, all items) before the first item, at most every
    // `interval` in between and after the last; returning false stops the
    // import after the item being done.
    std::function<bool(qsizetype done, qsizetype total)> report;
    std::chrono::milliseconds interval{40};
};

// Imports the items: the photographs are copied as the items come (a problem
// with one is counted and the import goes on; one is copied also for a person
// already present), and the new records are merged into the list at the end,
// so the list does not change while the progress is reported. A name's
// control characters are dropped (a tab becomes a space) before it is used.
ImportSummary RunImport(PersonList& persons, const QString& photoFolder, const QList<ImportItem>& items,
                        const ImportProgress& progress = {});

} // namespace almarin
