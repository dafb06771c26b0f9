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
    // A number too long for the label would show cut at its edge, as
    // another number: with a mark given, the label shows the mark in its
    // place, while Text() keeps the number for those who read it.
    void SetMarkWhenTooLong(const std::string& mark);

    // Internal to the platform layer: puts the text, or the mark, on screen.
    void showText();

private:
    std::string text_;
    std::string mark_;
    bool multiline_ = false;
};

} // namespace platform
