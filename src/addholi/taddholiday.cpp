/*
 * Sets up the holiday dialog window: its object name, title and fixed size.
 */
#include "taddholiday.h"

namespace almarin {

TAddHoliday::TAddHoliday(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddHoliday"));
    setWindowTitle(QStringLiteral("Holiday"));
    setFixedSize(400, 149);
}

} // namespace almarin
