#pragma once
// A text. LPoints[0] is the top-left corner of its box, LPoints[1] the right
// end of the text on its baseline. It has no dash pattern.
#include "drawing/document/Objet_Dessin.h"

#include <cstdint>
#include <string>

class Objet_String : public Objet_Dessin {
public:
    // Text size, points.
    double Ep_Trait = 0;
    // A background box in the fill colour.
    bool Rempli = false;
    // Style code: 2 for bold + 3 for italic + 4 for underline.
    std::int64_t Option1 = 0;
    // Alignment on the creation point: 1 centred, 2 right, else left.
    std::int64_t Option2 = 0;
    std::string Texte;
    // Font name.
    std::string Font;
    std::int64_t CLine = 0;
    std::int64_t CFond = 0;
    // Turn of the text, degrees.
    double RotAngle = 0;

protected:
    // From the points as they stand down to one line height below the top,
    // measured in the font and size without the styles.
    void Event_DoMin_Max() override;
};
