#pragma once
// The pictures the program carries: the tool bar texture, the placeholder for
// persons without a photograph, the clock face and the action pictures.

#include <QIcon>
#include <QImage>
#include <QString>

namespace almarin {

QImage BarTexture();
QImage NoPhotoPicture();
QImage ClockFacePicture();
// The picture of an action by its short name ("view1", "add", "exit" ...).
QIcon ActionIcon(const QString& name);

} // namespace almarin
