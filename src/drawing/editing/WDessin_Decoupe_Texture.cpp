// Clipping the texture under construction with a shape of the drawing.
#include "drawing/document/WDessin.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Portee_Forme.h"
#include "drawing/editing/Texture_Indexee.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/Coupe_Convexe.h"
#include "drawing/geometry/Coupe_Polygone.h"
#include "drawing/geometry/Coupe_Secteur.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Paires.h"
#include "drawing/geometry/Index_Du_Contour.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs a cut of the texture under construction under the count of the
// fill's work, a run-time error going to the crash report under where.
template <class F>
void Sous_Garde(WDessin& doc, const char* where, F&& coupe)
{
    try {
        Travail_Remplissage::Mesure(doc, Travail_Remplissage::Genre::Hachures, coupe);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

// A cutting shape of a coordinate that is no finite number is refused: no
// cut or count holds for it.
const Objet_Dessin& Forme_Finie(const Objet_Dessin* shape)
{
    const Objet_Dessin& forme = platform::Deref(shape, "no shape");
    if (!Parties_Remplissage::Finie(forme))
        Travail_Remplissage::Non_Fini();
    return forme;
}

// Whether the pair from (x0, y0) to (x1, y1) meets boite, grown by the
// slack of the crossings' box tests.
bool Rencontre(double x0, double y0, double x1, double y1, const Geometrie::Boite& boite)
{
    const double jeu = Geometrie::Tolerance::Jeu({boite.Min_x, boite.Min_y, boite.Max_x, boite.Max_y, x0, y0, x1, y1});
    return std::max(x0, x1) >= boite.Min_x - jeu && std::min(x0, x1) <= boite.Max_x + jeu &&
           std::max(y0, y1) >= boite.Min_y - jeu && std::min(y0, y1) <= boite.Max_y + jeu;
}

// The cut of the texture by coupe. Where only the shape's inside is erased,
// a pair beyond its reach is kept as it is without asking the cutter, and
// where the texture is indexed (Texture_Indexee) such a pair is not even
// visited: the index is searched over the reach grown by the slack of
// Rencontre at the largest coordinates it holds. A shape with no inside
// whose outline is one segment, trait, changes only the pairs that come near
// it: the index is searched along it, within the slack of the crossings
// its cutter finds. The scan counts
// the pairs it visits and the pieces made, the cutter what it reads.
void Decoupe_Comptee(const Objet_Dessin& forme, bool eraseInside, bool eraseOutside, double tol,
                     const Geometrie::Coupe& coupe, const Geometrie::Troncon* trait = nullptr)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Coupe, 1);
    const Geometrie::Boite portee = Portee_Forme(forme, tol);
    const bool passe = eraseInside && !eraseOutside;
    const Geometrie::Coupe paire = [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
        if (!passe || Rencontre(A.x, A.y, B.x, B.y, portee))
            coupe(A, B, sortie);
    };
    Geometrie::Index_Paires* index = passe ? Texture_Indexee::Ouverte() : nullptr;
    if (!index) {
        Texture_Indexee::Ferme();
        Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby, paire);
        return;
    }
    const Geometrie::Boite& e = index->Etendue();
    const double jeu = Geometrie::Tolerance::Jeu(
        {portee.Min_x, portee.Min_y, portee.Max_x, portee.Max_y, e.Min_x, e.Min_y, e.Max_x, e.Max_y});
    const Geometrie::Boite zone = Geometrie::Elargie(portee, jeu);
    if (!trait) {
        Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby, *index, zone, paire);
        return;
    }
    const Point& p = trait->a;
    const Point& q = trait->b;
    // The outline's cutter finds a crossing on a pair only within the
    // rounding of their coordinates (solved along an edge nearly along the
    // pair, some 1e-6 of them): ten times that.
    const double marge =
        1e4 * Geometrie::Tolerance::Jeu({p.x, p.y, q.x, q.y, e.Min_x, e.Min_y, e.Max_x, e.Max_y});
    Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby, *index, zone, *trait, marge, paire);
}

// The outline's one segment when it holds no more than two distinct points
// (a polygon of two points, its way back included): it has no inside, every
// ray crossing it as often going as coming back.
std::optional<Geometrie::Troncon> Trait_Seul(const std::vector<Point>& points)
{
    if (points.empty())
        return std::nullopt;
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(points.size()));
    const Point& p = points.front();
    const Point* q = &p;
    for (const Point& r : points) {
        if (r == p || r == *q)
            continue;
        if (*q != p)
            return std::nullopt;
        q = &r;
    }
    return Geometrie::Troncon{p, *q};
}

using Coupeur_Boite = void (*)(const Point& A, const Point& B, const Geometrie::Boite& boite, bool eraseInside,
                               bool eraseOutside, double tol, Geometrie::Coupe_Paire& sortie);

