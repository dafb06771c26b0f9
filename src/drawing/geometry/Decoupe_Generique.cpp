/*
 * Cuts one segment at the given crossings and writes the pieces it keeps into a Coupe_Paire.
 */
#include "drawing/geometry/Decoupe_Generique.h"

#include "drawing/geometry/Coupe_Ligne.h"
#include "drawing/geometry/Ordre_Coupures.h"

#include <vector>

namespace Geometrie {

void Decoupe_Generique(const Point& A, const Point& B, std::span<const Point> coupes, const Dedans& dedans,
                       bool eraseInside, bool eraseOutside, Coupe_Paire& sortie)
{
    // The rounding comes from the segment's own coordinates.
    Decoupe_Generique(A, B, coupes, dedans, eraseInside, eraseOutside, sortie, Jeu_Coupe(A, B));
}

void Decoupe_Generique(const Point& A, const Point& B, std::span<const Point> coupes, const Dedans& dedans,
                       bool eraseInside, bool eraseOutside, Coupe_Paire& sortie, double jeu)
{
    sortie.Debut(A, B);
    // Each piece is judged inside or outside, and only the kinds not erased survive, neighbours
    // joined.
    const std::vector<Troncon_Juge> gardes =
        Morceaux_Joints(Troncons_Juges(A, B, coupes, [&](const Point& p) { return dedans(p.x, p.y); }, {}, jeu),
                        !eraseInside, !eraseOutside);
    if (gardes.empty()) {
        sortie.retiree = true;
        return;
    }
    // The first kept piece, nearest A, replaces the pair in place; the rest follow in order
    // towards B.
    sortie.enPlace = Troncon{gardes.front().a, gardes.front().b};
    for (auto g = gardes.begin() + 1; g != gardes.end(); ++g)
        sortie.ajouts.push_back({g->a, g->b});
}

} // namespace Geometrie
