#pragma once
// A rectangle: the box of its two corners, outlined and optionally filled.
// Its record in the drawing file is type "2". It cannot be turned: a turn
// leaves it as it is.
#include "drawing/objects/Objet_4Poignees.h"
#include "drawing/objects/Objet_Contour.h"

#include <memory>
#include <string>
#include <string_view>

class Objet_Rect : public Objet_Contour<Objet_4Poignees> {
public:
    // The fill from the box, then the outline from the corners, clockwise on
    // the page from the top-left corner: lines under two device units of
    // width, from two on four quadrilaterals meeting in mitres; dashed
    // through the dashed-stroke renderer unless the gaps are too small at
    // this zoom.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Rect"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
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
