/*
 * Writes files through QSaveFile so that the old file survives any failure, and reads whole files
 * within a size limit. Each of the three write functions opens the new file, passes the bytes in,
 * and ends in CommitFile, which flushes and swaps the file in. At each step two process-wide
 * hooks, null unless tests set them, may fail the write with a system error code. ReadWholeFile
 * grows its buffer while reading, so a file whose reported size is wrong is still held to the
 * limit.
 */
#include "fileresult.h"

#include <QFile>
#include <QLocale>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <utility>
#include <cerrno>

namespace almarin {

namespace {

BeforeCommitHook g_beforeCommit = nullptr;
FileStepHook g_fileStep = nullptr;

// Why not all bytes reached the file. A write cut short (a full disk, a size
// limit) leaves its reason in errno, not in the file object.
QString ShortWriteReason(const QSaveFile& file, int code)
{
    // A nonzero errno names the cause; otherwise the file's own message is used.
    return code != 0 ? qt_error_string(code) : file.errorString();
}

// Cancels the write when the test hook fails the step.
bool FailedByHook(FileStep step, const QString& path, QSaveFile& file, FileResult& result)
{
    const int code = FileStepError(step, path);
    if (code == 0)
        return false;
    // Cancelling drops the new file, so the old one stays as it was.
    file.cancelWriting();
    result = FileResult::Failure(qt_error_string(code));
    return true;
}

// Sends what waits in the buffer and swaps the new file in.
FileResult CommitFile(QSaveFile& file, const QString& path)
{
    // Small writes wait in a buffer until here. commit() would swap in a file
    // cut short when they cannot all go out, so they are sent first.
    errno = 0;
    // errno is cleared above so that a value left over from an earlier call is not reported as
    // this failure.
    if (!file.flush()) {
        const QString reason = ShortWriteReason(file, errno);
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
    FileResult result;
    if (FailedByHook(FileStep::Flushed, path, file, result))
        return result;
    if (g_beforeCommit)
        g_beforeCommit(path);
    // The before-commit hook runs ahead of this step, so a test can act on the fully written new
    // file and still have the commit fail here.
    if (FailedByHook(FileStep::Commit, path, file, result))
        return result;
    if (!file.commit())
        return FileResult::Failure(file.errorString());
    // This is called only so a test sees the step; the file is already swapped in, so there is
    // nothing to undo.
    FileStepError(FileStep::Committed, path);
    return {};
}

} // namespace

void SetBeforeCommitHook(BeforeCommitHook hook)
{
    g_beforeCommit = hook;
}

void SetFileStepHook(FileStepHook hook)
{
    g_fileStep = hook;
}

int FileStepError(FileStep step, const QString& path)
{
    return g_fileStep ? g_fileStep(step, path) : 0;
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    bool given = false;
    return WriteFileAtomically(path, [&]() -> QByteArrayView {
        // The bytes are given on the first call and an empty view after that, which ends the loop:
        // for "abc" the calls return "abc", then empty. Empty `bytes` end the loop at once and
        // commit an empty file.
        return std::exchange(given, true) ? QByteArrayView() : QByteArrayView(bytes);
    });
}

FileResult WriteFileAtomically(const QString& path, const std::function<QByteArrayView()>& nextPiece)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Failure(file.errorString());
    FileResult result;
    if (FailedByHook(FileStep::Opened, path, file, result))
        return result;
    for (;;) {
        const QByteArrayView piece = nextPiece();
        // An empty piece always ends the file, so a producer cannot pass one in the middle.
        if (piece.isEmpty())
            break;
        errno = 0;
        if (file.write(piece.data(), piece.size()) != piece.size()) {
            const QString reason = ShortWriteReason(file, errno);
            file.cancelWriting();
            return FileResult::Failure(reason);
        }
        if (FailedByHook(FileStep::Written, path, file, result))
            return result;
    }
    return CommitFile(file, path);
}

FileResult WriteFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Failure(file.errorString());
    FileResult result;
    if (FailedByHook(FileStep::Opened, path, file, result))
        return result;
    const QString error = write(file);
    if (!error.isEmpty() || file.error() != QFileDevice::NoError) {
        // An error on the device takes precedence over the encoder's own text, because it carries
        // the system's reason.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : error;
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
    if (FailedByHook(FileStep::Written, path, file, result))
        return result;
    return CommitFile(file, path);
}


QString TooLargeReason(qint64 size, qint64 limit)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("it is %1 bytes (%2), more than the %3 bytes (%4) this program reads for a file of its "
                          "kind; the program goes on without it and does not write over it")
        .arg(c.toString(size), c.formattedDataSize(size), c.toString(limit), c.formattedDataSize(limit));
}

QString TooManyLinesReason(qint64 size, qint64 lines)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("it is %1 bytes (%2) of more than %3 lines, more lines than this program reads from a "
                          "file of its kind and size; the program goes on without it and does not write over it")
        .arg(c.toString(size), c.formattedDataSize(size), c.toString(lines));
}

FileResult ReadWholeFile(const QString& path, QByteArray& bytes, bool* missing, qint64 limit)
{
    bytes.clear();
    QFile file(path);
    // A missing file is not an error: the result is ok and `bytes` stays empty.
    if (missing)
        *missing = !file.exists();
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::Failure(file.errorString());
    // The size is checked before anything is read, and again while reading
    // for a file that grows or tells no size.
    const auto tooLarge = [limit](qint64 size) {
        FileResult result = FileResult::Failure(TooLargeReason(size, limit));
        result.tooLarge = true;
        result.size = size;
        result.most = limit;
        return result;
    };
    if (file.size() > limit)
        return tooLarge(file.size());
    qint64 have = 0;
    // The buffer starts at the reported size, which may be 0 for a file that reports none.
    bytes.resize(qsizetype(file.size()));
    for (;;) {
        if (have == bytes.size()) {
            // The buffer is full: at the end of the file, or the file grew
            // (or told no size).
            char extra = 0;
            const qint64 one = file.read(&extra, 1);
            if (one <= 0) {
                if (one < 0) {
                    bytes.clear();
                    return FileResult::Failure(file.errorString());
                }
                break;
            }
            if (have + 1 > limit) {
                bytes.clear();
                // The size given is at least the number of bytes seen, even when the system
                // reports less.
                return tooLarge(std::max(file.size(), have + 1));
            }
            // Growth doubles, but by at least 1 MiB and never past the limit. A file that reported
            // 0 bytes gets a 1 MiB buffer at its first extra byte; one that grew past a reported 3
            // MiB gets 6 MiB.
            bytes.resize(qsizetype(std::min(limit, std::max<qint64>(have * 2, 1 << 20))));
            bytes[qsizetype(have++)] = extra;
            continue;
        }
        const qint64 got = file.read(bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            bytes.clear();
            return FileResult::Failure(file.errorString());
        }
        if (got == 0)
            break;
        have += got;
    }
    // The buffer is cut back to the bytes actually read.
    bytes.resize(qsizetype(have));
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileResult::Failure(file.errorString());
    }
    return {};
}

} // namespace almarin
