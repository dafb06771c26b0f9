/*
 * Turns a mode number into an axis and a side, reads a box's coordinate on that side, and moves an
 * object there through the matching align member of Objet_Dessin. De is the only way to build a
 * mode from outside. Valeur and Aligne read the same two fields, so the coordinate measured and
 * the edge moved always correspond.
 */
#include "drawing/editing/Mode_Arrangement.h"

#include "drawing/objects/Objet_Dessin.h"

std::optional<Mode_Arrangement> Mode_Arrangement::De(std::int64_t mode)
{
    switch (mode) {
    case 1: return Mode_Arrangement(false, Cote::Min);
    case 2: return Mode_Arrangement(false, Cote::Centre);
    case 3: return Mode_Arrangement(false, Cote::Max);
    case 4: return Mode_Arrangement(true, Cote::Min);
    case 5: return Mode_Arrangement(true, Cote::Centre);
    case 6: return Mode_Arrangement(true, Cote::Max);
    default: return std::nullopt;
    }
}

double Mode_Arrangement::Valeur(double min_x, double min_y, double max_x, double max_y) const
{
    const double min = vertical_ ? min_y : min_x;
    const double max = vertical_ ? max_y : max_x;
    switch (cote_) {
    case Cote::Min: return min;
    // Centre is the midpoint of the chosen axis: min_x 2 and max_x 8 give 5.
    case Cote::Centre: return (max + min) / 2;
    case Cote::Max: return max;
    }
    return min;
}

void Mode_Arrangement::Aligne(Objet_Dessin& objet, double position, platform::Graphics* g, std::int64_t xo,
                              std::int64_t yo, double zoom) const
{
    using Operation = void (Objet_Dessin::*)(double, platform::Graphics*, std::int64_t, std::int64_t, double);
    static constexpr Operation kHorizontales[] = {&Objet_Dessin::AlignLeft, &Objet_Dessin::AlignHcenter,
                                                   &Objet_Dessin::AlignRight};
    static constexpr Operation kVerticales[] = {&Objet_Dessin::AlignTop, &Objet_Dessin::AlignVcenter,
                                                 &Objet_Dessin::AlignBottom};
    // The enum's order Min, Centre, Max gives indices 0, 1 and 2, which match the order of both
    // tables: a vertical Centre calls AlignVcenter.
    const auto i = static_cast<int>(cote_);
    (objet.*(vertical_ ? kVerticales[i] : kHorizontales[i]))(position, g, xo, yo, zoom);
}
