// Extending or shortening a line to a reference object.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_Pres_Segment.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

using Geometrie::CX1;
using Geometrie::CY1;

// The line L made to end on C. C on L shortens it to the side of the pick:
// the piece from C to P0 when the pick lies within tol of that piece and no
// nearer to the other, else the piece from C to P1; a piece of no length is
// never kept while the other has one. C beyond L moves the end nearer to it,
// P0 on a tie.
void Ajuste(Objet_Dessin& L, const Point& C, double px, double py, double tol)
{
    Point& P0 = platform::At(L.LPoints, 0);
    Point& P1 = platform::At(L.LPoints, 1);
    if (Geometrie::Point_In_Line(C.x, C.y, &L, tol)) {
        const double d0 = Geometrie::Distance_Point_Segment(px, py, C.x, C.y, P0.x, P0.y);
        const double d1 = Geometrie::Distance_Point_Segment(px, py, C.x, C.y, P1.x, P1.y);
        bool gardeP0 = d0 < tol && d0 <= d1;
        if (gardeP0 && Geometrie::Points_egal(C.x, C.y, P0.x, P0.y))
            gardeP0 = false;
        else if (!gardeP0 && Geometrie::Points_egal(C.x, C.y, P1.x, P1.y))
            gardeP0 = true;
        (gardeP0 ? P1 : P0) = C;
    } else {
        (Geometrie::Distance(C, P0) > Geometrie::Distance(C, P1) ? P1 : P0) = C;
    }
    L.Min_Max();
}

// The crossing with a box or oval outline nearer the pick, when the line
// meets it.
std::optional<Point> Plus_Proche(const std::optional<std::array<Point, 2>>& croisements, double xRef, double yRef)
{
    if (!croisements)
        return std::nullopt;
    const auto& [c1, c2] = *croisements;
    Geometrie::PointPlusProche(xRef, yRef, c1.x, c1.y, c2.x, c2.y);
    return Point{CX1, CY1};
}

// The crossing with the arc's whole circle nearer the pick, when at least one
// crossing with the circle lies on the arc. Only true crossings count: a line
// that misses the circle has none, even with an end inside the sector.
std::optional<Point> Croisement_Arc(const Objet_Dessin& ligne, const Objet_Dessin& arc, double xRef, double yRef)
{
    const Point& c = platform::At(arc.LPoints, 0);
    const double r = platform::At(arc.LPoints, 1).x;
    const auto cercle =
        Geometrie::Croisement_Cercle(platform::At(ligne.LPoints, 0), platform::At(ligne.LPoints, 1), c, r);
    if (!cercle || (!Geometrie::Point_In_Arc((*cercle)[0], &arc) && !Geometrie::Point_In_Arc((*cercle)[1], &arc)))
        return std::nullopt;
    return Plus_Proche(cercle, xRef, yRef);
}

// The edge the pick lies on: of those within tol of it, the nearest, the
// first in vertex order among equally near ones (a pick on a vertex takes
// the first edge through it); an open polygon has no closing edge. The
// first edge within reach is not enough: beside a short edge nearly in line
// with it, a pick on the other end of that edge reaches both, and the line
// aimed there met the first one's line beyond the outline.
std::optional<std::size_t> Arete_Prise(const std::vector<Point>& v, double xRef, double yRef, double tol)
{
    std::optional<std::size_t> prise;
    double plusPres = tol;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const Point& p = v[i - 1];
        const Point& q = v[i];
        const double d = Geometrie::Distance_Point_Segment(xRef, yRef, p.x, p.y, q.x, q.y);
        // Distances within their own rounding are equal: the pick's distance
        // from an edge that ends on it need not come out 0.
        const double arrondi = Geometrie::Tolerance::kArrondi *
            std::max({1.0, std::abs(xRef), std::abs(yRef), std::abs(p.x), std::abs(p.y), std::abs(q.x), std::abs(q.y)});
        if (d < tol && (!prise || d < plusPres - arrondi)) {
            prise = i;
            plusPres = d;
        }
    }
    return prise;
}

