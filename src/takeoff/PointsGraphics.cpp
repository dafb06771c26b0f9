/*
 * Carries out the drawing calls of PointsGraphics: every coordinate and size is multiplied by
 * scale_ and the call is forwarded to the wrapped context. Polygon lists are first copied and
 * scaled by Scaled, which leaves the caller's vector untouched. Rotated text has only its anchor
 * converted; the angle is passed on as given.
 */
#include "takeoff/PointsGraphics.h"

PointsGraphics::PointsGraphics(platform::Graphics& device, double scale)
    : g_(device)
    , scale_(scale > 0 ? scale : 1)
{
}

std::vector<double> PointsGraphics::Scaled(const std::vector<double>& xy) const
{
    // Every entry is multiplied alike, so the copy keeps whatever coordinate order the caller
    // used. An empty list gives an empty list.
    std::vector<double> out(xy);
    for (double& v : out)
        v *= scale_;
    return out;
}

void PointsGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    // With a 300 dpi printer the scale is 300/72 ≈ 4.1667, so a point at x = 72 lands at device x
    // = 300.
    g_.DrawLine(x1 * scale_, y1 * scale_, x2 * scale_, y2 * scale_);
}

void PointsGraphics::DrawRect(double x, double y, double width, double height)
{
    g_.DrawRect(x * scale_, y * scale_, width * scale_, height * scale_);
}

void PointsGraphics::FillRect(double x, double y, double width, double height)
{
    g_.FillRect(x * scale_, y * scale_, width * scale_, height * scale_);
}

void PointsGraphics::DrawRoundRect(double x, double y, double width, double height, double cornerWidth,
                                   double cornerHeight)
{
    // The corner sizes are scaled as well, so the rounding keeps its proportion to the rectangle.
    g_.DrawRoundRect(x * scale_, y * scale_, width * scale_, height * scale_, cornerWidth * scale_,
                     cornerHeight * scale_);
}

void PointsGraphics::FillRoundRect(double x, double y, double width, double height, double cornerWidth,
                                   double cornerHeight)
{
    g_.FillRoundRect(x * scale_, y * scale_, width * scale_, height * scale_, cornerWidth * scale_,
                     cornerHeight * scale_);
}

void PointsGraphics::DrawOval(double x, double y, double width, double height)
{
    g_.DrawOval(x * scale_, y * scale_, width * scale_, height * scale_);
}

void PointsGraphics::FillOval(double x, double y, double width, double height)
{
    g_.FillOval(x * scale_, y * scale_, width * scale_, height * scale_);
}

void PointsGraphics::DrawPolygon(const std::vector<double>& xy)
{
    g_.DrawPolygon(Scaled(xy));
}

void PointsGraphics::FillPolygon(const std::vector<double>& xy)
{
    g_.FillPolygon(Scaled(xy));
}

void PointsGraphics::DrawPicture(const platform::Picture& picture, double x, double y, double width, double height)
{
    g_.DrawPicture(picture, x * scale_, y * scale_, width * scale_, height * scale_);
}

void PointsGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth)
{
    // The wrap width is a length in points and is scaled too; the default of 0 stays 0 after
    // scaling.
    g_.DrawString(text, x * scale_, y * scale_, wrapWidth * scale_);
}

void PointsGraphics::DrawRotatedString(const std::string& text, double x, double y, double angle)
{
    // Only the anchor is converted; the angle has no unit of length and passes unchanged.
    g_.DrawRotatedString(text, x * scale_, y * scale_, angle);
}
