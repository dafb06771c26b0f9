#pragma once
// Reading back what was painted into a picture.
#include "platform/Picture.h"

#include <algorithm>
#include <climits>
#include <ostream>

namespace platform {

inline void PrintTo(Color c, std::ostream* os)
{
    *os << int(c.red) << "," << int(c.green) << "," << int(c.blue);
}

} // namespace platform

namespace test {

constexpr platform::Color White = platform::Color::RGB(255, 255, 255);

// The smallest box around the pixels that differ from the background.
struct Ink {
    int count = 0;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

inline Ink InkOf(const platform::Picture& picture, platform::Color background = White)
{
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != background) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

} // namespace test
