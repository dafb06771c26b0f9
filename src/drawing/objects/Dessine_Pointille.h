#pragma once
// The dashed-stroke renderer shared by every outlined object. An outline is
// started once with its pattern (Init_Dessin_Pointille), then handed over
// segment by segment in drawing order; the pattern runs on from one segment
// to the next, so a dash reaching a corner continues on the next side.
//
// Segments come in device coordinates, unrounded; every piece drawn is
// rounded to whole device units. Pattern lengths are points, multiplied by
// the scale the caller passes (its zoom). Thin outlines (under two device
// units) are drawn as lines of the context's pen, thick ones as filled
// four-cornered pieces.
//
// The state is one for the whole program: one outline is drawn to its end
// before the next begins. Single-threaded, not re-entrant.
#include <cstdint>
#include <vector>

namespace platform {
class Graphics;
}
class TPointille;

namespace Dessine_Pointille {

// The element of the period in progress: 0 at a period start, 1 in the first
// dash, 2 in the first gap, 3 in the second dash, 4 in the second gap.
inline std::int64_t encours = 0;
// The period, points: dl1 + de1 + dl2 + de2.
inline double Pas = 0;
// How much of the element in progress lies behind, device units.
inline double L_Des = 0;
// The outline's pattern, points: a copy, so a pattern changed while an
// outline is drawn does not change that outline.
inline double LPointilleDP_dl1 = 0;
inline double LPointilleDP_de1 = 0;
inline double LPointilleDP_dl2 = 0;
inline double LPointilleDP_de2 = 0;
// The thick routine's dash piece, elements 1-8: Q1 (start, side A), Q2 (end,
// side A), Q3 (end, side B), Q4 (start, side B), x then y; element 0 holds
// no coordinate. MPointsint holds the same rounded to whole device units
// (whole numbers kept as doubles, the drawing context's type, so that no
// coordinate can overflow an integer). Both are empty between calls.
inline std::vector<double> MPointsdou;
inline std::vector<double> MPointsint;

// Starts an outline: copies the pattern and goes to a period start. A
// missing pattern is a run-time error left to the caller.
void Init_Dessin_Pointille(const TPointille* pattern);

// Starts an object's outline: whether it is drawn dashed, which it is when
// isPointille and the pattern's gaps are not too small at scale ech, the
// pattern then loaded as by Init_Dessin_Pointille. A dashed object without a
// pattern is a run-time error with the text sansMotif.
bool Commence_Contour(bool isPointille, const TPointille* pattern, double ech, const char* sansMotif);

// The dashes of the thin segment (x1, y1)-(x2, y2), as lines of g's current
// pen and colour, continuing the outline's phase.
void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                      double ech);

// The dashes of a thick segment w device units wide, given as the
// quadrilateral its solid stroke fills: C1 (x1, y1) and C2 (x2, y2) end its
// start edge, C3 (x3, y3) and C4 (x4, y4) its end edge; C1 and C3 lie on one
// long side (A), C2 and C4 on the other (B). The edges may be mitred. Each
// dash is filled in g's current colour.
void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                         double x3, double y3, double x4, double y4, double ech, double w);

// Corner fix-up of the dash piece held in MPointsdou, for the segment C1..C4
// above: a corner that falls outside the box of its long side is put on the
// nearer of that side's two corners, and its partner on the same edge is
// mirrored through the edge's midpoint.
void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Whether whole periods can be laid along `longueur` device units at scale
// ech: the period must be positive (a pattern with negative lengths can make
// it zero or less, which would lay periods without end or backwards) and few
// enough to be counted. When it cannot, the renderers draw the segment solid.
bool Periode_Utilisable(double longueur, double ech);

// More periods than any device can show along one segment: past some
// 200 000 device units at the finest pattern, 100 000 periods.
bool Trop_De_Periodes(double longueur, double ech);

// The stretch of the segment (x1, y1)-(x2, y2) that lies on g's surface
// grown by marge device units, as fractions of the segment from its start;
// an empty stretch (debut = fin = 0) when the segment misses it.
struct Etendue {
    double debut = 0;
    double fin = 0;
};
Etendue Etendue_Visible(const platform::Graphics& g, double x1, double y1, double x2, double y2, double marge);

// Moves the phase longueur device units along, at scale ech, as a segment
// that long would, drawing nothing: what a long segment leaves off the
// device. epais follows the thick renderer, which goes from a finished first
// gap straight to a period start when the second dash is empty.
void Avance(double longueur, double ech, bool epais);

} // namespace Dessine_Pointille
