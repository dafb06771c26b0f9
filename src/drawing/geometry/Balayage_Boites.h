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
//
// A class's searches cost some ten boxes: with thousands of classes, each
// query searching them all cost more than the boxes it read. The classes
// are held in a tree of the boxes that hold them, so that a query searches
// only the classes whose boxes meet its own; each class searched is counted
// at its cost (Compte_Travail::Etape::Classe), each box of the tree read as
// a box.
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
        // The box that holds the class's boxes.
        Boite etendue;
    };
    // A node of the tree of the classes: the box that holds the classes
    // classes_[debut, fin); a leaf when it has no children.
    struct Noeud {
        Boite boite;
        std::size_t debut = 0;
        std::size_t fin = 0;
        std::size_t enfants[2] = {0, 0};
    };
    // The boxes along an axis that may meet [bas, haut] on it.
    struct Plage {
        std::size_t debut = 0;
        std::size_t fin = 0;
        std::size_t Taille() const { return fin - debut; }
    };
    static Plage Plage_De(const Axe& a, double bas, double haut);
    // The node of the classes [debut, fin), which it orders, and its
    // children's: its index in noeuds_.
    std::size_t Construit(std::size_t debut, std::size_t fin);
    // The boxes of class c that meet b, appended to r.
    void Cherche(const Classe& c, const Boite& b, std::vector<std::size_t>& r) const;

    std::vector<Boite> boites_;
    std::vector<Classe> classes_;
    std::vector<Noeud> noeuds_;
    std::vector<std::size_t> partout_;
};

// Whether every side of b is a finite number.
bool Boite_Finie(const Boite& b);

// b grown by marge on every side.
Boite Elargie(const Boite& b, double marge);

// b grown to hold p.
void Etend(Boite& b, const Point& p);

} // namespace Geometrie
