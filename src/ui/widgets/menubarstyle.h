#pragma once
// The menu bar's look while Alt has put it in keyboard mode: the chosen menu
// is drawn highlighted, as when it is open. The Fusion style highlights a menu
// bar entry only while it is pressed, so after Alt alone nothing showed which
// menu the arrow keys and Enter would open.

#include <QProxyStyle>

class QMenuBar;

namespace almarin {

class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Gives the bar that style on the application's style, and again whenever the
// application's style changes; the style lives as long as the bar.
void ShowMenuBarKeyboardFocus(QMenuBar* bar);

} // namespace almarin
