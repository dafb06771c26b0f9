/*
 * Carries out the base operations of every drawing object. Each public operation wraps its
 * Event_Do handler in a Raise template, which returns the handler's result. On a std::exception,
 * Raise reports the error under Contexte_Erreur's text and returns the neutral value, or rethrows
 * when that text is empty. The box operations read only Min_x to Max_y, so Min_Max must run after
 * any change to the points. The helpers at the end serve the two-point objects and the handle
 * drag: they move, scale, mirror and measure LPoints 0 and 1, put the corners in order, snap the
 * shared point Geometrie::M_x, M_y, and start or end a drag through Modif, x_modif and y_modif.
 */
#include "drawing/objects/Objet_Dessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPiSur2 = 1.5707963267948966;

} // namespace

template <class R, class F>
R Objet_Dessin::Raise(std::string_view operation, R neutral, F&& handler)
{
    try {
        // Only std::exception and the classes derived from it are caught; anything else passes
        // straight through.
        return std::forward<F>(handler)();
    } catch (const std::exception&) {
        const std::string where = Contexte_Erreur(operation);
        // The bare throw rethrows the caught exception object itself, keeping its dynamic type.
        if (where.empty())
            throw;
        // current_exception is read inside the catch block, where it still refers to the error
        // being handled.
        DrawingCrash::Report(std::current_exception(), where);
        // For example, after a reported error Clic_On answers false and Longueur_Objet answers 0.
        return neutral;
    }
}

template <class F>
void Objet_Dessin::Raise(std::string_view operation, F&& handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const std::exception&) {
        const std::string where = Contexte_Erreur(operation);
        if (where.empty())
            throw;
        DrawingCrash::Report(std::current_exception(), where);
    }
}

std::string_view Objet_Dessin::Type_Objet() const
{
    return "";
}

std::shared_ptr<Objet_Dessin> Objet_Dessin::Clone() const
{
    throw platform::RuntimeException("no copy rule for this kind of object");
}

// The box operations read four numbers and compare them: nothing in them can
// raise a run-time error, so they have no crash handler.

bool Objet_Dessin::Test_PtInObjet(double x, double y, double tol) const
{
    const double left = Min_x - tol;
    const double top = Min_y - tol;
    const double right = Max_x + tol;
    const double bottom = Max_y + tol;
    // Edges count as inside: with a box from 0 to 10 and tol 1, x = 11 passes and 11.5 fails.
    return !(x < left || x > right || y < top || y > bottom);
}

bool Objet_Dessin::ObjetADessiner(std::int64_t xo, std::int64_t yo, double right, double bottom) const
{
    // The mapping (x + xo) · zoom sends the drawing point -xo to device 0, so with xo 50 the view
    // starts at drawing x = -50.
    const double left = static_cast<double>(-xo);
    const double top = static_cast<double>(-yo);
    return !(Max_x < left || Max_y < top || Min_x > right || Min_y > bottom);
}

bool Objet_Dessin::Taille_Nulle() const
{
    // The comparison is exact: a box 1e-9 wide is not a point, and neither is the box from an
    // empty point list, which runs from 1e8 to 0.
    return Max_x == Min_x && Max_y == Min_y;
}

void Objet_Dessin::AlignLeft(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom)
{
    // Every alignment passes redraw as true, so a handler that draws on a move needs a non-null g.
    // For example, Min_x 30 and position 10 move the object by -20.
    Deplace(position - Min_x, 0, g, xo, yo, zoom, true);
}

void Objet_Dessin::AlignRight(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Deplace(position - Max_x, 0, g, xo, yo, zoom, true);
}

void Objet_Dessin::AlignHcenter(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                double zoom)
{
    // The midpoint of the box: a box from 10 to 30 with position 50 moves by 30.
    Deplace(position - (Max_x + Min_x) / 2, 0, g, xo, yo, zoom, true);
}

void Objet_Dessin::AlignTop(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Deplace(0, position - Min_y, g, xo, yo, zoom, true);
}

void Objet_Dessin::AlignBottom(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                               double zoom)
{
    Deplace(0, position - Max_y, g, xo, yo, zoom, true);
}

