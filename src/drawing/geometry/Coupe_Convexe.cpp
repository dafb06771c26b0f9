#include "drawing/geometry/Coupe_Convexe.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Decoupe_Generique.h"
#include "drawing/geometry/Echelle_Contour.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Region.h"

#include <array>
#include <optional>
#include <vector>

namespace Geometrie {

namespace {

// The crossings of the line through B and A with the outline, in the order
// of the register functions, or none when it does not meet it.
using Croise = std::optional<std::array<Point, 2>> (*)(const Point& B, const Point& A, const Boite& boite);

std::optional<std::array<Point, 2>> Croise_Rect(const Point& B, const Point& A, const Boite& boite)
{
    return Croisement_Rect(B, A, Point{boite.Min_x, boite.Min_y}, Point{boite.Max_x, boite.Max_y});
}

using Test = bool (*)(double x, double y, const Boite& b);

// The crossings of the line through A and B with the whole lines of the
// four sides, or with the ellipse where it only touches it: the plain
// clipping's cuts where the cases cannot settle a pair.
using Larges = void (*)(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes);

void Larges_Rect(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes)
{
    const Point coins[4] = {{b.Min_x, b.Min_y}, {b.Max_x, b.Min_y}, {b.Max_x, b.Max_y}, {b.Min_x, b.Max_y}};
    for (int i = 0; i < 4; ++i)
        if (const auto x = Croise_Droites(A, B, coins[i], coins[(i + 1) % 4]))
            coupes.push_back(x->pt);
}

void Larges_Ovale(const Point& A, const Point& B, const Boite& b, std::vector<Point>& coupes)
{
    const Corde c = Croisements_Ellipse(A, B, b);
    if (c.contact == Contact::Aucun)
        return;
    coupes.push_back(c.entree.pt);
    coupes.push_back(c.sortie.pt);
}

void Coupe_Convexe(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
           Test dans, Croise croise, Larges larges, Coupe_Paire& sortie)
{
    sortie.Debut(A, B);
    const bool bDedans = dans(B.x, B.y, boite);
    const bool aDedans = dans(A.x, A.y, boite);
    if (bDedans && aDedans) {
        sortie.retiree = eraseInside;
        return;
    }
    const auto croisements = croise(B, A, boite);
    if (!croisements) {
        sortie.retiree = eraseOutside;
        return;
    }
    // Named apart, not by a structured binding: the lambda below captures
    // them, which clang before 16 refuses.
    const Point& h1 = (*croisements)[0];
    const Point& h2 = (*croisements)[1];
    // The rounding of positions of the shape's size with the pair's, where
    // that is smaller than the coordinates: 1e-9 of them, a point at 1e9,
    // took a crossing a point beyond a short pair's end for one on it.
    Echelle_Contour echelle;
    echelle.Etend({boite.Min_x, boite.Min_y});
    echelle.Etend({boite.Max_x, boite.Max_y});
    const bool s1 = Sur_Segment(h1, B, A, tol, echelle);
    const bool s2 = Sur_Segment(h2, B, A, tol, echelle);
    Point& a = sortie.enPlace.a;
    Point& b = sortie.enPlace.b;
    // What the cases below cannot settle (both ends outside with a single
    // crossing on the segment, an end inside with none: rounding at the
    // border) the plain clipping does.
    const auto generique = [&] {
        std::vector<Point> coupes{h1, h2};
        larges(A, B, boite, coupes);
        Decoupe_Generique(A, B, coupes, [&](double x, double y) { return dans(x, y, boite); }, eraseInside,
                          eraseOutside, echelle.Jeu({A, B}), sortie);
    };
    if (eraseInside) {
        if (bDedans || aDedans) {
            // The inside end goes to the crossing nearer the outside end: an
            // inside end on the border is itself a crossing, and staying
            // there would keep the part across the inside.
            const Point& dehors = bDedans ? A : B;
            Point& bout = bDedans ? b : a;
            if (s1 && s2)
                bout = Distance(dehors, h1) <= Distance(dehors, h2) ? h1 : h2;
            else if (s1 || s2)
                bout = s1 ? h1 : h2;
            else
                generique();
        } else if (s1 && s2) {
            // The pair in place runs from the crossing nearer B to B, the
            // appended one from the other crossing to A.
            const bool h1PresB = Distance(B, h1) <= Distance(B, h2);
            sortie.ajouts.push_back({h1PresB ? h2 : h1, A});
            a = h1PresB ? h1 : h2;
        } else if (s1 || s2) {
            generique();
        }
        return;
    }
    if (s1 && s2) {
        b = h1;
        a = h2;
    } else if (s1 || s2) {
        const Point& h = s1 ? h1 : h2;
        if (bDedans)
            a = h;
        else if (aDedans)
            b = h;
        else
            generique();
    } else if (bDedans || aDedans) {
        generique();
    } else {
        sortie.retiree = true;
    }
}

} // namespace

void Coupe_Rect(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                Coupe_Paire& sortie)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    Coupe_Convexe(A, B, boite, eraseInside, eraseOutside, tol, Point_In_Rect, Croise_Rect, Larges_Rect, sortie);
}

void Coupe_Ovale(const Point& A, const Point& B, const Boite& boite, bool eraseInside, bool eraseOutside, double tol,
                 Coupe_Paire& sortie)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
    Coupe_Convexe(A, B, boite, eraseInside, eraseOutside, tol, Point_In_Oval, Croisement_Ovale, Larges_Ovale, sortie);
}

} // namespace Geometrie
