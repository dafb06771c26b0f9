#pragma once
// What a closed shape does in the fills and the cuts, by its kind, in one
// table: whether another shape lies in it, how it cuts the texture under
// construction or a line, how it keeps the part of a motif's segment inside
// it, where it reaches beyond its outline and whether its other numbers are
// finite. The shapes' classes do not carry these as virtual operations: the
// cutters are the document's, and the objects' includes point down to
// nothing above them.
#include "drawing/base/Boite.h"

#include <cstdint>
#include <string_view>

class Objet_Dessin;
class WDessin;

namespace Geometrie {
class Index_Aretes;
}

namespace Forme_Remplissage {

struct Operations {
    // Filled, and cutting the others out of a fill; a rounded rectangle only
    // cuts, as its box.
    bool fermee = false;
    // Its outline (Geometrie::Contour_Objet) is read through an edge table
    // and an edge index, built by the caller from the same points; without
    // an index given, the operations build their own.
    bool indexee = false;
    // Whether every test point of forme lies in the shape.
    bool (*dedans)(const Objet_Dessin& forme, const Objet_Dessin& contenant,
                   const Geometrie::Index_Aretes* aretes) = nullptr;
    // The texture under construction cut at the shape.
    void (*coupe_texture)(WDessin& doc, const Objet_Dessin& forme, bool eraseInside, bool eraseOutside, double tol,
                          const Geometrie::Index_Aretes* aretes) = nullptr;
    // The line k of doc cut at the shape.
    void (*coupe_ligne)(WDessin& doc, std::int64_t k, const Objet_Dessin& forme, bool removeInside,
                        bool removeOutside, bool extend, double tol, const Geometrie::Index_Aretes* aretes) = nullptr;
    // The parts of a motif's segment inside the shape, appended to the
    // texture under construction.
    void (*garde)(WDessin& doc, const Objet_Dessin& forme, double tol, double x1, double y1, double x2, double y2,
                  const Geometrie::Index_Aretes* aretes) = nullptr;
    // b grown to hold every point the shape is tested or cut by but its
    // outline: its LPoints, or a sector's whole circle.
    void (*portee)(const Objet_Dessin& forme, Geometrie::Boite& b) = nullptr;
    // Whether its numbers besides its points are finite: a rounded
    // rectangle's diameters.
    bool (*finie)(const Objet_Dessin& forme) = nullptr;
};

// The operations of a shape of the kind tag; a kind that neither fills nor
// cuts has none but its reach and its finite test.
const Operations& De(std::string_view tag);

} // namespace Forme_Remplissage
