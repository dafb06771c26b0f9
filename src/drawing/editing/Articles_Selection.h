#pragma once
// The items that the arrangement operations move: each selected object that
// is not grouped, and the selected members of one group taken together.
// Unselected members of a group take no part. Items come in the order in
// which the selection meets them first; each carries the box of its members
// as they stand when the items are gathered, its true box wherever it lies
// on the page.
#include <cstdint>
#include <vector>

class WDessin;

class Articles_Selection {
public:
    struct Article {
        // Positions in the selection list (1 to NbSelected), in order.
        std::vector<std::int64_t> rangs;
        double min_x = 0;
        double min_y = 0;
        double max_x = 0;
        double max_y = 0;
    };

    explicit Articles_Selection(const WDessin& doc);

    const std::vector<Article>& Liste() const { return articles_; }
    // The item of the selected object at position rang (1 to NbSelected).
    const Article& De(std::int64_t rang) const;

private:
    std::vector<Article> articles_;
    // Element rang: the item of selection position rang; element 0 unused.
    std::vector<std::size_t> article_de_;
};