void Objet_Dessin::AlignVcenter(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                double zoom)
{
    Deplace(0, position - (Min_y + Max_y) / 2, g, xo, yo, zoom, true);
}

void Objet_Dessin::Efface(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Raise("Efface", [&] { Event_DoEfface(g, xo, yo, zoom); });
}

bool Objet_Dessin::Centre_Near(double tol2)
{
    return Raise("Centre_Near", false, [&] { return Event_DoCentre_Near(tol2); });
}

bool Objet_Dessin::Clic_On(double x, double y, double tol)
{
    return Raise("Clic_On", false, [&] { return Event_DoClic_On(x, y, tol); });
}

bool Objet_Dessin::Clic_OnText(double x, double y)
{
    return Raise("Clic_OnText", false, [&] { return Event_DoClic_OnText(x, y); });
}

bool Objet_Dessin::Clic_On_Poignees(double x, double y, double tol)
{
    // The operation name must match the keys in a class's Contexte_Erreur table exactly, or errors
    // from this operation pass to the caller.
    return Raise("Clic_On_Poignees", false, [&] { return Event_DoClic_On_Poignees(x, y, tol); });
}

void Objet_Dessin::Deplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                           double zoom, bool redraw)
{
    Raise("Deplace", [&] { Event_DoDeplace(dx, dy, g, xo, yo, zoom, redraw); });
}

void Objet_Dessin::Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) {}

void Objet_Dessin::Efface_Poignees(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Raise("Efface_Poignees", [&] { Event_DoEfface_Poignees(g, xo, yo, zoom); });
}

bool Objet_Dessin::Extremite_Near(double tol2)
{
    return Raise("Extremite_Near", false, [&] { return Event_DoExtremite_Near(tol2); });
}

void Objet_Dessin::Fichier_Texte2(platform::TextOutputStream* flux)
{
    Raise("Fichier_Texte2", [&] { Event_DoFichier_Texte2(flux); });
}

double Objet_Dessin::Longueur_Objet(double factor)
{
    return Raise("Longueur_Objet", 0.0, [&] { return Event_DoLongueur_Objet(factor); });
}

void Objet_Dessin::Min_Max()
{
    // Only this handler refreshes the box that Test_PtInObjet, ObjetADessiner and the alignments
    // read.
    Raise("Min_Max", [&] { Event_DoMin_Max(); });
}

void Objet_Dessin::MirrorH(double axis)
{
    Raise("MirrorH", [&] { Event_DoMirrorH(axis); });
}

void Objet_Dessin::MirrorV(double axis)
{
    Raise("MirrorV", [&] { Event_DoMirrorV(axis); });
}

void Objet_Dessin::Rotate(double cx, double cy, double angle)
{
    Raise("Rotate", [&] { Event_DoRotate(cx, cy, angle); });
}

void Objet_Dessin::Scale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
                         bool scaleSize)
{
    Raise("Scale", [&] { Event_DoScale(g, xo, yo, zoom, fx, fy, scaleSize); });
}

void Objet_Dessin::AEp_Trait(double width)
{
    Raise("AEp_Trait", [&] { Event_DoAEp_Trait(width); });
}

void Objet_Dessin::AFont(const std::string& font)
{
    Raise("AFont", [&] { Event_DoAFont(font); });
}

void Objet_Dessin::AOption1(std::int64_t value)
{
    Raise("AOption1", [&] { Event_DoAOption1(value); });
}

void Objet_Dessin::AOption2(std::int64_t value)
{
    Raise("AOption2", [&] { Event_DoAOption2(value); });
}

void Objet_Dessin::ACLine(std::int64_t colour)
{
    Raise("ACLine", [&] { Event_DoACLine(colour); });
}

void Objet_Dessin::ACFond(std::int64_t colour)
{
    Raise("ACFond", [&] { Event_DoACFond(colour); });
}

void Objet_Dessin::ARempli(bool filled)
{
    Raise("ARempli", [&] { Event_DoARempli(filled); });
}

void Objet_Dessin::AISPointille(bool on, double dl1, double de1, double dl2, double de2)
{
    Raise("AISPointille", [&] { Event_DoAISPointille(on, dl1, de1, dl2, de2); });
}

