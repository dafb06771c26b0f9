#include "column/BandeMur.h"

#include "platform/RuntimeErrors.h"

#include <cmath>
#include <string>

BandeMur::Cadre BandeMur::Cadre::DuPoteau(double gauche, double haut, double a, double b, bool sens_a, double ecx,
                                          double ecy)
{
    Cadre c;
    c.X0 = gauche;
    c.Y0 = haut;
    c.X1 = gauche + (sens_a ? a : b) * ecx;
    c.Y1 = haut + (sens_a ? b : a) * ecy;
    return c;
}

// Positions are numbered down the dialog's four columns of boxes: the first
// of each column is the full-face wall on the left, right, top or bottom
// face; the next three stand across the top, bottom, left or right face, at
// its first corner, at the offset from that corner, and at its second
// corner. Full-face walls grow outward; walls across a face grow from the
// first corner toward the second, the one at the second corner back.
std::optional<BandeMur> BandeMur::Position(std::int64_t n, const Cadre& cadre, double epaisseur, double decalage,
                                           double ecx, double ecy, double portee)
{
    if (n < 1 || n > 16)
        throw platform::OutOfBoundsException("wall position " + std::to_string(n));
    // Thickness and offset are typed in cm and drawn at the section's scale,
    // along x for positions 1 to 8 and along y for 9 to 16.
    const bool en_x = n <= 8;
    const double ec = en_x ? ecx : ecy;
    const double t = epaisseur * ec / 100;
    const double o = decalage * ec / 100;
    const double L = Longueur;
    const double X0 = cadre.X0, X1 = cadre.X1, Y0 = cadre.Y0, Y1 = cadre.Y1;

    BandeMur m;
    m.epaisseur_en_x = en_x;
    auto band = [&m](double x1, double x2, double y1, double y2) {
        m.x1 = x1;
        m.x2 = x2;
        m.y1 = y1;
        m.y2 = y2;
    };
    switch (n) {
    case 1: band(X0 - t, X0, Y0 - L, Y1 + L); break;
    case 2: band(X0, X0 + t, Y0 - L, Y0); break;
    case 3: band(X0 + o, X0 + o + t, Y0 - L, Y0); break;
    case 4: band(X1 - t, X1, Y0 - L, Y0); break;
    case 5: band(X1, X1 + t, Y0 - L, Y1 + L); break;
    case 6: band(X0, X0 + t, Y1, Y1 + L); break;
    case 7: band(X0 + o, X0 + o + t, Y1, Y1 + L); break;
    case 8: band(X1 - t, X1, Y1, Y1 + L); break;
    case 9: band(X0 - L, X1 + L, Y0 - t, Y0); break;
    case 10: band(X0 - L, X0, Y0, Y0 + t); break;
    case 11: band(X0 - L, X0, Y0 + o, Y0 + o + t); break;
    case 12: band(X0 - L, X0, Y1 - t, Y1); break;
    case 13: band(X0 - L, X1 + L, Y1, Y1 + t); break;
    case 14: band(X1, X1 + L, Y0, Y0 + t); break;
    case 15: band(X1, X1 + L, Y0 + o, Y0 + o + t); break;
    default: band(X1, X1 + L, Y1 - t, Y1); break;
    }
    // A wall too thick for the scale must not send infinite coordinates to
    // the drawing document and its file.
    if (!std::isfinite(m.x1) || !std::isfinite(m.x2) || !std::isfinite(m.y1) || !std::isfinite(m.y2))
        return std::nullopt;
    // Nor, past the sheet's size, coordinates so far out that the hatching's
    // step no longer moves along them.
    const auto loin = [portee](double v, double bas, double haut) { return bas - v > portee || v - haut > portee; };
    if (loin(m.x1, X0, X1) || loin(m.x2, X0, X1) || loin(m.y1, Y0, Y1) || loin(m.y2, Y0, Y1))
        return std::nullopt;
    return m;
}

BandeMur::Cote BandeMur::Cote1() const
{
    return epaisseur_en_x ? Cote{x1, y1, x1, y2} : Cote{x1, y1, x2, y1};
}

BandeMur::Cote BandeMur::Cote2() const
{
    return epaisseur_en_x ? Cote{x2, y1, x2, y2} : Cote{x1, y2, x2, y2};
}
