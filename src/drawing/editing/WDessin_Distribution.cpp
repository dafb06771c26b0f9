// Even distribution of the selection along one axis.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/editing/Articles_Selection.h"
#include "drawing/editing/Mode_Arrangement.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

using Article = Articles_Selection::Article;

// The items in the order of their left (top) edges; among equal edges the
// item whose member on that edge comes first in the selection goes first.
std::vector<const Article*> Ordonne(const WDessin& doc, const Articles_Selection& articles,
                                    const Mode_Arrangement& mode)
{
    struct Cle {
        const Article* article;
        double bord;
        std::int64_t rang;
    };
    std::vector<Cle> cles;
    for (const Article& article : articles.Liste()) {
        const double bord = mode.Ordre(article.min_x, article.min_y);
        std::int64_t rang = 0;
        for (std::int64_t r : article.rangs) {
            const Objet_Dessin& o =
                platform::Deref(platform::At(doc.Liste_Objet, platform::At(doc.Liste_Selected, r)).get());
            if (mode.Ordre(o.Min_x, o.Min_y) == bord) {
                rang = r;
                break;
            }
        }
        cles.push_back({&article, bord, rang});
    }
    std::stable_sort(cles.begin(), cles.end(),
                     [](const Cle& a, const Cle& b) { return a.bord < b.bord || (a.bord == b.bord && a.rang < b.rang); });
    std::vector<const Article*> ordre;
    for (const Cle& c : cles)
        ordre.push_back(c.article);
    return ordre;
}

} // namespace

void WDessin::DoDistribute(std::int64_t mode)
{
    try {
        Calcul_RectSelect();
        const auto distribue = Mode_Arrangement::De(mode);
        if (!distribue)
            return;
        const Articles_Selection articles(*this);
        const std::vector<const Article*> ordre = Ordonne(*this, articles, *distribue);
        const std::size_t n = ordre.size();
        if (n <= 2)
            return;
        const auto valeur = [&](const Article& a) { return distribue->Valeur(a.min_x, a.min_y, a.max_x, a.max_y); };
        // The first and the last item in that order keep their places and the
        // others are spaced evenly between them, whichever item reaches
        // furthest: spacing from the far side of the selection's box left the
        // last gap uneven when a wide item ended beyond the last one.
        const double premier = valeur(*ordre.front());
        const double ecart = valeur(*ordre.back()) - premier;
        ScratchGraphics::Measure([&](platform::Graphics& scratch) {
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const Article& article = *ordre[i];
                const double position = premier + ecart * static_cast<double>(i) / static_cast<double>(n - 1);
                for (std::int64_t r : article.rangs) {
                    Objet_Dessin& objet =
                        platform::Deref(platform::At(Liste_Objet, platform::At(Liste_Selected, r)).get());
                    const double decalage = distribue->Valeur(objet.Min_x, objet.Min_y, objet.Max_x, objet.Max_y) -
                                            valeur(article);
                    distribue->Aligne(objet, position + decalage, &scratch, deltax, deltay, Coef_Zoom);
                }
            }
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoDistribute");
    }
}
