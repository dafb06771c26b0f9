#pragma once
// A rectangle: the box of its two corners, outlined and optionally filled.
// Its record in the drawing file is type "2". It cannot be turned: a turn
// leaves it as it is.
#include "drawing/objects/Objet_4Poignees.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TPointille;

class Objet_Rect : public Objet_4Poignees {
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

    // The fill from the box, then the outline from the corners, clockwise on
    // the page from the top-left corner: lines under two device units of
    // width, from two on four quadrilaterals meeting in mitres; dashed
    // through the dashed-stroke renderer unless the gaps are too small at
    // this zoom.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

protected:
    std::shared_ptr<TPointille> Event_DoRSPointille() override;
    bool Event_DoRIsPointille() override;
    void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2) override;
    void Event_DoARempli(bool filled) override;
    void Event_DoACFond(std::int64_t colour) override;
    void Event_DoACLine(std::int64_t colour) override;
    void Event_DoAEp_Trait(double width) override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // The four corners in the handle order, leaving out the one dragged.
    bool Event_DoExtremite_Near(double tol2) override;
    // Anywhere in the box grown by tol when filled; otherwise closer than
    // tol to a side, measured inwards, or outside the box within tol.
    bool Event_DoClic_On(double x, double y, double tol) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    void Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
};
