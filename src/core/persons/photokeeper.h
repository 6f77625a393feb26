#pragma once
// Copies of photographs kept while a change to them can still be undone: in
// a hidden folder of this run inside the photo folder ("foto/.undo/…"),
// removed when the keeper goes (at close). A copy is a hard link where the
// file system allows it: every write, rename and delete of a photograph
// replaces the file's name, never its bytes, so the linked bytes stay as
// they were.

#include "core/files/fileresult.h"

#include <QList>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace almarin {

// A name's photograph at one moment: a kept copy of its file, or none.
struct PhotoShot {
    QString name;
    QString copy;  // empty: the name had no photograph
};

class PhotoKeeper {
public:
    PhotoKeeper();
    ~PhotoKeeper();
    PhotoKeeper(const PhotoKeeper&) = delete;
    PhotoKeeper& operator=(const PhotoKeeper&) = delete;

    // The photo folder; the keeper's folder in it is made at the first copy.
    void setPhotoFolder(const QString& photoFolder);
    const QString& photoFolder() const { return m_photoFolder; }

    // Keeps a copy of each name's photograph as it stands now (once per
    // file: names of one trimmed name share it). A name that cannot name a
    // file in the photo folder is left out.
    QList<PhotoShot> take(const QStringList& names);
    // Makes each name's photograph what the shot holds: the copy back in
    // place, or no file. The copies stay for the next time.
    FileResult put(const QList<PhotoShot>& shots);
    // Lets the copies go.
    void release(const QList<PhotoShot>& shots);
    // Lets every copy go and removes the keeper's folder.
    void clear();

    // The keeper's folder, empty until a copy was made.
    QString folder() const;

private:
    bool makeFolder();

    QString m_photoFolder;
    std::unique_ptr<QTemporaryDir> m_folder;
    quint64 m_counter = 0;
};

} // namespace almarin