// The crossing with the line of the edge the pick lies on. A vertex on the
// line up to the rounding of their positions is the crossing itself, as the
// line meets the outline there; a crossing computed from a line nearly along
// the edge would fall off it. The rounding is of the size of the line and
// the edge where that is smaller than their coordinates (Echelle_Contour):
// 1e-9 of the coordinates, a point at 1e9, took a vertex half a point off
// the line for its crossing, and an edge crossing the line at a shallow
// angle for one along it, and the line stayed. Else an edge within the
// angle of parallels of the line meets it only at an end they share, even
// where it runs from one side of the line to the other: the line stays, as
// it does beside such an edge.
std::optional<Point> Croisement_Polygone(const Objet_Dessin& ligne, const Objet_Dessin& polygone, double xRef,
                                         double yRef, double tol)
{
    const Point& P0 = platform::At(ligne.LPoints, 0);
    const Point& P1 = platform::At(ligne.LPoints, 1);
    const auto i = Arete_Prise(polygone.LPoints, xRef, yRef, tol);
    if (!i)
        return std::nullopt;
    const Point& p = polygone.LPoints[*i - 1];
    const Point& q = polygone.LPoints[*i];
    const double jeu = Geometrie::Echelle_Contour().Jeu({P0, P1, p, q});
    if (!Geometrie::Le_Long(P0, P1, p, q, jeu))
        if (const auto c = Geometrie::Croisement_Arete(P0, P1, p, q, jeu))
            if (c->pt == p || c->pt == q ||
                !Geometrie::Paralleles(P0, P1, p, q, Geometrie::Tolerance::kAngleParalleles))
                return c->pt;
    return Geometrie::Croisement_Droites_Ou_Bout(P0, P1, p, q, Geometrie::Tolerance::kPointsEgaux);
}

} // namespace

void WDessin::ProlongAndCutLines(double xLine, double yLine, double xRef, double yRef, std::int64_t lineIndex,
                                 std::int64_t refIndex)
{
    try {
        Objet_Dessin& ligne = platform::Deref(platform::At(Liste_Objet, lineIndex).get());
        if (Return_Type_Objet(&ligne) != "O_Line")
            return;
        Objet_Dessin& ref = platform::Deref(platform::At(Liste_Objet, refIndex).get());
        const std::string type = Return_Type_Objet(&ref);
        const double tol = Geometrie::Tolerance::Prise(Coef_Zoom);
        const Point& P0 = platform::At(ligne.LPoints, 0);
        const Point& P1 = platform::At(ligne.LPoints, 1);
        std::optional<Point> C;
        if (type == "O_Line") {
            // Lines along each other meet only at an end they share exactly.
            C = Geometrie::Croisement_Droites_Ou_Bout(P0, P1, platform::At(ref.LPoints, 0), platform::At(ref.LPoints, 1),
                                                      0);
            if (C)
                Ajuste(ref, *C, xRef, yRef, tol);
        } else if (type == "O_Rect" || type == "O_RRect") {
            C = Plus_Proche(
                Geometrie::Croisement_Rect(P0, P1, platform::At(ref.LPoints, 0), platform::At(ref.LPoints, 1)), xRef,
                yRef);
        } else if (type == "O_Oval") {
            C = Plus_Proche(Geometrie::Croisement_Ovale(P0, P1, Geometrie::Boite_Objet(ref)), xRef, yRef);
        } else if (type == "O_Polygon") {
            C = Croisement_Polygone(ligne, ref, xRef, yRef, tol);
        } else if (type == "O_Arc") {
            C = Croisement_Arc(ligne, ref, xRef, yRef);
        }
        if (C)
            Ajuste(ligne, *C, xLine, yLine, tol);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:ProlongAndCutLines");
    }
}
