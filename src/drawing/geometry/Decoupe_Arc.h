#pragma once
// How the outlines of ovals and rounded corners cut an arc into chords.

namespace Geometrie {

// The most chords an outline's arc is cut into: at a tenth of a device unit
// from the curve they serve up to a device radius of some 2e8 units, far
// beyond what any device shows whole, and a huge radius costs no more.
inline constexpr double kMaxCordes = 100000;

struct Decoupe_Arc {
    // The angle of one chord, radians.
    double pas = 0;
    // The number of whole chords (a whole number).
    double cordes = 0;
    // The whole chords fall short of the arc: a last, shorter one ends it.
    bool fermeture = false;
};

// An arc of `ouverture` radians cut into chords of `pas` radians. Beyond
// kMaxCordes chords the step grows to ouverture / kMaxCordes: a step that
// rounds to nothing would otherwise never get round the arc.
Decoupe_Arc Decoupe(double ouverture, double pas);

} // namespace Geometrie
