// Hatch lines over a box, whole or cut to an oval, into the texture under
// construction.
#include "drawing/document/WDessin.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Balayage_Hachures.h"
#include "drawing/geometry/Croisements_Ligne.h"
#include "drawing/geometry/Morceaux_Dans_Forme.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <functional>

namespace {

// The walk over the box, each line handed to trait, unless the spacing is
// refused; Nb_groupe counts the walks made.
void Hachure(WDessin& doc, const Geometrie::Boite& boite, double angle, double space1, double space2, bool cross,
             const std::function<void(const Point&, const Point&)>& trait)
{
    // A positive spacing is checked for density first, and a walk that is too dense is dropped
    // with no line drawn and no group counted. A spacing of zero or less skips this check and goes
    // straight to Hachures_Boite.
    if (space1 > 0 && Limites_Remplissage::Hachures_Trop_Denses(boite, angle, space1, space2, cross))
        return;
    // Nb_groupe grows only when Hachures_Boite returns true; a walk reported false adds no group.
    if (Geometrie::Hachures_Boite(boite, angle, space1, space2, cross, trait, Travail_Remplissage::Evenements))
        doc.Nb_groupe = doc.Nb_groupe + 1;
}

} // namespace

// Hatches the whole box: each line of the walk goes into GTabx and GTaby as it is and counts as
// one segment.
void WDessin::Hachure_Rect(double minx, double miny, double maxx, double maxy, double angle, double space1,
                           double space2, bool cross)
{
    try {
        // Mesure runs the walk as hatching work, so the work done is counted under that kind.
        Travail_Remplissage::Mesure(*this, Travail_Remplissage::Genre::Hachures, [&] {
            Hachure(*this, Geometrie::Boite{minx, miny, maxx, maxy}, angle, space1, space2, cross,
                    [](const Point& a, const Point& b) {
                        Compte_Travail::Compte(Compte_Travail::Etape::Segment, 1);
                        Geometrie::Ajoute_Segment(WDModule1::GTabx, WDModule1::GTaby, a.x, a.y, b.x, b.y);
                    });
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Hachure_Rect");
    }
}

// Hatches the given box but keeps only the part of each line that falls in the oval inscribed in
// the shape's box; the hatch box and the oval's box need not be the same.
void WDessin::Hachure_Oval(double minx, double miny, double maxx, double maxy, double angle, double space1,
                           double space2, bool cross, const Objet_Dessin* shape)
{
    try {
        const Objet_Dessin& ovale = platform::Deref(shape, "no oval");
        const Geometrie::Boite ellipse{ovale.Min_x, ovale.Min_y, ovale.Max_x, ovale.Max_y};
        Travail_Remplissage::Mesure(*this, Travail_Remplissage::Genre::Hachures, [&] {
            Hachure(*this, Geometrie::Boite{minx, miny, maxx, maxy}, angle, space1, space2, cross,
                    [&](const Point& a, const Point& b) {
                        // Each line counts one shape test. Only a line that crosses the oval
                        // counts a segment, and what it adds is the chord between its two crossing
                        // points; a line that misses the oval adds nothing.
                        Compte_Travail::Compte(Compte_Travail::Etape::Forme, 1);
                        if (const auto c = Geometrie::Croisement_Ovale(a, b, ellipse)) {
                            Compte_Travail::Compte(Compte_Travail::Etape::Segment, 1);
                            Geometrie::Ajoute_Segment(WDModule1::GTabx, WDModule1::GTaby, (*c)[0].x, (*c)[0].y,
                                                      (*c)[1].x, (*c)[1].y);
                        }
                    });
        });
    } catch (const std::exception&) {
        // Any std::exception stops here: it is reported under this label and not rethrown.
        DrawingCrash::Report(std::current_exception(), "WDessin:Hachure_Oval");
    }
}
