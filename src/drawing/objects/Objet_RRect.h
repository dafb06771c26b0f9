#pragma once
// A rectangle with rounded corners: the box of two opposite corners, which
// its box puts in order, each corner a quarter of an ellipse Diam1 wide and
// Diam2 high. Its record in the drawing file is type "4". It cannot be
// turned: a turn leaves it as it is.
#include "drawing/objects/Objet_Contour.h"

#include <memory>
#include <string>
#include <string_view>

class Objet_RRect : public Objet_Contour<Objet_Dessin> {
public:
    // Vertical and horizontal diameters of the corners, points, stored as
    // given even when larger than the box.
    double Diam2 = 0;
    double Diam1 = 0;

    // The fill, then the outline from the box: four sides and four quarter
    // ellipses of chords, clockwise on the page from the end of the top-left
    // corner; lines under two device units of width, quadrilaterals from two
    // on; dashed through the dashed-stroke renderer unless the gaps are too
    // small at this zoom. The outline's corners are held to the box.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_RRect"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

protected:
    // About the drawing's origin; the corner diameters scale with the box,
    // each by the size of its direction's factor. The object is drawn
    // afterwards.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    void Event_DoMin_Max() override;
    double Event_DoLongueur_Objet(double factor) override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // The four corners, then the centre of the top-left corner's ellipse,
    // leaving out the handle being dragged.
    bool Event_DoExtremite_Near(double tol2) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    // The four corners (x_modif, y_modif 0 or 1 as for the two-corner
    // objects), then the corner-ellipse centre (2, 2).
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;
    // Anywhere in the box grown by tol when filled; otherwise within tol of
    // a side, or of a corner's arc as drawn.
    bool Event_DoClic_On(double x, double y, double tol) override;
    bool Event_DoCentre_Near(double tol2) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    void Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
    // The corner radii the outline is drawn with, points: half the
    // diameters, held to half the box.
    double Rayon_x() const;
    double Rayon_y() const;
};
