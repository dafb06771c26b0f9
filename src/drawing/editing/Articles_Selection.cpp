/*
 * Gathers the selected objects into items in one pass over the selection list. An ungrouped object
 * starts its own item, while a grouped one is keyed by its first group number, so that every
 * selected member of that group lands in the same item. Each item collects its selection positions
 * and the union of their boxes, and article_de_ maps each position to its item for De.
 */
#include "drawing/editing/Articles_Selection.h"

#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <map>

Articles_Selection::Articles_Selection(const WDessin& doc)
    : article_de_(1)
{
    std::map<std::int64_t, std::size_t> groupes;
    for (std::int64_t rang = 1; rang <= doc.NbSelected; ++rang) {
        const Objet_Dessin& objet =
            platform::Deref(platform::At(doc.Liste_Objet, platform::At(doc.Liste_Selected, rang)).get());
        std::size_t n = articles_.size();
        if (objet.IsGrouped) {
            // emplace keeps the index stored for the group's first member, so a later member gets
            // that item's index rather than n.
            n = groupes.emplace(platform::At(objet.Num_Group, 0), n).first->second;
        }
        if (n == articles_.size()) {
            // Seeded with the first member, so that an item lying at negative
            // coordinates or far out gets its own box.
            articles_.push_back({{}, objet.Min_x, objet.Min_y, objet.Max_x, objet.Max_y});
        }
        Article& article = articles_[n];
        article.rangs.push_back(rang);
        article.min_x = std::min(article.min_x, objet.Min_x);
        article.min_y = std::min(article.min_y, objet.Min_y);
        article.max_x = std::max(article.max_x, objet.Max_x);
        article.max_y = std::max(article.max_y, objet.Max_y);
        article_de_.push_back(n);
    }
}

const Articles_Selection::Article& Articles_Selection::De(std::int64_t rang) const
{
    return platform::At(articles_, static_cast<long long>(platform::At(article_de_, rang)));
}
