#pragma once
// A drawing context for tests: it keeps its state as a real one does and
// writes one readable line per primitive, e.g.
//   line 10,10 -> 50,10 colour 0,0,0 pen 1
//   string "Pilar" at 10,20 font default size 12 bold colour 0,0,0
//   textshape "Pilar" at 10,20 offset 0,0 angle 0 font default size 12 colour 0,0,0 opacity 100
// Its text metrics are fixed (0.6 of the size per character, ascent 0.8 and
// line height 1.2 of the size, size 0 standing for 12; sizes are points, so
// at a resolution other than 72 the metrics follow it), so that tests do not
// depend on the fonts installed.
#include "platform/Graphics.h"

#include <string>
#include <vector>

namespace platform {

class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(double width = 612, double height = 792);

    const std::vector<std::string>& Log() const { return log_; }
    void Clear() { log_.clear(); }
    // The page range a print job would ask for.
    void SetPageRange(int first, int last);
    // Device units per inch: 72 unless set (a printer page's dots).
    void SetResolution(double dotsPerInch) { resolution_ = dotsPerInch; }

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

    // Shapes are logged as such, their position and the offset apart.
    void DrawShape(const TextShape& shape, double dx, double dy) override;
    void DrawShape(const FigureShape& shape, double dx, double dy) override;
    void DrawShape(const PictureShape& shape, double dx, double dy) override;
    double Resolution() const override { return resolution_; }

    void DrawStopIcon(double x, double y) override;

    double Width() const override { return width_; }
    double Height() const override { return height_; }

    void NextPage() override;
    int FirstPage() const override { return firstPage_; }
    int LastPage() const override { return lastPage_; }

private:
    double EffectiveTextSize() const;
    std::string Outline() const;
    std::string Fill() const;
    std::string Font() const;

    std::vector<std::string> log_;
    double width_;
    double height_;
    int firstPage_ = 0;
    int lastPage_ = 0;
    double resolution_ = 72;
    Color fore_;
    double penSize_ = 1;
    std::string fontName_;
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

} // namespace platform
