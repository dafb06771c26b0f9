#pragma once
// The base of the objects defined by two opposite corners of an axis-parallel
// box, LPoints[0] and LPoints[1]: rectangle, oval and picture. Its box puts
// the corners in order, point 0 top-left and point 1 bottom-right, and it
// gives all three the same moves, scaling, mirrors, diagonal, corner handles
// and centre snap. Never made itself.
#include "drawing/objects/Objet_Dessin.h"

#include <string>
#include <string_view>

class Objet_4Poignees : public Objet_Dessin {
protected:
    Objet_4Poignees() = default;

    // Scaling is about the drawing's origin, so a box away from it moves as
    // it grows; the object is drawn afterwards. scaleSize is the text's.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    void Event_DoMin_Max() override;
    // The diagonal times |factor|.
    double Event_DoLongueur_Objet(double factor) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    // The four corners, top-left, bottom-right, bottom-left, top-right: the
    // first whose square of half-side tol holds the point is the handle;
    // x_modif and y_modif name the corner points carrying its x and its y.
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;
    bool Event_DoCentre_Near(double tol2) override;

    std::string Contexte_Erreur(std::string_view operation) const override;
};
