/*
 * A fixed 720 by 540 dialog titled "Tune", with nothing else set up.
 */
#include "ttuneform.h"

namespace almarin {

TTuneForm::TTuneForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TuneForm"));
    setWindowTitle(QStringLiteral("Tune"));
    setFixedSize(720, 540);
}

} // namespace almarin
