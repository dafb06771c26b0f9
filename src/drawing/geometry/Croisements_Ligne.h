#pragma once
// The crossings of a straight line with the outlines the editing cuts at:
// another line, the ellipse inscribed in a box, the box itself, an arc with
// the radii that close it into a sector, and an outline of points. Every
// crossing is a value: its point and its place t along the line through a
// and b (a at 0, b at 1); nothing goes through the result registers.
//
// No direction of the line is special: a crossing is solved along the line,
// or from the sides on which the shape's points lie, never from a slope that
// grows without bound as the line turns vertical. A line of no length is the
// vertical through its point. The tolerances are those of Tolerances.h.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"
#include "drawing/geometry/Echelle_Contour.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Geometrie {

// An arc by its centre, radius, start angle and signed sweep (degrees); with
// its two radii, the closed sector.
struct Secteur {
    double cx = 0;
    double cy = 0;
    double r = 0;
    double debut = 0;
    double balayage = 0;
};

// Which part of a sector's outline a crossing lies on. A crossing at an end
// of the arc or at the centre may lie on two parts at once.
enum Nature : unsigned { Sur_Courbe = 1, Sur_Rayon_Debut = 2, Sur_Rayon_Fin = 4 };

struct Croisement {
    Point pt;
    unsigned nature = 0;
    // The place along the line: a at 0, b at 1.
    double t = 0;
};

// The crossing of the line through a and b with the line through p and q:
// its point, its place t along the first and u along the second (p at 0, q
// at 1). None when the lines are parallel up to rounding, or p and q are one
// point, or the crossing lies beyond the range of doubles. The point lies on
// the first line; a horizontal or vertical line of either keeps its own
// coordinate exactly. A line far shorter than the way to the crossing (1e-300
// long, the crossing 1 away) has its place t beyond that range: infinite,
// its point still found. A line given by a point far beyond the others is
// solved from its near point wherever the far one, at the angle the lines
// cross at, would leave the crossing off its place among the near figures
// (Partir_Des_Seconds), in any order of the points and lines.
struct Croisement_Droites {
    Point pt;
    double t = 0;
    double u = 0;
};
std::optional<Croisement_Droites> Croise_Droites(const Point& a, const Point& b, const Point& p, const Point& q);

// Where the line through c and d meets the line through e and f when the
// two are parallel: an end of the first (c, then d) within egaux on each
// axis of an end of the second; none otherwise.
std::optional<Point> Bout_Commun(const Point& c, const Point& d, const Point& e, const Point& f, double egaux);

// Whether the lines through a and b and through p and q run less than angle
// (radians, below a right angle) apart, either way along: the sine of the
// angle between their unit directions, so that it holds alike for every
// direction, steep or vertical. A line of no length is the vertical through
// its point.
bool Paralleles(const Point& a, const Point& b, const Point& p, const Point& q, double angle);

// The crossing of the line through a and b with the line through p and q,
// on the first, or, where they are parallel, their Bout_Commun. They are
// parallel where their directions lie within Tolerance::kAngleParalleles of
// each other, wherever they lie and however far apart: the crossing of two
// lines 1e-7 apart at 1e-12 radians lies 1e5 away. p and q within the
// rounding of positions of the first line are along it, so parallel too:
// a crossing computed from their directions would fall anywhere. That
// rounding is of the size of the box holding the four points where it is
// smaller than their coordinates (Echelle_Contour::Jeu: the same wherever
// the lines lie).
std::optional<Point> Croisement_Droites_Ou_Bout(const Point& a, const Point& b, const Point& p, const Point& q,
                                               double egaux);

// Whether p and q both lie on the line through a and b up to jeu, a
// rounding of positions: the edge from p to q then runs along it.
bool Le_Long(const Point& a, const Point& b, const Point& p, const Point& q, double jeu);

// How a line meets a convex outline: not at all, at one point where it
// touches it, or across it.
enum class Contact { Aucun, Tangent, Secant };

// The meeting of a line with a convex outline: entree and sortie are the
// crossings in the order of the line (entree at the smaller t); where the
// line touches the outline both are the point of contact.
struct Corde {
    Contact contact = Contact::Aucun;
    Croisement entree;
    Croisement sortie;
};

// An ellipse whose box has a half-axis within the rounding of its
// coordinates (none, or 1e-200 wide) is flat: it holds no point and no line
// meets it, so that no crossing with it comes from a division by a vanishing
// half-axis.
bool Ellipse_Plate(const Boite& boite);

// The line and the ellipse inscribed in the box (the circle of centre c and
// radius r). A line whose distance from the tangent is within the rounding
// of that distance, or whose two crossings are nearer than the rounding of
// positions, touches it.
Corde Croisements_Ellipse(const Point& a, const Point& b, const Boite& boite);
Corde Croisements_Cercle(const Point& a, const Point& b, const Point& c, double r);

// Whether the line touches the ellipse inscribed in the box (the circle of
// centre c and radius r) up to the rounding of its position: its distance
// from the centre, in the frame where the ellipse is the unit circle, within
// the rounding of 1, on either side. A line given by the figures of its
// tangent is one: a unit in the last place nearer the centre, it crosses the
// ellipse, and the crossings above cut it a chord of some 1e-8 of the
// ellipse's size, the square root of that rounding.
bool Touche_Ellipse(const Point& a, const Point& b, const Boite& boite);
bool Touche_Cercle(const Point& a, const Point& b, const Point& c, double r);

