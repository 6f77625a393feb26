#include "menubarstyle.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QStyleOption>

namespace almarin {

namespace {

// Gives the bar a new MenuBarStyle built on the application's style as it is
// now, and lets the bar's previous one go.
void Restyle(QMenuBar* bar)
{
    QStyle* old = bar->style();
    auto* style = new MenuBarStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);
    if (dynamic_cast<MenuBarStyle*>(old) && old->parent() == bar)
        delete old;
}

// A widget with a style of its own is not told when the application's style
// changes (a desktop's theme may change it while the program runs); its
// window is, and the bar follows.
class StyleFollower : public QObject {
public:
    explicit StyleFollower(QMenuBar* bar) : QObject(bar), m_bar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            Restyle(m_bar);
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar* m_bar;
};

} // namespace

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
    Restyle(bar);
    if (QWidget* window = bar->parentWidget())
        window->installEventFilter(new StyleFollower(bar));
}

} // namespace almarin
