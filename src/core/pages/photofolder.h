#pragma once
// The names of the photo files in the photo folder, so that the pages look for
// a person's photo only when its file is there: a family of thousands with a
// few photos costs a name lookup per person, not a file system call. The list
// is read again when the folder changes.

#include "core/persons/personlist.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringView>

namespace almarin {

class PhotoFolder {
public:
    // Reads the folder's list again when it is another folder or the folder
    // changed since (a missing folder holds no photos).
    void update(const QString& folderPath);

    // The path of the person's photo file (the name without its surrounding
    // blanks, plus ".jpg") when the folder holds it; empty otherwise.
    QString photoFile(QStringView personName) const;
    // The same for the person at `index`, reading no more of a long name than
    // can name a photo.
    QString photoFile(const PersonList& persons, int index) const;

    bool isEmpty() const { return m_names.isEmpty(); }
    // How many times the list was read.
    qint64 listings() const { return m_listings; }

private:
    QString m_path;
    QDateTime m_modified;    // the folder's time when it was listed
    bool m_settled = false;  // the listing came well after that time
    bool m_listed = false;
    QSet<QString> m_names;   // without ".jpg"
    QSet<size_t> m_hashes;   // of the names: most persons have no photo, and are told so without a copy
    qsizetype m_longest = 0;
    qint64 m_listings = 0;
};

} // namespace almarin
