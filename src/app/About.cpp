/*
 * Builds the About window: a movable modal frame 300 by 300 with no close box, then its controls,
 * which the accessors find again by name. The logo canvas paints Logo_png over its full size, and
 * the small mark canvas shows Marque_png as its backdrop. Any mouse press or key closes the
 * window.
 */
#include "app/About.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "shared/StoredPicture.h"

About::About()
{
    Layout();
    CreateControls();
}

void About::Layout()
{
    SetTitle("A propos de Pilarix");
    SetKind(Kind::MovableModal);
    SetSize(300, 300);
    SetCloseBox(false);
    SetMinimizeBox(true);
}

void About::CreateControls()
{
    _CreateControls0();
}

void About::_CreateControls0()
{
    // The canvas is 103 wide and starts at x 98, so its centre at about 150 sits in the middle of
    // the 300-wide window.
    auto& logo = Create<platform::Canvas>("Canvas1");
    logo.SetBounds(98, 0, 103, 135);
    logo.SetTransparent(true);

    auto& mark = Create<platform::Canvas>("Canvas2");
    mark.SetBounds(5, 285, 18, 10);
    mark.SetTransparent(true);
    mark.SetBackdrop(Marque_png());

    auto& description = Create<platform::Label>("StaticText1");
    description.SetBounds(20, 145, 260, 55);
    description.SetMultiline(true);
    description.SetTextAlign(platform::TextAlign::Center);
    description.SetTextColor(platform::Color::RGB(0, 0, 0));
    description.SetText("Pilarix calcule et dessine les poteaux en b\u00e9ton arm\u00e9 soumis \u00e0 une compression "
                        "centr\u00e9e, selon les r\u00e8gles B.A.E.L. 91.");

    auto& version = Create<platform::Label>("StaticText2");
    version.SetBounds(20, 212, 260, 20);
    version.SetTextAlign(platform::TextAlign::Center);
    version.SetTextColor(platform::Color::RGB(0, 0, 0));
    version.SetText("Version 3.25");

    // Canvas1's painting goes to Canvas1_Paint, which looks the canvas up again by name to get its
    // size.
    logo.Paint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
}

// The accessors use the names given in _CreateControls0, so renaming a control on one side only
// breaks the lookup.
platform::Canvas& About::Canvas1() const { return ControlNamed<platform::Canvas>("Canvas1"); }
platform::Canvas& About::Canvas2() const { return ControlNamed<platform::Canvas>("Canvas2"); }
platform::Label& About::StaticText1() const { return ControlNamed<platform::Label>("StaticText1"); }
platform::Label& About::StaticText2() const { return ControlNamed<platform::Label>("StaticText2"); }

void About::Canvas1_Paint(platform::Graphics& g)
{
    // Stretched to the canvas: each side scaled on its own.
    if (auto logo = Logo_png())
        g.DrawPicture(*logo, 0, 0, Canvas1().Width(), Canvas1().Height());
}

// Any press closes the window, wherever it lands; the coordinates are not used.
bool About::Event_MouseDown(int, int)
{
    Close();
    return false;
}

bool About::Event_KeyDown(const std::string&)
{
    Close();
    return false;
}

void About::Event_Opening()
{
}
