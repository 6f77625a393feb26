#pragma once
// The inside of the GEDCOM reader, shared by its files (not for other
// callers): the records a file's lines give, before they become persons.

#include "personimport.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace almarin::gedcom {

inline QString Tr(const char* text)
{
    return QCoreApplication::translate("Gedcom", text);
}

// A number of at most `maxDigits` ASCII digits.
std::optional<int> NumberOf(QStringView word, int maxDigits);

struct MediaFile {
    QString file;
    QString form;
};

struct MediaLink {
    QString pointer;        // "@M1@", or empty for a link that holds its files
    QList<MediaFile> files;
};

struct Individual {
    int line = 0;
    QString name;
    bool hasName = false;
    QString given, surname;
    QList<QString> birthDates;  // the DATE of each BIRT, "" for a BIRT without one
    QList<MediaLink> media;
    bool died = false;     // a death, burial or cremation is recorded
    bool isPrivate = false; // RESN privacy or confidential
};

// What the lines of a file hold, in the order of the file.
struct Records {
    std::vector<Individual> individuals;
    QHash<QString, QList<MediaFile>> mediaRecords;  // level-0 OBJE records, by their pointer
    QList<ImportItem> unreadable;                   // a skipped item for each line not read
    QString version;                                // the header's GEDC VERS
};

// Reads the decoded text line by line (CONC and CONT joined to their
// values). Stops once there are more than MostUnreadableLines unreadable
// lines or MostImportRecords individuals; the caller tells which.
Records ReadRecords(QStringView text);

} // namespace almarin::gedcom
