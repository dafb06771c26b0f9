#pragma once
// Which of many boxes meet a given box, without testing them all: the boxes
// sorted by their left side, a query reads only those whose left side lies
// within the widest box's width to the left of its own and not beyond its
// right. A box with a side that is no finite number meets every box, as no
// comparison can place it.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"

#include <cstddef>
#include <vector>

namespace Geometrie {

class Balayage_Boites {
public:
    explicit Balayage_Boites(const std::vector<Boite>& boites);

    // The indices of the boxes that meet b (closed boxes: a shared side or
    // corner meets), in increasing order; all of them when b has a side
    // that is no finite number.
    std::vector<std::size_t> Rencontres(const Boite& b) const;

private:
    std::vector<Boite> boites_;
    // The finite boxes by their left sides.
    std::vector<std::size_t> ordre_;
    std::vector<double> gauches_;
    double largeur_ = 0;
    std::vector<std::size_t> partout_;
};

// Whether every side of b is a finite number.
bool Boite_Finie(const Boite& b);

// b grown by marge on every side.
Boite Elargie(const Boite& b, double marge);

// b grown to hold p.
void Etend(Boite& b, const Point& p);

} // namespace Geometrie
