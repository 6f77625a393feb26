#include "tlang.h"

namespace almarin {

TLang::TLang(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Lang"));
    setWindowTitle(QStringLiteral("Language"));
    setFixedSize(400, 300);
}

} // namespace almarin
