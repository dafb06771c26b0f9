#pragma once
// What takes part in a hatch or a texture fill, taken from the shapes
// before anything is laid: each shape with the box it is filled over, and
// whether its outline is made of finite numbers. Once begun, the fills count
// their work as they do it (Travail_Remplissage).
#include "drawing/base/Boite.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace Parties_Remplissage {

// What takes part in a fill: a shape, and the box it is filled over.
struct Partie {
    Geometrie::Boite boite;
    const Objet_Dessin* forme = nullptr;
};

// The box a fill lays its lines or cells over a shape from: the stored box,
// but an arc's own (Objet_Arc::Boite_Propre), which holds its whole closed
// sector, filled or not, so that the same arc anywhere is filled as it is
// near the origin.
Geometrie::Boite Boite_Remplie(const Objet_Dessin& forme);

// The parts a fill of the shapes bords of doc makes (Preparation_Remplissage
// gives them), marge widening the boxes of the shapes filled through a
// polygon.
std::vector<Partie> Parties(const WDessin& doc, const std::vector<std::int64_t>& bords, double marge);

// Whether a shape of that kind tag is closed: filled, and cutting the others
// out of its fill.
bool Fermee(std::string_view tag);

// Whether every coordinate that gives the shape's outline is a finite
// number.
bool Finie(const Objet_Dessin& forme);

} // namespace Parties_Remplissage
