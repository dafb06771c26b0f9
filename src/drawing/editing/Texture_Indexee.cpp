#include "drawing/editing/Texture_Indexee.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/settings/WDModule1.h"

#include <algorithm>

namespace {

// Some four cells a shape, so that a shape's search reads a few cells, and
// no more than the pairs, of which the cuts make more.
std::size_t Cellules(std::size_t paires, std::size_t coupes)
{
    return std::min(paires + 64, std::max(paires / 8, 4 * coupes));
}

} // namespace

Texture_Indexee::Texture_Indexee(std::size_t coupes) : coupes_(coupes)
{
    const std::vector<double>& gx = WDModule1::GTabx;
    const std::vector<double>& gy = WDModule1::GTaby;
    if (ouverte_ || coupes < kCoupes || gx.size() != gy.size() || gx.size() % 2 != 0)
        return;
    index_ = std::make_unique<Geometrie::Index_Paires>(gx, gy, Cellules(gx.size() / 2, coupes));
    ouverte_ = this;
}

Texture_Indexee::~Texture_Indexee()
{
    if (ouverte_ != this)
        return;
    index_->Ferme(WDModule1::GTabx, WDModule1::GTaby);
    ouverte_ = nullptr;
}

Geometrie::Index_Paires* Texture_Indexee::Ouverte()
{
    if (!ouverte_)
        return nullptr;
    Geometrie::Index_Paires& index = *ouverte_->index_;
    // Laid again each time the pieces would fill four times its cells: the
    // pairs listed again, over the whole run of cuts, are some as many as
    // the slots.
    const std::size_t cellules = Cellules(index.Paires(), ouverte_->coupes_);
    if (cellules >= 4 * index.Cellules())
        index.Regrille(WDModule1::GTabx, WDModule1::GTaby, cellules);
    return &index;
}

void Texture_Indexee::Ferme()
{
    if (!ouverte_)
        return;
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(ouverte_->index_->Paires()));
    ouverte_->index_->Ferme(WDModule1::GTabx, WDModule1::GTaby);
    ouverte_ = nullptr;
}
