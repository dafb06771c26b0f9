#pragma once
// The one drawing path: canvases, off-screen pictures, printer pages and the
// recording context of the tests all implement this interface.
// Coordinates are device units (pixels on screen, dots on a printer page),
// x to the right and y downwards.
#include "platform/Color.h"

#include <string>
#include <vector>

namespace platform {

class FigureShape;
class Picture;
class PictureShape;
class TextShape;

class Graphics {
public:
    virtual ~Graphics() = default;

    // Pen and font state.
    virtual void SetForeColor(Color c) = 0;
    virtual Color ForeColor() const = 0;
    virtual void SetPenSize(double size) = 0; // pen width and height
    virtual double PenSize() const = 0;
    virtual void SetTextFont(const std::string& name) = 0;
    virtual std::string TextFont() const = 0;
    virtual void SetTextSize(double points) = 0; // 0 means the system's size
    virtual double TextSize() const = 0;
    virtual void SetBold(bool on) = 0;
    virtual void SetItalic(bool on) = 0;
    virtual void SetUnderline(bool on) = 0;
    virtual bool Bold() const = 0;
    virtual bool Italic() const = 0;
    virtual bool Underline() const = 0;

    // Outlines and fills.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    virtual void FillRect(double x, double y, double width, double height) = 0;
    virtual void DrawRoundRect(double x, double y, double width, double height,
                               double cornerWidth, double cornerHeight) = 0;
    virtual void FillRoundRect(double x, double y, double width, double height,
                               double cornerWidth, double cornerHeight) = 0;
    virtual void DrawOval(double x, double y, double width, double height) = 0;
    virtual void FillOval(double x, double y, double width, double height) = 0;
    // Flat coordinate list x1, y1, x2, y2, ...; the polygon is closed.
    virtual void DrawPolygon(const std::vector<double>& xy) = 0;
    virtual void FillPolygon(const std::vector<double>& xy) = 0;

    // The picture's whole source rectangle scaled into the destination
    // rectangle, width and height scaled independently.
    virtual void DrawPicture(const Picture& picture, double x, double y, double width, double height) = 0;

    // Text: y is the baseline of the first line. A positive wrapWidth wraps
    // the text onto several lines no wider than it.
    virtual void DrawString(const std::string& text, double x, double y, double wrapWidth = 0) = 0;
    // Text turned about (x, y) by angle radians (positive turns from +x towards +y),
    // centred horizontally on (x, y) with its baseline through it.
    virtual void DrawRotatedString(const std::string& text, double x, double y, double angle) = 0;
    virtual double StringWidth(const std::string& text) = 0;
    virtual double StringHeight(const std::string& text, double wrapWidth) = 0;
    virtual double TextAscent() = 0;
    virtual double TextHeight() = 0; // line height of the current font

    // Vector shapes, every coordinate of the shape moved by (dx, dy). The
    // context's own colour, pen and font stay as they were.
    virtual void DrawShape(const TextShape& shape, double dx, double dy);
    virtual void DrawShape(const FigureShape& shape, double dx, double dy);
    virtual void DrawShape(const PictureShape& shape, double dx, double dy);

    // Device units per inch. Text sizes are points (1/72 inch) on every
    // device: s points span s * Resolution() / 72 device units. Pictures
    // have 72, so on them a point is a pixel.
    virtual double Resolution() const { return 72; }

    // The system's stop alert icon with its top-left corner at (x, y).
    virtual void DrawStopIcon(double x, double y) = 0;

    // Size of the drawing surface in device units.
    virtual double Width() const = 0;
    virtual double Height() const = 0;

    // Printing: a new page, and the requested page range (both 0 outside printing).
    virtual void NextPage() {}
    virtual int FirstPage() const { return 0; }
    virtual int LastPage() const { return 0; }
};

} // namespace platform
