/*
 * Draws for a caller-owned QPainter. Colour, pen and font live in fields and are applied to the
 * painter only at each draw, through ReadyForOutline, ReadyForFill or ReadyForText. Each of these
 * calls Prepare first, so a subclass can reopen the painter, and the draw is dropped if the
 * painter is not active. Outlines of rectangles, round rectangles and ovals are filled rings
 * inside the shape's bounds rather than stroked paths. Text is measured with the metrics of the
 * device painted on. Page calls reach the device only when it is a paged device or a printer.
 */
#include "platform/PainterGraphics.h"

#include "platform/PictureImage.h"
#include "platform/TextShape.h"
#include "platform/TextWrap.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

QColor ToQColor(Color c)
{
    // Built from the three channels, so always opaque; DrawShape sets its own alpha afterwards.
    return QColor(c.red, c.green, c.blue);
}

QPolygonF ToPolygon(const std::vector<double>& xy)
{
    QPolygonF polygon;
    // Values are taken as x,y pairs and an odd last value is dropped: {0,0,10,0,10,5} gives three
    // points, {1,2,3} gives one.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        polygon << QPointF(xy[i], xy[i + 1]);
    return polygon;
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(painter), width_(width), height_(height)
{
    // A painter not yet active is set up when a subclass opens it.
    if (painter_.isActive())
        SetUpPainter(painter_);
}

void PainterGraphics::SetUpPainter(QPainter& painter)
{
    // Engineering drawings: lines and fills land on whole pixels, crisp, and
    // pictures are scaled without blurring. Text keeps its own smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

double PainterGraphics::PenWidth() const
{
    // Never thinner than one device unit: a thinner pen would vanish on screen
    // and print as a hairline.
    return std::max(1.0, std::round(penSize_));
}

QFont PainterGraphics::CurrentFont() const
{
    // Starting from the application font means that an empty name, or a size of zero or less,
    // keeps the application's family or size.
    QFont font = QGuiApplication::font();
    if (!fontName_.empty())
        font.setFamily(ToQString(fontName_));
    if (textSize_ > 0)
        font.setPointSizeF(textSize_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

bool PainterGraphics::ReadyForOutline()
{
    Prepare();
    if (!painter_.isActive())
        return false;
    painter_.setPen(QPen(ToQColor(fore_), PenWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    return true;
}

bool PainterGraphics::ReadyForFill()
{
    Prepare();
    if (!painter_.isActive())
        return false;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(fore_));
    return true;
}

bool PainterGraphics::ReadyForText()
{
    Prepare();
    if (!painter_.isActive())
        return false;
    painter_.setPen(ToQColor(fore_));
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(CurrentFont());
    return true;
}

void PainterGraphics::FillRing(const QPainterPath& outer, const QPainterPath& inner)
{
    if (!ReadyForFill())
        return;
    QPainterPath ring = outer;
    // Odd-even filling paints what lies in the outer path but not the inner one. With an empty
    // inner path, the whole shape is filled.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addPath(inner);
    painter_.drawPath(ring);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (ReadyForOutline())
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    // Normalising makes a negative width or height draw the same rectangle flipped.
    const QRectF bounds = QRectF(x, y, width, height).normalized();
    const double pen = PenWidth();
    QPainterPath outer, inner;
    outer.addRect(bounds);
    // Bounds 10,10 20x20 with pen 2 leave a hole at 12,12 16x16, a ring two units wide. Bounds 3x3
    // with pen 2 give an invalid hole, so the shape is filled solid.
    const QRectF hole = bounds.adjusted(pen, pen, -pen, -pen);
    if (hole.isValid())
        inner.addRect(hole);
    FillRing(outer, inner);
}

void PainterGraphics::FillRect(double x, double y, double width, double height)
{
    if (ReadyForFill())
        painter_.drawRect(QRectF(x, y, width, height).normalized());
}

void PainterGraphics::DrawRoundRect(double x, double y, double width, double height,
                                    double cornerWidth, double cornerHeight)
{
    // The corners are given as the size of the oval they are cut from.
    const QRectF bounds = QRectF(x, y, width, height).normalized();
    const double pen = PenWidth();
    // Corner sizes are diameters, halved to radii; abs treats negative sizes like positive ones.
    const double rx = std::abs(cornerWidth) / 2;
    const double ry = std::abs(cornerHeight) / 2;
    QPainterPath outer, inner;
    outer.addRoundedRect(bounds, rx, ry);
    const QRectF hole = bounds.adjusted(pen, pen, -pen, -pen);
    if (hole.isValid())
        inner.addRoundedRect(hole, std::max(0.0, rx - pen), std::max(0.0, ry - pen));
    FillRing(outer, inner);
}

void PainterGraphics::FillRoundRect(double x, double y, double width, double height,
                                    double cornerWidth, double cornerHeight)
{
    if (ReadyForFill())
        painter_.drawRoundedRect(QRectF(x, y, width, height).normalized(), std::abs(cornerWidth) / 2,
                                 std::abs(cornerHeight) / 2);
}

void PainterGraphics::DrawOval(double x, double y, double width, double height)
{
    const QRectF bounds = QRectF(x, y, width, height).normalized();
    const double pen = PenWidth();
    QPainterPath outer, inner;
    outer.addEllipse(bounds);
    const QRectF hole = bounds.adjusted(pen, pen, -pen, -pen);
    if (hole.isValid())
        inner.addEllipse(hole);
    FillRing(outer, inner);
}

void PainterGraphics::FillOval(double x, double y, double width, double height)
{
    if (ReadyForFill())
        painter_.drawEllipse(QRectF(x, y, width, height).normalized());
}

void PainterGraphics::DrawPolygon(const std::vector<double>& xy)
{
    if (ReadyForOutline())
        painter_.drawPolygon(ToPolygon(xy));
}

void PainterGraphics::FillPolygon(const std::vector<double>& xy)
{
    if (ReadyForFill())
        painter_.drawPolygon(ToPolygon(xy));
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y, double width, double height)
{
    // Taken before Prepare: reading the picture closes its own painter, which
    // is this context's painter when a picture is drawn into itself.
    const QImage& image = ImageOf(picture);
    if (image.isNull())
        return;
    Prepare();
    if (!painter_.isActive())
        return;
    // The whole image is scaled into the target rectangle.
    painter_.drawImage(QRectF(x, y, width, height), image, QRectF(image.rect()));
}

void PainterGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth)
{
    // Wrapping measures with this context's current font, so the lines break where they will be
    // drawn. Each line is drawn with its baseline one line spacing below the previous, the first
    // at y.
    const auto lines = WrapLines(text, wrapWidth, [this](const std::string& s) { return StringWidth(s); });
    if (lines.empty())
        return;
    const double lineHeight = TextHeight();
    if (!ReadyForText())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter_.drawText(QPointF(x, y + static_cast<double>(i) * lineHeight), ToQString(lines[i]));
}

void PainterGraphics::DrawRotatedString(const std::string& text, double x, double y, double angle)
{
    // The text is measured first so it can be centred on x,y. The angle is in radians and Qt
    // rotates in degrees about that point. save and restore keep the transform from reaching later
    // draws.
    const double width = StringWidth(text);
    if (!ReadyForText())
        return;
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(angle * 180 / std::numbers::pi);
    painter_.drawText(QPointF(-width / 2, 0), ToQString(text));
    painter_.restore();
}

namespace {

QFontMetricsF Metrics(const QFont& font, QPainter& painter)
{
    // Measured for the device drawn on: a printer's dots are not screen pixels.
    if (QPaintDevice* device = painter.device())
        return QFontMetricsF(font, device);
    return QFontMetricsF(font);
}

} // namespace

double PainterGraphics::StringWidth(const std::string& text)
{
    Prepare();
    return Metrics(CurrentFont(), painter_).horizontalAdvance(ToQString(text));
}

double PainterGraphics::StringHeight(const std::string& text, double wrapWidth)
{
    const auto lines = WrapLines(text, wrapWidth, [this](const std::string& s) { return StringWidth(s); });
    // For example, three wrapped lines at a line spacing of 15 give 45.
    return static_cast<double>(lines.size()) * TextHeight();
}

double PainterGraphics::TextAscent()
{
    Prepare();
    return Metrics(CurrentFont(), painter_).ascent();
}

double PainterGraphics::TextHeight()
{
    Prepare();
    // Line spacing, the step between baselines that DrawString uses.
    return Metrics(CurrentFont(), painter_).lineSpacing();
}

double PainterGraphics::Resolution() const
{
    // Logical vertical DPI of the device; with no device, 72.
    if (const QPaintDevice* device = painter_.device())
        return device->logicalDpiY();
    return 72;
}

void PainterGraphics::DrawShape(const TextShape& shape, double dx, double dy)
{
    // Written as !(x > 0) so a NaN opacity or size also draws nothing.
    if (!(shape.FillOpacity > 0) || shape.Text.empty() || !(shape.TextSize > 0))
        return;
    Prepare();
    if (!painter_.isActive())
        return;
    QFont font = QGuiApplication::font();
    if (!shape.TextFont.empty())
        font.setFamily(ToQString(shape.TextFont));
    // Fractional device sizes: a pixel size would be a whole number.
    font.setPointSizeF(shape.TextSize * (72 / Resolution()));
    font.setBold(shape.Bold);
    font.setItalic(shape.Italic);
    font.setUnderline(shape.Underline);
    QColor colour = ToQColor(shape.FillColor);
    // Opacity is a percentage capped at 100: 50 gives alpha 0.5.
    colour.setAlphaF(static_cast<float>(std::min(shape.FillOpacity, 100.0) / 100));
    const QString text = ToQString(shape.Text);
    const double width = Metrics(font, painter_).horizontalAdvance(text);

    painter_.save();
    painter_.setPen(colour);
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(font);
    painter_.translate(shape.X + dx, shape.Y + dy);
    painter_.rotate(shape.Rotation * 180 / std::numbers::pi);
    painter_.drawText(QPointF(-width / 2, 0), text);
    painter_.restore();
}

void PainterGraphics::DrawStopIcon(double x, double y)
{
    // Styles belong to the widget application; without one there is no icon.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    Prepare();
    if (!painter_.isActive())
        return;
    constexpr int side = 32;
    // The device pixel ratio keeps the icon sharp on high-density screens; it fills 32x32 device
    // units with its top-left at x,y.
    const qreal ratio = painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(QSize(side, side), ratio);
    painter_.drawPixmap(QRectF(x, y, side, side), pixmap, QRectF(pixmap.rect()));
}

void PainterGraphics::NextPage()
{
    // Only paged devices, such as a printer, get a new page; elsewhere nothing happens.
    if (auto* device = dynamic_cast<QPagedPaintDevice*>(painter_.device()))
        device->newPage();
}

int PainterGraphics::FirstPage() const
{
    // The printer's chosen range; Qt gives 0 for both ends when no range was chosen, the same as
    // any other device here.
    if (auto* printer = dynamic_cast<QPrinter*>(painter_.device()))
        return printer->fromPage();
    return 0;
}

int PainterGraphics::LastPage() const
{
    if (auto* printer = dynamic_cast<QPrinter*>(painter_.device()))
        return printer->toPage();
    return 0;
}

} // namespace platform
