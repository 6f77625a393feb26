#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace almarin {

// The outcome of reading or writing a file: the system's reason on failure.
// `tooLarge` is set when a file was not read because it is larger than the
// program reads for a file of its kind; then `size` and `most` give its
// size in bytes and the limit it is over (bytes, or lines when
// `tooManyLines`), so that a window can word the reason in its language.
struct FileResult {
    bool ok = true;
    QString error;
    bool tooLarge = false;
    bool tooManyLines = false;
    qint64 size = 0;
    qint64 most = 0;
    static FileResult Failure(QString reason) { return {false, std::move(reason)}; }
};

} // namespace almarin

namespace almarin {

// Writes the bytes to a new file beside `path` and swaps it in only when all
// of them were written: the old file stays whole otherwise.
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes);
// The same for bytes made piece by piece: `nextPiece` gives the next piece,
// or an empty one at the end. A large file need not be held whole in memory.
FileResult WriteFileAtomically(const QString& path, const std::function<QByteArrayView()>& nextPiece);
// The same for bytes an encoder writes to a device: `write` writes all of
// them to the device it is given and returns the reason it could not, or an
// empty string.
FileResult WriteFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

// For tests that make the last step of a write fail: called with the path
// after all bytes are written and before the new file is swapped in. None in
// the program.
using BeforeCommitHook = void (*)(const QString& path);
void SetBeforeCommitHook(BeforeCommitHook hook);

// For tests that stop or fail a write or a removal at a given point: the
// hook is called at each step with the file's path, in the order below. A
// code other than 0 is taken as that step's system error (errno): the write
// is cancelled, the old file stays. None in the program.
enum class FileStep {
    Opened,     // the new file beside the old one was made
    Written,    // after each piece of bytes
    Flushed,    // all bytes sent to the new file
    Commit,     // before the new file replaces the old one
    Committed,  // after it did (the code is ignored)
    Remove,     // before a file is deleted or moved to the trash
};
using FileStepHook = int (*)(FileStep step, const QString& path);
void SetFileStepHook(FileStepHook hook);
// The hook's code for the step; 0 when no hook is set.
int FileStepError(FileStep step, const QString& path);

// The most the program reads of each kind of file. A file above its limit is
// not read (the program starts without it) and is never written over.
namespace FileLimit {
// A family tree holds thousands of persons, a big one a few hundred
// thousand: a person file of 64 megabytes (some two million records) or of
// two million lines is beyond any family's tree and far more likely damaged.
inline constexpr qint64 Persons = qint64(64) << 20;
inline constexpr qint64 PersonLines = 2'000'000;
// The settings file and the language files hold a few hundred short lines;
// sixteen megabytes is thousands of times that.
inline constexpr qint64 Settings = qint64(16) << 20;
inline constexpr qint64 Language = qint64(16) << 20;
// 65535 holidays with names of a hundred characters fit in twenty megabytes.
inline constexpr qint64 Holidays = qint64(32) << 20;
// One short line per language.
inline constexpr qint64 LanguageList = qint64(1) << 20;
} // namespace FileLimit

// Reads a whole file. `missing` is set (and the result ok) when there is no
// file. A file larger than `limit` bytes is not read: the result fails with
// `tooLarge` set and a reason that gives its size.
FileResult ReadWholeFile(const QString& path, QByteArray& bytes, bool* missing = nullptr,
                         qint64 limit = FileLimit::Persons);

// The reason given for a file above its limit.
QString TooLargeReason(qint64 size, qint64 limit);
// The reason given for a file of `size` bytes that holds more than `lines`
// lines, the most the program reads of it.
QString TooManyLinesReason(qint64 size, qint64 lines);

} // namespace almarin
