#pragma once
// The bound on the work of a hatch or a texture fill: beyond a million hatch
// lines or motif cells the spacing or the motif is far too fine for the
// shape (most likely typed in the wrong unit), and the fill would hold the
// program for minutes and fill memory; both are counted exactly before
// anything is laid. What the fill holds is bounded too, counted as it is
// laid and cut by Travail_Remplissage: 2.5 million hatch segments, a
// million motif segments (a cell holds a copy of each, and outlines cut
// them into more). The clipping reads each segment against every edge of
// the outline that cuts it: the work, in segment-edge tests, is bounded
// too, so that an accepted fill takes seconds. A shape whose outline has a coordinate that is no
// finite number is not filled: no count holds for it. Each test tells the
// user when it refuses.
#include "drawing/base/Boite.h"

namespace Limites_Remplissage {

// Each bound is set from the processor time its largest accepted input
// takes (bench/bornes.cpp): at most some five seconds. A comb of 100 teeth
// cut into 4.9 million hatch pieces took 8.7 s, each piece judged inside
// or out; five million level lines over boxes 3.7 s.
inline constexpr double kSegmentsHachures = 2500000;
inline constexpr double kSegmentsMotif = 1000000;
// The work counted in segment-edge tests (Travail_Remplissage weighs the
// rest of the work in tests too): some 3 to 6 ns each, so that 8e8 take at
// most some five seconds. A round polygon of 1 000 vertices under a
// million hatch lines counts 1e9.
inline constexpr double kEssais = 800000000;

// True, after the message, when hatching the box would lay more than a
// million lines.
bool Hachures_Trop_Denses(const Geometrie::Boite& boite, double angle, double space1, double space2, bool cross);

// True, after the message, when tiling a box of width w and height h with
// steps sx, sy would place more than a million cells.
bool Cellules_Trop_Nombreuses(double w, double h, double sx, double sy);

// True, after the message, when a hatch would hold more than 2.5 million
// segments.
bool Hachures_Trop_Morcelees(double segments);

// True, after the message, when a texture fill would hold more than a
// million segments.
bool Motifs_Trop_Nombreux(double segments);

// True, after the message, when clipping a hatch (a texture fill) would
// make more segment-edge tests than its bound.
bool Hachures_Trop_Longues(double essais);
bool Motifs_Trop_Longs(double essais);

// True, after the message, when a shape to hatch (to fill) is not finie.
bool Hachure_Non_Finie(bool finie);
bool Motif_Non_Fini(bool finie);

} // namespace Limites_Remplissage
