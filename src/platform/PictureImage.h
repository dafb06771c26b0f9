#pragma once
// The image behind a Picture, for the platform files that show pictures
// (a canvas's backdrop, a picture drawn into a context). Internal to the
// platform layer.
#include "platform/Picture.h"

#include <QImage>

namespace platform {

// The picture's pixels with all drawing so far in them. The picture's own
// context opens again by itself when it is next drawn with.
QImage& ImageOf(const Picture& picture);

} // namespace platform
