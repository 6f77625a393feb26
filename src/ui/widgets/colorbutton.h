#pragma once
// A button showing a colour; a click lets the user pick another. The colour is
// kept as the settings keep it: 0x00BBGGRR.

#include "core/settings/colors.h"

#include <QPushButton>

#include <cstdint>
#include <functional>
#include <optional>

namespace almarin {

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    using Picker = std::function<std::optional<QColor>(QWidget*, QColor)>;
    ColorButton(Picker picker, QWidget* parent = nullptr);

    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t value);

private:
    void pick();

    Picker m_picker;
    std::int32_t m_value = 0;
};

} // namespace almarin
