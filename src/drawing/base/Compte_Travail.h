#pragma once
// Where each step of a hatch or a texture fill says what it reads, as it reads
// it: a ray cast its own cost and the edges it visits, the sweep the boxes it
// scans, a cutter the pairs it visits and the pieces it makes. The count of the
// fill (editing's Travail_Remplissage) puts its Compteur in place while it is
// open, with the weights and the bounds, and the fill stops past either bound;
// with no count open nothing is counted. No step's cost is guessed by its
// caller.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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
    // one of the bands it spans), its memory first touched, or as much
    // memory (8 bytes) of its band starts, its copy of the outline, an
    // edge table being built, the copies a fill makes of the lines it joins
    // or the joining's tables; a number below 0 for the memory given back.
    Index,
    // What the joining of the copied lines reads: an end of a selected line
    // compared with a point, a cell of the ends' grid looked up, an entry
    // of the selection placed or re-examined.
    Jonction,
    // A size class of the sweep searched for the boxes near a query (its
    // four binary searches).
    Classe,
};
inline constexpr std::size_t kEtapes = 11;

// The bounds a count is opened with, given by its caller: the weight of each
// kind of step (its processor time, in ns), the work weighed, the segments a
// hatch and a texture fill hold, and the index entries held at once. The
// fills run under the measured ones (editing's Limites_Remplissage), a test
// under small ones with an input as small.
struct Bornes {
    std::array<double, kEtapes> poids{};
    double travail = 0;
    double segments_hachures = 0;
    double segments_motif = 0;
    double entrees = 0;
};

namespace detail {
inline std::uint64_t Serie_Suivante()
{
    static std::uint64_t serie = 0;
    return ++serie;
}
} // namespace detail

// A count open: the steps of each kind counted, the work they weigh (each kind
// by its processor time, in ns), the segments and the index entries held, each
// with its bound. Passing a bound calls depasse, which does not return: it
// throws to whoever opened the count. Counting is inline and calls nothing
// else, since the motif fill counts every segment of every cell.
struct Compteur {
    std::array<double, kEtapes> etapes{};
    std::array<double, kEtapes> poids{};
    double travail = 0;
    double borne_travail = 0;
    // Laid, less the pairs the cuts removed; the most held at once.
    double segments = 0;
    double pointe = 0;
    double borne_segments = 0;
    // Built, less those of the indexes freed.
    double entrees = 0;
    double borne_entrees = 0;
    void (*depasse)(const Compteur& compteur) = nullptr;
    // The count's own, given to no other: what is counted under it is
    // given back to it alone, whatever count stands at its address later.
    std::uint64_t serie = detail::Serie_Suivante();
};

namespace detail {
inline Compteur* compteur = nullptr;
}

// n steps of the kind etape, counted before they are made.
inline void Compte(Etape etape, double n)
{
    Compteur* c = detail::compteur;
    if (!c)
        return;
    if (etape == Etape::Index) {
        c->entrees += n;
        // An index freed: no step.
        if (!(n > 0))
            return;
        if (!(c->entrees <= c->borne_entrees)) [[unlikely]]
            c->depasse(*c);
    }
    const auto k = static_cast<std::size_t>(etape);
    c->etapes[k] += n;
    if (etape == Etape::Segment) {
        c->segments += n;
        c->pointe = std::max(c->pointe, c->segments);
        if (!(c->segments <= c->borne_segments)) [[unlikely]]
            c->depasse(*c);
        // The pairs a cut removes cost their visit only.
        if (!(n > 0))
            return;
    }
    c->travail += n * c->poids[k];
    if (!(c->travail <= c->borne_travail)) [[unlikely]]
        c->depasse(*c);
}

// Puts compteur in place (none: nullptr) and returns the one it replaces.
Compteur* Ecoute(Compteur* compteur);

// The count open, if any: what is counted under it is given back to it
// alone, known by its serie.
inline const Compteur* Ouvert()
{
    return detail::compteur;
}

} // namespace Compte_Travail
