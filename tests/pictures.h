#pragma once
// Background pictures in tests: the slots name files, so a picture is saved
// losslessly (PNG) to a file of its own that lives as long as the test program.

#include "core/settings/backgrounds.h"

#include <QImage>
#include <QTemporaryDir>

namespace almarin::test {

inline PictureFile PictureOf(const QImage& image)
{
    static QTemporaryDir folder;
    static int count = 0;
    const QString path = folder.filePath(QStringLiteral("picture%1.png").arg(++count));
    if (!image.save(path, "PNG"))
        qFatal("cannot write the test picture %s", qPrintable(path));
    return LoadPicture(path).file;
}

} // namespace almarin::test
