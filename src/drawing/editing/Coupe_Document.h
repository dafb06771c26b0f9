#pragma once
// What the trimming cutters share on the document's side: the line they cut,
// and the application of a cut to it. The object list grows while a cut is
// applied, so objects are reached by index, never through a reference held
// across an append.
#include "drawing/base/Boite.h"
#include "drawing/geometry/Coupe_Ligne.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace Coupe_Document {

// The line object at index of the document; anything else is a run-time
// error, as a cutter would otherwise reshape a polygon or a text as a line.
Objet_Dessin& Ligne_A_Couper(WDessin& doc, std::int64_t index);

// The line at index takes the cut's ends (its box follows), each piece is a
// copy of it appended with the piece's ends, then the line is marked when
// the cut says so. Marking sets the flag alone: the selection list is not
// touched, the trimming command deletes the marked objects.
void Applique(WDessin& doc, std::int64_t index, const Geometrie::Coupe_Ligne& coupe);

// Cuts the line at index at a convex shape in the box forme: croise gives,
// for the line's two ends, the chord that its infinite line cuts out of the
// shape, or none, and the cut is applied.
using Croise_Corde = std::function<std::optional<std::array<Point, 2>>(const Point& p0, const Point& p1)>;
void Coupe_A_La_Corde(WDessin& doc, std::int64_t index, const Croise_Corde& croise, const Geometrie::Boite& forme,
                      const Geometrie::Options_Coupe& options, double tol);

// Cuts the line at index at the closed outline contour, whose containment
// test is dedans, and applies the cut.
void Coupe_Au_Contour(WDessin& doc, std::int64_t index, const std::vector<Point>& contour,
                      const std::function<bool(const Point&)>& dedans, const Geometrie::Options_Coupe& options);

} // namespace Coupe_Document
