#pragma once
// The About window: the logo, what the program does and its version. A
// click or a key closes it.
#include "platform/Window.h"

#include <string>

namespace platform {
class Canvas;
class Graphics;
class Label;
} // namespace platform

class About : public platform::Window {
public:
    About();

    platform::Canvas& Canvas1() const;
    platform::Canvas& Canvas2() const;
    platform::Label& StaticText1() const;
    platform::Label& StaticText2() const;

    void Canvas1_Paint(platform::Graphics& g);
    bool Event_MouseDown(int x, int y) override;
    bool Event_KeyDown(const std::string& key) override;
    void Event_Opening() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
