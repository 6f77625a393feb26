#include "fileresult.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace almarin {

namespace {

BeforeCommitHook g_beforeCommit = nullptr;

// Why not all bytes reached the file. A write cut short (a full disk, a size
// limit) leaves its reason in errno, not in the file object.
QString ShortWriteReason(const QSaveFile& file, int code)
{
    return code != 0 ? qt_error_string(code) : file.errorString();
}

} // namespace

void SetBeforeCommitHook(BeforeCommitHook hook)
{
    g_beforeCommit = hook;
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Failure(file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = ShortWriteReason(file, errno);
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
    // Small writes wait in a buffer until here. commit() would swap in a file
    // cut short when they cannot all go out, so they are sent first.
    errno = 0;
    if (!file.flush()) {
        const QString reason = ShortWriteReason(file, errno);
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
    if (g_beforeCommit)
        g_beforeCommit(path);
    if (!file.commit())
        return FileResult::Failure(file.errorString());
    return {};
}

FileResult ReadWholeFile(const QString& path, QByteArray& bytes, bool* missing)
{
    bytes.clear();
    QFile file(path);
    if (missing)
        *missing = !file.exists();
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::Failure(file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::Failure(file.errorString());
    return {};
}

} // namespace almarin
