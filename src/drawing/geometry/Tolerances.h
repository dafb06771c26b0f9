#pragma once
// Every tolerance of the plane geometry and of the editing built on it.
//
// A tolerance that stands for rounding is relative: a share of the size of
// the coordinates, or of the shape, that it compares, so that a drawing far
// from the origin or a large shape is judged as a small one near it. A
// tolerance that the drawing's rules fix (an allowance of the containment
// tests, the test of a vertical line) is a length in points, or an angle.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Geometrie::Tolerance {

// Rounding of positions: a point computed from others comes out a few units
// in the last place of the largest coordinate in play away from where it
// belongs. Two places nearer than this share of that coordinate (of 1 at
// least) are one place: a crossing and an end of a segment, two crossings,
// a corner and a line through it.
inline constexpr double kRelative = 1e-9;

inline double Jeu(std::initializer_list<double> coordonnees)
{
    double m = 1.0;
    for (const double c : coordonnees)
        m = std::max(m, std::abs(c));
    return kRelative * m;
}

// Rounding of positions among a shape's own figures: the crossings of a line
// with an outline, and the cuts along the line, come out within a few units
// in the last place of where they belong, both of the coordinates where they
// lie and of the distances across the shape. The share of the coordinates'
// size (Jeu) would be 1 point at 1e9, and would make one of crossings of a
// shape of 1 000 that lie a point apart: the share is taken of the shape's
// extent (the larger side of the box holding the shape and the line) where
// that is the smaller, never below kUlpsPosition units in the last place of
// the largest coordinate. grandeur is that largest magnitude; where it is no
// larger than the extent (a shape about the origin) this is Jeu of the
// coordinates, to the bit.
inline constexpr double kUlpsPosition = 4;

inline double Jeu_Forme(double etendue, double grandeur)
{
    const double m = std::max(1.0, std::abs(grandeur));
    if (!std::isfinite(m))
        return kRelative * m;
    const double echelle = std::min(m, std::max(1.0, std::abs(etendue)));
    const double ulp = std::nextafter(m, std::numeric_limits<double>::infinity()) - m;
    return std::max(kRelative * echelle, kUlpsPosition * ulp);
}

// Rounding of one computed value, in units of the largest magnitude it came
// from: whether a line that meets an ellipse at its tangent, up to rounding,
// misses it.
inline constexpr double kArrondi = 16 * std::numeric_limits<double>::epsilon();

// Whether far coordinates dwarf near ones on two lines that cross at an
// angle of sine sinus. A crossing solved from a line's point comes out
// within some kArrondi of that point's figures over the sine (the rounding
// of the directions and of the way from that point, magnified as the lines
// turn parallel). The far figures dwarf the near where a start from them
// would lose more than the rounding of positions among the near ones
// against a start from the near ones: the crossing would land off its place
// among the near. Points of one scale lose next to nothing by the start: at
// 1e-4 radians the far figures must pass some 30 times the near ones, at a
// right angle 2.8e5 times. An angle that cannot be told (a coordinate that
// is no finite number) is judged as a right angle.
inline bool Hors_Echelle(std::initializer_list<double> loin, std::initializer_list<double> proches, double sinus)
{
    double m = 1.0;
    for (const double c : loin)
        m = std::max(m, std::abs(c));
    double n = 1.0;
    for (const double c : proches)
        n = std::max(n, std::abs(c));
    if (!(sinus >= 0 && sinus <= 1))
        sinus = 1;
    return kArrondi * (m - n) > sinus * kRelative * n;
}

// One point of a shape reached by two routes (an arc's end found on the
// circle and on its radius, the centre from both radii): the two results lie
// within this share of the shape's size (of 1 at least) of each other. A
// crossing with a radius counts within this share of the radius beyond its
// ends.
inline constexpr double kConfondus = 1e-7;

inline double Confondus(double taille)
{
    return kConfondus * std::max(1.0, std::abs(taille));
}

// Fixed by the drawing's rules, in points.
// A pick, and the on-segment tests of the editing: three device pixels, in
// points at the document's zoom.
inline constexpr double kPixelsPrise = 3.0;

inline double Prise(double coefZoom)
{
    return kPixelsPrise / coefZoom;
}

// The arc test's allowance beyond the radius.
inline constexpr double kMargeArc = 1e-6;
// Points_egal, on each axis; the end index of the joining takes cells wider
// than it, so that two equal ends fall in one cell or in neighbouring ones.
inline constexpr double kPointsEgaux = 1e-7;
inline constexpr double kCelluleJonction = 1e-6;
// Intersection_Ligne_Ligne on values: a line whose ends differ in x by no
// more than this is vertical, and slopes nearer than kPentesEgales are
// parallel; ends nearer than kPointsEgaux on each axis are shared.
inline constexpr double kVerticalValeurs = 1e-7;
inline constexpr double kPentesEgales = 1e-8;
// The same on line objects, and in the mitred offset of polygons: a line
// within this of vertical is vertical.
inline constexpr double kVerticalObjets = 1e-6;
// Radians: a line extended to a line or to a polygon's edge takes two
// directions nearer than this for parallel: the slopes' test of
// kPentesEgales judged as an angle, so that it holds alike for steep lines
// and edges at any slope.
inline constexpr double kAngleParalleles = kPentesEgales;

// Radians: the directions of an arc's own ends, computed back from points,
// come out within a few units in the last place of 2 pi.
inline constexpr double kAngle = 1e-12;
// A share of a figure's size below which the solvers of the construction
// lines stop, and by which a pointer rounded inside an ellipse still has its
// tangents.
inline constexpr double kSolveur = 1e-12;

// Distances that stand for "none found": no crossing beyond a line's end is
// that far (points), no end that far from a crossing (squared points).
inline constexpr double kLoin = 1000000.0;
inline constexpr double kLoinCarre = 10000000000.0;

} // namespace Geometrie::Tolerance
