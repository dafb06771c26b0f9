/*
 * Carries out, for the vertex-list objects, the handlers that Objet_Dessin's operations raise.
 * Each transform changes every vertex of LPoints in place: Deplace and Scale then box again and
 * redraw through Reboite_Et_Redessine, the mirrors only box again, and Rotate leaves the boxing to
 * its caller. Handle picks and snaps walk the vertices in order and stop at the first hit, the
 * pick leaving the vertex's index in x_modif and y_modif for the drag that follows. Subclasses
 * pass their drawn points to Sans_Repetitions, Trace_Contour and Touche, and their record type to
 * Enregistre. Contexte_Erreur decides which handler errors go to the crash report.
 */
#include "drawing/objects/Objet_BasePolygon.h"

#include "drawing/base/NumberText.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Contour_Mitre.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Contour.h"
#include "drawing/objects/Enregistrement.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

// Answers false until something assigns another function, so by default a pick never doubles a
// vertex; the pick also checks that the function is not empty before calling it.
std::function<bool()> Objet_BasePolygon::Touche_Doublage = [] { return false; };

std::string Objet_BasePolygon::Contexte_Erreur(std::string_view operation) const
{
    // Rotate and the setters report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Scale", "Objet_BasePolygon:Scale"},
        {"MirrorV", "Objet_BasePolygon:MirrorV"},
        {"MirrorH", "Objet_BasePolygon:MirrorH"},
        {"Deplace", "Objet_BasePolygon:Deplace"},
        {"Extremite_Near", "Objet_BasePolygon:Extremite_Near"},
        {"Clic_On_Poignees", "Objet_BasePolygon:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_BasePolygon:Clic_onText"},
    };
    // An operation missing from the table gets the empty text, which makes Objet_Dessin's Raise
    // rethrow the error instead of reporting it.
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

platform::Color Objet_BasePolygon::Couleur(std::int64_t n) const
{
    // Numbers 0 to 255 index the palette directly; 300 or -1 both fall back to index 7.
    return platform::At(WDModule1::mColors, 0 <= n && n <= 255 ? n : 7);
}

void Objet_BasePolygon::Test_Points()
{
    // Walks down from the last index to 1, so erasing entry i shifts only entries already visited
    // and entry i - 1 is still the original predecessor: A, A', A'' (each within 1e-7 of the next)
    // first loses A'' and then A', leaving A. An empty list skips the loop at once.
    for (std::size_t i = LPoints.size(); i-- > 1;) {
        const Point& p = LPoints[i];
        const Point& q = LPoints[i - 1];
        if (Geometrie::Points_egal(p.x, p.y, q.x, q.y))
            LPoints.erase(LPoints.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Objet_BasePolygon::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                                      double fx, double fy, bool)
{
    for (Point& p : LPoints) {
        // Scales about the origin: (10, 4) with fx 2 and fy 0.5 becomes (20, 2).
        p.x = p.x * fx;
        p.y = p.y * fy;
    }
    // Always redraws, so g must not be null here even though it arrives as a pointer.
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_BasePolygon::Event_DoRotate(double cx, double cy, double angle)
{
    for (Point& p : LPoints) {
        Geometrie::Rotate_Point(cx, cy, p.x, p.y, angle);
        // Rotate_Point leaves its result in the shared Geometrie::CX1 and CY1, which must be read
        // before the next call overwrites them.
        p.x = Geometrie::CX1;
        p.y = Geometrie::CY1;
    }
}

void Objet_BasePolygon::Event_DoMirrorV(double axis)
{
    for (Point& p : LPoints) {
        // Reflects across the line y = axis: with axis 10, y = 4 gives d = 6 and lands at 16.
        const double d = axis - p.y;
        p.y = axis + d;
    }
    // The reflection swaps which vertices give the box's top and bottom, so the box must be
    // rebuilt.
    Min_Max();
}

void Objet_BasePolygon::Event_DoMirrorH(double axis)
{
    for (Point& p : LPoints) {
        // With axis 10, x = 13 gives d = -3 and lands at 7.
        const double d = axis - p.x;
        p.x = axis + d;
    }
    Min_Max();
}

void Objet_BasePolygon::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo,
                                        std::int64_t yo, double zoom, bool redraw)
{
    for (Point& p : LPoints) {
        p.x = p.x + dx;
        p.y = p.y + dy;
    }
    Reboite_Et_Redessine(g, xo, yo, zoom, redraw);
}

bool Objet_BasePolygon::Event_DoExtremite_Near(double tol2)
{
    for (std::size_t i = 0; i < LPoints.size(); ++i) {
        // Without this skip, the dragged vertex would always snap onto its own position.
        if (Modif && static_cast<std::int64_t>(i) == x_modif)
            continue;
        if (Attire(tol2, LPoints[i].x, LPoints[i].y))
            return true;
    }
    return false;
}

bool Objet_BasePolygon::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    // An earlier drag always ends first, so a miss leaves Modif false and both indices at -1.
    Lache_Poignee();
    for (std::size_t i = 0; i < LPoints.size(); ++i) {
        // Taken by value: the insertion below may reallocate LPoints, which would leave a
        // reference into it dangling.
        const Point p = LPoints[i];
        const auto index = static_cast<std::int64_t>(i);
        if (!Prend_Poignee(x, y, tol, p.x, p.y, index, index))
            continue;
        if (Touche_Doublage && Touche_Doublage())
            LPoints.insert(LPoints.begin() + static_cast<std::ptrdiff_t>(i) + 1, p);
        return true;
    }
    return false;
}

bool Objet_BasePolygon::Event_DoClic_OnText(double, double)
{
    return false;
}

std::vector<Point> Objet_BasePolygon::Sans_Repetitions(const std::vector<Point>& points)
{
    std::vector<Point> contour;
    contour.reserve(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Each point against its predecessor in the list given, not the last
        // one kept: a run of near repeats keeps its first point only.
        if (j > 0 && Geometrie::Points_egal(points[j - 1].x, points[j - 1].y, points[j].x, points[j].y))
            continue;
        contour.push_back(points[j]);
    }
    return contour;
}

void Objet_BasePolygon::Trace_Contour(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom,
                                      const std::vector<Point>& contour) const
{
    if (contour.size() < 2)
        return;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);
    Contour trace(Largeur(zoom));

    Remplit(g, [&] {
        std::vector<double> coins;
        coins.reserve(2 * contour.size());
        for (const Point& p : contour) {
            // Rounded to whole device units: x = 2.4 with xo 1 and zoom 2 fills at round(6.8) = 7.
            coins.push_back(std::round((p.x + dxo) * zoom));
            coins.push_back(std::round((p.y + dyo) * zoom));
        }
        // The device places no point that is not finite.
        if (std::all_of(coins.begin(), coins.end(), [](double v) { return std::isfinite(v); }))
            g.FillPolygon(coins);
    });
    const bool pointille = Commence_Pointille(zoom, "dashed polygon without a pattern");

    if (trace.Epais()) {
        // Contour_Mitre receives the offset, the zoom and half the stroke width; each
        // quadrilateral it returns becomes a separate piece, with side A-D and side B-C.
        for (const Geometrie::Quadrilatere& q : Geometrie::Contour_Mitre(contour, dxo, dyo, zoom, trace.Largeur() / 2)) {
            trace.Troncon();
            trace.Ajoute(q.A.x, q.A.y, q.D.x, q.D.y);
            trace.Ajoute(q.B.x, q.B.y, q.C.x, q.C.y);
        }
    } else {
        for (const Point& p : contour)
            trace.Ajoute((p.x + dxo) * zoom, (p.y + dyo) * zoom);
    }
    trace.Trace(g, pointille, zoom);
}

