#pragma once
// The pictures the program carries: the tool bar texture, the clock face and
// the action pictures.

#include <QIcon>
#include <QImage>
#include <QString>

namespace almarin {

QImage BarTexture();
QImage ClockFacePicture();
// The picture of an action by its short name ("view1", "add", "exit" ...).
QIcon ActionIcon(const QString& name);

} // namespace almarin
