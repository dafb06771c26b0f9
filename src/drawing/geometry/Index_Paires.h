#pragma once
// The pairs of a texture under construction listed by position, so that a
// run of cuts (a fill's shapes cutting their insides out of it, one after
// the other) reads only the pairs near each shape rather than every pair
// laid for each.
//
// The texture's box is cut into a grid of cells, its rows along the
// texture's lines where they are long beside the cells (a hatch's lines
// then each lie in a row or a column, and a shape's search reads those
// that pass it), else along the x axis. A pair whose box spans at most two
// columns and two rows of cells is listed in every cell its box touches; a
// longer one (a hatch line across the shape) once: in the band of the rows
// it crosses, bands of spans up to 1, 2, 4, 8... rows, so that a search
// reads the bands that may reach its rows, never a pair once for each row;
// a tall one within two columns in the list of its column. A pair with a
// coordinate that is no finite number is read by every search. A search
// never reads more than the plain scan over the slots would: where the
// lists and entries it would read come to more than the slots, it hands on
// every slot as the scan visits them.
//
// The grid is kept by the pair's slot: while the index lives the arrays
// keep every pair at its place, a removed pair's slot only marked, and the
// pieces a cut makes kept apart after the last slot; Ferme closes the
// arrays up once, as each cut would have done, the pairs in the same order,
// in their own memory where the pairs removed leave room for the pieces.
//
// Everything the index holds, the pieces it keeps apart included, is
// counted, with its memory, before it is allocated, and its entries read
// as pairs visited.
#include "drawing/base/Boite.h"
#include "drawing/geometry/Decoupe_Texture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Geometrie {

class Index_Paires {
public:
    // Indexes the pairs of (gx, gy), of equal and even sizes, in a grid of
    // some cellules cells (at least one). Arrays it cannot take are refused
    // (platform::OutOfBoundsException).
    Index_Paires(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules);
    ~Index_Paires();
    Index_Paires(const Index_Paires&) = delete;
    Index_Paires& operator=(const Index_Paires&) = delete;

    // The box of every finite coordinate the index has listed.
    const Boite& Etendue() const { return etendue_; }

    // The pairs not removed of (gx, gy) that may meet zone (every one when
    // zone is no finite box), from the last to the first, as the plain scan
    // meets them: those left out lie apart from it, their box or their line
    // clear of it by more than the rounding of their coordinates.
    void Candidats(const Boite& zone, const std::vector<double>& gx, const std::vector<double>& gy,
                   std::vector<std::uint32_t>& sortie);
    // The same, of those only that may also come within marge of the
    // segment trait (of finite ends), as a shape that has no inside cuts
    // only what meets its outline: the cells read are those along the
    // segment, not every cell of its box, and a pair kept lies, up to the
    // rounding of its coordinates, within marge of it.
    void Candidats(const Boite& zone, const Troncon& trait, double marge, const std::vector<double>& gx,
                   const std::vector<double>& gy, std::vector<std::uint32_t>& sortie);

    // The pair at slot paire: in the arrays for the slots they held when
    // indexed, in the index's own list for the pieces appended since.
    Troncon Paire(std::uint32_t paire, const std::vector<double>& gx, const std::vector<double>& gy) const;
    void Ecrit(std::uint32_t paire, const Troncon& t, std::vector<double>& gx, std::vector<double>& gy);

    // A piece appended after the last slot, or a pair whose ends have moved
    // from (a, b) to (c, d): listed where its new box lies.
    void Ajoute(const Point& a, const Point& b);
    void Deplace(std::uint32_t paire, const Point& a, const Point& b, const Point& c, const Point& d);
    void Retire(std::uint32_t paire);
    // The slots, and those the arrays hold.
    std::size_t Paires() const { return marques_.size(); }
    // The cells of the grid.
    std::size_t Cellules() const { return nx_ * ny_; }
    // The grid laid again, in some cellules cells, over the pairs the slots
    // hold now: the cuts make many more pieces than the texture held when
    // indexed, which crowd cells laid for far fewer. Counted as the index
    // was; the lists laid before are given back.
    void Regrille(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules);
    std::size_t Base() const { return base_; }

