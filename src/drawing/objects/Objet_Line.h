#pragma once
// A straight segment from LPoints[0] (its start) to LPoints[1] (its end),
// with a width, a colour, an optional dash pattern and an optional arrow
// style for its ends.
#include "drawing/document/Objet_Dessin.h"

#include <cstdint>
#include <memory>

class TFleche;
class TPointille;

class Objet_Line : public Objet_Dessin {
public:
    // Points.
    double Ep_Trait = 0;
    // Colour number 0-255.
    std::int64_t CLine = 0;
    bool IsPointille = false;
    // Kept when dashing is switched off.
    std::shared_ptr<TPointille> SPointille;
    // None: no arrow head at either end.
    std::shared_ptr<TFleche> Fleche;

protected:
    void Event_DoMin_Max() override;
    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override;
    bool Event_DoRIsPointille() override;
    std::shared_ptr<TPointille> Event_DoRSPointille() override;
};
