#pragma once
#include "platform/Color.h"

#include <memory>
#include <string>

namespace platform {

class Graphics;

// An off-screen picture with its own drawing context. Pictures are shared:
// hold them by std::shared_ptr. A picture has 72 pixels per inch, so that a
// point of text is one of its pixels.
class Picture {
public:
    // A new picture, filled with white.
    Picture(int width, int height);
    // A new picture whose pixels stay transparent until drawn on: drawn into
    // another context, it shows only what was drawn on it. Nothing
    // (nullptr) when a picture of that size cannot be had.
    static std::shared_ptr<Picture> Transparent(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    Graphics& graphics();
    Color Pixel(int x, int y) const;

    // PNG encoding of the picture.
    std::string ToPNG() const;

    // Nothing (nullptr) when the data or the resource cannot be decoded.
    static std::shared_ptr<Picture> FromPNG(const std::string& bytes);
    // A picture stored with the application, by resource name ("Logo.png").
    static std::shared_ptr<Picture> FromResource(const std::string& name);

    struct Impl;
    Impl& impl() const { return *d; }

private:
    explicit Picture(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace platform