bool Objet_Dessin::RIsPointille()
{
    return Raise("RIsPointille", false, [&] { return Event_DoRIsPointille(); });
}

std::shared_ptr<TPointille> Objet_Dessin::RSPointille()
{
    return Raise("RSPointille", std::shared_ptr<TPointille>(), [&] { return Event_DoRSPointille(); });
}

void Objet_Dessin::Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                bool extendStart, bool extendEnd)
{
    try {
        // The drawing context has one pen size for its width and height.
        const double penWidth = g.PenSize();
        const double penHeight = g.PenSize();
        const double kept = std::trunc(penWidth);
        // e is half the pen's thickness, used as the offset to each side of the centre line and as
        // the extension at each flagged end. For example, a pen of 4 gives e = (4 + 4) / 4 = 2.
        const double e = (penWidth + penHeight) / 4;

        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double L = std::sqrt(dx * dx + dy * dy);
        // A segment of no length has no direction to extend along: it is
        // drawn unextended rather than with corners of 0/0.
        double Sx = x1;
        double Sy = y1;
        // With e 2, the segment (0,0)-(10,0) with extendStart moves S to (-2, 0).
        if (extendStart && L != 0) {
            Sx = x1 - e * dx / L;
            Sy = y1 - e * dy / L;
        }
        double Ex = x2;
        double Ey = y2;
        if (extendEnd && L != 0) {
            Ex = x2 + e * dx / L;
            Ey = y2 + e * dy / L;
        }
        const double Dx = Ex - Sx;
        const double Dy = Ey - Sy;

        // a is the segment's direction measured from the y axis, turned by π when Dy < 0, and
        // theta points across the segment. For a horizontal segment with Dx > 0, a = π/2 and theta
        // = π, so P1 = S + (0, -e) and P2 = S + (0, e).
        double a;
        if (Dy != 0)
            a = std::atan(Dx / Dy);
        else
            a = Dx > 0 ? kPiSur2 : -kPiSur2;
        if (Dy < 0)
            a = a + kPi;
        const double theta = a + kPiSur2;

        const double P1x = Sx + e * std::sin(theta);
        const double P1y = Sy + e * std::cos(theta);
        const double P2x = Sx + e * std::sin(theta - kPi);
        const double P2y = Sy + e * std::cos(theta - kPi);

        // Truncated toward zero, kept as doubles: nothing is converted to an
        // integer type, so no value can overflow one.
        const std::vector<double> corners = {
            std::trunc(P2x),      std::trunc(P2y),      std::trunc(P1x),      std::trunc(P1y),
            std::trunc(P1x + Dx), std::trunc(P1y + Dy), std::trunc(P2x + Dx), std::trunc(P2y + Dy),
        };
        // The fill uses a pen of 1; afterwards the size read above is set back, cut to its whole
        // part, so a pen of 3.7 comes back as 3.
        g.SetPenSize(1);
        g.FillPolygon(corners);
        g.SetPenSize(kept);
    } catch (const std::exception&) {
        // Any std::exception stops here and is reported under this fixed text; the caller never
        // sees it.
        DrawingCrash::Report(std::current_exception(), "Objet_Dessin: Dessine_Line");
    }
}

bool Objet_Dessin::Event_DoCentre_Near(double)
{
    return false;
}

bool Objet_Dessin::Event_DoClic_On(double, double, double)
{
    return false;
}

bool Objet_Dessin::Event_DoClic_OnText(double, double)
{
    return false;
}

bool Objet_Dessin::Event_DoClic_On_Poignees(double, double, double)
{
    return false;
}

void Objet_Dessin::Event_DoDeplace(double, double, platform::Graphics*, std::int64_t, std::int64_t, double, bool) {}

void Objet_Dessin::Event_DoEfface_Poignees(platform::Graphics*, std::int64_t, std::int64_t, double) {}

bool Objet_Dessin::Event_DoExtremite_Near(double)
{
    return false;
}

void Objet_Dessin::Event_DoFichier_Texte2(platform::TextOutputStream*) {}

double Objet_Dessin::Event_DoLongueur_Objet(double)
{
    return 0;
}

void Objet_Dessin::Event_DoMin_Max() {}

void Objet_Dessin::Event_DoMirrorH(double) {}