    // The arrays closed up: the pairs not removed, in their slots' order.
    // Counts nothing, so that it may close them as a refusal passes: its
    // caller counts a pair's visit for each slot.
    void Ferme(std::vector<double>& gx, std::vector<double>& gy) const;

private:
    struct Plage {
        std::size_t i0 = 0, i1 = 0, j0 = 0, j1 = 0;
        bool finie = false;
        bool large() const { return i1 > i0 + 1; }
        bool haute() const { return !large() && j1 > j0 + 1; }
        std::size_t entrees() const { return finie && !large() && !haute() ? (i1 - i0 + 1) * (j1 - j0 + 1) : 1; }
    };
    // A point, and a box's own box, in the grid's frame.
    Point Dans_Repere(const Point& p) const;
    Boite Dans_Repere(const Boite& b) const;
    // The list of a tall pair: of its column, or of two from it.
    std::size_t Colonne_Haute(const Plage& p) const;
    // Calls lit with every list of tall pairs that may reach the columns i0
    // to i1.
    template <class F>
    void Colonnes_Hautes(std::size_t i0, std::size_t i1, F&& lit);
    // The band of a long pair crossing rows j0 to j1: its class c, the
    // least with j1 - j0 < 2^c, and its start row's bucket, every 2^(c-3)
    // rows (every row up to class 3).
    std::size_t Bande(std::size_t j0, std::size_t j1) const;
    // The classes of bands, and the buckets of class c.
    std::size_t Classes() const;
    std::size_t Seaux(std::size_t c) const;
    // Calls lit with every list a search of rows j0 to j1 reads for long
    // pairs: the buckets whose bands may reach them.
    template <class F>
    void Bandes_Rangs(std::size_t j0, std::size_t j1, F&& lit);
    Plage Plage_De(const Point& a, const Point& b) const;
    Plage Plage_Zone(const Boite& zone) const;
    std::size_t Colonne(double x) const;
    std::size_t Rang(double y) const;
    void Grille(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules);
    // Memory counted held given back.
    void Rend(double memoire);
    void Liste(std::uint32_t paire, const Plage& p);
    struct Recherche {
        const Boite& zone;
        const std::vector<double>& gx;
        const std::vector<double>& gy;
        // The segment the pairs must come near, or none.
        const Troncon* trait = nullptr;
        double marge = 0;
    };
    void Lit(std::vector<std::uint32_t>& liste, const Recherche& r, std::vector<std::uint32_t>& sortie);
    // A search's lists read: seaux calls its argument with the lists of
    // long and tall pairs, cellules with the cells' lists, nombre of them.
    // More lists than slots, or more lists and entries than the sweep
    // reads (deja lists' worth of work done before counted with them), the
    // sweep; else each list looked up and each entry read, a pair's visit.
    template <class Longues, class Courtes>
    void Lit_Listes(double nombre, double deja, const Longues& seaux, const Courtes& cellules, const Recherche& r,
                    std::vector<std::uint32_t>& sortie);
    // The search begun: a new mark, and the sweep of every slot when the
    // zone is no finite box or nothing finite is listed (true).
    bool Commence(const Boite& zone, std::vector<std::uint32_t>& sortie);
    // Whether reading listes lists of entrees entries would read more than
    // the sweep of every slot: if so, the sweep made.
    bool Balaye(double listes, double entrees, std::vector<std::uint32_t>& sortie);
    void Balayage(std::vector<std::uint32_t>& sortie);
    // The pairs of coordinates that are no finite number added, then the
    // candidates put in the scan's order: sorted, or where sorting would
    // cost more, flagged in a map of bits of the slots read back from the
    // top.
    void Termine(std::vector<std::uint32_t>& sortie);
    // The memory octets counted held, tenus of them by the grid's lists.
    void Compte_Memoire(double octets, double tenus);
    // The columns of row j that the segment from p to q, grown by marge,
    // may reach, the cells' rounding included.
    std::pair<std::size_t, std::size_t> Colonnes_Rang(std::size_t j, const Point& p, const Point& q,
                                                       double marge) const;

    static constexpr std::uint32_t kRetiree = UINT32_MAX;

    Boite boite_;
    double pas_x_ = 1;
    double pas_y_ = 1;
    std::size_t nx_ = 1;
    std::size_t ny_ = 1;
    // Row by row, nx_ cells.
    std::vector<std::vector<std::uint32_t>> cellules_;
    // The buckets of the long pairs' bands, class after class; the tall
    // pairs of one column, then of two from each.
    std::vector<std::vector<std::uint32_t>> bandes_;
    std::vector<std::vector<std::uint32_t>> colonnes_;
    // The pairs each class of bands, and the columns, have listed: a
    // search looks up none of their lists while they have listed none.
    std::array<std::size_t, 65> listees_classe_{};
    std::size_t listees_hautes_ = 0;
    // The grid's rows run along (cos_, sin_): the texture's lines where
    // they are long beside its cells, else the x axis (1, 0).
    double cos_ = 1;
    double sin_ = 0;
    std::vector<std::uint32_t> hors_;
    // Each slot's last search, to list a pair once however many of the
    // search's cells list it, or kRetiree.
    std::vector<std::uint32_t> marques_;
    std::size_t base_ = 0;
    std::vector<Troncon> ajoutees_;
    // The bits of the slots a search hands on, while they are put in order.
    std::vector<std::uint64_t> choisies_;
    std::uint32_t recherche_ = 0;
    Boite etendue_;
    bool etendue_vide_ = true;
    double comptees_ = 0;
    // Of it, what the grid's lists hold.
    double grille_ = 0;
    std::uint64_t compte_ = 0;
};

// The pairs of (gx, gy) index lists near zone cut with coupe, in the order
// of the plain scan (Decoupe_Texture), the others left as they are: coupe
// must leave as it is a pair that lies apart from zone. A removed pair's
// slot is marked in the index; the pieces are appended after the last slot
// and listed. The arrays keep their size until Ferme. A cutter's exception leaves the pairs cut before it as they
// came out, their pieces appended, and passes on.
void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, Index_Paires& index, const Boite& zone,
                     const Coupe& coupe);
// The same for a shape that has no inside, whose outline is the segment
// trait: coupe must also leave as it is a pair farther than marge from it.
void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, Index_Paires& index, const Boite& zone,
                     const Troncon& trait, double marge, const Coupe& coupe);

} // namespace Geometrie