void Coupe_Boite(Coupeur_Boite coupe, const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    const Objet_Dessin& forme = Forme_Finie(shape);
    const Geometrie::Boite boite = Geometrie::Boite_Objet(forme);
    Decoupe_Comptee(forme, eraseInside, eraseOutside, tol,
                    [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
                        coupe(A, B, boite, eraseInside, eraseOutside, tol, sortie);
                    });
}

void Coupe_Contour(const Objet_Dessin& forme, const std::vector<Point>& points, const Geometrie::Dedans& dedans,
                   bool eraseInside, bool eraseOutside, double tol)
{
    // The outline's box and scale, once for all the pairs.
    const Geometrie::Echelle_Contour echelle = Geometrie::Echelle_Contour::De(points);
    std::vector<Point> coupes;
    const std::optional<Geometrie::Troncon> trait = Trait_Seul(points);
    Decoupe_Comptee(
        forme, eraseInside, eraseOutside, tol,
        [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
            Geometrie::Coupe_Polygone(A, B, points, echelle, dedans, eraseInside, eraseOutside, coupes, sortie);
        },
        trait ? &*trait : nullptr);
}

} // namespace

void WDessin::CutTexturewithRO(bool eraseInside, bool eraseOutside)
{
    Sous_Garde(*this, "WDessin:CutTextureWithRO", [&] {
        const std::int64_t index = Forme_Fermee_Selectionnee();
        if (index == 0)
            return;
        const Objet_Dessin* reference = &platform::Deref(platform::At(Liste_Objet, index).get());
        const double tol = Geometrie::Tolerance::Prise(Coef_Zoom);
        const Forme_Remplissage::Operations& operations = Forme_Remplissage::De(reference->Type_Objet());
        if (operations.indexee)
            Geometrie::Construc_TabEquaDroite(Geometrie::Contour_Objet(*reference));
        operations.coupe_texture(*this, *reference, eraseInside, eraseOutside, tol, nullptr);
        if (operations.indexee)
            Geometrie::Tab_EquaDroite.clear();
    });
}

void WDessin::CutTextureWithRect(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde(*this, "WDessin:CutTextureWithRect",
               [&] { Coupe_Boite(Geometrie::Coupe_Rect, shape, eraseInside, eraseOutside, tol); });
}

void WDessin::CutTextureWithOval(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde(*this, "WDessin:CutTextureWithOval",
               [&] { Coupe_Boite(Geometrie::Coupe_Ovale, shape, eraseInside, eraseOutside, tol); });
}

void WDessin::CutTextureWithPolygon(const Objet_Dessin* polygon, bool eraseInside, bool eraseOutside,
                                   const Geometrie::Index_Aretes* aretes)
{
    Sous_Garde(*this, "WDessin:CutTextureWithPolygon", [&] {
        const Objet_Dessin& p = Forme_Finie(polygon);
        const Geometrie::Boite boite = Geometrie::Boite_Objet(p);
        Geometrie::Index_Du_Contour index(p.LPoints, aretes);
        const auto dedans = [&](double x, double y) {
            return Geometrie::Point_In_Polygon(x, y, p.LPoints, boite, index.Lu());
        };
        Coupe_Contour(p, p.LPoints, dedans, eraseInside, eraseOutside, Geometrie::Tolerance::Prise(Coef_Zoom));
    });
}

void WDessin::CutTextureWithSpline(const Objet_Spline* spline, bool eraseInside, bool eraseOutside,
                                  const Geometrie::Index_Aretes* aretes)
{
    Sous_Garde(*this, "WDessin:CutTextureWithSpline", [&] {
        const Objet_Spline& s = platform::Deref(spline, "no spline");
        Forme_Finie(&s);
        const Geometrie::Boite boite = Geometrie::Boite_Objet(s);
        Geometrie::Index_Du_Contour index(s.LocalPoints, aretes);
        const auto dedans = [&](double x, double y) {
            return Geometrie::Point_In_Spline(x, y, s.LocalPoints, boite, index.Lu());
        };
        Coupe_Contour(s, s.LocalPoints, dedans, eraseInside, eraseOutside, Geometrie::Tolerance::Prise(Coef_Zoom));
    });
}

void WDessin::CutTextureWithArc(const Objet_Dessin* arc, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde(*this, "WDessin:CutTextureWithArc", [&] {
        const Objet_Dessin& a = Forme_Finie(arc);
        const Geometrie::Secteur secteur{platform::At(a.LPoints, 0).x, platform::At(a.LPoints, 0).y,
                                         platform::At(a.LPoints, 1).x, platform::At(a.LPoints, 1).y,
                                         platform::At(a.LPoints, 2).x};
        const double tolPixels = Geometrie::Tolerance::Prise(Coef_Zoom);
        Decoupe_Comptee(a, eraseInside, eraseOutside, std::max(tol, tolPixels),
                        [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
                            Geometrie::Coupe_Secteur(A, B, secteur, eraseInside, eraseOutside, tol, tolPixels,
                                                     Pts_Sol, sortie);
                        });
    });
}
