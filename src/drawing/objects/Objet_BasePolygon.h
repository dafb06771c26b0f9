#pragma once
// The base of the objects made of a list of vertices, LPoints in order:
// polygon and spline. Never made itself.
#include "drawing/document/Objet_Dessin.h"

#include <cstdint>
#include <memory>

class TPointille;

class Objet_BasePolygon : public Objet_Dessin {
public:
    // Outline width, points.
    double Ep_Trait = 0;
    bool Rempli = false;
    std::int64_t CLine = 0;
    std::int64_t CFond = 0;
    bool IsPointille = false;
    // Kept when dashing is switched off.
    std::shared_ptr<TPointille> SPointille;

protected:
    Objet_BasePolygon() = default;

    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override;
    bool Event_DoRIsPointille() override;
    std::shared_ptr<TPointille> Event_DoRSPointille() override;
};
