/*
 * Wraps a platform::Graphics and keeps no drawing state of its own apart from the scale. Colour,
 * font, style and paging calls pass straight through to the wrapped context. Pen size, text
 * measures and the page size are converted in both directions, so callers read back in points what
 * they set in points.
 */
#pragma once
// A drawing context in points over one in device units, such as a printer
// page at its own resolution: positions and sizes are multiplied by the
// scale on the way in, measures divided on the way out. Font sizes are
// points on both sides and pass unchanged.
#include "platform/Graphics.h"

class PointsGraphics : public platform::Graphics {
public:
    // scale: device units per point (the printer's resolution / 72).
    PointsGraphics(platform::Graphics& device, double scale);

    void SetForeColor(platform::Color c) override { g_.SetForeColor(c); }
    platform::Color ForeColor() const override { return g_.ForeColor(); }
    // The pen size is converted both ways, so PenSize gives back what SetPenSize was given. For
    // example, at scale 4, setting 0.5 sends 2 to the device, and reading returns 2 / 4 = 0.5.
    void SetPenSize(double size) override { g_.SetPenSize(size * scale_); }
    double PenSize() const override { return g_.PenSize() / scale_; }
    void SetTextFont(const std::string& name) override { g_.SetTextFont(name); }
    std::string TextFont() const override { return g_.TextFont(); }
    void SetTextSize(double points) override { g_.SetTextSize(points); }
    double TextSize() const override { return g_.TextSize(); }
    void SetBold(bool on) override { g_.SetBold(on); }
    void SetItalic(bool on) override { g_.SetItalic(on); }
    void SetUnderline(bool on) override { g_.SetUnderline(on); }
    bool Bold() const override { return g_.Bold(); }
    bool Italic() const override { return g_.Italic(); }
    bool Underline() const override { return g_.Underline(); }

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double width, double height) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRoundRect(double x, double y, double width, double height, double cornerWidth,
                       double cornerHeight) override;
    void FillRoundRect(double x, double y, double width, double height, double cornerWidth,
                       double cornerHeight) override;
    void DrawOval(double x, double y, double width, double height) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawPolygon(const std::vector<double>& xy) override;
    void FillPolygon(const std::vector<double>& xy) override;

    void DrawPicture(const platform::Picture& picture, double x, double y, double width, double height) override;

    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0) override;
    void DrawRotatedString(const std::string& text, double x, double y, double angle) override;
    // Measures come back in points: a text 300 device units wide at scale 300/72 reads as 72.
    double StringWidth(const std::string& text) override { return g_.StringWidth(text) / scale_; }
    double StringHeight(const std::string& text, double wrapWidth) override
    {
        // The wrap width is given in points, so it is scaled on the way in, and the height coming
        // back is divided on the way out.
        return g_.StringHeight(text, wrapWidth * scale_) / scale_;
    }
    double TextAscent() override { return g_.TextAscent() / scale_; }
    double TextHeight() override { return g_.TextHeight() / scale_; }

    // Only the icon's position is converted; the device draws the icon at its own size.
    void DrawStopIcon(double x, double y) override { g_.DrawStopIcon(x * scale_, y * scale_); }

    // The page size is reported in points: a page 2480 device units wide at scale 300/72 reads as
    // 595.2.
    double Width() const override { return g_.Width() / scale_; }
    double Height() const override { return g_.Height() / scale_; }

    // Page numbers and the move to the next page have no unit and pass through unchanged.
    void NextPage() override { g_.NextPage(); }
    int FirstPage() const override { return g_.FirstPage(); }
    int LastPage() const override { return g_.LastPage(); }

private:
    // Returns a scaled copy, for the two polygon calls.
    std::vector<double> Scaled(const std::vector<double>& xy) const;

    // Held by reference: every call lands on this context, so it must outlive the wrapper.
    platform::Graphics& g_;
    // Always greater than 0 after the constructor, so the divisions in the measure and size calls
    // never divide by zero.
    double scale_;
};
