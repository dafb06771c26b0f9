#pragma once
// The base of the objects made of a list of vertices, LPoints in order:
// polygon and spline. It moves, turns, mirrors and scales the vertices,
// offers a handle on each and snaps to them; its subclasses say which points
// are drawn, boxed and hit. Never made itself.
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/objects/Objet_Contour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextOutputStream;
}

class Objet_BasePolygon : public Objet_Contour<Objet_Dessin> {
public:
    // Whether the key that doubles a picked vertex (Option, or the space bar)
    // is held at the moment of the pick. No window of this program picks
    // vertices, so none is held unless a test says so.
    static std::function<bool()> Touche_Doublage;

    // Drops every vertex within 1e-7 of the one before it in the list as it
    // was, so that a run of repeats comes down to its first vertex. Neither
    // the box nor a spline's curve follows.
    void Test_Points();

protected:
    Objet_BasePolygon() = default;

    // The scaling is about the drawing's origin; the width and the dashes
    // stay. The object is boxed and drawn afterwards, scaleSize unread.
    void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                       bool scaleSize) override;
    // The caller boxes the object afterwards.
    void Event_DoRotate(double cx, double cy, double angle) override;
    void Event_DoMirrorV(double axis) override;
    void Event_DoMirrorH(double axis) override;
    // The first vertex within the squared tolerance, leaving out the one
    // being dragged.
    bool Event_DoExtremite_Near(double tol2) override;
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                         bool redraw) override;
    // A square of half-side tol on every vertex; the first that holds the
    // point is picked (x_modif and y_modif both its index). With the
    // doubling key held the picked vertex is doubled first, so that the drag
    // pulls a new vertex out of it.
    bool Event_DoClic_On_Poignees(double x, double y, double tol) override;
    bool Event_DoClic_OnText(double x, double y) override;

    std::string Contexte_Erreur(std::string_view operation) const override;

    // A colour number outside the palette draws in colour 7, black; it is
    // written to the file as stored.
    platform::Color Couleur(std::int64_t n) const override;

    // The points drawn, without the ones within 1e-7 of their predecessor in
    // points: a repeated vertex would make an edge with no direction.
    static std::vector<Point> Sans_Repetitions(const std::vector<Point>& points);
    // The fill over all the points (even-odd, an open outline filled as if
    // closed), then the outline through them: thin lines, or thick pieces
    // meeting in mitres, solid or dashed. Fewer than two points draw nothing
    // and leave g's colour as it was.
    void Trace_Contour(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom,
                       const std::vector<Point>& contour) const;
    // Whether (x, y) lies within tol of an edge between consecutive points
    // (within the box of the edge grown by tol, and nearer than tol to its
    // line), the first edge hit telling the active document its number; or,
    // for a filled object, inside the outline by dedans (the polygon's or the
    // spline's test), after building the edge table from the same points.
    // The object's box grown by tol is tried first.
    using Test_Dedans = bool (*)(double, double, const std::vector<Point>&, const Geometrie::Boite&);
    bool Touche(double x, double y, double tol, const std::vector<Point>& points, Test_Dedans dedans) const;
    // The record of type "7" or "9": the style, the vertices, the dash and
    // group blocks.
    void Enregistre(platform::TextOutputStream* flux, const char* type) const;
};
