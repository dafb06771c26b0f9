#include "drawing/editing/Selection_Jonction.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Limites_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Largeur_Cellule = Geometrie::Tolerance::kCelluleJonction;

template <class E>
bool Touche(const E& e, const Point& p)
{
    return (e.nbExtremites > 0 && Geometrie::Points_egal(p, e.extremites[0])) ||
           (e.nbExtremites > 1 && Geometrie::Points_egal(p, e.extremites[1]));
}

} // namespace

Selection_Jonction::Selection_Jonction(const WDessin& doc)
{
    // Counted before any is made: the tables of 800 000 lines took 250 MB
    // before a count saw the first.
    const double memoire = static_cast<double>(doc.NbSelected) * Limites_Remplissage::kTablesJonction;
    Compte_Travail::Compte(Compte_Travail::Etape::Index, memoire);
    if (const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert())
        compte_ = ouvert->serie;
    tenues_ = memoire;
    std::vector<Entree> entrees;
    for (std::int64_t k = 1; k <= doc.NbSelected; ++k) {
        Entree e;
        e.index = platform::At(doc.Liste_Selected, k);
        const Objet_Dessin& objet = platform::Deref(platform::At(doc.Liste_Objet, e.index).get());
        e.ligne = objet.Type_Objet() == "O_Line";
        e.nbExtremites = static_cast<int>(std::min<std::size_t>(objet.LPoints.size(), 2));
        for (int i = 0; i < e.nbExtremites; ++i)
            e.extremites[i] = objet.LPoints[static_cast<std::size_t>(i)];
        e.groupe = objet.IsGrouped;
        e.numGroupe = platform::At(objet.Num_Group, 0);
        entrees.push_back(e);
    }
    Construit(std::move(entrees));
}

Selection_Jonction::~Selection_Jonction()
{
    const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert();
    if (ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -tenues_);
}

void Selection_Jonction::Construit(std::vector<Entree> entrees)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Jonction, static_cast<double>(entrees.size()));
    entrees_ = std::move(entrees);
    arbre_.assign(entrees_.size() + 1, 0);
    aRevoir_.clear();
    vivants_ = 0;
    cellules_.clear();
    horsGrille_.clear();
    membres_.clear();
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        const Entree& e = entrees_[i];
        if (!e.vivante)
            continue;
        for (std::size_t j = i + 1; j < arbre_.size(); j += j & (~j + 1))
            ++arbre_[j];
        ++vivants_;
        aRevoir_.insert(aRevoir_.end(), i);
        membres_[e.numGroupe].push_back(i);
        if (!e.ligne)
            continue;
        for (int k = 0; k < e.nbExtremites; ++k) {
            std::int64_t cx = 0, cy = 0;
            if (Cellule(e.extremites[k].x, cx) && Cellule(e.extremites[k].y, cy))
                cellules_[Cle(cx, cy)].push_back(i);
            else if (std::find(horsGrille_.begin(), horsGrille_.end(), i) == horsGrille_.end())
                horsGrille_.push_back(i);
        }
    }
}

std::size_t Selection_Jonction::Entree_A(std::int64_t position) const
{
    if (position < 1 || position > vivants_)
        throw platform::OutOfBoundsException("selection position " + std::to_string(position) + " out of bounds");
    std::size_t i = 0;
    std::size_t pas = 1;
    while (pas * 2 < arbre_.size())
        pas *= 2;
    for (; pas > 0; pas /= 2)
        if (i + pas < arbre_.size() && arbre_[i + pas] < position) {
            i += pas;
            position -= arbre_[i];
        }
    return i;
}

std::int64_t Selection_Jonction::Position_De(std::size_t entree) const
{
    std::int64_t position = 0;
    for (std::size_t j = entree + 1; j > 0; j -= j & (~j + 1))
        position += arbre_[j];
    return position;
}

std::int64_t Selection_Jonction::Index(std::int64_t position) const
{
    return entrees_[Entree_A(position)].index;
}

bool Selection_Jonction::Est_Ligne(std::int64_t position) const
{
    return entrees_[Entree_A(position)].ligne;
}

bool Selection_Jonction::Cellule(double v, std::int64_t& c)
{
    if (!std::isfinite(v))
        return false;
    // Far out, where neighbouring numbers lie more than the tolerance apart,
    // every cell beyond the bound is one: only equal numbers meet there.
    constexpr double borne = 4e18;
    c = static_cast<std::int64_t>(std::clamp(std::floor(v / Largeur_Cellule), -borne, borne));
    return true;
}

std::uint64_t Selection_Jonction::Cle(std::int64_t cx, std::int64_t cy)
{
    return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(cy);
}

