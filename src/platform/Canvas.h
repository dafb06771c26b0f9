#pragma once
#include "platform/Control.h"

#include <functional>
#include <memory>

namespace platform {

class Graphics;
class Picture;

// A drawing area: its backdrop picture, then its paint handler.
class Canvas : public Control {
public:
    Canvas(Window& window, const std::string& name);

    void SetBackdrop(std::shared_ptr<Picture> picture);
    const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
    void SetTransparent(bool on);
    void Invalidate();

    // Draws what the canvas shows into g: what its paint event does.
    void Render(Graphics& g);
    std::function<void(Graphics&)> Paint;

private:
    std::shared_ptr<Picture> backdrop_;
};

} // namespace platform
