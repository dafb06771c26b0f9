#pragma once
// The bound on the copies an offset makes. No device shows apart more than
// some hundred thousand copies of one object, and beyond a million objects
// or ten million vertices in all the copies would hold the program and fill
// memory (a hundred million lines take some 30 GB): such counts were most
// likely typed in the wrong field. The test tells the user when it refuses.

namespace Limites_Decalage {

// True, after the message, when making parObjet copies of some objects,
// `copies` objects holding `sommets` vertices in all, would pass a bound.
bool Copies_Trop_Nombreuses(double parObjet, double copies, double sommets);

} // namespace Limites_Decalage
