#include "drawing/objects/Objet_String.h"

#include "drawing/document/ScratchGraphics.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

void Objet_String::Event_DoMin_Max()
{
    double hauteur = 0;
    ScratchGraphics::Measure([&](platform::Graphics& g) {
        g.SetTextFont(Font);
        // The size goes over in single precision, as the text is drawn.
        g.SetTextSize(static_cast<float>(Ep_Trait));
        hauteur = g.TextHeight();
    });
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    Max_x = p1.x;
    Max_y = hauteur + p0.y;
    Min_x = p0.x;
    Min_y = p0.y;
}
