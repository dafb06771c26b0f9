#pragma once
// The scale of an outline of points, from which the rounding of positions of
// what crosses it is taken: a line cut at a shape far from the origin is
// judged by the shape's own size and the rounding of the coordinates where
// it lies (Tolerance::Jeu_Forme), as the same shape is near the origin.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <initializer_list>
#include <limits>
#include <vector>

namespace Geometrie {

class Echelle_Contour {
public:
    // The box and the largest magnitude of the outline's finite coordinates,
    // each axis apart.
    static Echelle_Contour De(const std::vector<Point>& contour);

    // One more point of the outline.
    void Etend(const Point& p);

    // The rounding of positions among the points cut at the outline (the
    // ends of a segment, two crossings on it): the share of the larger side
    // of the box holding them and the outline, where that is smaller than
    // their own largest coordinate, and never below that coordinate's
    // rounding. Near the origin, Tolerance::Jeu of the points.
    double Jeu(std::initializer_list<Point> points) const;

    // The same with the outline's coordinates among the largest: whether a
    // vertex lies on a line through the points.
    double Jeu_Avec_Contour(std::initializer_list<Point> points) const;

    // The larger side of the box holding the outline and the points.
    double Etendue(std::initializer_list<Point> points) const;

    double Grandeur() const { return grandeur_; }
    // None (its Min above its Max) for an outline with no finite point.
    const Boite& Boite_Contour() const { return boite_; }

private:
    static constexpr double kInfini = std::numeric_limits<double>::infinity();
    Boite boite_{kInfini, kInfini, -kInfini, -kInfini};
    double grandeur_ = 0;
};

} // namespace Geometrie
