#pragma once
// The axis-parallel ellipse inscribed in the box of its two corners, outlined
// and optionally filled. Its record in the drawing file is type "3".
#include "drawing/objects/Objet_4Poignees.h"
#include "drawing/objects/Objet_Contour.h"

#include <memory>
#include <string>
#include <string_view>

class Objet_Oval : public Objet_Contour<Objet_4Poignees> {
public:
    // The fill, then the outline as a chain of chords, each within a tenth
    // of a device unit of the larger device half-axis: thin lines under two
    // device units of width, a ring of quadrilaterals from two on; dashed
    // through the dashed-stroke renderer unless the gaps are too small at
    // this zoom. Reads the box, not the corners.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Oval"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    // A point in the band between the ellipse and the ellipse grown by tol,
    // anywhere inside when filled, or on a corner handle when selected.
    bool Event_DoClic_On(double x, double y, double tol) override;
    // The ends of the vertical axis, then of the horizontal one.
    bool Event_DoExtremite_Near(double tol2) override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // The centre turns about (cx, cy); the half-axes stay, exchanged when the
    // turn lies nearer an odd quarter turn than a half turn, so a circle
    // stays the same circle at any angle and a quarter turn of an ellipse is
    // exact. The caller boxes the oval afterwards.
    void Event_DoRotate(double cx, double cy, double angle) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    void Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
};
