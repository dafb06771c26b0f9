/*
 * Implements a Graphics that draws nothing: each primitive becomes one text line in log_, with the
 * colour, pen or font in force at the time. Text metrics are estimated from the text size and
 * resolution_ alone, so measured layouts give the same numbers on every machine. Shapes log their
 * own properties rather than the current state, and NextPage only writes a marker line.
 */
#include "platform/RecordingGraphics.h"

#include "platform/FigureShape.h"
#include "platform/Picture.h"
#include "platform/PictureShape.h"
#include "platform/TextShape.h"
#include "platform/TextWrap.h"

#include <cstdio>

namespace platform {

namespace {

// %g keeps six significant digits: 0.5 gives "0.5", 1234567 gives "1.23457e+06".
std::string Num(double v)
{
    // -0.0 compares equal to 0, so the assignment stores +0 and prints "0".
    if (v == 0)
        v = 0; // no "-0" in the log
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string Point(double x, double y)
{
    return Num(x) + "," + Num(y);
}

std::string Size(double width, double height)
{
    return Num(width) + "x" + Num(height);
}

std::string Box(double x, double y, double width, double height)
{
    return Point(x, y) + " " + Size(width, height);
}

// Each point is followed by a blank, so callers append the next word directly; an odd last value
// is dropped.
std::string Points(const std::vector<double>& xy)
{
    std::string s;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        s += Point(xy[i], xy[i + 1]) + " ";
    return s;
}

// Quoted on one line, so that one primitive stays one log line.
std::string Quoted(const std::string& text)
{
    // Escaping the quote and backslash keeps the closing quote unambiguous when the text itself
    // holds one.
    std::string s = "\"";
    for (char c : text) {
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default: s += c;
        }
    }
    return s + "\"";
}

// Counts every byte that is not a UTF-8 continuation byte: "é" takes two bytes but counts as one.
std::size_t CodePoints(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

RecordingGraphics::RecordingGraphics(double width, double height)
    : width_(width), height_(height)
{
}

void RecordingGraphics::SetPageRange(int first, int last)
{
    firstPage_ = first;
    lastPage_ = last;
}

double RecordingGraphics::EffectiveTextSize() const
{
    // A size of zero or below stands for 12 points.
    return textSize_ > 0 ? textSize_ : 12;
}

std::string RecordingGraphics::Fill() const
{
    return "colour " + std::to_string(fore_.red) + "," + std::to_string(fore_.green) + "," +
           std::to_string(fore_.blue);
}

std::string RecordingGraphics::Outline() const
{
    return Fill() + " pen " + Num(penSize_);
}

std::string RecordingGraphics::Font() const
{
    std::string s = "font " + (fontName_.empty() ? std::string("default") : fontName_) + " size " +
                    Num(EffectiveTextSize());
    if (bold_)
        s += " bold";
    if (italic_)
        s += " italic";
    if (underline_)
        s += " underline";
    return s;
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    log_.push_back("line " + Point(x1, y1) + " -> " + Point(x2, y2) + " " + Outline());
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height)
{
    log_.push_back("rect " + Box(x, y, width, height) + " " + Outline());
}

void RecordingGraphics::FillRect(double x, double y, double width, double height)
{
    log_.push_back("fillrect " + Box(x, y, width, height) + " " + Fill());
}

void RecordingGraphics::DrawRoundRect(double x, double y, double width, double height,
                                      double cornerWidth, double cornerHeight)
{
    log_.push_back("roundrect " + Box(x, y, width, height) + " corner " + Size(cornerWidth, cornerHeight) +
                   " " + Outline());
}

void RecordingGraphics::FillRoundRect(double x, double y, double width, double height,
                                      double cornerWidth, double cornerHeight)
{
    log_.push_back("fillroundrect " + Box(x, y, width, height) + " corner " +
                   Size(cornerWidth, cornerHeight) + " " + Fill());
}

void RecordingGraphics::DrawOval(double x, double y, double width, double height)
{
    log_.push_back("oval " + Box(x, y, width, height) + " " + Outline());
}

void RecordingGraphics::FillOval(double x, double y, double width, double height)
{
    log_.push_back("filloval " + Box(x, y, width, height) + " " + Fill());
}

void RecordingGraphics::DrawPolygon(const std::vector<double>& xy)
{
    log_.push_back("polygon " + Points(xy) + Outline());
}

void RecordingGraphics::FillPolygon(const std::vector<double>& xy)
{
    log_.push_back("fillpolygon " + Points(xy) + Fill());
}

void RecordingGraphics::DrawPicture(const Picture& picture, double x, double y, double width, double height)
{
    // Only the source and destination sizes are logged, never the pixels.
    log_.push_back("picture " + Size(picture.Width(), picture.Height()) + " at " + Point(x, y) + " size " +
                   Size(width, height));
}

void RecordingGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth)
{
    std::string line = "string " + Quoted(text) + " at " + Point(x, y);
    if (wrapWidth > 0)
        line += " wrap " + Num(wrapWidth);
    log_.push_back(line + " " + Font() + " " + Fill());
}

void RecordingGraphics::DrawRotatedString(const std::string& text, double x, double y, double angle)
{
    log_.push_back("rotated " + Quoted(text) + " at " + Point(x, y) + " angle " + Num(angle) + " " + Font() +
                   " " + Fill());
}

double RecordingGraphics::StringWidth(const std::string& text)
{
    // Each character is taken as 0.6 of the size: "hello" at size 12 and resolution 144 gives 0.6
    // * 12 * 5 * 2 = 72.
    return 0.6 * EffectiveTextSize() * static_cast<double>(CodePoints(text)) * (resolution_ / 72);
}

double RecordingGraphics::StringHeight(const std::string& text, double wrapWidth)
{
    // Lines wrap by the same estimated widths, so three lines at size 12 and resolution 72 give 3
    // * 14.4 = 43.2.
    const auto lines = WrapLines(text, wrapWidth, [this](const std::string& s) { return StringWidth(s); });
    return static_cast<double>(lines.size()) * TextHeight();
}

double RecordingGraphics::TextAscent()
{
    // Ascent and line height are fixed fractions of the size, 0.8 and 1.2, scaled from points to
    // device units.
    return 0.8 * EffectiveTextSize() * (resolution_ / 72);
}

double RecordingGraphics::TextHeight()
{
    return 1.2 * EffectiveTextSize() * (resolution_ / 72);
}

namespace {

std::string Colour(Color c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

} // namespace

void RecordingGraphics::DrawShape(const TextShape& shape, double dx, double dy)
{
    // The shape's own font and size are logged, not the context's current ones, and its size is
    // not defaulted to 12.
    std::string line = "textshape " + Quoted(shape.Text) + " at " + Point(shape.X, shape.Y) + " offset " +
                       Point(dx, dy) + " angle " + Num(shape.Rotation) + " font " +
                       (shape.TextFont.empty() ? std::string("default") : shape.TextFont) + " size " +
                       Num(shape.TextSize);
    if (shape.Bold)
        line += " bold";
    if (shape.Italic)
        line += " italic";
    if (shape.Underline)
        line += " underline";
    log_.push_back(line + " colour " + Colour(shape.FillColor) + " opacity " + Num(shape.FillOpacity));
}

void RecordingGraphics::DrawShape(const FigureShape& shape, double dx, double dy)
{
    // Points ends with a blank, so "offset" follows it directly.
    log_.push_back("figure " + Points(shape.Corners()) + "offset " + Point(dx, dy) + " fill " +
                   Colour(shape.FillColor) + " border " + Colour(shape.BorderColor));
}

void RecordingGraphics::DrawShape(const PictureShape& shape, double dx, double dy)
{
    // A shape with no picture is logged as "none" instead of being dereferenced.
    const std::string size = shape.Image ? Size(shape.Image->Width(), shape.Image->Height()) : "none";
    log_.push_back("pictureshape " + size + " at " + Point(shape.X, shape.Y) + " offset " + Point(dx, dy));
}

void RecordingGraphics::DrawStopIcon(double x, double y)
{
    log_.push_back("stopicon at " + Point(x, y));
}

void RecordingGraphics::NextPage()
{
    log_.push_back("nextpage");
}

} // namespace platform
