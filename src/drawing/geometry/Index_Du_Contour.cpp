/*
 * Points aretes_ at the caller's index or at propre_, and keeps the taking alive for it as long as
 * this object lives.
 */
#include "drawing/geometry/Index_Du_Contour.h"

namespace Geometrie {

Index_Du_Contour::Index_Du_Contour(const std::vector<Point>& contour, const Index_Aretes* donne)
    : contour_(contour), aretes_(donne)
{
    // A given listed index not built from contour_ throws here, in the constructor, before any
    // read.
    if (aretes_)
        prise_.emplace(*aretes_, contour_);
}

const Index_Aretes& Index_Du_Contour::Lu()
{
    if (!aretes_) {
        aretes_ = &propre_.emplace(contour_);
        prise_.emplace(*aretes_, contour_);
    }
    return *aretes_;
}

} // namespace Geometrie
