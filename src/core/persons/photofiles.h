#pragma once
// Persons' photograph files in the photo folder, named by PhotoFileName: one
// JPEG per trimmed name. Every write, rename and delete is checked to stay
// inside the photo folder; a name that cannot name a file there (it holds a
// "/" or a NUL) touches nothing.

#include "core/files/fileresult.h"

#include <QImage>
#include <QString>

namespace almarin {

// The photograph file of a name, or an empty string when the name cannot name
// a file inside the folder.
QString PhotoFilePath(const QString& photoFolder, const QString& name);

// Whether the name has a photograph: its file exists and is a file.
bool HasPhotoFile(const QString& photoFolder, const QString& name);

// The file a write of the name's photograph lands on: its photograph file,
// or the last target of a link there, which must lie directly in the photo
// folder too. Empty, with the reason in `failure`, when the name cannot name
// a file in the folder or the link leads out of it.
QString PhotoWriteTarget(const QString& photoFolder, const QString& name, FileResult* failure = nullptr);

// Writes the picture as the name's photograph, as JPEG, atomically: an old
// photograph stays whole unless the new one was written completely. A
// picture with transparency is laid on white first.
FileResult WritePhotoFile(const QString& photoFolder, const QString& name, const QImage& picture);

// Renames the photograph of `from` to that of `to`, replacing a photograph
// that already has that name.
FileResult RenamePhotoFile(const QString& photoFolder, const QString& from, const QString& to);

// Deletes exactly the name's photograph file; no photograph is no failure.
FileResult DeletePhotoFile(const QString& photoFolder, const QString& name);
// Moves exactly the name's photograph file to the desktop's trash; where no
// trash can take it, deletes it. No photograph is no failure.
FileResult TrashPhotoFile(const QString& photoFolder, const QString& name);

// Reads a picture chosen as a photograph (turned as the camera says). A
// missing or unreadable file is a failure with the reason.
struct PictureRead {
    QImage image;
    QString error;  // empty when the picture was read
};
PictureRead ReadChosenPicture(const QString& path);
// The same for a picture's bytes (a photograph another program's file holds).
PictureRead ReadPictureData(const QByteArray& bytes);

} // namespace almarin
