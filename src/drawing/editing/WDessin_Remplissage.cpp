// The hatching and texture-fill commands: every selected closed shape that
// lies in no other is filled, the other shapes cut out of its fill, and each
// fill becomes one texture object.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Estimation_Remplissage.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Application.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

bool Forme_Fermee(std::string_view tag)
{
    return tag == "O_Rect" || tag == "O_Oval" || tag == "O_Polygon" || tag == "O_Spline" || tag == "O_Arc";
}

// Lines and rounded rectangles take part through polygon copies.
bool Par_Copie(const Objet_Dessin& o)
{
    const std::string_view type = o.Type_Objet();
    return type == "O_Line" || type == "O_RRect";
}


void Vide_Selection(WDessin& doc)
{
    doc.NbSelected = 0;
    doc.Liste_Selected.assign(1, 0);
}

// The selection list holding index alone, its flag set: the shape the
// texture clipping takes, and no other member of its group.
void Seule_Selectionnee(WDessin& doc, std::int64_t index)
{
    Objet(doc, index).Selected = true;
    doc.Liste_Selected = {0, index};
    doc.NbSelected = 1;
}

// Whether the shape b lies inside the entry e, by e's kind.
bool Dedans(const Objet_Dessin& b, const Objet_Dessin& e)
{
    const std::string_view type = e.Type_Objet();
    if (type == "O_Rect")
        return Geometrie::Objet_In_Rect(&b, &e);
    if (type == "O_Oval")
        return Geometrie::Objet_In_Oval(&b, &e);
    if (type == "O_Polygon")
        return Geometrie::Objet_In_Polygon(&b, &e);
    if (type == "O_Spline")
        return Geometrie::Objet_In_Spline(&b, dynamic_cast<const Objet_Spline*>(&e));
    if (type == "O_Arc")
        return Geometrie::Objet_In_Arc(&b, &e);
    return false;
}

// The frame both commands share; remplit fills the outer shape b (its index,
// box and kind tag) into the texture under construction.
void Remplit_Contours(WDessin& doc,
                      const std::function<void(std::int64_t, const Geometrie::Boite&, const std::string&)>& remplit)
{
    // The selection split: shapes into the boundary list, lines and rounded
    // rectangles replaced in the selection by copies, which become
    // polygons.
    const std::int64_t depart = doc.Dim_Liste;
    std::vector<std::int64_t> bords;
    bool copies = false;
    for (std::int64_t n = doc.NbSelected; n >= 1; --n) {
        const std::int64_t j = platform::At(doc.Liste_Selected, n);
        Objet_Dessin& o = Objet(doc, j);
        if (Par_Copie(o)) {
            Objet_Dessin* copie = doc.Copie_Ajoutee(j);
            if (!copie)
                throw platform::RuntimeException("the copy of a selected object failed");
            o.Selected = false;
            copie->Selected = true;
            doc.Liste_Selected[static_cast<std::size_t>(n)] = doc.Dim_Liste;
            copies = true;
        } else {
            bords.push_back(j);
            o.Selected = false;
            doc.Liste_Selected.erase(doc.Liste_Selected.begin() + n);
            doc.NbSelected = doc.NbSelected - 1;
        }
    }
    if (copies)
        doc.DoConverttoPolygon();
    const std::int64_t prepare = doc.Dim_Liste;
    for (std::int64_t i = depart + 1; i <= prepare; ++i)
        bords.push_back(i);
    for (std::int64_t n = 1; n <= doc.NbSelected; ++n)
        Objet(doc, platform::At(doc.Liste_Selected, n)).Selected = false;
    Vide_Selection(doc);

    for (std::size_t m = 0; m < bords.size(); ++m) {
        const std::int64_t b = bords[m];
        Vide_Selection(doc);
        const Objet_Dessin& forme = Objet(doc, b);
        const Geometrie::Boite boite = Geometrie::Boite_Objet(forme);
        const std::string tag = WDessin::Return_Type_Objet(&forme);
        if (Forme_Fermee(tag)) {
            bool exterieur = true;
            for (std::size_t e = 0; e < bords.size() && exterieur; ++e)
                exterieur = e == m || !Dedans(forme, Objet(doc, bords[e]));
            if (exterieur) {
                remplit(b, boite, tag);
                for (std::size_t e = 0; e < bords.size(); ++e) {
                    if (e == m)
                        continue;
                    Seule_Selectionnee(doc, bords[e]);
                    doc.CutTexturewithRO(true, false);
                }
            }
        }
        doc.Add_Texture();
        platform::Application::DoEventsIfRunning();
    }

    for (std::int64_t i = 1; i <= doc.Dim_Liste; ++i)
        Objet(doc, i).Selected = false;
    Vide_Selection(doc);
    // The temporaries go together: the fills after them move down once.
    std::vector<std::int64_t> temporaires(static_cast<std::size_t>(std::max<std::int64_t>(prepare - depart, 0)));
    std::iota(temporaires.begin(), temporaires.end(), depart + 1);
    doc.Delete_Objets(std::move(temporaires));
}

} // namespace

void WDessin::DoHachure(double angle, double space1, double space2, bool cross)
{
    try {
        if (space1 > 0) {
            const auto parties = Estimation_Remplissage::Parties(*this, 5);
            for (const Estimation_Remplissage::Partie& p : parties)
                if (Limites_Remplissage::Hachures_Trop_Denses(p.boite, angle, space1, space2, cross))
                    return;
            if (Limites_Remplissage::Hachures_Trop_Morcelees(
                    Estimation_Remplissage::Segments_Hachures(parties, angle, space1, space2, cross)))
                return;
        }
        Remplit_Contours(*this, [&](std::int64_t b, const Geometrie::Boite& x, const std::string& tag) {
            if (tag == "O_Rect")
                Hachure_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, space1, space2, cross);
            else if (tag == "O_Oval")
                Hachure_Oval(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, space1, space2, cross, &Objet(*this, b));
            else if (tag == "O_Polygon")
                Hachure_Polygon(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, space1, space2, cross, b);
            else if (tag == "O_Spline")
                Hachure_Spline(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, space1, space2, cross, b);
            else
                Hachure_Arc(x.Min_x, x.Min_y, x.Max_x, x.Max_y, angle, space1, space2, cross, b);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoHachure");
    }
}

void WDessin::DoTextures(std::int64_t patternIndex)
{
    try {
        const TTexture& motif = platform::Deref(platform::At(WDModule1::Tab_Textures, patternIndex).get());
        const double sx = motif.Pasdeduplication.x;
        const double sy = motif.Pasdeduplication.y;
        if (sx > 0 && sy > 0) {
            const auto parties = Estimation_Remplissage::Parties(*this, 0);
            for (const Estimation_Remplissage::Partie& p : parties) {
                const double w = p.boite.Max_x - p.boite.Min_x;
                const double h = p.boite.Max_y - p.boite.Min_y;
                if (w > 0 && h > 0 && Limites_Remplissage::Cellules_Trop_Nombreuses(w, h, sx, sy))
                    return;
            }
            if (Limites_Remplissage::Motifs_Trop_Nombreux(Estimation_Remplissage::Segments_Motif(parties, motif)))
                return;
        }
        Remplit_Contours(*this, [&](std::int64_t b, const Geometrie::Boite& x, const std::string&) {
            Texture_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, patternIndex, b);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoTextures");
    }
}
