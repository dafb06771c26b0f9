/*
 * An RGB colour of three 8-bit channels, equal when all three match.
 */
#pragma once
#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Color RGB(int r, int g, int b)
    {
        // Each value is cast to 8 bits modulo 256, so 256 gives 0 and -1 gives 255.
        return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace platform
