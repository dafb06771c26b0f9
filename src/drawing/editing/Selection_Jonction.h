#pragma once
// The selection as the joining of lines into polygons walks it: the selected
// objects by selection position, each line's two ends, and the shared-end
// code of an object, with its rules (two ends are the same point within
// 1e-7 on each axis; a contact is an end of the object on an end of another
// selected line, each line giving at most one per end).
//
// The document's own list answers each of these by a walk over the whole
// selection and renumbers itself at each removal, which makes the joining of
// n connected lines cost n^2; here the ends are held in a grid of cells as
// wide as the tolerance allows and the positions in a counting tree, so that
// every question and every removal costs about log n. The objects removed
// stay in the document until the caller takes them out.
//
// A scan of the joining acts only at an object that is no line, at a line
// touched at one end only, or at the last position; the others it passes.
// Scanning from the first position at every chain read the whole selection
// again for each chain: the entries that may act are kept apart, those a
// removal may change put back, so that a scan reads only them. What it reads
// is counted (Compte_Travail::Etape::Jonction), and its tables are counted
// with their memory before any is made, held until it ends.
//
// Where many lines meet at one point, as the spokes of a round plan at its
// centre, every look-up, removal and review there listed all their ends:
// the joining grew as the cube of the lines meeting. The ends at one point
// are one group, judged by one comparison: a look-up reads the ends still
// selected up to the first or the second it needs, a removal unlinks its
// own end only, and a removal puts back to be examined only the lines of
// the groups left with fewer than three lines, since a line with two
// others at its end keeps its code.
#include "drawing/base/Point.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

class WDessin;

class Selection_Jonction {
public:
    // The document's selection, in its list's order.
    explicit Selection_Jonction(const WDessin& doc);
    ~Selection_Jonction();
    Selection_Jonction(const Selection_Jonction&) = delete;
    Selection_Jonction& operator=(const Selection_Jonction&) = delete;

    // The number of objects still selected.
    std::int64_t Nb() const { return vivants_; }
    // The object index at selection position (1 to Nb()).
    std::int64_t Index(std::int64_t position) const;
    bool Est_Ligne(std::int64_t position) const;
    // The shared-end code of the object at position: 0 no contact, 10 one
    // at its first end, 11 one at its last end, 2 two or more.
    std::int64_t NbSommetsCommuns(std::int64_t position) const;
    // The position of the first selected line with an end at p; 0 for none.
    std::int64_t Ligne_En(const Point& p) const;
    // The object at position leaves the selection; with the object's group
    // number, when it is grouped, every selected object of that number.
    void Deselectionne(std::int64_t position);
    // The line at position is joined: it leaves the selection, whose order
    // becomes the painting order, as the document's deletion leaves it.
    void Retire_Jointe(std::int64_t position);
    // The first position from position on whose object is no line or is a
    // line with one contact, at one end only (code 10 or 11); Nb() + 1 for
    // none. The positions it passes are those a scan passes.
    std::int64_t Prochaine(std::int64_t position);

private:
    struct Entree {
        std::int64_t index = 0;
        bool ligne = false;
        // Objects with fewer than two points have the ends they have.
        int nbExtremites = 0;
        Point extremites[2];
        bool groupe = false;
        std::int64_t numGroupe = 0;
        bool vivante = true;
    };

    // An end (2 x entry + 0 or 1) or a group by its rank: 32 bits hold a
    // selection far larger than memory, and keep the tables small.
    using Rang = std::uint32_t;
    static constexpr Rang kAucune = static_cast<Rang>(-1);

    // The ends of the selected lines at one point exactly, in selection
    // order: every look-up finds all of them or none, so that one
    // comparison, with its first end, answers for all the ends of a crowd.
    struct Groupe {
        // The first of its ends.
        Rang premiere = kAucune;
        // The selected lines with an end here.
        Rang lignes = 0;
        // Its place in its cell's list.
        Rang place = 0;
    };
    // An end's links in its group's list; groupe kAucune for an end that is
    // not in the grid.
    struct Extremite {
        Rang precedente = kAucune;
        Rang suivante = kAucune;
        Rang groupe = kAucune;
    };

    void Construit(std::vector<Entree> entrees);
    const Point& Bout(Rang extremite) const { return entrees_[extremite / 2].extremites[extremite % 2]; }
    // The ends of the lines in the grid, grouped by point.
    void Groupe_Extremites();
    // The entry at position, found in the counting tree.
    std::size_t Entree_A(std::int64_t position) const;
    std::int64_t Position_De(std::size_t entree) const;
    void Retire(std::size_t entree);
    // The end leaves its group's list, the group its cell once empty; ligne
    // false where the line's other end, in the same group, counted it.
    void Detache(Rang extremite, bool ligne);
    // The lines with an end at p put back to be examined: a removal at p
    // may have changed their code.
    void A_Revoir(const Point& p);
    std::int64_t Code(std::size_t entree) const;
    // The selected lines, other than entree, with an end at p: two at most
    // counted.
    int Contacts(const Point& p, std::size_t entree) const;
    // Calls groupe(g) for each group of ends equal to p, and ligne(i) for
    // each selected line apart from the grid with an end equal to p, until
    // one returns false.
    template <class G, class L>
    void Voisins(const Point& p, G&& groupe, L&& ligne) const;
    static std::uint64_t Cle(std::int64_t cx, std::int64_t cy);
    // The key of the cell of a point of finite coordinates.
    static std::uint64_t Cle_De(const Point& p);
    // The cell of p's coordinate; false for a coordinate that is no finite
    // number, which Points_egal can find equal to numbers far off.
    static bool Cellule(double v, std::int64_t& c);

    std::vector<Entree> entrees_;
    // Counting tree (Fenwick) over the entries still selected.
    std::vector<std::int64_t> arbre_;
    std::int64_t vivants_ = 0;
    // The groups of ends of the selected lines by cell; lines with an end
    // that is not a finite number are apart, tried against every point.
    std::vector<Extremite> extremites_;
    std::vector<Groupe> groupes_;
    std::unordered_map<std::uint64_t, std::vector<Rang>> cellules_;
    std::vector<std::size_t> horsGrille_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> membres_;
    bool parIndex_ = false;
    // The entries that may act in a scan: every object that is no line, and
    // every line whose code has not been found to be 0 or 2 since its last
    // change.
    std::set<std::size_t> aRevoir_;
    // The serie of the count the tables were counted under (0: none), and
    // how many entries of memory.
    std::uint64_t compte_ = 0;
    double tenues_ = 0;
};
