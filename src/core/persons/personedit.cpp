#include "personedit.h"

#include "personrecord.h"
#include "photofiles.h"

namespace almarin {

PersonChangeResult ApplyPersonChange(PersonList& persons, const QString& photoFolder, const PersonChange& change)
{
    PersonChangeResult result;
    const bool editing = !change.adding && change.index >= 0 && change.index < persons.count();
    if (!change.adding && !editing)
        return result;  // no person to edit

    // The photograph an edited name leaves behind, when it moves to another file.
    QString oldName;
    bool movePhoto = false;
    if (editing && change.storeRecord) {
        oldName = PersonName(persons.at(change.index));
        movePhoto = change.name != oldName && HasPhotoFile(photoFolder, oldName)
            && PhotoFilePath(photoFolder, oldName) != PhotoFilePath(photoFolder, change.name);
    }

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
        if (movePhoto) {
            // The new picture takes the place of the old name's photograph.
            if (const FileResult removed = DeletePhotoFile(photoFolder, oldName); !removed.ok) {
                result.staleFile = PhotoFilePath(photoFolder, oldName);
                result.staleReason = removed.error;
            }
        }
    } else if (movePhoto) {
        if (const FileResult renamed = RenamePhotoFile(photoFolder, oldName, change.name); !renamed.ok) {
            result.failure = PersonChangeResult::RenameFailed;
            result.file = PhotoFilePath(photoFolder, oldName);
            result.reason = renamed.error;
            return result;
        }
    }

    if (change.storeRecord) {
        const QString record = MakePersonRecord(change.name, change.date);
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
    if (const FileResult removed = DeletePhotoFile(photoFolder, name); !removed.ok) {
        result.ok = false;
        result.file = PhotoFilePath(photoFolder, name);
        result.reason = removed.error;
        return result;
    }
    persons.removeAt(index);
    return result;
}

} // namespace almarin
