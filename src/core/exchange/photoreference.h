#pragma once
// A photograph that another program's file names by a path or a file
// address: it is taken only when it is a file inside the folder of the file
// being imported (or below it), or inside one more folder the user allowed for
// this import, so a file from anywhere cannot make the program read whatever
// lies elsewhere on the computer.

#include <QString>

namespace almarin {

struct PhotoReference {
    QString file;   // the picture to copy; empty when it cannot be taken
    QString error;  // why not
};

// `reference` as the file wrote it: a relative or absolute path (with "/" or
// "\"), or a "file:" address. Pictures larger than 64 MB are not taken.
// A relative path is taken from `folder`; `allowed` is the extra folder (none
// when empty).
PhotoReference ResolvePhotoReference(const QString& folder, const QString& reference,
                                     const QString& allowed = {});

} // namespace almarin
