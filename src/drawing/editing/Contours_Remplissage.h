#pragma once
// The shapes of one hatch or texture fill, prepared once for the whole fill:
// where each can act (its box, with its outline and a sector's whole circle),
// and for a polygon or a spline its edge table and edge index, built when a
// test first reads them and freed once no later shape's tests read them. Which
// shape lies in which, and which shapes cut a fill out, is asked only of the
// shapes whose boxes meet: shapes far apart cost what each costs alone.
#include "drawing/base/Boite.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/EquationDroite.h"
#include "drawing/geometry/Index_Aretes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Objet_Dessin;
namespace Forme_Remplissage {
struct Operations;
}
class WDessin;

class Contours_Remplissage {
public:
    // The shapes bords of doc, in the order they are filled; tol the
    // on-segment distance of the cutters.
    Contours_Remplissage(WDessin& doc, const std::vector<std::int64_t>& bords, double tol);
    ~Contours_Remplissage();
    Contours_Remplissage(const Contours_Remplissage&) = delete;
    Contours_Remplissage& operator=(const Contours_Remplissage&) = delete;

    // Whether shape m is a closed shape that lies inside no other shape.
    bool Exterieur(std::size_t m);

    // Every other closed shape that reaches what the texture under
    // construction holds cuts its inside out of it, in the order of the
    // shapes.
    void Decoupe_Autres(std::size_t m);

    // Which shape the containment tests (the cuts) of m read, for a bench
    // or a test that counts them.
    std::vector<std::size_t> Voisins(std::size_t m) const;

    // How many shapes' tables and indexes are held, for a test that checks
    // the fill frees them.
    std::size_t Preparees() const;

private:
    struct Partie {
        std::int64_t index = 0;
        const Objet_Dessin* objet = nullptr;
        std::string type;
        const Forme_Remplissage::Operations* operations = nullptr;
        bool fermee = false;
        // Its test points; without any, a shape lies in every closed shape.
        double points = 0;
        bool sans_points = false;
        // The outline of a polygon or a spline, with its table and index
        // built the first time a test reads them.
        const std::vector<Point>* contour = nullptr;
        std::vector<EquationDroite> table;
        std::unique_ptr<Geometrie::Index_Aretes> aretes;
        bool preparee = false;
    };

    bool Dedans(const Partie& b, std::size_t e);
    void Decoupe(std::size_t e);
    void Prepare(std::size_t e);
    // Shape n prepared, freed once the fill has passed the last shape that
    // reads it.
    void Tient(std::size_t n);
    // Frees the tables and indexes no shape from m on reads.
    void Libere_Avant(std::size_t m);

    WDessin& doc_;
    double tol_;
    std::vector<Partie> parties_;
    std::vector<Geometrie::Boite> portees_;
    Geometrie::Balayage_Boites balayage_;
    // The last shape whose tests read each shape, known once its own tests
    // have found the shapes whose reach meets its own (what a shape lays
    // lies within its reach): unknown until then.
    static constexpr std::size_t kInconnu = static_cast<std::size_t>(-1);
    std::vector<std::size_t> dernier_;
    // The shapes prepared whose last reader is known, with it, the first
    // first: freed once the fill has passed it, the memory held is that of
    // the shapes near the one filled, not of every outline the fill has
    // read. One read again is prepared again.
    std::vector<std::pair<std::size_t, std::size_t>> preparees_;
};
