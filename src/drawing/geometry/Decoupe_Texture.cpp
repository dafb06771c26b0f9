#include "drawing/geometry/Decoupe_Texture.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace Geometrie {

namespace {

// A removed pair's slot holds, in its first x, the second entry of the pair
// removed before it in the scan (0: none, no pair ends at entry 0), so
// that the pairs removed are known without an array of flags: the scan
// goes down, so the last removed is the lowest, and each link leads up.
void Retire(std::vector<double>& gx, std::size_t i, std::size_t& dernier)
{
    gx[i - 1] = static_cast<double>(dernier);
    dernier = i;
}

// At least n entries, grown as push_back grows them: a cut appending a few
// pieces to a large texture does not copy it each time.
void Reserve(std::vector<double>& v, std::size_t n)
{
    if (n > v.capacity())
        v.reserve(std::max(n, 2 * v.capacity()));
}

// The arrays as the scan leaves them: the pairs not removed in their order
// (with an odd count, entry 0 first), then the appended pieces. The kept
// pairs above the lowest removed one are written down over the removed
// ones, in the arrays' own memory: a cut allocates nothing the size of the
// texture, and the pairs below the lowest removed one are not touched.
void Ferme_Trous(std::vector<double>& gx, std::vector<double>& gy, std::size_t dernier,
                 const std::vector<Troncon>& ajouts)
{
    std::size_t ecrit = gx.size();
    if (dernier != 0) {
        ecrit = dernier - 1;
        std::size_t retiree = dernier;
        for (std::size_t lu = dernier - 1; lu < gx.size(); lu += 2) {
            // Written entries stay below the one read, so a link is read
            // before a kept pair covers it.
            if (lu + 1 == retiree) {
                retiree = static_cast<std::size_t>(gx[lu]);
                continue;
            }
            gx[ecrit] = gx[lu];
            gx[ecrit + 1] = gx[lu + 1];
            gy[ecrit] = gy[lu];
            gy[ecrit + 1] = gy[lu + 1];
            ecrit += 2;
        }
    }
    gx.resize(ecrit);
    gy.resize(ecrit);
    // The pieces after: the kept pairs stay as they are should memory run
    // out here.
    const std::size_t taille = ecrit + 2 * ajouts.size();
    Reserve(gx, taille);
    Reserve(gy, taille);
    for (const Troncon& t : ajouts) {
        gx.push_back(t.a.x);
        gx.push_back(t.b.x);
        gy.push_back(t.a.y);
        gy.push_back(t.b.y);
    }
}

} // namespace

void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, const Coupe& coupe)
{
    if (gx.size() != gy.size())
        throw platform::OutOfBoundsException("texture arrays of " + std::to_string(gx.size()) + " and " +
                                             std::to_string(gy.size()) + " entries");
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(gx.size() / 2));
    std::size_t dernier = 0;
    std::vector<Troncon> ajouts;
    Coupe_Paire sortie;
    try {
        for (auto n = static_cast<std::int64_t>(gx.size()) - 1; n >= 1; n -= 2) {
            const auto i = static_cast<std::size_t>(n);
            const Point A{gx[i - 1], gy[i - 1]};
            const Point B{gx[i], gy[i]};
            sortie.Debut(A, B);
            coupe(A, B, sortie);
            // The pieces made cost their work even where the pair they
            // replace goes.
            if (!sortie.ajouts.empty())
                Compte_Travail::Compte(Compte_Travail::Etape::Segment, static_cast<double>(sortie.ajouts.size()));
            if (sortie.retiree) {
                Compte_Travail::Compte(Compte_Travail::Etape::Segment, -1);
                Retire(gx, i, dernier);
            } else {
                gx[i - 1] = sortie.enPlace.a.x;
                gy[i - 1] = sortie.enPlace.a.y;
                gx[i] = sortie.enPlace.b.x;
                gy[i] = sortie.enPlace.b.y;
            }
            ajouts.insert(ajouts.end(), sortie.ajouts.begin(), sortie.ajouts.end());
        }
    } catch (...) {
        Ferme_Trous(gx, gy, dernier, ajouts);
        throw;
    }
    Ferme_Trous(gx, gy, dernier, ajouts);
}

namespace {

// Nearer than tol to the line through p and q, unless the segment is
// vertical. The distance from the cross product: a nearly vertical
// segment's slope and intercept would lose it.
bool Pres_De_La_Droite(double x, double y, const Point& p, const Point& q, double tol)
{
    if (p.x == q.x)
        return true;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return std::abs(dx * (y - p.y) - dy * (x - p.x)) / std::hypot(dx, dy) < tol;
}

// The largest magnitude of two coordinates, as Tolerance::Jeu takes them:
// one that is no number counts for nothing.
double Grandeur(double a, double b)
{
    return std::max(std::max(0.0, std::abs(a)), std::abs(b));
}

} // namespace

bool Sur_Segment(double x, double y, const Point& p, const Point& q, double tol)
{
    return Point_Sur_Arete(x, y, p, q) && Pres_De_La_Droite(x, y, p, q, tol);
}

bool Sur_Segment(const Point& h, const Point& p, const Point& q, double tol)
{
    return Sur_Segment(h.x, h.y, p, q, tol);
}

bool Sur_Segment(const Point& h, const Point& p, const Point& q, double tol, const Echelle_Contour& echelle)
{
    // Each axis widened as Point_Sur_Arete widens it, by the share of its
    // own coordinates, but taken of the shape's extent where that is the
    // smaller.
    const double etendue = echelle.Etendue({p, q});
    const double jx = Tolerance::Jeu_Forme(etendue, Grandeur(p.x, q.x));
    const double jy = Tolerance::Jeu_Forme(etendue, Grandeur(p.y, q.y));
    return h.x >= std::min(p.x, q.x) - jx && h.x <= std::max(p.x, q.x) + jx && h.y >= std::min(p.y, q.y) - jy &&
           h.y <= std::max(p.y, q.y) + jy && Pres_De_La_Droite(h.x, h.y, p, q, tol);
}

} // namespace Geometrie
