#pragma once
// The edge index one operation reads for an outline: the one its caller
// gives, taken for the outline at once, or one of its own, built at the
// first read, so that an operation that never casts a ray builds none. The
// index is taken for the outline (Index_Aretes::Prise) until the operation
// ends, and an index of its own freed after.
#include "drawing/base/Point.h"
#include "drawing/geometry/Index_Aretes.h"

#include <optional>
#include <vector>

namespace Geometrie {

class Index_Du_Contour {
public:
    // contour outlives the operation; donne, if given, was built from it.
    Index_Du_Contour(const std::vector<Point>& contour, const Index_Aretes* donne);
    Index_Du_Contour(const Index_Du_Contour&) = delete;
    Index_Du_Contour& operator=(const Index_Du_Contour&) = delete;

    const Index_Aretes& Lu();

private:
    const std::vector<Point>& contour_;
    const Index_Aretes* aretes_;
    // Declared before the taking, which ends first.
    std::optional<Index_Aretes> propre_;
    std::optional<Index_Aretes::Prise> prise_;
};

} // namespace Geometrie
