// The tangent construction: a line of the drawing laid from the point where
// a tangent from the pointer touches an oval or an arc's circle.
#include "drawing/document/WDessin.h"

#include "drawing/editing/Ligne_Construite.h"
#include "drawing/geometry/Construction_Lignes.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tang_Oval.h"
#include "drawing/objects/Objet_Dessin.h"

#include <optional>

namespace {

using Trace = std::optional<Ligne_Construite>;

// Of the two tangency points, the one nearer the last one found, so that a
// pointer moving about keeps to the same side of the shape; it becomes the
// last one found.
std::optional<Point> Point_De_Contact(const Point& p, const Point& centre, double a, double b)
{
    const auto contacts = Geometrie::Tangentes_Ellipse(p, centre, a, b);
    if (!contacts)
        return std::nullopt;
    const Point dernier{Tang_Oval::TO_solx, Tang_Oval::TO_soly};
    const Point& t = Geometrie::Distance(dernier, (*contacts)[1]) < Geometrie::Distance(dernier, (*contacts)[0])
                         ? (*contacts)[1]
                         : (*contacts)[0];
    Tang_Oval::TO_solx = t.x;
    Tang_Oval::TO_soly = t.y;
    return t;
}

// An oval, or any object but an arc, by the ellipse inscribed in its box.
Trace Sur_Ovale(const Objet_Dessin& objet, const Point& p)
{
    const Ovale_Reference o = Ovale_Reference::Lit(objet);
    const auto t = Point_De_Contact(p, o.centre, o.a, o.b);
    if (!t)
        return std::nullopt;
    return Ligne_Construite{*t, p};
}

// Off the arc, the line leaves the end nearer the pointer along the circle's
// tangent there, as long as the pointer is far from the radius through it.
Trace Sur_Arc(const Objet_Dessin& objet, const Point& p)
{
    const Arc_Reference arc = Arc_Reference::Lit(objet);
    const auto t = Point_De_Contact(p, arc.centre, arc.rayon, arc.rayon);
    if (!t)
        return std::nullopt;
    if (Geometrie::Angle_Sur_Arc(Geometrie::Angle2Pt(arc.centre, *t), arc.debut, arc.balayage))
        return Ligne_Construite{*t, p};
    const Point p1 = arc.Debut();
    const Point p2 = arc.Fin();
    const Point bout = Geometrie::Distance(p, p2) > Geometrie::Distance(p, p1) ? p1 : p2;
    const Point f = Geometrie::Pied_Sur_Droite(p, bout, arc.centre).pied;
    return Ligne_Construite::Glissee(f, bout, p);
}

} // namespace

void WDessin::Ligne_Tangente(std::int64_t index, double x, double y, platform::Graphics& g)
{
    const Point p{x, y};
    Construit_Ligne(*this, index, g, "WDessin:Ligne_Tangente", [&](const Objet_Dessin& reference) -> Trace {
        if (reference.Type_Objet() == "O_Arc")
            return Sur_Arc(reference, p);
        return Sur_Ovale(reference, p);
    });
}
