#include "backgrounds.h"

#include <QFileInfo>
#include <QImageReader>

namespace almarin {

PictureLoad LoadPicture(const QString& path)
{
    PictureLoad result;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return result;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    result.image = reader.read();
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}

} // namespace almarin
