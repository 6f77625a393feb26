#pragma once
// Turns a left click on a widget, or the keys that open a combo box (Alt+Down,
// F4, Space), into a call: for read-only fields that open a picker. The field
// claims no shortcut of its own, so the window's shortcuts (Ctrl+Ins, F4 on
// the main window) work while it has the focus.

#include <QObject>

#include <functional>

namespace almarin {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> clicked) : QObject(parent), m_clicked(std::move(clicked)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_clicked;
};

} // namespace almarin
