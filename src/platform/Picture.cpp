/*
 * Keeps an off-screen picture as a QImage with a QPainter beside it in Impl. Drawing goes through
 * a PictureGraphics that graphics() creates once; it opens the painter on the image only when
 * drawing starts. Every read of the pixels (Pixel, ToPNG, ImageOf) goes through Settled, which
 * ends the painter so that the strokes reach the image, and the next drawing opens it again. The
 * factories build white, transparent, decoded or resource images, all in premultiplied ARGB32, and
 * the fallible ones return nullptr when the image comes out null.
 */
#include "platform/Picture.h"

#include "platform/PainterGraphics.h"
#include "platform/PictureImage.h"
#include "platform/RuntimeErrors.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

// The picture's context: its painter stays closed until something is drawn,
// and is closed whenever the pixels are read, so it opens on demand.
class PictureGraphics final : public PainterGraphics {
public:
    // The size handed to PainterGraphics is taken once, here; a picture's image keeps its size for
    // its whole life.
    PictureGraphics(QPainter& painter, QImage& image)
        : PainterGraphics(painter, image.width(), image.height()), picturePainter_(painter), image_(image)
    {
    }

protected:
    void Prepare() override
    {
        // An open painter means nothing was read since the last drawing, so there is nothing to
        // do. A null image, as from a zero size, is never painted on.
        if (picturePainter_.isActive() || image_.isNull())
            return;
        // When begin fails the painter stays inactive, so the next Prepare tries again.
        if (picturePainter_.begin(&image_))
            SetUpPainter(picturePainter_);
    }

private:
    QPainter& picturePainter_;
    QImage& image_;
};

} // namespace

// 72 per inch: points of text are pixels.
constexpr int kDotsPerMeter = 2835;

struct Picture::Impl {
    explicit Impl(QImage pixels)
        : image(std::move(pixels))
    {
        // Set on every Impl, decoded ones included, so a loaded PNG's own density is replaced and
        // all pictures measure alike.
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
    }

    // Everything drawn so far is in the image only once the painter has ended.
    QImage& Settled()
    {
        // After end the painter is inactive, which is what makes PictureGraphics::Prepare begin it
        // again on the next drawing.
        if (painter.isActive())
            painter.end();
        return image;
    }

    // Declared in this order so that the painter ends before its image goes.
    QImage image;
    QPainter painter;
    // Made on first use by graphics(); it refers to the painter and image above, so it is declared
    // after them and destroyed before them.
    std::unique_ptr<PictureGraphics> graphics;
};

QImage& ImageOf(const Picture& picture)
{
    return picture.impl().Settled();
}

// Negative sizes become 0, so Picture(-5, 10) holds an empty null image rather than failing.
Picture::Picture(int width, int height)
    : d(std::make_unique<Impl>(QImage(std::max(0, width), std::max(0, height), QImage::Format_ARGB32_Premultiplied)))
{
    // On a null image the fill changes nothing.
    d->image.fill(Qt::white);
}

std::shared_ptr<Picture> Picture::Transparent(int width, int height)
{
    // Unlike the constructor, a size that is not positive gives no picture at all.
    if (width <= 0 || height <= 0)
        return nullptr;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A size too large to allocate yields a null QImage.
    if (image.isNull())
        return nullptr;
    image.fill(Qt::transparent);
    // The constructor taking an Impl is private, so std::make_shared cannot reach it.
    return std::shared_ptr<Picture>(new Picture(std::make_unique<Impl>(std::move(image))));
}

Picture::Picture(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}

Picture::~Picture() = default;

int Picture::Width() const
{
    return d->image.width();
}

int Picture::Height() const
{
    return d->image.height();
}

Graphics& Picture::graphics()
{
    if (!d->graphics)
        d->graphics = std::make_unique<PictureGraphics>(d->painter, d->image);
    return *d->graphics;
}

Color Picture::Pixel(int x, int y) const
{
    const QImage& image = d->Settled();
    // valid needs 0 <= x < width and 0 <= y < height: on a 10x10 picture, (10, 0) throws.
    if (!image.valid(x, y))
        throw OutOfBoundsException("pixel " + std::to_string(x) + "," + std::to_string(y) + " outside a " +
                                   std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                                   " picture");
    const QColor c = image.pixelColor(x, y);
    // Only red, green and blue are kept; any alpha is dropped.
    return Color::RGB(c.red(), c.green(), c.blue());
}

std::string Picture::ToPNG() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    d->Settled().save(&buffer, "PNG");
    return bytes.toStdString();
}

std::shared_ptr<Picture> Picture::FromPNG(const std::string& bytes)
{
    QImage image;
    image.loadFromData(QByteArray::fromStdString(bytes), "PNG");
    if (image.isNull())
        return nullptr;
    return std::shared_ptr<Picture>(
        new Picture(std::make_unique<Impl>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))));
}

std::shared_ptr<Picture> Picture::FromResource(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const QImage image(QStringLiteral(":/pictures/") + QString::fromStdString(name));
    if (image.isNull())
        return nullptr;
    return std::shared_ptr<Picture>(
        new Picture(std::make_unique<Impl>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))));
}

} // namespace platform
