// The hatching and texture-fill commands: every selected closed shape that
// lies in no other is filled, the other shapes cut out of its fill, and each
// fill becomes one texture object.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TTexture.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/editing/Contours_Remplissage.h"
#include "drawing/editing/Parties_Remplissage.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Preparation_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

void Vide_Selection(WDessin& doc)
{
    doc.NbSelected = 0;
    doc.Liste_Selected.assign(1, 0);
}

// Whether a shape the selection fills has a coordinate that is no finite
// number: checked before the copies, which would join and count by it.
bool Selection_Finie(const WDessin& doc)
{
    for (std::int64_t n = 1; n <= doc.NbSelected; ++n) {
        const Objet_Dessin& o = Objet(doc, platform::At(doc.Liste_Selected, n));
        const std::string_view type = o.Type_Objet();
        if ((Parties_Remplissage::Fermee(type) || type == "O_Line" || type == "O_RRect") && !Parties_Remplissage::Finie(o))
            return false;
    }
    return true;
}

// The frame both commands share: refuse, given the shapes as they will be
// filled, takes the copies back and ends the command; otherwise remplit
// fills each outer shape b (its index, box and kind tag) into the texture
// under construction. The work is counted as it is done: past a bound,
// the copies, the textures made, the texture under construction and the
// registers are taken back, and the user told.
void Remplit_Contours(WDessin& doc, Travail_Remplissage::Genre genre,
                      const std::function<bool(const std::vector<std::int64_t>&)>& refuse,
                      const std::function<void(std::int64_t, const Geometrie::Boite&, const std::string&)>& remplit)
{
    std::optional<Preparation_Remplissage> preparation;
    Travail_Remplissage::Mesure(doc, genre, [&] {
        const std::vector<std::int64_t>& bords = preparation.emplace(doc).Bords();
        if (refuse(bords)) {
            preparation->Annule();
            return;
        }
        // Containment and cut-outs are asked only of the shapes whose
        // boxes meet, each outline's edge table and index built once.
        Contours_Remplissage contours(doc, bords, Geometrie::Tolerance::Prise(doc.Coef_Zoom));
        for (std::size_t m = 0; m < bords.size(); ++m) {
            const std::int64_t b = bords[m];
            Vide_Selection(doc);
            const Objet_Dessin& forme = Objet(doc, b);
            if (contours.Exterieur(m)) {
                remplit(b, Parties_Remplissage::Boite_Remplie(forme), WDessin::Return_Type_Objet(&forme));
                contours.Decoupe_Autres(m);
            }
            doc.Add_Texture();
            Travail_Remplissage::Evenements();
        }
        preparation->Termine();
    }, [&] {
        // The copies made for the fill, and the textures after them.
        if (preparation)
            preparation->Annule();
    });
}

} // namespace

void WDessin::DoHachure(double angle, double space1, double space2, bool cross)
{
    try {
        // A spacing of 0 or below lays nothing, but the texture under
        // construction is still cut by every shape.
        if (Limites_Remplissage::Hachure_Non_Finie(Selection_Finie(*this)))
            return;
        const auto refuse = [&](const std::vector<std::int64_t>& bords) {
            if (!(space1 > 0))
                return false;
            // Exact and cheap before anything is laid: the lines of each
            // part's walk.
            for (const Parties_Remplissage::Partie& p : Parties_Remplissage::Parties(*this, bords, 5))
                if (Limites_Remplissage::Hachures_Trop_Denses(p.boite, angle, space1, space2, cross))
                    return true;
            return false;
        };
        Remplit_Contours(*this, Travail_Remplissage::Genre::Hachures, refuse,
                         [&](std::int64_t b, const Geometrie::Boite& x, const std::string& tag) {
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
        const bool pave = sx > 0 && sy > 0;
        if (Limites_Remplissage::Motif_Non_Fini(Selection_Finie(*this)))
            return;
        const auto refuse = [&](const std::vector<std::int64_t>& bords) {
            if (!pave)
                return false;
            // The cells of each part's box.
            for (const Parties_Remplissage::Partie& p : Parties_Remplissage::Parties(*this, bords, 0)) {
                const double w = p.boite.Max_x - p.boite.Min_x;
                const double h = p.boite.Max_y - p.boite.Min_y;
                if (w > 0 && h > 0 && Limites_Remplissage::Cellules_Trop_Nombreuses(w, h, sx, sy))
                    return true;
            }
            return false;
        };
        Remplit_Contours(*this, Travail_Remplissage::Genre::Motif, refuse,
                         [&](std::int64_t b, const Geometrie::Boite& x, const std::string&) {
            Texture_Rect(x.Min_x, x.Min_y, x.Max_x, x.Max_y, patternIndex, b);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoTextures");
    }
}
