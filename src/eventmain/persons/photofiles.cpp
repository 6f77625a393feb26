/*
 * Reads, writes, renames and deletes the JPEG photographs kept by name in one photo folder, and
 * reads pictures the user chose from a file or supplied as bytes. Every folder operation first
 * turns a name into a path through PhotoFilePath, which rejects any path that does not lie
 * directly inside the folder. Writes also refuse a symbolic link whose target lies in another
 * folder. Writing flattens the picture onto white, encodes it as JPEG in memory and passes the
 * bytes to WriteFileAtomically. Failures come back as a FileResult holding a translated or system
 * reason.
 */
#include "eventmain/persons/photofiles.h"

#include "eventmain/persons/personrecord.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace almarin {

namespace {

QString Tr(const char* text)
{
    // Texts are translated in the "PhotoFiles" context, so translation files must list them under
    // that name.
    return QCoreApplication::translate("PhotoFiles", text);
}

// Whether `path` names an entry directly inside `folder`.
bool DirectlyInside(const QString& folder, const QString& path)
{
    const QFileInfo entry(path);
    const QString name = entry.fileName();
    // An empty, "." or ".." final name would address the folder itself or its parent, not an entry
    // in it; for example "photos/.." has the file name ".." and is rejected.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Compares the entry's parent with the folder after both are made absolute and cleaned, so
    // "a/./b/x.jpg" counts as inside "a/b". No link is resolved here; WriteStaysInside does that
    // for writes.
    return QDir::cleanPath(entry.absolutePath()) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Where a write to `path` lands: QSaveFile writes through a link to its target,
// which must lie in the folder as well.
bool WriteStaysInside(const QString& folder, const QString& path)
{
    if (!DirectlyInside(folder, path))
        return false;
    const QFileInfo entry(path);
    if (!entry.isSymLink())
        return true;
    const QFileInfo target(entry.symLinkTarget());
    // canonicalFilePath is empty for a folder that does not exist, so a link is accepted only when
    // both folders resolve and are equal.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString targetFolder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return !canonicalFolder.isEmpty() && targetFolder == canonicalFolder;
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
    // PhotoFileName builds the path. The second check drops any name that lands in another folder
    // once joined, such as one holding a "/".
    if (path.isEmpty() || !DirectlyInside(photoFolder, path))
        return {};
    return path;
}

bool HasPhotoFile(const QString& photoFolder, const QString& name)
{
    const QString path = PhotoFilePath(photoFolder, name);
    // A directory or a missing entry of that name counts as no photo.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

FileResult WritePhotoFile(const QString& photoFolder, const QString& name, const QImage& picture)
{
    const QString path = PhotoFilePath(photoFolder, name);
    if (path.isEmpty())
        return OutsideFolder(name);
    // Checked before encoding, so a link leading out of the folder is refused before any work is
    // done.
    if (!WriteStaysInside(photoFolder, path))
        return FileResult::Failure(Tr("the file is a link to a place outside the photo folder"));
    if (picture.isNull())
        return FileResult::Failure(Tr("there is no picture to write"));

    // JPEG has no transparency: what shows through is white, as in the dialog.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // Painting over the white fill blends any transparency into it. The inner scope ends the
        // painter before the image is encoded.
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding into memory first means a failed encode leaves the existing file untouched.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.write(flat))
        return FileResult::Failure(writer.errorString());
    return WriteFileAtomically(path, bytes);
}

FileResult RenamePhotoFile(const QString& photoFolder, const QString& from, const QString& to)
{
    const QString source = PhotoFilePath(photoFolder, from);
    if (source.isEmpty())
        return OutsideFolder(from);
    const QString target = PhotoFilePath(photoFolder, to);
    if (target.isEmpty())
        return OutsideFolder(to);
    // Renaming a file onto itself succeeds with nothing done.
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
    // A name outside the folder, or a name with no file, counts as already deleted, so a second
    // delete also succeeds.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.remove())
        return FileResult::Failure(file.errorString());
    return {};
}

PictureRead ReadChosenPicture(const QString& path)
{
    PictureRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = Tr("the file does not exist");
        return result;
    }
    // A directory passes exists() but cannot be read as a picture, so it gets its own reason.
    if (!info.isFile()) {
        result.error = Tr("it is not a file");
        return result;
    }
    QImageReader reader(path);
    // Applies the camera orientation stored in the file, so the image comes out as it should be
    // viewed.
    reader.setAutoTransform(true);
    result.image = reader.read();
    // A null image marks failure. The reader's message then becomes the error and image stays
    // null.
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}

PictureRead ReadPictureData(const QByteArray& bytes)
{
    PictureRead result;
    QBuffer buffer;
    // An empty array reads as a null image and gives the reader's error.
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
