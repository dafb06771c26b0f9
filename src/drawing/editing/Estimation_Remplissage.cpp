#include "drawing/editing/Estimation_Remplissage.h"

#include "drawing/base/TTexture.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/document/WDessin.h"
#include "drawing/geometry/Balayage_Hachures.h"
#include "drawing/geometry/Croisements_Motif.h"
#include "drawing/geometry/Sommets_Formes.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Spline.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Estimation_Remplissage {

namespace {

// The shapes filled through a polygon, over their box grown by a margin.
bool Contour_Propre(const Objet_Dessin& o)
{
    const std::string_view type = o.Type_Objet();
    return type == "O_Polygon" || type == "O_Spline" || type == "O_RRect";
}

// The outline a fill is cut along, for the shapes cut as polygons: a
// polygon's vertices, a spline's curve, the polygon a rounded rectangle
// becomes, a line (which joins others into one); none for the others. A
// segment crossing it c times enters and leaves it in turn: it keeps at
// most c / 2 + 1 pieces inside, and as many outside.
const std::vector<Point>* Contour(const Objet_Dessin& forme, std::vector<Point>& tampon)
{
    const std::string_view type = forme.Type_Objet();
    if (type == "O_Polygon" || type == "O_Line")
        return &forme.LPoints;
    if (type == "O_Spline")
        return &static_cast<const Objet_Spline&>(forme).LocalPoints;
    if (type == "O_RRect") {
        const auto& arrondi = static_cast<const Objet_RRect&>(forme);
        tampon = Geometrie::Sommets_RRect(platform::At(forme.LPoints, 0), platform::At(forme.LPoints, 1),
                                          arrondi.Diam1, arrondi.Diam2);
        return &tampon;
    }
    return nullptr;
}

// The other shapes, from the count n of segments that meet their box: a
// segment keeps one piece inside a box or an oval and leaves two outside;
// a sector can keep two and leave three.
Ajouts Par_Le_Bord(const Objet_Dessin& forme, double n)
{
    const std::string_view type = forme.Type_Objet();
    if (type == "O_Arc")
        return {n, 2 * n};
    if (type == "O_Rect" || type == "O_Oval")
        return {0, n};
    return {};
}

bool Se_Touchent(const Geometrie::Boite& a, const Geometrie::Boite& b)
{
    return a.Min_x <= b.Max_x && b.Min_x <= a.Max_x && a.Min_y <= b.Max_y && b.Min_y <= a.Max_y;
}

// poses: the segments laid over a part's box; ajouts: what a shape's
// outline adds to them.
double Segments(const std::vector<Partie>& parties, const std::function<double(const Geometrie::Boite&)>& poses,
                const std::function<Ajouts(const Objet_Dessin&)>& ajouts)
{
    std::vector<Ajouts> bords(parties.size());
    for (std::size_t i = 0; i < parties.size(); ++i)
        for (const Objet_Dessin* forme : parties[i].formes) {
            const Ajouts a = ajouts(*forme);
            bords[i].propre += a.propre;
            bords[i].trou += a.trou;
        }
    double total = 0;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        total += poses(parties[i].boite) + bords[i].propre;
        for (std::size_t j = 0; j < parties.size(); ++j)
            if (j != i && Se_Touchent(parties[i].boite, parties[j].boite))
                total += bords[j].trou;
    }
    return total;
}

} // namespace

std::vector<Partie> Parties(const WDessin& doc, double marge)
{
    const auto grandie = [marge](const Geometrie::Boite& b) {
        return Geometrie::Boite{b.Min_x - marge, b.Min_y - marge, b.Max_x + marge, b.Max_y + marge};
    };
    std::vector<Partie> parties;
    Partie lignes;
    for (std::int64_t n = 1; n <= doc.NbSelected; ++n) {
        const Objet_Dessin& o =
            platform::Deref(platform::At(doc.Liste_Objet, platform::At(doc.Liste_Selected, n)).get());
        const Geometrie::Boite b = Geometrie::Boite_Objet(o);
        const std::string_view type = o.Type_Objet();
        if (type == "O_Line") {
            Geometrie::Boite& toutes = lignes.boite;
            toutes = lignes.formes.empty()
                         ? b
                         : Geometrie::Boite{std::min(toutes.Min_x, b.Min_x), std::min(toutes.Min_y, b.Min_y),
                                            std::max(toutes.Max_x, b.Max_x), std::max(toutes.Max_y, b.Max_y)};
            lignes.formes.push_back(&o);
        } else if (Contour_Propre(o)) {
            parties.push_back({grandie(b), {&o}});
        } else if (type == "O_Rect" || type == "O_Oval" || type == "O_Arc") {
            parties.push_back({b, {&o}});
        }
    }
    if (!lignes.formes.empty()) {
        lignes.boite = grandie(lignes.boite);
        parties.push_back(lignes);
    }
    return parties;
}

double Segments_Hachures(const std::vector<Partie>& parties, double angle, double space1, double space2,
                         bool cross)
{
    return Segments(
        parties,
        [&](const Geometrie::Boite& b) { return Geometrie::Nombre_Hachures(b, angle, space1, space2, cross); },
        [&](const Objet_Dessin& forme) { return Hachures(forme, angle, space1, space2, cross); });
}

double Segments_Motif(const std::vector<Partie>& parties, const TTexture& motif)
{
    // Only a box of some width and height is tiled.
    return Segments(
        parties,
        [&](const Geometrie::Boite& b) {
            const double w = b.Max_x - b.Min_x;
            const double h = b.Max_y - b.Min_y;
            return w > 0 && h > 0 ? Places(w, h, motif) : 0;
        },
        [&](const Objet_Dessin& forme) { return Motif(forme, motif); });
}

Ajouts Hachures(const Objet_Dessin& forme, double angle, double space1, double space2, bool cross)
{
    std::vector<Point> tampon;
    if (const std::vector<Point>* points = Contour(forme, tampon)) {
        const double c = Geometrie::Croisements_Hachures(*points, angle, space1, space2, cross) / 2;
        return {c, c};
    }
    return Par_Le_Bord(forme,
                       Geometrie::Nombre_Hachures(Geometrie::Boite_Objet(forme), angle, space1, space2, cross));
}

Ajouts Motif(const Objet_Dessin& forme, const TTexture& motif)
{
    const double sx = motif.Pasdeduplication.x;
    const double sy = motif.Pasdeduplication.y;
    std::vector<Point> tampon;
    if (const std::vector<Point>* points = Contour(forme, tampon)) {
        const double c = Geometrie::Croisements_Motif(*points, motif.TabLines, sx, sy) / 2;
        return {c, c};
    }
    return Par_Le_Bord(forme, Geometrie::Rencontres_Boite(Geometrie::Boite_Objet(forme), motif.TabLines, sx, sy));
}

double Places(double w, double h, const TTexture& motif)
{
    const double cellules =
        (std::floor(w / motif.Pasdeduplication.x) + 1) * (std::floor(h / motif.Pasdeduplication.y) + 1);
    return cellules * static_cast<double>(motif.TabLines.size());
}

} // namespace Estimation_Remplissage
