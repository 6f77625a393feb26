/*
 * Keeps a photograph's file as it stood by giving it a second name in a run folder inside the
 * photo folder's .undo folder. It puts the file back by linking that copy under a fresh name and
 * renaming the link over the photograph. take records shots, put restores them and release drops
 * their copies. clear removes the whole run folder; it runs at destruction and when the photo
 * folder changes. The run folder is made at the first copy, and a counter that only grows names
 * every copy and every staging link, so no two files in it share a name.
 */
#include "photokeeper.h"

#include "photofiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace almarin {

namespace {

// Links `from` to the new name `to`; copies when the file system has no links.
bool LinkOrCopy(const QString& from, const QString& to)
{
    // A hard link shares the file's bytes and takes no room. It fails, for example, where the file
    // system has no links or the two paths lie on different devices, and then a full copy is made.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

} // namespace

PhotoKeeper::PhotoKeeper() = default;

PhotoKeeper::~PhotoKeeper()
{
    // Clearing here means no copy outlives the keeper.
    clear();
}

void PhotoKeeper::setPhotoFolder(const QString& photoFolder)
{
    // Copies made under the old photo folder lie in its run folder, so they go before the path
    // changes.
    clear();
    m_photoFolder = photoFolder;
}

QString PhotoKeeper::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

bool PhotoKeeper::makeFolder()
{
    if (m_folder)
        return true;
    // .undo is made with its parents. Several runs can share it, each in its own run-XXXXXX
    // folder, whose X's QTemporaryDir replaces to get a unique name.
    const QString parent = m_photoFolder + QLatin1String("/.undo");
    if (!QDir().mkpath(parent))
        return false;
    auto folder = std::make_unique<QTemporaryDir>(parent + QLatin1String("/run-XXXXXX"));
    // On failure the keeper stays without a folder, so the next take tries again.
    if (!folder->isValid())
        return false;
    m_folder = std::move(folder);
    return true;
}

QList<PhotoShot> PhotoKeeper::take(const QStringList& names)
{
    QList<PhotoShot> shots;
    QSet<QString> seen;
    for (const QString& name : names) {
        const QString path = PhotoFilePath(m_photoFolder, name);
        // Names that trim to one file share one path. Only the first gets a shot, so put never
        // restores one file twice.
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen.insert(path);
        PhotoShot shot{name, {}};
        // A name without a photograph, or whose copy could not be made, still gets a shot with an
        // empty copy, and put then removes its file.
        if (QFileInfo(path).isFile() && makeFolder()) {
            // ++m_counter gives 1.jpg, 2.jpg and so on; clear does not reset it, so names never
            // repeat.
            const QString copy = m_folder->filePath(QString::number(++m_counter) + QLatin1String(".jpg"));
            if (LinkOrCopy(path, copy))
                shot.copy = copy;
        }
        shots.append(shot);
    }
    return shots;
}

FileResult PhotoKeeper::put(const QList<PhotoShot>& shots)
{
    FileResult result;
    for (const PhotoShot& shot : shots) {
        const QString path = PhotoFilePath(m_photoFolder, shot.name);
        if (path.isEmpty())
            continue;
        if (shot.copy.isEmpty()) {
            // Only the first failure is kept in the result, but every shot is still tried.
            if (QFileInfo(path).isFile() && !QFile::remove(path) && result.ok)
                result = FileResult::Failure(path);
            continue;
        }
        // A new link beside the photograph, renamed over it in one step.
        const QString coming = m_folder ? m_folder->filePath(QString::number(++m_counter) + QLatin1String(".jpg"))
                                        : QString();
        // The kept copy is never renamed itself, so it stays for a later put. A fresh link is
        // renamed over the photograph in one step, so the photograph is never missing in between.
        // Without a run folder no copy exists, and the shot fails.
        if (coming.isEmpty() || !LinkOrCopy(shot.copy, coming)
            || std::rename(QFile::encodeName(coming).constData(), QFile::encodeName(path).constData()) != 0) {
            // A link that could not be renamed would stay behind in the run folder.
            if (!coming.isEmpty())
                QFile::remove(coming);
            if (result.ok)
                result = FileResult::Failure(path);
        }
    }
    return result;
}

void PhotoKeeper::release(const QList<PhotoShot>& shots)
{
    for (const PhotoShot& shot : shots)
        if (!shot.copy.isEmpty())
            QFile::remove(shot.copy);
}

void PhotoKeeper::clear()
{
    if (!m_folder)
        return;
    m_folder.reset();  // removes the run's folder with what is left in it
    QDir().rmdir(m_photoFolder + QLatin1String("/.undo"));  // only when no other run keeps copies there
}

} // namespace almarin
