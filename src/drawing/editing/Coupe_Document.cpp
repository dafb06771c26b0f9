/*
 * Checks that an object is a line with at least two points, and applies a computed cut to it. The
 * line takes the cut's ends, each piece becomes an appended copy with the piece's ends, and the
 * mark flag is set when the cut asks for it. The two cutters read the line's ends, compute the cut
 * with the geometry routines, and hand it to Applique.
 */
#include "drawing/editing/Coupe_Document.h"

#include "drawing/document/WDessin.h"
#include "drawing/geometry/Coupe_Contour.h"
#include "drawing/geometry/Coupe_Corde.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <string>

namespace Coupe_Document {

namespace {

void Place(Objet_Dessin& ligne, const Point& debut, const Point& fin)
{
    Point& p0 = platform::At(ligne.LPoints, 0);
    Point& p1 = platform::At(ligne.LPoints, 1);
    // Unchanged ends leave the box as it is: Min_Max runs only when a point moves.
    if (p0 == debut && p1 == fin)
        return;
    p0 = debut;
    p1 = fin;
    ligne.Min_Max();
}

} // namespace

Objet_Dessin& Ligne_A_Couper(WDessin& doc, std::int64_t index)
{
    Objet_Dessin& objet = platform::Deref(platform::At(doc.Liste_Objet, index).get());
    // Index 0 is refused along with any object that is not a line or has fewer than two points.
    if (index < 1 || objet.Type_Objet() != "O_Line" || objet.LPoints.size() < 2)
        throw platform::RuntimeException("object " + std::to_string(index) + " is no line to cut");
    return objet;
}

void Applique(WDessin& doc, std::int64_t index, const Geometrie::Coupe_Ligne& coupe)
{
    Place(Ligne_A_Couper(doc, index), coupe.debut, coupe.fin);
    for (const Geometrie::Morceau& morceau : coupe.morceaux) {
        Objet_Dessin* copie = doc.Copie_Ajoutee(index);
        if (!copie)
            throw platform::RuntimeException("the piece of line " + std::to_string(index) + " was not copied");
        Place(*copie, morceau.debut, morceau.fin);
    }
    if (coupe.marquee)
        Ligne_A_Couper(doc, index).Selected = true;
}

void Coupe_A_La_Corde(WDessin& doc, std::int64_t index, const Croise_Corde& croise, const Geometrie::Boite& forme,
                      const Geometrie::Options_Coupe& options, double tol)
{
    const Objet_Dessin& ligne = Ligne_A_Couper(doc, index);
    // Copies of the ends, taken before Applique reshapes the line.
    const Point p0 = ligne.LPoints[0];
    const Point p1 = ligne.LPoints[1];
    const auto corde = croise(p0, p1);
    // With no chord, both chord ends fall back to the line's own ends, and has_value tells
    // Coupe_Corde that the line missed the shape.
    const Point c1 = corde ? (*corde)[0] : p0;
    const Point c2 = corde ? (*corde)[1] : p1;
    Applique(doc, index, Geometrie::Coupe_Corde(p0, p1, corde.has_value(), c1, c2, forme, options, tol));
}

void Coupe_Au_Contour(WDessin& doc, std::int64_t index, const std::vector<Point>& contour,
                      const std::function<bool(const Point&)>& dedans, const Geometrie::Options_Coupe& options)
{
    // The containment test reads the shared edge table.
    if (!Geometrie::Table_Du_Contour(contour))
        throw platform::RuntimeException("the edge table was not built from the outline");
    const Objet_Dessin& ligne = Ligne_A_Couper(doc, index);
    const Point p0 = ligne.LPoints[0];
    const Point p1 = ligne.LPoints[1];
    Applique(doc, index, Geometrie::Coupe_Contour(p0, p1, contour, dedans, options));
}

} // namespace Coupe_Document
