/*
 * Sets the dialog's object name, its "Add" title and a fixed 612 by 520 size.
 */
#include "teventsadd.h"

namespace almarin {

TEventsAdd::TEventsAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EventsAdd"));
    setWindowTitle(QStringLiteral("Add"));
    setFixedSize(612, 520);
}

} // namespace almarin
