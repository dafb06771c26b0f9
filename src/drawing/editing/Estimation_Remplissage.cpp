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
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Estimation_Remplissage {

namespace {

// The shapes filled through a polygon, over their box grown by a margin.
bool Contour_Propre(std::string_view type)
{
    return type == "O_Polygon" || type == "O_Spline" || type == "O_RRect";
}

// The outline a fill is cut along, for the shapes cut as polygons: a
// polygon's vertices, a spline's curve, the polygon a rounded rectangle
// becomes, a line's two ends; none for the others.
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

Geometrie::Boite Boite_Points(const std::vector<Point>& points)
{
    Geometrie::Boite b{0, 0, 0, 0};
    if (points.empty())
        return b;
    b = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points)
        b = {std::min(b.Min_x, p.x), std::min(b.Min_y, p.y), std::max(b.Max_x, p.x), std::max(b.Max_y, p.y)};
    return b;
}

// Where the boxes meet, if they do.
std::optional<Geometrie::Boite> Commune(const Geometrie::Boite& a, const Geometrie::Boite& b)
{
    const Geometrie::Boite c{std::max(a.Min_x, b.Min_x), std::max(a.Min_y, b.Min_y), std::min(a.Max_x, b.Max_x),
                             std::min(a.Max_y, b.Max_y)};
    if (!(c.Min_x <= c.Max_x && c.Min_y <= c.Max_y))
        return std::nullopt;
    return c;
}

// The segments of one family, laid anywhere, that meet a box.
using Rencontres = std::function<double(const Geometrie::Boite&)>;
// The crossings of those segments with the edges of an outline.
using Croisements = std::function<double(const std::vector<Point>&)>;

// What a shape does to the fills it cuts. A segment crossing an outline c
// times enters and leaves it in turn: it keeps at most c / 2 + 1 pieces
// inside, and as many outside. A box or an oval keeps one piece of a
// segment inside and leaves two outside; a sector can keep two and leave
// three.
struct Bord {
    Geometrie::Boite etendue;
    bool contour = false;
    // Edges each segment is read against when it is cut.
    double aretes = 1;
    // Crossings a segment can have with the outline.
    double traversees = 2;
    // Pieces added to the shape's own fill.
    double propre = 0;
    // Pieces added to another fill by cutting the shape out of it: half
    // the crossings for an outline, and for the others so many for each
    // segment that meets the shape where the fill lies.
    double trou = 0;
    double par_segment = 1;

    double Trou(const Geometrie::Boite& commune, const Rencontres& rencontres) const
    {
        return contour ? trou : par_segment * rencontres(commune);
    }
};

Bord Decrit(const Objet_Dessin& forme, const Rencontres& rencontres, const Croisements& croisements)
{
    Bord b;
    std::vector<Point> tampon;
    if (const std::vector<Point>* points = Contour(forme, tampon)) {
        b.etendue = Boite_Points(*points);
        b.contour = true;
        b.aretes = static_cast<double>(points->size());
        // An edge along the segment meets it at both its ends.
        b.traversees = 2 * b.aretes;
        b.propre = b.trou = croisements(*points) / 2;
        return b;
    }
    b.etendue = Geometrie::Boite_Objet(forme);
    if (forme.Type_Objet() == "O_Arc") {
        b.traversees = 4;
        b.propre = rencontres(b.etendue);
        b.par_segment = 2;
    }
    return b;
}

// poses: the segments laid over a part's box.
Compte Segments(const std::vector<Partie>& parties, double deja,
                const std::function<double(const Geometrie::Boite&)>& poses, const Rencontres& rencontres,
                const Croisements& croisements)
{
    std::vector<Bord> bords;
    bords.reserve(parties.size());
    for (const Partie& p : parties)
        bords.push_back(Decrit(platform::Deref(p.forme), rencontres, croisements));
    Compte total;
    double traversees = 0;
    double aretes = 0;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        // The clipping to the shape reads the segments laid; each cut-out
        // reads the pieces made so far.
        const double laid = poses(parties[i].boite);
        double s = laid + bords[i].propre;
        double a = 0;
        for (std::size_t j = 0; j < parties.size(); ++j)
            if (j != i)
                if (const auto commune = Commune(parties[i].boite, bords[j].etendue)) {
                    s += bords[j].Trou(*commune, rencontres);
                    a += bords[j].aretes;
                }
        total.segments += s;
        total.essais += laid * bords[i].aretes + s * a;
        traversees += bords[i].traversees;
        aretes += bords[i].aretes;
    }
    // What the texture held goes into the first fill: each crossing with
    // any outline may split a piece of it in two.
    if (deja > 0) {
        const double morceaux = deja * (1 + traversees);
        total.segments += morceaux;
        total.essais += morceaux * aretes;
    }
    return total;
}

