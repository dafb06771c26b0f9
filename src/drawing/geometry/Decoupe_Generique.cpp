#include "drawing/geometry/Decoupe_Generique.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Geometrie {

namespace {

// Crossings nearer than this, as a share of the segment, to an end or to
// each other are one: a crossing computed at an end must not leave a sliver.
constexpr double kJeu = 1e-9;

struct Limite {
    double t;
    Point p;
};

} // namespace

void Decoupe_Generique(const Point& A, const Point& B, std::span<const Point> coupes, const Dedans& dedans,
                       bool eraseInside, bool eraseOutside, Coupe_Paire& sortie)
{
    sortie.Debut(A, B);
    const auto garde = [&](double x, double y) { return dedans(x, y) ? !eraseInside : !eraseOutside; };
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double l2 = dx * dx + dy * dy;
    if (!(l2 > 0)) {
        sortie.retiree = !garde(A.x, A.y);
        return;
    }
    std::vector<Limite> coupures;
    for (const Point& c : coupes) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            continue;
        const double t = ((c.x - A.x) * dx + (c.y - A.y) * dy) / l2;
        if (t > kJeu && t < 1 - kJeu)
            coupures.push_back({t, c});
    }
    std::sort(coupures.begin(), coupures.end(), [](const Limite& u, const Limite& v) { return u.t < v.t; });
    std::vector<Limite> limites{{0, A}};
    for (const Limite& c : coupures)
        if (c.t - limites.back().t > kJeu)
            limites.push_back(c);
    if (limites.size() > 1 && 1 - limites.back().t <= kJeu)
        limites.back() = {1, B};
    else
        limites.push_back({1, B});

    std::vector<Troncon> gardes;
    bool prolonge = false;
    for (std::size_t i = 1; i < limites.size(); ++i) {
        const double tm = (limites[i - 1].t + limites[i].t) / 2;
        const bool g = garde(A.x + tm * dx, A.y + tm * dy);
        if (g && prolonge)
            gardes.back().b = limites[i].p;
        else if (g)
            gardes.push_back({limites[i - 1].p, limites[i].p});
        prolonge = g;
    }
    if (gardes.empty()) {
        sortie.retiree = true;
        return;
    }
    sortie.enPlace = gardes.front();
    sortie.ajouts.assign(gardes.begin() + 1, gardes.end());
}

} // namespace Geometrie
