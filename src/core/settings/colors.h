/*
 * Converts between QColor and the settings' integer value, with red in the lowest byte.
 */
#pragma once
// Colours as the settings keep them: 0x00BBGGRR.

#include <QColor>

#include <cstdint>

namespace almarin {

inline QColor ColorFromValue(std::int32_t value)
{
    const auto v = std::uint32_t(value);
    // The top byte is ignored and alpha is opaque: 0x0000FF00 gives pure green.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline std::int32_t ValueFromColor(const QColor& color)
{
    return std::int32_t(std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8)
                        | (std::uint32_t(color.blue()) << 16));
}

} // namespace almarin
