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

// Reads a whole file. `missing` is set (and the result ok) when there is no file.
FileResult ReadWholeFile(const QString& path, QByteArray& bytes, bool* missing = nullptr);

} // namespace almarin
