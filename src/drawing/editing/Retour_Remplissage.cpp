/*
 * When built, copies the shared texture tables, the line equation table and the four result
 * registers. It also copies the document's group count, solution points, selection list and
 * per-object flags. Restaure writes them all back and can run more than once.
 */
#include "drawing/editing/Retour_Remplissage.h"

#include "drawing/document/WDessin.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"

#include <algorithm>

Retour_Remplissage::Retour_Remplissage(WDessin& doc)
    : doc_(doc), gx_(WDModule1::GTabx), gy_(WDModule1::GTaby), equations_(Geometrie::Tab_EquaDroite),
      registres_{Geometrie::CX1, Geometrie::CY1, Geometrie::CX2, Geometrie::CY2}, groupes_(doc.Nb_groupe),
      pts_sol_(doc.Pts_Sol), selection_(doc.Liste_Selected), nb_selected_(doc.NbSelected)
{
    flags_.reserve(doc.Liste_Objet.size());
    for (const auto& objet : doc.Liste_Objet)
        flags_.push_back(objet && objet->Selected);
}

void Retour_Remplissage::Restaure()
{
    WDModule1::GTabx = gx_;
    WDModule1::GTaby = gy_;
    Geometrie::Tab_EquaDroite = equations_;
    Geometrie::CX1 = registres_[0];
    Geometrie::CY1 = registres_[1];
    Geometrie::CX2 = registres_[2];
    Geometrie::CY2 = registres_[3];
    doc_.Nb_groupe = groupes_;
    doc_.Pts_Sol = pts_sol_;
    doc_.Liste_Selected = selection_;
    doc_.NbSelected = nb_selected_;
    // Only slots present both then and now are set, and a slot that is null now is skipped.
    const std::size_t n = std::min(flags_.size(), doc_.Liste_Objet.size());
    for (std::size_t i = 0; i < n; ++i)
        if (const auto& objet = doc_.Liste_Objet[i])
            objet->Selected = flags_[i];
}
