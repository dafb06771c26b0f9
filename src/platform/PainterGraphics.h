#pragma once
// The drawing context over a QPainter: canvases paint through it in their
// paint events, pictures and printer pages too. Internal to the platform layer.
#include "platform/Graphics.h"

class QFont;
class QPainter;
class QPainterPath;

namespace platform {

class PainterGraphics : public Graphics {
public:
    // width and height: the size of the surface in device units.
    PainterGraphics(QPainter& painter, double width, double height);

    void SetForeColor(Color c) override { fore_ = c; }
    Color ForeColor() const override { return fore_; }
    void SetPenSize(double size) override { penSize_ = size; }
    double PenSize() const override { return penSize_; }
    void SetTextFont(const std::string& name) override { fontName_ = name; }
    std::string TextFont() const override { return fontName_; }
    void SetTextSize(double points) override { textSize_ = points; }
    double TextSize() const override { return textSize_; }
    void SetBold(bool on) override { bold_ = on; }
    void SetItalic(bool on) override { italic_ = on; }
    void SetUnderline(bool on) override { underline_ = on; }
    bool Bold() const override { return bold_; }
    bool Italic() const override { return italic_; }
    bool Underline() const override { return underline_; }

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double width, double height) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRoundRect(double x, double y, double width, double height,
                       double cornerWidth, double cornerHeight) override;
    void FillRoundRect(double x, double y, double width, double height,
                       double cornerWidth, double cornerHeight) override;
    void DrawOval(double x, double y, double width, double height) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawPolygon(const std::vector<double>& xy) override;
    void FillPolygon(const std::vector<double>& xy) override;

    void DrawPicture(const Picture& picture, double x, double y, double width, double height) override;

    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0) override;
    void DrawRotatedString(const std::string& text, double x, double y, double angle) override;
    double StringWidth(const std::string& text) override;
    double StringHeight(const std::string& text, double wrapWidth) override;
    double TextAscent() override;
    double TextHeight() override;

    using Graphics::DrawShape;
    // With the shape's opacity, at its size in device units.
    void DrawShape(const TextShape& shape, double dx, double dy) override;
    // The device's own: a printer's dots per inch, 72 on a picture.
    double Resolution() const override;

    void DrawStopIcon(double x, double y) override;

    double Width() const override { return width_; }
    double Height() const override { return height_; }

    // On a printer: its pages and the range the user asked for.
    void NextPage() override;
    int FirstPage() const override;
    int LastPage() const override;

protected:
    // Called before the painter is used; a context whose painter may have been
    // ended in between (a picture read back) opens it again here.
    virtual void Prepare() {}
    // Puts the painter in the state this context draws with; for a painter
    // that has just been (re)opened.
    static void SetUpPainter(QPainter& painter);

private:
    bool ReadyForOutline();
    bool ReadyForFill();
    bool ReadyForText();
    QFont CurrentFont() const;
    double PenWidth() const;
    // An outline drawn inside the bounds of its shape, as the matching fill
    // would cover them: the ring between the shape and the shape shrunk by
    // the pen width.
    void FillRing(const QPainterPath& outer, const QPainterPath& inner);

    QPainter& painter_;
    double width_;
    double height_;
    Color fore_;
    double penSize_ = 1;
    std::string fontName_;
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

} // namespace platform
