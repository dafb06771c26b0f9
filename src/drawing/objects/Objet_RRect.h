#pragma once
// A rectangle with rounded corners, defined like the two-corner objects by
// two opposite corners that its box puts in order.
#include "drawing/document/Objet_Dessin.h"

#include <cstdint>
#include <memory>

class TPointille;

class Objet_RRect : public Objet_Dessin {
public:
    // Outline width, points.
    double Ep_Trait = 0;
    bool Rempli = false;
    // Vertical and horizontal diameters of the corners, points, stored as
    // given even when larger than the box.
    double Diam2 = 0;
    double Diam1 = 0;
    std::int64_t CLine = 0;
    std::int64_t CFond = 0;
    bool IsPointille = false;
    // Kept when dashing is switched off.
    std::shared_ptr<TPointille> SPointille;

protected:
    void Event_DoMin_Max() override;
    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override;
    bool Event_DoRIsPointille() override;
    std::shared_ptr<TPointille> Event_DoRSPointille() override;
};
