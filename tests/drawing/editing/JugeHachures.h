#pragma once
// The hatch property: on each line the walk over a box lays, a hatched shape
// keeps exactly that line's part inside it, judged by the reference geometry,
// and nothing lies off the lines.
#include "drawing/GeometrieReference.h"
#include "drawing/geometry/Balayage_Hachures.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Reference {

// Empty when the pieces are the walk's lines (one family at angle, or two
// with cross, spaced s1) each cut to its part inside f, else what is wrong.
inline std::string Ecart_Hachures(const Forme& f, const Geometrie::Boite& boite, double angle, double s1, bool cross,
                                  const std::vector<Morceau>& pieces)
{
    std::vector<std::pair<Point, Point>> lignes;
    Geometrie::Hachures_Boite(
        boite, angle, s1, 0, cross, [&](const Point& a, const Point& b) { lignes.push_back({a, b}); }, [] {});
    std::vector<std::vector<Morceau>> sur(lignes.size());
    for (const Morceau& p : pieces) {
        // The line the piece's middle lies nearest.
        const Reel mx = (Reel(p.a.x) + p.b.x) / 2;
        const Reel my = (Reel(p.a.y) + p.b.y) / 2;
        std::size_t k = 0;
        Reel meilleure = std::numeric_limits<Reel>::infinity();
        for (std::size_t j = 0; j < lignes.size(); ++j) {
            const auto& [a, b] = lignes[j];
            const Reel dx = Reel(b.x) - a.x;
            const Reel dy = Reel(b.y) - a.y;
            const Reel l = std::hypot(dx, dy);
            const Reel d = l > 0 ? std::abs(dx * (my - a.y) - dy * (mx - a.x)) / l : std::hypot(mx - a.x, my - a.y);
            if (d < meilleure) {
                meilleure = d;
                k = j;
            }
        }
        if (!(meilleure <= f.bande))
            return "the piece " + Texte(p.a, p.b) + " lies on no hatch line";
        sur[k].push_back(p);
    }
    for (std::size_t j = 0; j < lignes.size(); ++j) {
        const std::string e = Ecart(f, lignes[j].first, lignes[j].second, sur[j], true, false);
        if (!e.empty())
            return "line " + std::to_string(j) + ": " + e;
    }
    return {};
}

} // namespace Reference
