#include "photofiles.h"

#include "personrecord.h"
#include "photojpeg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace almarin {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PhotoFiles", text);
}

// Whether `path` names an entry directly inside `folder`.
bool DirectlyInside(const QString& folder, const QString& path)
{
    const QFileInfo entry(path);
    const QString name = entry.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return QDir::cleanPath(entry.absolutePath()) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Where a write to `path` lands: QSaveFile writes through a link (and a link
// to a link) to its last target, which must lie directly in the folder as
// well. Empty when it does not.
QString WriteTarget(const QString& folder, const QString& path)
{
    if (!DirectlyInside(folder, path))
        return {};
    QFileInfo entry(path);
    if (!entry.isSymLink())
        return path;
    // Followed as QSaveFile follows it, so the check is of the file it writes.
    int depth = 128;
    while (--depth && entry.isSymLink())
        entry.setFile(entry.symLinkTarget());
    if (depth == 0)
        return {};
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString targetFolder = QFileInfo(entry.absolutePath()).canonicalFilePath();
    if (canonicalFolder.isEmpty() || targetFolder != canonicalFolder)
        return {};
    return entry.absoluteFilePath();
}

FileResult OutsideFolder(const QString& name)
{
    return FileResult::Failure(
        Tr("the name \"%1\" cannot name a file in the photo folder (it holds a \"/\" or a null character)")
            .arg(name));
}

} // namespace

QString PhotoFilePath(const QString& photoFolder, const QString& name)
{
    const QString path = PhotoFileName(photoFolder, name);
    if (path.isEmpty() || !DirectlyInside(photoFolder, path))
        return {};
    return path;
}

bool HasPhotoFile(const QString& photoFolder, const QString& name)
{
    const QString path = PhotoFilePath(photoFolder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString PhotoWriteTarget(const QString& photoFolder, const QString& name, FileResult* failure)
{
    const QString path = PhotoFilePath(photoFolder, name);
    if (path.isEmpty()) {
        if (failure)
            *failure = OutsideFolder(name);
        return {};
    }
    const QString target = WriteTarget(photoFolder, path);
    if (target.isEmpty() && failure)
        *failure = FileResult::Failure(Tr("the file is a link to a place outside the photo folder"));
    return target;
}

FileResult WritePhotoFile(const QString& photoFolder, const QString& name, const QImage& picture)
{
    FileResult failure;
    const QString path = PhotoWriteTarget(photoFolder, name, &failure);
    if (path.isEmpty())
        return failure;
    QByteArray bytes;
    QString error;
    if (!EncodePhotoJpeg(picture, bytes, &error))
        return FileResult::Failure(error);
    return WriteFileAtomically(PhotoFilePath(photoFolder, name), bytes);
}

FileResult RenamePhotoFile(const QString& photoFolder, const QString& from, const QString& to)
{
    const QString source = PhotoFilePath(photoFolder, from);
    if (source.isEmpty())
        return OutsideFolder(from);
    const QString target = PhotoFilePath(photoFolder, to);
    if (target.isEmpty())
        return OutsideFolder(to);
    if (source == target)
        return {};
    // rename() replaces the target in one step, as the dialog asks.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return FileResult::Failure(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

FileResult DeletePhotoFile(const QString& photoFolder, const QString& name)
{
    const QString path = PhotoFilePath(photoFolder, name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    if (const int code = FileStepError(FileStep::Remove, path))
        return FileResult::Failure(qt_error_string(code));
    QFile file(path);
    if (!file.remove())
        return FileResult::Failure(file.errorString());
    return {};
}

FileResult TrashPhotoFile(const QString& photoFolder, const QString& name)
{
    const QString path = PhotoFilePath(photoFolder, name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    if (const int code = FileStepError(FileStep::Remove, path))
        return FileResult::Failure(qt_error_string(code));
    QFile file(path);
    // The home trash lies in the user's data folder, which a fresh account
    // may not have yet. Without it Qt finds no trash and makes its "files"
    // and "info" folders in the working folder instead: then no trash at all.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const bool hasTrash = !dataFolder.isEmpty() && QDir().mkpath(dataFolder);
    if ((hasTrash && file.moveToTrash()) || file.remove())
        return {};
    return FileResult::Failure(file.errorString());
}

PictureRead ReadChosenPicture(const QString& path)
{
    PictureRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = Tr("the file does not exist");
        return result;
    }
    if (!info.isFile()) {
        result.error = Tr("it is not a file");
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    result.image = reader.read();
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}

PictureRead ReadPictureData(const QByteArray& bytes)
{
    PictureRead result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    result.image = reader.read();
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}

} // namespace almarin