template <class F>
void Selection_Jonction::Candidates(const Point& p, F&& f) const
{
    using Compte_Travail::Compte;
    using Compte_Travail::Etape;
    // The cells of the numbers within twice the tolerance of p: an equal
    // end, representable and within it, lies in one of them, since rounding
    // keeps the order. Most ends lie far from a cell's side: one cell.
    constexpr double marge = 2 * Geometrie::Tolerance::kPointsEgaux;
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!Cellule(p.x - marge, x0) || !Cellule(p.x + marge, x1) || !Cellule(p.y - marge, y0) ||
        !Cellule(p.y + marge, y1)) {
        Compte(Etape::Jonction, static_cast<double>(entrees_.size()));
        for (std::size_t i = 0; i < entrees_.size(); ++i)
            if (entrees_[i].vivante && entrees_[i].ligne)
                f(i);
        return;
    }
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            const auto cellule = cellules_.find(Cle(cx, cy));
            Compte(Etape::Jonction, 1 + (cellule == cellules_.end() ? 0 : static_cast<double>(cellule->second.size())));
            if (cellule != cellules_.end())
                for (std::size_t i : cellule->second)
                    f(i);
        }
    Compte(Etape::Jonction, static_cast<double>(horsGrille_.size()));
    for (std::size_t i : horsGrille_)
        if (entrees_[i].vivante)
            f(i);
}

int Selection_Jonction::Contacts(const Point& p, std::size_t entree, int limite) const
{
    std::vector<std::size_t> touchent;
    Candidates(p, [&](std::size_t i) {
        if (i != entree && Touche(entrees_[i], p))
            touchent.push_back(i);
    });
    std::sort(touchent.begin(), touchent.end());
    const auto n = std::unique(touchent.begin(), touchent.end()) - touchent.begin();
    return static_cast<int>(std::min<std::ptrdiff_t>(n, limite));
}

std::int64_t Selection_Jonction::NbSommetsCommuns(std::int64_t position) const
{
    return Code(Entree_A(position));
}

std::int64_t Selection_Jonction::Code(std::size_t i) const
{
    const Entree& e = entrees_[i];
    const int premier = e.nbExtremites > 0 ? Contacts(e.extremites[0], i, 2) : 0;
    const int dernier = e.nbExtremites > 1 ? Contacts(e.extremites[1], i, 2) : 0;
    if (premier + dernier >= 2)
        return 2;
    if (premier == 1)
        return 10;
    return dernier == 1 ? 11 : 0;
}

std::int64_t Selection_Jonction::Ligne_En(const Point& p) const
{
    // The entries stand in selection order: the first is the smallest.
    std::size_t premiere = entrees_.size();
    Candidates(p, [&](std::size_t i) {
        if (i < premiere && Touche(entrees_[i], p))
            premiere = i;
    });
    return premiere == entrees_.size() ? 0 : Position_De(premiere);
}

void Selection_Jonction::Retire(std::size_t entree)
{
    Entree& e = entrees_[entree];
    if (!e.vivante)
        return;
    e.vivante = false;
    --vivants_;
    for (std::size_t j = entree + 1; j < arbre_.size(); j += j & (~j + 1))
        --arbre_[j];
    aRevoir_.erase(entree);
    if (!e.ligne)
        return;
    for (int k = 0; k < e.nbExtremites; ++k) {
        std::int64_t cx = 0, cy = 0;
        if (!Cellule(e.extremites[k].x, cx) || !Cellule(e.extremites[k].y, cy))
            continue;
        auto& liste = cellules_[Cle(cx, cy)];
        Compte_Travail::Compte(Compte_Travail::Etape::Jonction, static_cast<double>(liste.size()));
        liste.erase(std::remove(liste.begin(), liste.end(), entree), liste.end());
    }
    for (int k = 0; k < e.nbExtremites; ++k)
        A_Revoir(e.extremites[k]);
}

void Selection_Jonction::A_Revoir(const Point& p)
{
    Candidates(p, [&](std::size_t i) {
        if (entrees_[i].vivante && Touche(entrees_[i], p))
            aRevoir_.insert(i);
    });
}

std::int64_t Selection_Jonction::Prochaine(std::int64_t position)
{
    if (position > vivants_)
        return vivants_ + 1;
    auto i = aRevoir_.lower_bound(Entree_A(std::max<std::int64_t>(position, 1)));
    while (i != aRevoir_.end()) {
        Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
        const Entree& e = entrees_[*i];
        if (!e.ligne)
            return Position_De(*i);
        const std::int64_t code = Code(*i);
        if (code == 10 || code == 11)
            return Position_De(*i);
        i = aRevoir_.erase(i);
    }
    return vivants_ + 1;
}

void Selection_Jonction::Deselectionne(std::int64_t position)
{
    const std::size_t i = Entree_A(position);
    if (!entrees_[i].groupe) {
        Retire(i);
        return;
    }
    // As the document does: every listed object bearing the group's number,
    // grouped or not.
    const auto membres = membres_.find(entrees_[i].numGroupe);
    for (std::size_t m : membres->second)
        Retire(m);
    membres_.erase(membres);
}

void Selection_Jonction::Retire_Jointe(std::int64_t position)
{
    Retire(Entree_A(position));
    if (parIndex_)
        return;
    // The document's deletion lists the objects left selected in painting
    // order; they stay so, since later removals keep the order.
    std::vector<Entree> restantes;
    for (const Entree& e : entrees_)
        if (e.vivante)
            restantes.push_back(e);
    std::stable_sort(restantes.begin(), restantes.end(),
                     [](const Entree& a, const Entree& b) { return a.index < b.index; });
    Construit(std::move(restantes));
    parIndex_ = true;
}
