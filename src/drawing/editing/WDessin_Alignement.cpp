// Alignment of the selection on one edge or centre line of its box.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/editing/Articles_Selection.h"
#include "drawing/editing/Mode_Arrangement.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>

void WDessin::DoAlign(std::int64_t mode)
{
    try {
        Calcul_RectSelect();
        const auto aligne = Mode_Arrangement::De(mode);
        if (!aligne)
            return;
        const auto& coins = platform::Deref(platform::At(Liste_Objet, 0).get()).LPoints;
        const Point haut_gauche = platform::At(coins, 0);
        const Point bas_droit = platform::At(coins, 1);
        const double reference = aligne->Valeur(haut_gauche.x, haut_gauche.y, bas_droit.x, bas_droit.y);
        // Every item's box is taken before anything moves, so all the members
        // of a group move by one amount and the group keeps its shape.
        const Articles_Selection articles(*this);
        // The objects redraw themselves as they move: into a scratch picture,
        // since the calling command refreshes the view.
        ScratchGraphics::Measure([&](platform::Graphics& scratch) {
            for (std::int64_t k = 1; k <= NbSelected; ++k) {
                Objet_Dessin& objet = platform::Deref(platform::At(Liste_Objet, platform::At(Liste_Selected, k)).get());
                const auto& article = articles.De(k);
                const double decalage = aligne->Valeur(objet.Min_x, objet.Min_y, objet.Max_x, objet.Max_y) -
                                        aligne->Valeur(article.min_x, article.min_y, article.max_x, article.max_y);
                aligne->Aligne(objet, reference + decalage, &scratch, deltax, deltay, Coef_Zoom);
            }
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoAlign");
    }
}
