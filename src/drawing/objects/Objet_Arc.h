#pragma once
// A circular arc: LPoints 0 the centre, LPoints 1 the radius (x) and the
// start angle (y), LPoints 2 the signed sweep (x); angles in degrees from +x
// towards +y, so a positive sweep turns clockwise on the page. Filled, it is
// the pie slice between the arc and its centre. Its record in the drawing
// file is type "8".
#include "drawing/base/Boite.h"
#include "drawing/objects/Objet_Contour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Objet_Arc : public Objet_Contour<Objet_Dessin> {
public:
    // Not read by the arc, not written to the file.
    std::int64_t Option1 = 0;

    // A chain of chords at most 0.1 device unit inside the circle: the pie
    // filled first when Rempli, then the outline, thin or thick (a ring
    // sector with straight ends), solid or dashed.
    void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom) override;

    std::string_view Type_Objet() const override { return "O_Arc"; }
    std::shared_ptr<Objet_Dessin> Clone() const override;

    // The angles of a hit test: the start angle brought into [0, 360), the
    // sweep as stored.
    double Debut_Reduit() const;

    // The box of the points the stored box is taken from and of the centre,
    // started from the first of them rather than from minima 1e8 and maxima
    // 0: the extent of the arc's closed sector wherever it lies, filled or
    // not. The stored box of an arc beyond 1e8 or at negative coordinates
    // reaches to those start values; a fill laid over it would count its
    // lines or cells from them, and a box of the arc's points alone would
    // leave bare the part of the pie between them and the centre. Where the
    // stored box holds these points (between 0 and 1e8, filled or with the
    // centre among its points' extent), the same to the bit.
    Geometrie::Boite Boite_Propre() const;

protected:
    // The box of points sampled every 0.1 rad along the arc (the centre too
    // when filled), the width left out; it may fall short of the true extent
    // by 0.00125 radius.
    void Event_DoMin_Max() override;
    void Event_DoFichier_Texte2(platform::TextOutputStream* flux) override;
    // The centre to entry 1 as two plain points, times factor.
    double Event_DoLongueur_Objet(double factor) override;
    // About the drawing's origin: the radius by the mean of the factors, the
    // angles kept; boxed and drawn whatever scaleSize says.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    // The centre turned and the start angle grown, not reduced to a turn;
    // the caller boxes the arc afterwards.
    void Event_DoRotate(double cx, double cy, double angle) override;
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    // Within tol of the curve (anywhere in the slice out to radius + tol when
    // filled), in the angular range widened by tol radians.
    bool Event_DoClic_On(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;
    // Handle 1 the start end, 2 the finishing end; grabbing the start end
    // reverses the arc so that the dragged end is always the finishing one.
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    // The square of half-side sqrt(tol2) about each end, leaving out the end
    // being dragged.
    bool Event_DoExtremite_Near(double tol2) override;
    // The disc of radius sqrt(tol2) about the centre.
    bool Event_DoCentre_Near(double tol2) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

private:
    // Each point the box is taken from: the centre when filled, then points
    // every 0.1 rad along the arc and its end.
    void Echantillons(const std::function<void(double, double)>& prend) const;
    // The point of the circle at angle degrees.
    Point Point_A(double degres) const;
};
