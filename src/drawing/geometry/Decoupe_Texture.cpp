#include "drawing/geometry/Decoupe_Texture.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace Geometrie {

namespace {

// The arrays as the scan leaves them: the pairs not removed in their order
// (with an odd count, entry 0 first), then the appended pieces. Removing a
// pair in place would move every entry above it, once per removal.
void Ferme_Trous(std::vector<double>& gx, std::vector<double>& gy, const std::vector<bool>& retiree,
                 const std::vector<Troncon>& ajouts)
{
    const std::size_t taille = gx.size();
    std::vector<double> nx;
    std::vector<double> ny;
    nx.reserve(taille + 2 * ajouts.size());
    ny.reserve(taille + 2 * ajouts.size());
    const std::size_t premier = taille % 2;
    for (std::size_t i = 0; i < premier; ++i) {
        nx.push_back(gx[i]);
        ny.push_back(gy[i]);
    }
    for (std::size_t i = premier; i + 1 < taille; i += 2) {
        if (retiree[i + 1])
            continue;
        nx.push_back(gx[i]);
        nx.push_back(gx[i + 1]);
        ny.push_back(gy[i]);
        ny.push_back(gy[i + 1]);
    }
    for (const Troncon& t : ajouts) {
        nx.push_back(t.a.x);
        nx.push_back(t.b.x);
        ny.push_back(t.a.y);
        ny.push_back(t.b.y);
    }
    gx.swap(nx);
    gy.swap(ny);
}

} // namespace

void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, const Coupe& coupe)
{
    if (gx.size() != gy.size())
        throw platform::OutOfBoundsException("texture arrays of " + std::to_string(gx.size()) + " and " +
                                             std::to_string(gy.size()) + " entries");
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(gx.size() / 2));
    std::vector<bool> retiree(gx.size(), false);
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
                retiree[i] = true;
            } else {
                gx[i - 1] = sortie.enPlace.a.x;
                gy[i - 1] = sortie.enPlace.a.y;
                gx[i] = sortie.enPlace.b.x;
                gy[i] = sortie.enPlace.b.y;
            }
            ajouts.insert(ajouts.end(), sortie.ajouts.begin(), sortie.ajouts.end());
        }
    } catch (...) {
        Ferme_Trous(gx, gy, retiree, ajouts);
        throw;
    }
    Ferme_Trous(gx, gy, retiree, ajouts);
}

bool Sur_Segment(double x, double y, const Point& p, const Point& q, double tol)
{
    if (!Point_Sur_Arete(x, y, p, q))
        return false;
    if (p.x == q.x)
        return true;
    // The distance to the line through p and q, from the cross product: a
    // nearly vertical segment's slope and intercept would lose it.
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return std::abs(dx * (y - p.y) - dy * (x - p.x)) / std::hypot(dx, dy) < tol;
}

bool Sur_Segment(const Point& h, const Point& p, const Point& q, double tol)
{
    return Sur_Segment(h.x, h.y, p, q, tol);
}

} // namespace Geometrie
