#pragma once
// A vector text shape: one line of text drawn centred horizontally on its
// position with its baseline through it, turned about that position. A
// context draws it with Graphics::DrawShape, its own font, colour and pen
// staying as they were.
#include "platform/Color.h"

#include <string>

namespace platform {

class TextShape {
public:
    std::string Text;
    std::string TextFont;
    // The size on the device drawn on, in its units (on a printer page its
    // dots, not points), so the same shape draws alike on a page and on a
    // picture of the page's pixels.
    double TextSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Radians; a positive turn goes from +x towards +y, downwards on the page.
    double Rotation = 0;
    // The text's colour, and how opaque it is, 0 (not drawn) to 100.
    Color FillColor;
    double FillOpacity = 100;
    double X = 0;
    double Y = 0;
};

} // namespace platform
