/*
 * Wraps another drawing context and passes every drawing, text-measuring and pen or font state
 * call straight to it, so all output and measurements come from that context. Only the page range
 * is answered here, as 1 to 1 whatever the wrapped context reports. The wrapped context is held by
 * reference, so it must outlive the page.
 */
#pragma once
// A printer page for tests: everything drawn goes to another context (an
// off-screen picture's, usually), which is then seen as a printer page: it
// reports a page range of 1 to 1.
#include "platform/Graphics.h"

class PrinterPage : public platform::Graphics {
public:
    // Keeps a reference to the given context; nothing is copied and ownership stays with the
    // caller.
    explicit PrinterPage(platform::Graphics& page)
        : g_(page)
    {
    }

    void SetForeColor(platform::Color c) override { g_.SetForeColor(c); }
    platform::Color ForeColor() const override { return g_.ForeColor(); }
    void SetPenSize(double size) override { g_.SetPenSize(size); }
    double PenSize() const override { return g_.PenSize(); }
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

    void DrawLine(double x1, double y1, double x2, double y2) override { g_.DrawLine(x1, y1, x2, y2); }
    void DrawRect(double x, double y, double w, double h) override { g_.DrawRect(x, y, w, h); }
    void FillRect(double x, double y, double w, double h) override { g_.FillRect(x, y, w, h); }
    void DrawRoundRect(double x, double y, double w, double h, double cw, double ch) override
    {
        g_.DrawRoundRect(x, y, w, h, cw, ch);
    }
    void FillRoundRect(double x, double y, double w, double h, double cw, double ch) override
    {
        g_.FillRoundRect(x, y, w, h, cw, ch);
    }
    void DrawOval(double x, double y, double w, double h) override { g_.DrawOval(x, y, w, h); }
    void FillOval(double x, double y, double w, double h) override { g_.FillOval(x, y, w, h); }
    void DrawPolygon(const std::vector<double>& xy) override { g_.DrawPolygon(xy); }
    void FillPolygon(const std::vector<double>& xy) override { g_.FillPolygon(xy); }
    void DrawPicture(const platform::Picture& p, double x, double y, double w, double h) override
    {
        g_.DrawPicture(p, x, y, w, h);
    }
    // The default wrap of 0 applies only to calls made through a PrinterPage; a call through a
    // platform::Graphics reference takes the base declaration's default instead.
    void DrawString(const std::string& text, double x, double y, double wrap = 0) override
    {
        g_.DrawString(text, x, y, wrap);
    }
    void DrawRotatedString(const std::string& text, double x, double y, double angle) override
    {
        g_.DrawRotatedString(text, x, y, angle);
    }
    double StringWidth(const std::string& text) override { return g_.StringWidth(text); }
    double StringHeight(const std::string& text, double wrap) override { return g_.StringHeight(text, wrap); }
    double TextAscent() override { return g_.TextAscent(); }
    double TextHeight() override { return g_.TextHeight(); }
    // The three overloads forward to the matching overload of the wrapped context, chosen by the
    // shape's static type.
    void DrawShape(const platform::TextShape& s, double dx, double dy) override { g_.DrawShape(s, dx, dy); }
    void DrawShape(const platform::FigureShape& s, double dx, double dy) override { g_.DrawShape(s, dx, dy); }
    void DrawShape(const platform::PictureShape& s, double dx, double dy) override { g_.DrawShape(s, dx, dy); }
    // Resolution, Width and Height all come from the wrapped context, so the page has the size and
    // resolution of whatever it draws into.
    double Resolution() const override { return g_.Resolution(); }
    void DrawStopIcon(double x, double y) override { g_.DrawStopIcon(x, y); }
    double Width() const override { return g_.Width(); }
    double Height() const override { return g_.Height(); }
    // Fixed at 1, like LastPage, without asking the wrapped context.
    int FirstPage() const override { return 1; }
    int LastPage() const override { return 1; }

private:
    // A reference member, so the class has no implicit copy assignment and always refers to the
    // context given on construction.
    platform::Graphics& g_;
};
