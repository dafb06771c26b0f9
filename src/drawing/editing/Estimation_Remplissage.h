#pragma once
// How many segments a hatch or a texture fill can hold at most, counted
// from the shapes before anything is laid: those laid over the box, and the
// pieces each outline can add by cutting them. The bounds on the fills
// weigh these counts.
#include "drawing/base/Boite.h"

#include <vector>

class Objet_Dessin;
class TTexture;
class WDessin;

namespace Estimation_Remplissage {

// What takes part in a fill of the selection: each selected closed shape or
// rounded rectangle with its box, and the selected lines together (they may
// join into one polygon) with the box of them all.
struct Partie {
    Geometrie::Boite boite;
    std::vector<const Objet_Dessin*> formes;
};

// The parts of doc's selection, marge widening the boxes of the shapes
// filled through a polygon.
std::vector<Partie> Parties(const WDessin& doc, double marge);

// The segments a hatch (a texture fill) of the parts can hold at most:
// each part may be filled over its box, cut to its own outline, and cut by
// every other part whose box meets its box.
double Segments_Hachures(const std::vector<Partie>& parties, double angle, double space1, double space2,
                         bool cross);
double Segments_Motif(const std::vector<Partie>& parties, const TTexture& motif);

// What a shape's outline adds at most to the segments of a fill: cutting
// them to keep those inside it (propre), and cutting it out of another
// fill (trou).
struct Ajouts {
    double propre = 0;
    double trou = 0;
};

// For hatch lines of one spacing and angle.
Ajouts Hachures(const Objet_Dessin& forme, double angle, double space1, double space2, bool cross);

// For the motif tiled over the fill's box.
Ajouts Motif(const Objet_Dessin& forme, const TTexture& motif);

// The motif's segments placed over a box w wide and h high: one copy of
// each in every cell.
double Places(double w, double h, const TTexture& motif);

} // namespace Estimation_Remplissage
