#pragma once
// How the outlines of ovals and rounded corners cut an arc into chords.

namespace Geometrie {

struct Decoupe_Arc {
    // The angle of one chord, radians.
    double pas = 0;
    // The number of whole chords (a whole number).
    double cordes = 0;
    // The whole chords fall short of the arc: a last, shorter one ends it.
    bool fermeture = false;
};

// An arc of `ouverture` radians cut into chords of `pas` radians. Beyond
// 100 000 chords the step grows to ouverture / 100 000: a step that rounds
// to nothing would otherwise never get round the arc.
Decoupe_Arc Decoupe(double ouverture, double pas);

} // namespace Geometrie
