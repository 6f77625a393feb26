#pragma once
// Draws a wall calendar sheet (WallSheet) with a QPainter: texts as texts,
// the background cropped to fill its area, each person's photograph cropped
// square to the upper middle, where faces usually are. Pictures are made at
// no more than 300 dots an inch of their printed size.

#include "wallsheet.h"

#include <QHash>
#include "core/settings/backgrounds.h"

#include <QImage>
#include <QPainter>

namespace almarin {

class PersonList;
class PhotoFolder;

inline constexpr qreal WallPictureDpi = 300;

// The photographs of the sheet's photo boxes by person, read several at a
// time; a person whose file is no picture has none.
QHash<int, QImage> LoadWallPhotos(const WallSheet& sheet, const PersonList& persons, const PhotoFolder& folder);

// A square of the picture file's upper middle, `pixels` wide at most; null
// when the file is no picture.
QImage ReadFacePhoto(const QString& path, int pixels);

// The part of `picture` that fills a box of the size `points` (centred),
// scaled to at most WallPictureDpi.
QImage CropToFill(const QImage& picture, QSizeF points);
// The same of a picture file, decoded no larger than the cropped part needs.
QImage CropToFill(const PictureFile& picture, QSizeF points);

// Draws the sheet; the painter's units are points from the paper's
// top-left corner. `picture` is the sheet's background (cropped or not).
void PaintWallSheet(QPainter& painter, const WallSheet& sheet, const QImage& picture, const QHash<int, QImage>& photos);

} // namespace almarin
