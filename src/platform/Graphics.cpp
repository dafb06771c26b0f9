/*
 * Draws the three vector shape kinds with the context's own primitives. A guard saves the colour,
 * pen and font first and puts them back when it goes out of scope, so a shape leaves the context
 * as it found it.
 */
#include "platform/Graphics.h"

#include "platform/FigureShape.h"
#include "platform/Picture.h"
#include "platform/PictureShape.h"
#include "platform/TextShape.h"

namespace platform {

namespace {

// The context's colour, pen and font, put back when the shape is drawn.
class SavedState {
public:
    explicit SavedState(Graphics& g)
        : g_(g), colour_(g.ForeColor()), pen_(g.PenSize()), font_(g.TextFont()), size_(g.TextSize()),
          bold_(g.Bold()), italic_(g.Italic()), underline_(g.Underline())
    {
    }
    ~SavedState()
    {
        g_.SetForeColor(colour_);
        g_.SetPenSize(pen_);
        g_.SetTextFont(font_);
        g_.SetTextSize(size_);
        g_.SetBold(bold_);
        g_.SetItalic(italic_);
        g_.SetUnderline(underline_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    Graphics& g_;
    Color colour_;
    double pen_;
    std::string font_;
    double size_;
    bool bold_;
    bool italic_;
    bool underline_;
};

} // namespace

void Graphics::DrawShape(const TextShape& shape, double dx, double dy)
{
    // A zero or NaN opacity or size, or empty text, draws nothing and returns before the state is
    // saved.
    if (!(shape.FillOpacity > 0) || shape.Text.empty() || !(shape.TextSize > 0))
        return;
    SavedState saved(*this);
    SetTextFont(shape.TextFont);
    // The shape's size is in device units: on a 300 dpi printer a size of 12 becomes 2.88 points,
    // which span 2.88 * 300 / 72 = 12 dots.
    SetTextSize(shape.TextSize * (72 / Resolution()));
    SetBold(shape.Bold);
    SetItalic(shape.Italic);
    SetUnderline(shape.Underline);
    SetForeColor(shape.FillColor);
    DrawRotatedString(shape.Text, shape.X + dx, shape.Y + dy, shape.Rotation);
}

void Graphics::DrawShape(const FigureShape& shape, double dx, double dy)
{
    std::vector<double> xy = shape.Corners();
    if (xy.empty())
        return;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        xy[i] += dx;
        xy[i + 1] += dy;
    }
    SavedState saved(*this);
    SetForeColor(shape.FillColor);
    FillPolygon(xy);
    // The border goes on after the fill, one unit wide, so it lies over the fill's edge.
    SetForeColor(shape.BorderColor);
    SetPenSize(1);
    DrawPolygon(xy);
}

void Graphics::DrawShape(const PictureShape& shape, double dx, double dy)
{
    if (!shape.Image)
        return;
    const double w = shape.Image->Width();
    const double h = shape.Image->Height();
    // X and Y are the picture's centre: a 40 by 20 picture at (100, 50) is drawn from (80, 40).
    DrawPicture(*shape.Image, shape.X + dx - w / 2, shape.Y + dy - h / 2, w, h);
}

} // namespace platform
