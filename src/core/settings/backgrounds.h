#pragma once
// The fourteen background pictures the pages draw: the year page, the twelve
// months and the day page.

#include "settings.h"

#include <QImage>
#include <QString>

#include <array>

namespace almarin {

struct Backgrounds {
    std::array<QImage, BackgroundCount> pictures;
};

struct PictureLoad {
    QImage image;
    QString error;  // set when the file exists but is not a readable picture
};

// Loads a picture file. An empty name or a missing file gives an empty picture
// and no error.
PictureLoad LoadPicture(const QString& path);

} // namespace almarin
