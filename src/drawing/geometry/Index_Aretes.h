#pragma once
// The edges of a closed outline listed by bands, for the ray casts of
// Point_In_Polygon. A ray along x can only cross an edge whose span in y
// holds the point's y, and that reaches beyond the point in x the way the
// ray goes (along y, the same with x and y swapped); the ray cast passes
// over every other edge at its first tests. The outline's span across each
// axis is cut into bands, and each edge is listed in every band its closed
// span touches, with the columns (a finer cut along the axis) of its two
// ends: the edges listed in the point's band that reach the point's column
// hold every edge the ray may cross, so the ray cast that reads them alone,
// in their order along the outline, gives the answer and leaves the
// registers of the ray cast over all of them.
//
// An outline of fewer edges than Seuil_Aretes, or with a coordinate that is
// no finite number, is not listed: its ray casts read every edge.
//
// What the index holds (its entries, its band starts, its copy of the
// outline) is counted, with its memory, before any of it is allocated: an
// outline too large for the fill's bound is refused before it takes that
// memory.
#include "drawing/base/Boite.h"
#include "drawing/base/Compte_Travail.h"
#include "drawing/base/Point.h"
#include "drawing/geometry/Echelle_Contour.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Geometrie {

class Index_Aretes {
public:
    // Below this many edges the ray cast over all of them is cheap, and the
    // lists are not worth building. A benchmark raises it to time the ray
    // cast over every edge.
    static inline std::size_t Seuil_Aretes = 64;

    // The outline as Point_In_Polygon takes it: edge i from point i to point
    // i + 1, closed from the last point back to the first when they differ
    // (a last point repeating the first adds no edge).
    explicit Index_Aretes(const std::vector<Point>& points);
    // Its entries (its memory, in entries of 8 bytes) are given back to the fill's count they were counted
    // under, which bounds the entries held.
    ~Index_Aretes();
    Index_Aretes(const Index_Aretes&) = delete;
    Index_Aretes& operator=(const Index_Aretes&) = delete;

    // Whether the edges are listed; if not, a ray cast reads them all.
    bool Liste() const { return !debuts_[0].empty(); }

    // Whether points are those the edges were listed from, point for point,
    // compared in full. An index read for another outline, even of as many
    // points, would give that outline's answers.
    bool Du_Contour(const std::vector<Point>& points) const;

    // The index taken for the outline points, for the ray casts of one
    // operation: compared in full when taken, and refused
    // (platform::RuntimeException) for other points. A ray cast with the
    // index reads only the outline it is taken for, and the index is taken
    // for no outline once the operation ends: an outline later built in
    // the same storage, or changed in place, is compared again when the
    // index is taken for it. The outline does not change while it is taken.
    class Prise {
    public:
        Prise(const Index_Aretes& index, const std::vector<Point>& points);
        ~Prise();
        Prise(const Prise&) = delete;
        Prise& operator=(const Prise&) = delete;

    private:
        const Index_Aretes& index_;
        const std::vector<Point>* avant_;
    };

    // Whether the index is taken for points (the same vector, not a copy).
    // Only for an index whose edges are listed.
    bool Pris_Pour(const std::vector<Point>& points) const
    {
        return pris_ == &points && points.size() == contour_.size();
    }

    // Calls visite(i) for the edges i that the ray from (x, y) along x
    // (surX) or along y, towards growing (croissant) or falling values, may
    // cross, in their order along the outline. Only when the edges are
    // listed and x and y are finite numbers.
    template <class Visite>
    void Parcourt(bool surX, bool croissant, double x, double y, Visite visite) const
    {
        const int axe = surX ? 0 : 1;
        const std::span<const Entree> bande = Bande_De(axe, surX ? y : x);
        const std::uint16_t c = Colonne(axe, surX ? x : y);
        // Every entry of the band is read, those beyond the point's column
        // too.
        Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(bande.size()));
        if (croissant) {
            for (const Entree& e : bande)
                if (e.colonneMax >= c)
                    visite(std::size_t{e.arete});
        } else {
            for (const Entree& e : bande)
                if (e.colonneMin <= c)
                    visite(std::size_t{e.arete});
        }
    }

    // The edges whose spans may meet the closed box, each once, in their
    // order along the outline, into aretes (edge i from point i to point
    // i + 1, the last back to the first): those listed in the bands the box
    // spans, across the axis whose bands list fewer, that reach the box's
    // columns. Every edge that meets the box is among them. False, with
    // nothing given, where those bands list more entries than the outline
    // has points: reading every edge then costs no more. Only when the
    // edges are listed and the box's coordinates are finite numbers.
    bool Aretes_Pres(const Boite& boite, std::vector<std::size_t>& aretes) const;

    // The largest magnitude of the outline's coordinates, and its scale,
    // for the rounding of positions of the crossings with its edges.
    double Grandeur() const { return echelle_.Grandeur(); }
    const Echelle_Contour& Echelle() const { return echelle_; }

private:
    // An edge listed in a band, with the columns of its nearer and farther
    // end along the axis.
    struct Entree {
        std::uint32_t arete;
        std::uint16_t colonneMin;
        std::uint16_t colonneMax;
    };

    // A span cut into nombre equal parts from bas, echelle parts a unit.
    struct Coupe {
        double bas = 0;
        double echelle = 0;
        std::size_t nombre = 1;
    };

    // The part of the cut that holds v: rounding keeps (v - bas) * echelle
    // growing with v, so the part of a value within a span lies between the
    // parts of the span's ends; values beyond the ends go to the end parts.
    static std::size_t Partie(const Coupe& coupe, double v);
    // [bas, haut] cut into about nombre parts; one part when the span has no
    // finite length.
    static Coupe Coupe_De(double bas, double haut, double nombre);

    std::span<const Entree> Bande_De(int axe, double travers) const;
    std::uint16_t Colonne(int axe, double v) const;
    // The bands and columns of the axis cut, and the entries its lists will
    // hold, nothing allocated.
    double Coupe_Axe(int axe, const std::vector<Point>& points, std::size_t m);
    void Liste_Axe(int axe, const std::vector<Point>& points, std::size_t m);

    // The outline listed, and the one the index is taken for (the engine
    // runs on one thread, as its result registers do).
    std::vector<Point> contour_;
    Echelle_Contour echelle_;
    mutable const std::vector<Point>* pris_ = nullptr;
    // Axis 0 cuts y into bands and x into columns, for the rays along x;
    // axis 1 the other way round.
    Coupe bandes_[2];
    Coupe colonnes_[2];
    // Band b lists entrees_[debuts_[b]] up to entrees_[debuts_[b + 1]].
    std::vector<std::size_t> debuts_[2];
    std::vector<Entree> entrees_[2];
    // The serie of the count the entries and the rest of the memory were
    // counted under (0: none), and how many entries of memory.
    std::uint64_t compte_ = 0;
    double comptees_ = 0;
};

} // namespace Geometrie