void Objet_Dessin::Event_DoMirrorV(double) {}

void Objet_Dessin::Event_DoRotate(double, double, double) {}

void Objet_Dessin::Event_DoScale(platform::Graphics*, std::int64_t, std::int64_t, double, double, double, bool) {}

void Objet_Dessin::Event_DoAEp_Trait(double) {}

void Objet_Dessin::Event_DoAFont(const std::string&) {}

void Objet_Dessin::Event_DoAOption1(std::int64_t) {}

void Objet_Dessin::Event_DoAOption2(std::int64_t) {}

void Objet_Dessin::Event_DoACLine(std::int64_t) {}

void Objet_Dessin::Event_DoACFond(std::int64_t) {}

void Objet_Dessin::Event_DoARempli(bool) {}

void Objet_Dessin::Event_DoAISPointille(bool, double, double, double, double) {}

void Objet_Dessin::Event_DoEfface(platform::Graphics*, std::int64_t, std::int64_t, double) {}

bool Objet_Dessin::Event_DoRIsPointille()
{
    return false;
}

std::shared_ptr<TPointille> Objet_Dessin::Event_DoRSPointille()
{
    return nullptr;
}

std::string Objet_Dessin::Contexte_Erreur(std::string_view) const
{
    return {};
}

void Objet_Dessin::Boite_Des_Points(const std::vector<Point>& points)
{
    if (points.empty()) {
        Min_x = 100000000;
        Min_y = 100000000;
        Max_x = 0;
        Max_y = 0;
        return;
    }
    Min_x = points.front().x;
    Max_x = points.front().x;
    Min_y = points.front().y;
    Max_y = points.front().y;
    // Points (3, -2) and (-5, 4) give a box running from -5 to 3 in x and from -2 to 4 in y.
    for (const Point& p : points) {
        if (p.x > Max_x)
            Max_x = p.x;
        if (p.y > Max_y)
            Max_y = p.y;
        if (p.x < Min_x)
            Min_x = p.x;
        if (p.y < Min_y)
            Min_y = p.y;
    }
}

namespace {

// A handle index names corner 0 or 1; exchanging the corners' coordinates on
// its axis moves the handle to the other one. Any other value stays.
void Bascule(std::int64_t& index)
{
    if (index == 0)
        index = 1;
    else if (index == 1)
        index = 0;
}

// One axis of the corners' box: c0 and c1 the corners' coordinates on it,
// exchanged when out of order, with the handle index of that axis.
void Ordonne_Axe(double& c0, double& c1, double& mini, double& maxi, std::int64_t& modif)
{
    // Corners x 8 and 2 become 2 and 8 and the box gets 2..8; a drag on x index 0, which held the
    // 8, then follows index 1, where the 8 now is. Equal values are left alone.
    if (c0 > c1) {
        mini = c1;
        maxi = c0;
        c1 = maxi;
        c0 = mini;
        Bascule(modif);
    } else {
        mini = c0;
        maxi = c1;
    }
}

} // namespace

void Objet_Dessin::Ordonne_Coins()
{
    // Both points are fetched before either axis changes, so an object with fewer than two points
    // fails here with its corners unchanged.
    Point& p0 = platform::At(LPoints, 0);
    Point& p1 = platform::At(LPoints, 1);
    Ordonne_Axe(p0.x, p1.x, Min_x, Max_x, x_modif);
    Ordonne_Axe(p0.y, p1.y, Min_y, Max_y, y_modif);
}

void Objet_Dessin::Change_Pointille(bool& isPointille, std::shared_ptr<TPointille>& pattern, bool on, double dl1,
                                    double de1, double dl2, double de2)
{
    // Switching off keeps the pattern, so switching on later edits that same TPointille object in
    // place, and so does every holder sharing the pointer.
    if (!on) {
        isPointille = false;
        return;
    }
    if (!pattern)
        pattern = std::make_shared<TPointille>();
    pattern->Affecte(dl1, de1, dl2, de2);
    isPointille = true;
}

void Objet_Dessin::Rapporte_Erreur(const char* where)
{
    // Valid only inside a catch block; outside one, current_exception is null.
    DrawingCrash::Report(std::current_exception(), where);
}

