/*
 * Sets up the about dialog as a fixed 360 by 300 window titled Info.
 */
#include "tinfostart.h"

namespace almarin {

TInfoStart::TInfoStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoStart"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(360, 300);
}

} // namespace almarin
