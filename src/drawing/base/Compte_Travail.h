#pragma once
// Where each step of a hatch or a texture fill says what it reads, as it
// reads it: a ray cast its own cost and the edges it visits, the sweep the
// boxes it scans, a cutter the pairs it visits and the pieces it makes. The
// count of the fill (editing's Travail_Remplissage) listens while it is
// open, weighs each kind of step by its processor time and stops the fill
// past its bound; with no count open nothing is counted. No step's cost is
// guessed by its caller.
#include <cstddef>

namespace Compte_Travail {

enum class Etape : std::size_t {
    // A ray cast of a point in an outline: choosing its ray, walking its
    // lists.
    Rayon,
    // An edge a ray cast reads, from an index's band as listed or from the
    // whole outline; a point of an outline compared or measured.
    Arete,
    // An edge a segment is crossed with, to cut it at the outline.
    Croisement,
    // A box the sweep scans.
    Boite,
    // A cut of the texture under construction run: its shape's reach
    // found, its scan set up.
    Coupe,
    // A pair of the texture under construction a cut visits.
    Paire,
    // A segment or a point judged against a shape: a cut of one pair by a
    // rectangle, an oval or a sector, a hatch chord, a motif segment, a test
    // point, a segment's crossings with an outline begun.
    Forme,
    // Segments held: laid, or pieces made (a number below 0 for the pairs a
    // cut removes).
    Segment,
    // An entry an outline's edge index writes as it is built (an edge in
    // one of the bands it spans), its memory first touched.
    Index,
};
inline constexpr std::size_t kEtapes = 9;

using Ecouteur = void (*)(Etape etape, double n);

namespace detail {
inline Ecouteur ecouteur = nullptr;
}

// n steps of the kind etape, counted before they are made.
inline void Compte(Etape etape, double n)
{
    if (detail::ecouteur)
        detail::ecouteur(etape, n);
}

// Puts ecouteur in place (none: nullptr) and returns the one it replaces.
Ecouteur Ecoute(Ecouteur ecouteur);

} // namespace Compte_Travail
