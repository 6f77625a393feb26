/*
 * Loads pictures from the resources compiled into the program, registering those resources once,
 * on first use.
 */
#include "pictures.h"

static void InitPictureResources()
{
    // A function-local static runs the registration only once, even across threads.
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace almarin {

namespace {

QImage Load(const char* name)
{
    InitPictureResources();
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

QImage BarTexture()
{
    // Decoded on the first call only; later calls return shared copies of that image.
    static const QImage image = Load("bar");
    return image;
}

QImage ClockFacePicture()
{
    static const QImage image = Load("clock");
    return image;
}

QIcon ActionIcon(const QString& name)
{
    InitPictureResources();
    return QIcon(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

} // namespace almarin