const char* Objet_Dessin::Contexte_Dans(std::span<const Contexte_Operation> table, std::string_view operation)
{
    // Rows are scanned in table order and the first match wins, so a repeated key further down is
    // never reached.
    for (const Contexte_Operation& c : table)
        if (c.operation == operation)
            return c.where;
    return nullptr;
}

void Objet_Dessin::Deplace_Deux_Points(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                       double zoom, bool redraw)
{
    // Only points 0 and 1 move; any further points stay where they are.
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = p.x + dx;
        p.y = p.y + dy;
    }
    Reboite_Et_Redessine(g, xo, yo, zoom, redraw);
}

void Objet_Dessin::Multiplie_Deux_Points(double fx, double fy)
{
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        p.x = p.x * fx;
        p.y = p.y * fy;
    }
}

void Objet_Dessin::Miroir_Deux_Points(double axis, double Point::*coord)
{
    for (int i = 0; i < 2; ++i) {
        double& c = platform::At(LPoints, i).*coord;
        // The new value is 2·axis - c: with axis 5, c = 1 goes to 9.
        c = axis + (axis - c);
    }
    Min_Max();
}

double Objet_Dessin::Diagonale_Deux_Points(double factor) const
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    // factor scales both differences before the square root, so the result is |factor| times the
    // distance: (0,0) and (3,4) with factor 2 give 10.
    const double dx = (p1.x - p0.x) * factor;
    const double dy = (p1.y - p0.y) * factor;
    return std::sqrt(dx * dx + dy * dy);
}

void Objet_Dessin::Reboite_Et_Redessine(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                                        bool redraw)
{
    // The box is refreshed whether or not the object is drawn.
    Min_Max();
    // g is dereferenced only when redraw is set.
    if (redraw)
        Dessine(platform::Deref(g, "no drawing context"), xo, yo, zoom);
}

bool Objet_Dessin::Attire(double tol2, double x, double y)
{
    const double dx = Geometrie::M_x - x;
    const double dy = Geometrie::M_y - y;
    // Squared distances avoid a square root. From a snap point at (0,0), the candidate (3,4) gives
    // 25: a catch with tol2 25, a miss with tol2 24. A NaN distance always misses.
    if (!(tol2 >= dx * dx + dy * dy))
        return false;
    // The snap point moves here, so later tests in the same pass measure from its new place.
    Geometrie::M_x = x;
    Geometrie::M_y = y;
    return true;
}

bool Objet_Dessin::Milieu_Proche(double tol2)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    return Attire(tol2, (p1.x + p0.x) / 2, (p1.y + p0.y) / 2);
}

bool Objet_Dessin::Coin_Proche(double tol2)
{
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    // Each corner pairs an x from one point with a y from one point; ix and iy record which, so
    // they can be compared with x_modif and y_modif to find the corner being dragged.
    const struct {
        double x, y;
        int ix, iy;
    } coins[] = {
        {p0.x, p0.y, 0, 0},
        {p1.x, p1.y, 1, 1},
        {p0.x, p1.y, 0, 1},
        {p1.x, p0.y, 1, 0},
    };
    // The first corner in this order that attracts wins; the rest are not tried.
    for (const auto& c : coins) {
        // The corner being dragged never attracts itself.
        if (Modif && x_modif == c.ix && y_modif == c.iy)
            continue;
        if (Attire(tol2, c.x, c.y))
            return true;
    }
    return false;
}

void Objet_Dessin::Lache_Poignee()
{
    Modif = false;
    x_modif = -1;
    y_modif = -1;
}

bool Objet_Dessin::Prend_Poignee(double x, double y, double tol, double hx, double hy, std::int64_t ix,
                                 std::int64_t iy)
{
    // The square has side 2·tol around the handle: with the handle at (10, 10) and tol 2, (11, 9)
    // is accepted and (12.5, 10) refused.
    if (!Geometrie::Test_PtInRect(x, y, hx - tol, hy - tol, hx + tol, hy + tol))
        return false;
    Modif = true;
    x_modif = ix;
    // ix and iy differ for corners made from two points, such as the bottom-left corner, which is
    // x of point 0 and y of point 1.
    y_modif = iy;
    return true;
}
