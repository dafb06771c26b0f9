#pragma once
// The parts of one segment of a texture motif that lie inside a closed
// shape, appended to a texture under construction: two arrays tabx, taby in
// which entries 2m and 2m + 1 are the ends of segment m. A piece from P to Q
// is appended as P.x to tabx, P.y to taby, Q.x to tabx, Q.y to taby. Nothing
// already in the arrays is read or changed. The crossings are those of
// Croisements_Ligne.h, taken as values.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"
#include "drawing/geometry/Coupe_Secteur.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Geometrie {

class Index_Aretes;

// Appends the segment from (x1, y1) to (x2, y2). Inline: every piece of
// every fill is laid by it.
inline void Ajoute_Segment(std::vector<double>& tabx, std::vector<double>& taby, double x1, double y1, double x2,
                           double y2)
{
    tabx.push_back(x1);
    taby.push_back(y1);
    tabx.push_back(x2);
    taby.push_back(y2);
}

// An outline through points (edge k from point k - 1 to point k, closed from
// the last point back to the first when they differ), with Tab_EquaDroite
// built from the same points for dedans. The segment is cut at each crossing
// with an edge that lies on it (FindSplineCrossings), ordered from (x1, y1),
// a crossing found on two edges at a vertex one cut (Troncons_Juges); a piece
// from S to T is kept when dedans holds at its probe S + (T - S) / diviseur.
// With no crossing the segment is kept whole when either end is inside.
void Morceaux_Dans_Contour(const std::vector<Point>& points, double diviseur,
                           const std::function<bool(double, double)>& dedans, double x1, double y1, double x2,
                           double y2, std::vector<double>& tabx, std::vector<double>& taby);

// The same pieces, the segment crossed with the edges the index taken for
// the outline lists near it alone (Croisements_Sur_Segment), dedans reading
// the table built with it.
void Morceaux_Dans_Contour(const std::vector<Point>& points, const Index_Aretes& index, double diviseur,
                           const std::function<bool(double, double)>& dedans, double x1, double y1, double x2,
                           double y2, std::vector<double>& tabx, std::vector<double>& taby);

// The pieces inside the sector, from the crossings of the segment's line
// with the sector's outline (left in Pts_Sol, as Croisements_Arc lists them).
// Hits that coincide with each other or with an end (Croisements_Separes)
// leave the tables: the segment is cut at them and each stretch kept when
// its middle is inside. tol is the on-segment tolerance of the hits;
// troisPx, three device pixels in points, that of the radius crossings and
// of the tests of which radius crossing is the nearer. A line that is not
// vertical and only touches the arc (Touche_Cercle) meets it nowhere. A
// segment that meets the sector at one point only (its centre, an end of its
// arc, a point where a vertical line touches the arc, an end on the outline
// with the rest outside) gets a piece of no length there, as the rectangle's
// corner does. At most two pieces.
void Morceaux_Dans_Secteur(const Secteur& secteur, double tol, double troisPx, double x1, double y1, double x2,
                           double y2, std::vector<Point>& Pts_Sol, std::vector<double>& tabx,
                           std::vector<double>& taby);

// The piece inside the ellipse inscribed in boite: the whole segment when
// both ends are inside, the chord when both crossings lie on the segment
// (Sur_Segment: within its box up to the rounding of positions of the oval's
// size with the segment's, Echelle_Contour, and within tol of it), else from
// the inside end to the crossing on the segment. Where the crossings on the
// segment do not agree with the ends inside (an end on the outline read on
// the wrong side by a rounding), the segment is cut at them and the
// stretches whose middle is inside are kept. A line that only
// touches the ellipse (Touche_Ellipse) misses it unless it is vertical: a
// vertical segment across the point of contact gets a piece of no length
// there. A flat ellipse (Ellipse_Plate) holds nothing.
void Morceau_Dans_Ovale(const Boite& boite, double tol, double x1, double y1, double x2, double y2,
                        std::vector<double>& tabx, std::vector<double>& taby);

// The piece inside the rectangle boite, whose sides are taken from the
// corners c0 and c1 (as the shape holds them), edges included, by the same
// rule; a piece from an end keeps the segment's direction.
void Morceau_Dans_Rect(const Boite& boite, const Point& c0, const Point& c1, double tol, double x1, double y1,
                       double x2, double y2, std::vector<double>& tabx, std::vector<double>& taby);

} // namespace Geometrie
