#include "personedit.h"

#include "personrecord.h"
#include "photofiles.h"

#include <QFile>

namespace almarin {

namespace {

// Copies the photograph of `from` to `to`, leaving the first as it is.
FileResult CopyPhotoFile(const QString& photoFolder, const QString& from, const QString& to)
{
    FileResult failure;
    const QString target = PhotoWriteTarget(photoFolder, to, &failure);
    if (target.isEmpty())
        return failure;
    QFile source(PhotoFilePath(photoFolder, from));
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::Failure(source.errorString());
    return WriteFileAtomically(PhotoFilePath(photoFolder, to), source.readAll());
}

} // namespace

bool PhotoUsedByOthers(const PersonList& persons, const QString& name, int except)
{
    const QString trimmed = TrimBlanks(name);
    for (int i = 0; i < persons.count(); ++i)
        if (i != except && TrimBlanks(PersonName(persons.at(i))) == trimmed)
            return true;
    return false;
}

bool ReplacesSharedPhoto(const PersonList& persons, const QString& photoFolder, const PersonChange& change)
{
    const bool editing = !change.adding && change.index >= 0 && change.index < persons.count();
    return !change.photo.isNull() && HasPhotoFile(photoFolder, change.name)
        && PhotoUsedByOthers(persons, change.name, editing ? change.index : -1);
}

bool PhotoGoesWithPerson(const PersonList& persons, const QString& photoFolder, int index)
{
    if (index < 0 || index >= persons.count())
        return false;
    const QString name = PersonName(persons.at(index));
    return HasPhotoFile(photoFolder, name) && !PhotoUsedByOthers(persons, name, index);
}

PersonChangeResult ApplyPersonChange(PersonList& persons, const QString& photoFolder, const PersonChange& change)
{
    PersonChangeResult result;
    const bool editing = !change.adding && change.index >= 0 && change.index < persons.count();
    if (!change.adding && !editing)
        return result;  // no person to edit

    // A record already in the list would be dropped at the next start.
    if (change.storeRecord) {
        const int equal = persons.findRecord(MakePersonRecord(change.name, change.date, change.yearKnown), {}, editing ? change.index : -1);
        if (equal >= 0) {
            result.failure = PersonChangeResult::Duplicate;
            result.index = equal;
            return result;
        }
    }

    // The photograph an edited name leaves behind, when it moves to another
    // file. Another person of the old name keeps it (the edited person gets a
    // copy); another person's photograph of the new name is not written over.
    QString oldName;
    bool movePhoto = false;
    bool oldShared = false;
    bool targetShared = false;
    if (editing && change.storeRecord) {
        oldName = PersonName(persons.at(change.index));
        movePhoto = change.name != oldName && HasPhotoFile(photoFolder, oldName)
            && PhotoFilePath(photoFolder, oldName) != PhotoFilePath(photoFolder, change.name);
        if (movePhoto) {
            oldShared = PhotoUsedByOthers(persons, oldName, change.index);
            targetShared = HasPhotoFile(photoFolder, change.name) && PhotoUsedByOthers(persons, change.name, change.index);
        }
    }
    const auto leaveOld = [&] {
        if (oldShared)
            return;
        if (const FileResult removed = TrashPhotoFile(photoFolder, oldName); !removed.ok) {
            result.staleFile = PhotoFilePath(photoFolder, oldName);
            result.staleReason = removed.error;
        }
    };

    // The files first: a change that cannot keep its photograph is not made.
    if (!change.photo.isNull()) {
        const FileResult written = WritePhotoFile(photoFolder, change.name, change.photo);
        if (!written.ok) {
            result.failure = PersonChangeResult::WriteFailed;
            result.file = PhotoFileName(photoFolder, change.name);
            result.reason = written.error;
            return result;
        }
        result.photoWritten = true;
        if (movePhoto)
            leaveOld();  // the new picture takes the place of the old name's photograph
    } else if (movePhoto && targetShared) {
        leaveOld();  // the person takes the photograph the new name has
    } else if (movePhoto) {
        const FileResult moved = oldShared ? CopyPhotoFile(photoFolder, oldName, change.name)
                                           : RenamePhotoFile(photoFolder, oldName, change.name);
        if (!moved.ok) {
            result.failure = PersonChangeResult::RenameFailed;
            result.file = PhotoFilePath(photoFolder, oldName);
            result.reason = moved.error;
            return result;
        }
    }

    if (change.storeRecord) {
        const QString record = MakePersonRecord(change.name, change.date, change.yearKnown);
        if (editing) {
            // A line kept as its bytes shows its name in a Latin-1 reading;
            // while that name stands unchanged, it keeps its bytes behind the
            // new date digits.
            const QString& old = persons.at(change.index);
            const QByteArray oldKept = persons.keptAt(change.index);
            QByteArray kept;
            if (!oldKept.isEmpty() && oldKept.size() == old.size() && old.size() >= 8
                && QStringView(record).sliced(8) == QStringView(old).sliced(8))
                kept = record.left(8).toLatin1() + oldKept.sliced(8);
            result.index = persons.replaceAndResort(change.index, record, kept);
        } else {
            result.index = persons.appendAndResort(record);
        }
        result.stored = true;
    }
    return result;
}

PersonRemoval RemovePerson(PersonList& persons, const QString& photoFolder, int index)
{
    PersonRemoval result;
    if (index < 0 || index >= persons.count())
        return result;
    const QString name = PersonName(persons.at(index));
    if (PhotoUsedByOthers(persons, name, index)) {
        persons.removeAt(index);
        return result;
    }
    if (const FileResult removed = TrashPhotoFile(photoFolder, name); !removed.ok) {
        result.ok = false;
        result.file = PhotoFilePath(photoFolder, name);
        result.reason = removed.error;
        return result;
    }
    persons.removeAt(index);
    return result;
}

} // namespace almarin
