#pragma once
// The axis-parallel ellipse inscribed in the box of its two corners, outlined
// and optionally filled.
#include "drawing/objects/Objet_4Poignees.h"

#include <cstdint>
#include <memory>

class TPointille;

class Objet_Oval : public Objet_4Poignees {
public:
    // Outline width, points.
    double Ep_Trait = 0;
    bool Rempli = false;
    // Outline and fill colour numbers 0-255.
    std::int64_t CLine = 0;
    std::int64_t CFond = 0;
    bool IsPointille = false;
    // Kept when dashing is switched off.
    std::shared_ptr<TPointille> SPointille;

protected:
    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override;
    bool Event_DoRIsPointille() override;
    std::shared_ptr<TPointille> Event_DoRSPointille() override;
};
