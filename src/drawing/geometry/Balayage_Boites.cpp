#include "drawing/geometry/Balayage_Boites.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Geometrie {

bool Boite_Finie(const Boite& b)
{
    return std::isfinite(b.Min_x) && std::isfinite(b.Min_y) && std::isfinite(b.Max_x) && std::isfinite(b.Max_y);
}

Boite Elargie(const Boite& b, double marge)
{
    return {b.Min_x - marge, b.Min_y - marge, b.Max_x + marge, b.Max_y + marge};
}

void Etend(Boite& b, const Point& p)
{
    b.Min_x = std::min(b.Min_x, p.x);
    b.Min_y = std::min(b.Min_y, p.y);
    b.Max_x = std::max(b.Max_x, p.x);
    b.Max_y = std::max(b.Max_y, p.y);
}

Balayage_Boites::Balayage_Boites(const std::vector<Boite>& boites) : boites_(boites)
{
    for (std::size_t i = 0; i < boites_.size(); ++i) {
        if (Boite_Finie(boites_[i]))
            ordre_.push_back(i);
        else
            partout_.push_back(i);
    }
    std::stable_sort(ordre_.begin(), ordre_.end(),
                     [&](std::size_t a, std::size_t b) { return boites_[a].Min_x < boites_[b].Min_x; });
    gauches_.reserve(ordre_.size());
    for (const std::size_t i : ordre_) {
        gauches_.push_back(boites_[i].Min_x);
        largeur_ = std::max(largeur_, boites_[i].Max_x - boites_[i].Min_x);
    }
}

std::vector<std::size_t> Balayage_Boites::Rencontres(const Boite& b) const
{
    std::vector<std::size_t> r;
    if (!Boite_Finie(b)) {
        r.resize(boites_.size());
        std::iota(r.begin(), r.end(), std::size_t{0});
        return r;
    }
    r = partout_;
    // A box that meets b starts no further left than b's left side less the
    // widest box, and no further right than b's right side; the widths were
    // rounded, so the reach goes a little further.
    const double portee = largeur_ + (std::abs(b.Min_x) + largeur_) * 1e-12;
    const auto debut = std::lower_bound(gauches_.begin(), gauches_.end(), b.Min_x - portee);
    const auto fin = std::upper_bound(gauches_.begin(), gauches_.end(), b.Max_x);
    for (auto g = debut; g < fin; ++g) {
        const std::size_t i = ordre_[static_cast<std::size_t>(g - gauches_.begin())];
        const Boite& c = boites_[i];
        if (c.Max_x >= b.Min_x && c.Min_x <= b.Max_x && c.Max_y >= b.Min_y && c.Min_y <= b.Max_y)
            r.push_back(i);
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace Geometrie
