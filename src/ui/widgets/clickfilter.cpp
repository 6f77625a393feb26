#include "clickfilter.h"

#include <QMouseEvent>

namespace almarin {

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_clicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace almarin
