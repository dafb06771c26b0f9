#pragma once
// Which of many boxes meet a given box, without testing them all: the boxes
// put in classes by their width and their height, each within a factor of
// two, and each class sorted both by its boxes' left sides and by their
// lower sides. In each class a query reads only the boxes whose left side
// lies within the class's widest width to the left of its own and not
// beyond its right, or the same along y, whichever are fewer: boxes in one
// column or one row, or one very wide box among small ones, cost no more
// than boxes spread apart. A box with a side that is no finite number meets
// every box, as no comparison can place it.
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
    // The finite boxes of one class, along x and along y by their lower
    // sides.
    struct Axe {
        std::vector<std::size_t> ordre;
        std::vector<double> bas;
        double etendue = 0;
    };
    struct Classe {
        Axe axes[2];
    };
    // The boxes along an axis that may meet [bas, haut] on it.
    struct Plage {
        std::size_t debut = 0;
        std::size_t fin = 0;
        std::size_t Taille() const { return fin - debut; }
    };
    static Plage Plage_De(const Axe& a, double bas, double haut);

    std::vector<Boite> boites_;
    std::vector<Classe> classes_;
    std::vector<std::size_t> partout_;
};

// Whether every side of b is a finite number.
bool Boite_Finie(const Boite& b);

// b grown by marge on every side.
Boite Elargie(const Boite& b, double marge);

// b grown to hold p.
void Etend(Boite& b, const Point& p);

} // namespace Geometrie