bool Objet_BasePolygon::Touche(double x, double y, double tol, const std::vector<Point>& points,
                                Test_Dedans dedans) const
{
    // Points outside the grown box are rejected before any edge is examined.
    if (!Test_PtInObjet(x, y, tol))
        return false;
    // Edges join consecutive points only; a closing edge from the last point back to the first is
    // tested only if points repeats the first point at its end.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        if (!Geometrie::Test_PtInRect(x, y, std::min(a.x, b.x) - tol, std::min(a.y, b.y) - tol,
                                      std::max(a.x, b.x) + tol, std::max(a.y, b.y) + tol))
            continue;
        // A vertical edge, or one of no length, is hit anywhere in its box.
        if (a.x != b.x) {
            // This is the distance from (x, y) to the line y = pente·x + origine. For example,
            // edge (0,0)-(4,4) gives pente 1 and origine 0, so the point (2,3) gets d = |3 - 2 -
            // 0| / √2 ≈ 0.71, which is a hit with tol 1.
            const double pente = (b.y - a.y) / (b.x - a.x);
            const double origine = a.y - pente * a.x;
            const double d = std::abs((y - pente * x) - origine) / std::sqrt(pente * pente + 1);
            // Written as a negation, so a NaN distance counts as a miss.
            if (!(tol > d))
                continue;
        }
        // The document's construction of a perpendicular reads the edge hit;
        // with no document active there is none to tell.
        if (const std::shared_ptr<WDessin> actif = WDModule1::Activ_FDessin.lock())
            actif->Ref_Perp_Poly = static_cast<std::int64_t>(i);
        // The loop stops at the first edge hit. The number handed to the active document is the
        // index of the edge's end point, so the edge from vertex 0 to vertex 1 reports 1.
        return true;
    }
    // An outline that is not filled is hit only on its edges.
    if (!Rempli)
        return false;
    Geometrie::Construc_TabEquaDroite(points);
    // The inside test is bounded by the object's stored box, not by a box of points.
    return dedans(x, y, points, Geometrie::Boite{Min_x, Min_y, Max_x, Max_y});
}

void Objet_BasePolygon::Enregistre(platform::TextOutputStream* flux, const char* type) const
{
    using NumberText::FromDouble;
    // A null stream stops the save here, before any line is written.
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    out.WriteLine(type);
    // The lines go out in a fixed order: type, width, scale, line colour, fill colour, fill flag,
    // then the vertices, the dash block and the group block. Moving any of them changes the file's
    // layout.
    out.WriteLine(FromDouble(Ep_Trait));
    out.WriteLine(FromDouble(Ech_Obj));
    out.WriteLine(std::to_string(CLine));
    out.WriteLine(std::to_string(CFond));
    out.WriteLine(Enregistrement::Drapeau(Rempli));
    Enregistrement::Liste_Points(out, LPoints);
    Enregistrement::Bloc_Pointille(out, IsPointille, SPointille);
    Enregistrement::Fin_Sans_Fleche(out, IsGrouped, Num_Group, Num_Layer);
}
