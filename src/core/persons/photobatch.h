#pragma once
// The photographs an import writes, made durable together: each is written
// at once to a new hidden file in the photo folder (a name no photograph can
// have), and at the end one sync of the folder's file system puts all of them
// on disk before each is swapped in under its name, in the order they came.
// So, as with a write that syncs every file, a photograph's name never points
// at bytes that are not on disk yet, and an old photograph stays whole until
// its new one is there; but the disk is synced once rather than once per
// photograph. All files are reached through the folder opened once, so each
// stays inside it.
// Should the one sync report an error (the file system reports any write that
// failed on it, another program's as well), each new file is synced on its
// own, and only those whose sync fails are left out.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace almarin {

class PhotoBatch {
public:
    // For tests that look at or make fail the steps of the writes: `Created`
    // is called with each new file's descriptor right after it is made (the
    // return value is ignored); `SyncAll` in place of the file system's sync
    // and `SyncFile` before each file's own sync, with the descriptor and the
    // photograph's file name. A code other than 0 is taken as that step's
    // system error; 0 lets it go on. None in the program.
    enum class Step { Created, SyncAll, SyncFile };
    using Hook = int (*)(Step step, int fd, const QByteArray& photoName);
    static void SetHook(Hook hook);

    // Also removes the new files of an import cut off before its end (only
    // this user's, a day old, their process gone).
    explicit PhotoBatch(const QString& photoFolder);
    // Removes the new files not swapped in.
    ~PhotoBatch();
    PhotoBatch(const PhotoBatch&) = delete;
    PhotoBatch& operator=(const PhotoBatch&) = delete;

    // Writes the bytes as the name's coming photograph. A failure (the name
    // cannot name a file in the folder, a link leads out of it, the folder
    // cannot be written) leaves nothing behind.
    FileResult add(const QString& name, const QByteArray& bytes);

    // A photograph that could not be made durable or swapped in: its place
    // among the successful adds, counted from 0, and the reason.
    struct Failure {
        qsizetype index = 0;
        QString reason;
    };
    // Syncs and swaps in all photographs added since the last commit; a
    // photograph that fails keeps its old file and leaves no new one.
    QList<Failure> commit();

private:
    struct Pending {
        QByteArray temporary;  // names inside the folder
        QByteArray target;
    };
    void discard(const Pending& pending);
    void removeLeftFiles();
    int syncAll() const;
    int syncFile(const Pending& pending) const;

    QString m_folder;
    int m_dir = -1;
    int m_openError = 0;
    quint64 m_counter = 0;
    std::vector<Pending> m_pending;
};

} // namespace almarin
