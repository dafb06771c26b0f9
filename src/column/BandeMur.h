#pragma once
// Where a wall stands around a column's drawn cross-section. The wall records
// hold no face and no length: a wall's place is nothing but its position
// number, 1 to 16, the number of its box in the section-options dialog. This
// turns a position, the drawn outline and the wall's thickness and offset
// into the band the wall occupies on the sheet, in drawing points.
#include <cstdint>
#include <limits>
#include <optional>

class BandeMur {
public:
    // Every wall is drawn as the same short stub: the records hold no length.
    static constexpr double Longueur = 30; // points

    // The drawn outline of the section (the bounding square of a circle, the
    // uncut rectangle of a chamfered section): x of the left and right
    // faces, y of the top and bottom faces, y running down the sheet.
    struct Cadre {
        double X0 = 0;
        double X1 = 0;
        double Y0 = 0;
        double Y1 = 0;

        // The outline whose top-left corner is (gauche, haut) for sides a and
        // b in m, scales in points per m. Turned (sens_a), side a runs along
        // x; otherwise side b does.
        static Cadre DuPoteau(double gauche, double haut, double a, double b, bool sens_a, double ecx,
                              double ecy);
    };

    // One long side of the band, from (x1, y1) to (x2, y2).
    struct Cote {
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
    };

    // The band of position n (1 to 16) for a wall of that thickness and
    // offset in cm; the offset moves only the walls at 3, 7, 11 and 15.
    // Nothing is clamped: a negative thickness turns the band over its
    // reference line. No band when a coordinate is not finite, as a
    // thickness too large for the section's scale would make it, nor when
    // one lies farther than portee points from the outline: a wall reaching
    // further than the sheet is large cannot be shown on it, and hatching it
    // would take lines without end. A position outside 1 to 16 is a run-time
    // error.
    static std::optional<BandeMur> Position(std::int64_t n, const Cadre& cadre, double epaisseur, double decalage,
                                            double ecx, double ecy,
                                            double portee = std::numeric_limits<double>::infinity());

    // A block wall is hatched; any other kind is drawn as its two sides.
    static bool Hachuree(std::int64_t nature_mur) { return nature_mur == 2; }

    // The band: x from x1 to x2, y from y1 to y2, each pair in the order the
    // rule writes it (not sorted).
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    // The wall's thickness runs along x (positions 1 to 8): its long sides
    // are the lines x = x1 and x = x2; else they are y = y1 and y = y2.
    bool epaisseur_en_x = true;

    // The two sides that are drawn; the short ends stay open.
    Cote Cote1() const;
    Cote Cote2() const;
};
