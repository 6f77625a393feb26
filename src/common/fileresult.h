#pragma once

#include <QString>

namespace almarin {

// The outcome of reading or writing a file: the system's reason on failure.
struct FileResult {
    bool ok = true;
    QString error;
    static FileResult Failure(QString reason) { return {false, std::move(reason)}; }
};

} // namespace almarin

namespace almarin {

// Writes the bytes to a new file beside `path` and swaps it in only when all
// of them were written: the old file stays whole otherwise.
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// For tests that make the last step of a write fail: called with the path
// after all bytes are written and before the new file is swapped in. None in
// the program.
using BeforeCommitHook = void (*)(const QString& path);
void SetBeforeCommitHook(BeforeCommitHook hook);

// Reads a whole file. `missing` is set (and the result ok) when there is no file.
FileResult ReadWholeFile(const QString& path, QByteArray& bytes, bool* missing = nullptr);

} // namespace almarin
