/*
 * Installed on a read-only field, the filter runs one callback for a left-button release and for
 * the keys that open a combo box's list, and consumes those events.
 */
#include "clickfilter.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace almarin {

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release, not the press; other mouse buttons pass through.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_clicked();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Ignoring the override leaves the key to the window's shortcuts, and returning true keeps
        // the field from claiming it.
        event->ignore();
        return true;
    }
    // The keys that open a combo box's list open the picker too.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked off, so keypad arrow keys count like the others.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool opens = (key->key() == Qt::Key_Down && mods == Qt::AltModifier)
            || (key->key() == Qt::Key_F4 && mods == Qt::NoModifier)
            || (key->key() == Qt::Key_Space && mods == Qt::NoModifier);
        if (opens) {
            m_clicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace almarin
