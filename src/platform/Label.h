#pragma once
#include "platform/Control.h"

namespace platform {

enum class TextAlign { Default, Left, Center, Right };

// A static text.
class Label : public Control {
public:
    Label(Window& window, const std::string& name);

    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    // A multi-line label wraps long texts inside its rectangle.
    void SetMultiline(bool on);
    bool Multiline() const { return multiline_; }
    void SetTextAlign(TextAlign align);
    void SetSelectable(bool on);
    // Whether the text shows whole on one line inside the label's width, in
    // the font it is drawn with: a number cut at the edge reads as another.
    bool TextFits() const;

private:
    std::string text_;
    bool multiline_ = false;
};

} // namespace platform