Rencontres Rencontres_Hachures(double angle, double space1, double space2, bool cross)
{
    // A family laid from anywhere meets a box with one line more than the
    // walk from its corner lays.
    return [=](const Geometrie::Boite& b) {
        return Geometrie::Nombre_Hachures(b, angle, space1, space2, cross) + (cross ? 2 : 1);
    };
}

Croisements Croisements_Hachures(double angle, double space1, double space2, bool cross)
{
    return [=](const std::vector<Point>& points) {
        return Geometrie::Croisements_Hachures(points, angle, space1, space2, cross);
    };
}

Rencontres Rencontres_Motif(const TTexture& motif)
{
    return [&motif](const Geometrie::Boite& b) {
        return Geometrie::Rencontres_Boite(b, motif.TabLines, motif.Pasdeduplication.x, motif.Pasdeduplication.y);
    };
}

Croisements Croisements_Motif(const TTexture& motif)
{
    return [&motif](const std::vector<Point>& points) {
        return Geometrie::Croisements_Motif(points, motif.TabLines, motif.Pasdeduplication.x,
                                            motif.Pasdeduplication.y);
    };
}

bool Finis(const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

std::vector<Partie> Parties(const WDessin& doc, const std::vector<std::int64_t>& bords, double marge)
{
    std::vector<Partie> parties;
    for (const std::int64_t n : bords) {
        const Objet_Dessin& o = platform::Deref(platform::At(doc.Liste_Objet, n).get());
        const Geometrie::Boite b = Geometrie::Boite_Objet(o);
        const std::string_view type = o.Type_Objet();
        if (Contour_Propre(type))
            parties.push_back({{b.Min_x - marge, b.Min_y - marge, b.Max_x + marge, b.Max_y + marge}, &o});
        else if (type == "O_Rect" || type == "O_Oval" || type == "O_Arc")
            parties.push_back({b, &o});
    }
    return parties;
}

Compte Segments_Hachures(const std::vector<Partie>& parties, double deja, double angle, double space1,
                         double space2, bool cross)
{
    return Segments(
        parties, deja,
        [&](const Geometrie::Boite& b) { return Geometrie::Nombre_Hachures(b, angle, space1, space2, cross); },
        Rencontres_Hachures(angle, space1, space2, cross), Croisements_Hachures(angle, space1, space2, cross));
}

Compte Segments_Motif(const std::vector<Partie>& parties, double deja, const TTexture& motif)
{
    return Segments(
        parties, deja,
        [&](const Geometrie::Boite& b) { return Places(b.Max_x - b.Min_x, b.Max_y - b.Min_y, motif); },
        Rencontres_Motif(motif), Croisements_Motif(motif));
}

Compte Hachure_Seule(const Objet_Dessin& forme, const Geometrie::Boite& boite, double deja, double angle,
                     double space1, double space2, bool cross)
{
    const Bord b = Decrit(forme, Rencontres_Hachures(angle, space1, space2, cross),
                          Croisements_Hachures(angle, space1, space2, cross));
    // The clipping keeps inside the pieces of what the texture held too.
    const double laid = Geometrie::Nombre_Hachures(boite, angle, space1, space2, cross);
    return {laid + b.propre + deja * (b.traversees / 2 + 1), (laid + deja) * b.aretes};
}

Compte Motif_Seul(const Objet_Dessin& forme, double w, double h, double deja, const TTexture& motif)
{
    const Bord b = Decrit(forme, Rencontres_Motif(motif), Croisements_Motif(motif));
    // What the texture held stays as it is.
    const double places = Places(w, h, motif);
    return {places + b.propre + deja, places * b.aretes};
}

double Places(double w, double h, const TTexture& motif)
{
    // Only a box of some width and height is tiled.
    if (!(w > 0 && h > 0))
        return 0;
    const double cellules =
        (std::floor(w / motif.Pasdeduplication.x) + 1) * (std::floor(h / motif.Pasdeduplication.y) + 1);
    return cellules * static_cast<double>(motif.TabLines.size());
}

double Deja_Poses()
{
    // The texture under construction keeps two x coordinates a segment.
    return static_cast<double>(WDModule1::GTabx.size() / 2);
}

bool Finie(const Objet_Dessin& forme)
{
    if (!Finis(forme.LPoints))
        return false;
    const std::string_view type = forme.Type_Objet();
    if (type == "O_Spline")
        return Finis(static_cast<const Objet_Spline&>(forme).LocalPoints);
    if (type == "O_RRect") {
        const auto& arrondi = static_cast<const Objet_RRect&>(forme);
        return std::isfinite(arrondi.Diam1) && std::isfinite(arrondi.Diam2);
    }
    return true;
}

} // namespace Estimation_Remplissage
