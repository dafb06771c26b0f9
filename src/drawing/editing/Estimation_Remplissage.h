#pragma once
// How many segments a hatch or a texture fill can hold at most, and how many
// segment-edge tests its clipping makes at most, counted from the shapes
// before anything is laid: those laid over the box, and the pieces each
// outline can add by cutting them. An upper bound, far above the work done
// where shapes crowd: the fills count their work as they do it
// (Travail_Remplissage) and take from here the parts' boxes, the test of
// finite outlines and what the texture already holds.
#include "drawing/base/Boite.h"

#include <cstdint>
#include <vector>

class Objet_Dessin;
class TTexture;
class WDessin;

namespace Estimation_Remplissage {

// What a fill holds and costs: its segments, and the segments its cuts read
// times the edges each reads them against (one for a box, an oval or a
// sector): the clipping to an outline reads each segment laid against
// every edge, each cut-out every piece made so far.
struct Compte {
    double segments = 0;
    double essais = 0;
};

// What takes part in a fill: a shape, and the box it is filled over.
struct Partie {
    Geometrie::Boite boite;
    const Objet_Dessin* forme = nullptr;
};

// The parts a fill of the shapes bords of doc makes (Preparation_Remplissage
// gives them), marge widening the boxes of the shapes filled through a
// polygon.
std::vector<Partie> Parties(const WDessin& doc, const std::vector<std::int64_t>& bords, double marge);

// A hatch (a texture fill) of the parts: each part may be filled over its
// box, cut to its own outline, and cut by every other part that meets its
// box; deja segments already in the texture go into the first fill and are
// cut by every part.
Compte Segments_Hachures(const std::vector<Partie>& parties, double deja, double angle, double space1,
                         double space2, bool cross);
Compte Segments_Motif(const std::vector<Partie>& parties, double deja, const TTexture& motif);

// A hatch over boite clipped to forme alone, the texture already holding
// deja segments, which the clipping cuts too.
Compte Hachure_Seule(const Objet_Dessin& forme, const Geometrie::Boite& boite, double deja, double angle,
                     double space1, double space2, bool cross);

// The motif tiled over a box w wide and h high, each copy clipped to forme,
// beside deja segments already in the texture.
Compte Motif_Seul(const Objet_Dessin& forme, double w, double h, double deja, const TTexture& motif);

// The motif's segments placed over a box w wide and h high: one copy of
// each in every cell; none over a box of no width or height.
double Places(double w, double h, const TTexture& motif);

// The segments the texture under construction already holds.
double Deja_Poses();

// Whether every coordinate that gives the shape's outline is a finite
// number.
bool Finie(const Objet_Dessin& forme);

} // namespace Estimation_Remplissage
