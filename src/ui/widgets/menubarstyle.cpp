#include "menubarstyle.h"

#include <QMenuBar>
#include <QStyleOption>

namespace almarin {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The bar holds the keyboard focus only in keyboard mode; there the
    // selected entry is drawn as pressed.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem pressed(*item);
            pressed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &pressed, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ShowMenuBarKeyboardFocus(QMenuBar* bar)
{
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace almarin