// The line and the outline of the box: the chord between the two points
// where it crosses it, or the corner where it touches it. Each corner is put
// on one side of the line or on it (within the rounding of positions of the
// box's size with the line's, Echelle_Contour::Jeu_Avec_Contour: the same
// wherever the box lies), and a crossing is a corner on the line or lies on a
// side whose two corners are on either side: a line through a corner gives
// that corner, exactly, once.
Corde Croisements_Boite(const Point& a, const Point& b, const Boite& boite);

// The crossings as the register functions of the ellipse and the rectangle
// give them. Ellipse: the one of larger x first, or, on a vertical line
// (equal x), the upper one first; a line that touches it misses it, except a
// vertical line within the box's width, which gets the point of contact
// twice. Rectangle of corners c0 and c1: a vertical line within the box's
// width gets the ends of its chord at the y of c0, then c1; any other line
// the crossings in the order of the sides x = c0.x, x = c1.x, y = c0.y,
// y = c1.y that they lie on, or the corner it touches twice.
std::optional<std::array<Point, 2>> Croisement_Ovale(const Point& a, const Point& b, const Boite& boite);
std::optional<std::array<Point, 2>> Croisement_Rect(const Point& a, const Point& b, const Point& c0, const Point& c1);
// The whole circle of centre c and radius r, as Croisement_Ovale has it.
std::optional<std::array<Point, 2>> Croisement_Cercle(const Point& a, const Point& b, const Point& c, double r);

// The crossings with an arc and, with rayons, with its two radii, in the
// order of the arc register function, none merged with another: those with
// the circle that lie on the arc (Point_In_Arc), ordered and touching as
// Croisement_Ovale has them; then the crossing with the start radius, then
// with the end radius, each counted where the line crosses the radius's line
// nearer than tolRayons to it and within the radius's length, up to
// Tolerance::kConfondus of it beyond either end. A line parallel to a radius
// crosses it only at an end of the segment from a to b that lies on an end
// of the radius. An arc of no radius has no crossing.
std::vector<Croisement> Croisements_Arc(const Point& a, const Point& b, const Secteur& s, bool rayons,
                                        double tolRayons);

// The same with the radii, crossings within Tolerance::Confondus(r) of each
// other made one, carrying the natures of both, in the place of the first.
std::vector<Croisement> Croisements_Secteur(const Point& a, const Point& b, const Secteur& s, double tolRayons);

// The crossings of a sector's outline as its case tables take them: each
// finite, and none within Tolerance::Confondus(r) of another, of an end of
// the segment from a to b, or of a corner of the sector (its centre and the
// arc's two ends), where the line may only touch the outline or have lost a
// crossing of the pair met there.
bool Croisements_Separes(const std::vector<Point>& croisements, const Point& a, const Point& b, const Secteur& s);

// Every place where the line may change sides of the sector: its crossings
// with the whole circle, a point where it touches it included, and with the
// whole lines of the two radii. The plain cut at these, each stretch judged
// by its middle, holds where the case tables do not.
std::vector<Point> Coupures_Secteur(const Point& a, const Point& b, const Secteur& s);

// Where the line through a and b meets the edge from p to q, each put on
// one side of the line or on it within jeu, a rounding of positions, as
// Croisements_Contour finds it on an edge: at p when p is on the line, else
// at q when q is, else where the edge runs from one side to the other; none
// when both lie on one side.
std::optional<Croisement> Croisement_Arete(const Point& a, const Point& b, const Point& p, const Point& q,
                                           double jeu);

// The crossings with an outline of points (edge k from point k - 1 to point
// k, then the closing edge from the last point back to the first when they
// differ), in the order of the edges. Each vertex is put on one side of the
// line or on it, within the rounding of positions of the line and the whole
// outline (Echelle_Contour::Jeu_Avec_Contour: of the shape's size, not of
// its distance from the origin), and an edge meets the line at its first
// point when that is on it, else at its second when that is, else where it
// runs from one side to the other. So a vertex on the line is found, as itself, on both edges that
// meet there, one point for both ends of the line to choose, and an edge
// along the line up to the rounding of its coordinates meets it at its ends,
// its first point, then its second as the next edge's, never in between.
std::vector<Croisement> Croisements_Contour(const Point& a, const Point& b, const std::vector<Point>& contour);
// The same, the outline's scale found beforehand (Echelle_Contour::De).
std::vector<Croisement> Croisements_Contour(const Point& a, const Point& b, const std::vector<Point>& contour,
                                            const Echelle_Contour& echelle);

// The same crossings with the edges aretes alone (edge i from point i to
// point i + 1, the last back to the first), given in their order along the
// outline: those an edge index lists near a segment. Given the outline's
// scale (Echelle_Contour::De), each vertex is put on the side of the line it
// takes over the whole outline, the rounding that of Croisements_Contour.
std::vector<Croisement> Croisements_Aretes(const Point& a, const Point& b, const std::vector<Point>& contour,
                                           std::span<const std::size_t> aretes, const Echelle_Contour& echelle);

} // namespace Geometrie
