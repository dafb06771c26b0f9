#pragma once
// The bound on the work of a hatch or a texture fill: beyond a million hatch
// lines or motif cells the spacing or the motif is far too fine for the
// shape (most likely typed in the wrong unit), and the fill would hold the
// program for minutes and fill memory; both are counted exactly before
// anything is laid. What the fill holds is bounded too, counted as it is
// laid and cut by Travail_Remplissage: 2.5 million hatch segments, a
// million motif segments (a cell holds a copy of each, and outlines cut
// them into more), and as much memory in the outlines' edge indexes held
// at once. The work of every step, weighed by its processor time, is
// bounded too, so that an accepted fill or a refusal takes seconds. A shape
// whose outline has a coordinate that is no finite number is not filled:
// no count holds for it. Each test tells the user when it refuses.
#include "drawing/base/Boite.h"
#include "drawing/base/Compte_Travail.h"

namespace Limites_Remplissage {

// Each bound is set from the processor time its largest accepted input
// takes (bench/bornes.cpp): at most some five seconds.
inline constexpr double kSegmentsHachures = 2500000;
inline constexpr double kSegmentsMotif = 1000000;
// The memory the outlines' edge indexes hold at once, in entries of 8
// bytes, counted before it is allocated: the entries, the band starts and
// the outline's copy (some 16 entries a vertex of a round polygon), an
// outline's edge table (3 a vertex) held against it while it is built. 20
// million hold some 160 MB, what 2.5 million hatch segments hold (62 MB a
// million laid).
inline constexpr double kEntreesIndex = 20000000;
// Held against the same bound, counted before they are made: a fill's copy
// of a selected line (the object, its points, its place in the list: 295
// bytes measured), of a rounded rectangle (the polygon of 149 vertices it
// becomes: 2.7 KB), and the joining's tables, an object of the selection
// it joins (its entry, kept twice while the order is rebuilt, its ends'
// cells, their groups and links, its places in the counting tree and among
// those to review: 300 bytes, 345 with the groups of ends at one point;
// 100 000 rooms drawn as four lines take 710 bytes a line in all, copy
// and tables). Weighed as 8 bytes of set-up, they take what they are
// measured to take: 1.4 us a line copied, 20 us a rounded rectangle, 1.9
// us an object the joining sets up, for 800 000 lines.
inline constexpr double kCopieLigne = 40;
inline constexpr double kCopieRRect = 400;
inline constexpr double kTablesJonction = 50;

// What each kind of step costs, in nanoseconds of processor time (Release,
// on the machine shared with other builds, the least of three runs of
// bench/bornes.cpp BM_Poids and BM_Borne_Etape, each kind timed on the
// input it dominates): the steps say what they read (Compte_Travail), the
// count weighs them here.
inline constexpr double kPoids[Compte_Travail::kEtapes] = {
    // A ray cast's own cost (its ray chosen by an angle, its walk begun, its
    // caller's judgement of the piece): 220 to 400 ns.
    250,
    // An edge it reads, across a comb of 2 000 teeth: 1 to 1.2 ns; out of
    // cache, across a comb of 4 500 teeth whose sides are cut into 100
    // edges, each edge a band lists far from the next in memory, or a comb
    // of 21 000 teeth whose bands list them all: 1.2 to 1.3 ns, up to 1.9
    // ns while the machine's other builds run.
    1.3,
    // An edge a segment is crossed with, on a round outline of 10 000
    // vertices: 3.4 to 4.5 ns; lines across a round outline of 900 000
    // vertices, read out of cache for each: 4.4 ns.
    5,
    // A box the sweep scans: a few ns, never the larger part of a fill.
    5,
    // A cut run, a million times on one pair: 95 ns, 170 ns while the
    // machine's other builds run.
    180,
    // A pair a cut visits, the pairs kept written down in place: 7 ns in
    // the small textures most cuts visit; over two million pairs (out of
    // cache) 5 to 10 ns cut 20 times in a fresh process, 17 to 19 ns cut 85
    // times after fills as large (their memory used again). A single cut
    // of two million pairs takes 155 ns a pair, but with the fill's
    // take-back copy and the first touch of its arrays, paid once a fill
    // and bounded by the segments held.
    20,
    // A segment or a point judged against a shape: 65 ns for an oval's
    // containment test with its boxes scanned, 180 ns for a pair in the
    // corner of an oval's box, judged and kept (its visit apart).
    180,
    // A segment held, a million hatch lines laid: 320 to 440 ns.
    500,
    // 8 bytes of an outline's set-up: an entry its edge index writes (some
    // five an edge and an axis), its band starts, its copy of the outline,
    // its edge table (some 19 entries a vertex of a round polygon in all):
    // 24 to 42 ns for one round polygon of 900 000 to 1.2 million
    // vertices, the memory touched first, 12 ns where the fill frees each
    // index as it passes and uses its memory again.
    50,
    // What the joining of the copied lines reads, each cell probed, group
    // compared, end read or unlinked and end sorted at its set-up: 100 000
    // rooms drawn as four lines each, the grid of their ends far out of
    // cache, take 3.4 to 3.5 s for 32 million reads, 55 to 60 ns a read
    // beyond the copies and tables weighed as set-up, 110 ns if these cost
    // nothing. The copies are weighed apart, by their memory, before they
    // are made.
    110,
    // A size class the sweep searches, its four binary searches: 105 to
    // 140 ns for 600 000 boxes in 2 422 classes spread over a grid, some 90
    // classes searched a query.
    150,
};
// The work of one fill, in nanoseconds as weighed. Run up to it, the slowest
// kind of step takes 2.5 to 3.3 s of processor time, its refusal as much,
// and up to half as much again while other builds share the machine: so it
// stays within some five seconds.
inline constexpr double kTravail = 3.5e9;

// The bounds above, as a fill's count takes them.
Compte_Travail::Bornes Bornes();

// True, after the message, when hatching the box would lay more than a
// million lines.
bool Hachures_Trop_Denses(const Geometrie::Boite& boite, double angle, double space1, double space2, bool cross);

// True, after the message, when tiling a box of width w and height h with
// steps sx, sy would place more than a million cells.
bool Cellules_Trop_Nombreuses(double w, double h, double sx, double sy);

// True, after the message, when a hatch would hold more than 2.5 million
// segments (more than borne, under the bounds a count was given).
bool Hachures_Trop_Morcelees(double segments, double borne = kSegmentsHachures);

// True, after the message, when a texture fill would hold more than a
// million segments (more than borne).
bool Motifs_Trop_Nombreux(double segments, double borne = kSegmentsMotif);

// True, after the message, when a hatch (a texture fill) would take more
// work than its bound.
bool Hachures_Trop_Longues(double travail, double borne = kTravail);
bool Motifs_Trop_Longs(double travail, double borne = kTravail);

// True, after the message, when a shape to hatch (to fill) is not finie.
bool Hachure_Non_Finie(bool finie);
bool Motif_Non_Fini(bool finie);

// A message box runs the event loop: the messages above given while a
// fill's count is open wait until it is closed, and are shown here with no
// count open (Travail_Remplissage::Mesure).
void Dit_En_Attente();

} // namespace Limites_Remplissage
