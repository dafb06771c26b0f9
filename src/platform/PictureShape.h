#pragma once
// A picture shown at its own size in pixels, centred on its position. A
// context draws it with Graphics::DrawShape.
#include <memory>

namespace platform {

class Picture;

class PictureShape {
public:
    explicit PictureShape(std::shared_ptr<Picture> picture)
        : Image(std::move(picture))
    {
    }

    std::shared_ptr<Picture> Image;
    double X = 0;
    double Y = 0;
};

} // namespace platform
