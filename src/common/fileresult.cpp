#include "fileresult.h"

#include <QFile>
#include <QSaveFile>

namespace almarin {

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::Failure(reason);
    }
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
