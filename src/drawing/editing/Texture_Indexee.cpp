#include "drawing/editing/Texture_Indexee.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/settings/WDModule1.h"

#include <algorithm>

Texture_Indexee::Texture_Indexee(std::size_t coupes)
{
    const std::vector<double>& gx = WDModule1::GTabx;
    const std::vector<double>& gy = WDModule1::GTaby;
    if (ouverte_ || coupes < 2 || gx.size() != gy.size() || gx.size() % 2 != 0)
        return;
    // Some four cells a shape, so that a shape's search reads a few cells,
    // and no more than the pairs, of which the cuts make more.
    const std::size_t paires = gx.size() / 2;
    const std::size_t cellules = std::min(paires + 64, std::max(paires / 8, 4 * coupes));
    index_ = std::make_unique<Geometrie::Index_Paires>(gx, gy, cellules);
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
    return ouverte_ ? ouverte_->index_.get() : nullptr;
}

void Texture_Indexee::Ferme()
{
    if (!ouverte_)
        return;
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(ouverte_->index_->Paires()));
    ouverte_->index_->Ferme(WDModule1::GTabx, WDModule1::GTaby);
    ouverte_ = nullptr;
}
