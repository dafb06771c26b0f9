#include "drawing/editing/Preparation_Remplissage.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

namespace {

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

// Lines and rounded rectangles take part through polygon copies.
bool Par_Copie(const Objet_Dessin& o)
{
    const std::string_view type = o.Type_Objet();
    return type == "O_Line" || type == "O_RRect";
}

// The memory of the copies of doc's selection, in entries of 8 bytes.
double Memoire_Copies(const WDessin& doc)
{
    double memoire = 0;
    for (std::int64_t n = 1; n <= doc.NbSelected; ++n) {
        const std::string_view type = Objet(doc, platform::At(doc.Liste_Selected, n)).Type_Objet();
        if (type == "O_Line")
            memoire += Limites_Remplissage::kCopieLigne;
        else if (type == "O_RRect")
            memoire += Limites_Remplissage::kCopieRRect;
    }
    return memoire;
}

} // namespace

Preparation_Remplissage::Preparation_Remplissage(WDessin& doc)
    : doc_(doc), depart_(doc.Dim_Liste), selection_(doc.Liste_Selected), nbSelected_(doc.NbSelected)
{
    flags_.reserve(static_cast<std::size_t>(depart_));
    for (std::int64_t i = 1; i <= depart_; ++i)
        flags_.push_back(Objet(doc_, i).Selected);
    // The joining of the copies is counted: stopped past the fill's bound,
    // it leaves no copy and no chain behind.
    try {
        Separe();
    } catch (...) {
        Annule();
        throw;
    }
}

void Preparation_Remplissage::Separe()
{
    // The selection split: shapes into the boundary list, lines and rounded
    // rectangles replaced in the selection by copies, which become
    // polygons. Every copy is counted before the first is made: a selection
    // of lines too large for the fill is refused with nothing copied, where
    // 800 000 lines held 236 MB of copies before any count saw them.
    const double memoire = Memoire_Copies(doc_);
    Compte_Travail::Compte(Compte_Travail::Etape::Index, memoire);
    if (const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert())
        compte_ = ouvert->serie;
    tenues_ = memoire;
    bool copies = false;
    for (std::int64_t n = doc_.NbSelected; n >= 1; --n) {
        const std::int64_t j = platform::At(doc_.Liste_Selected, n);
        Objet_Dessin& o = Objet(doc_, j);
        if (Par_Copie(o)) {
            Objet_Dessin* copie = doc_.Copie_Ajoutee(j);
            if (!copie)
                throw platform::RuntimeException("the copy of a selected object failed");
            o.Selected = false;
            copie->Selected = true;
            doc_.Liste_Selected[static_cast<std::size_t>(n)] = doc_.Dim_Liste;
            copies = true;
        } else {
            bords_.push_back(j);
            o.Selected = false;
            doc_.Liste_Selected.erase(doc_.Liste_Selected.begin() + n);
            doc_.NbSelected = doc_.NbSelected - 1;
        }
    }
    if (copies)
        doc_.DoConverttoPolygon();
    prepare_ = doc_.Dim_Liste;
    for (std::int64_t i = depart_ + 1; i <= prepare_; ++i)
        bords_.push_back(i);
    for (std::int64_t n = 1; n <= doc_.NbSelected; ++n)
        Objet(doc_, platform::At(doc_.Liste_Selected, n)).Selected = false;
    doc_.NbSelected = 0;
    doc_.Liste_Selected.assign(1, 0);
}

void Preparation_Remplissage::Termine()
{
    for (std::int64_t i = 1; i <= doc_.Dim_Liste; ++i)
        Objet(doc_, i).Selected = false;
    doc_.NbSelected = 0;
    doc_.Liste_Selected.assign(1, 0);
    // The copies go together: the fills after them move down once.
    std::vector<std::int64_t> copies(static_cast<std::size_t>(std::max<std::int64_t>(prepare_ - depart_, 0)));
    std::iota(copies.begin(), copies.end(), depart_ + 1);
    doc_.Delete_Objets(std::move(copies));
    Rend();
}

void Preparation_Remplissage::Annule()
{
    for (std::int64_t i = 1; i <= doc_.Dim_Liste; ++i)
        Objet(doc_, i).Selected = false;
    doc_.NbSelected = 0;
    doc_.Liste_Selected.assign(1, 0);
    std::vector<std::int64_t> copies(static_cast<std::size_t>(std::max<std::int64_t>(doc_.Dim_Liste - depart_, 0)));
    std::iota(copies.begin(), copies.end(), depart_ + 1);
    doc_.Delete_Objets(std::move(copies));
    for (std::int64_t i = 1; i <= depart_; ++i)
        Objet(doc_, i).Selected = flags_[static_cast<std::size_t>(i - 1)];
    doc_.Liste_Selected = selection_;
    doc_.NbSelected = nbSelected_;
    Rend();
}

void Preparation_Remplissage::Rend()
{
    // Held until the fill ends: the joined copies leave sooner, but the
    // outlines made of them stay.
    const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert();
    if (ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -tenues_);
    tenues_ = 0;
}
