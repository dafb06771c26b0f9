// Rotation of the selection about one common centre or each item about its
// own.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Articles_Selection.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <memory>
#include <string>

void WDessin::DoRotate(double angle, bool, bool commonCentre)
{
    try {
        Point commun;
        if (commonCentre) {
            Calcul_RectSelect();
            const auto& coins = platform::Deref(platform::At(Liste_Objet, 0).get()).LPoints;
            commun = {(platform::At(coins, 1).x + platform::At(coins, 0).x) / 2,
                      (platform::At(coins, 1).y + platform::At(coins, 0).y) / 2};
        }
        // Every item's box is taken before anything turns: all the members of
        // a group turn about one point, and the group turns whole.
        const Articles_Selection articles(*this);
        for (std::int64_t k = 1; k <= NbSelected; ++k) {
            const std::int64_t index = platform::At(Liste_Selected, k);
            const std::shared_ptr<Objet_Dessin> objet = platform::At(Liste_Objet, index);
            const Objet_Dessin& o = platform::Deref(objet.get());
            const auto& article = articles.De(k);
            const Point centre = commonCentre ? commun
                                              : Point{(article.max_x + article.min_x) / 2,
                                                      (article.max_y + article.min_y) / 2};
            // A box cannot turn and stay a box, nor an ellipse stay
            // axis-parallel: they turn as polygons of their outline. A circle
            // turns as itself, its centre only.
            const std::string type = Return_Type_Objet(objet.get());
            if (type == "O_Rect")
                DoConvertRectToPolygon(index);
            else if (type == "O_RRect")
                DoConvertRRectToPolygon(index);
            else if (type == "O_Oval" && o.Max_x - o.Min_x != o.Max_y - o.Min_y)
                DoConvertOvalToPolygon(index);
            Objet_Dessin& tourne = platform::Deref(platform::At(Liste_Objet, index).get());
            tourne.Rotate(centre.x, centre.y, angle);
            tourne.Min_Max();
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoRotate");
    }
}
