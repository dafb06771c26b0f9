#include "drawing/geometry/Balayage_Boites.h"

#include "drawing/base/Compte_Travail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace Geometrie {

bool Boite_Finie(const Boite& b)
{
    return std::isfinite(b.Min_x) && std::isfinite(b.Min_y) && std::isfinite(b.Max_x) && std::isfinite(b.Max_y);
}

Boite Elargie(const Boite& b, double marge)
{
    return {b.Min_x - marge, b.Min_y - marge, b.Max_x + marge, b.Max_y + marge};
}

void Etend(Boite& b, const Point& p)
{
    b.Min_x = std::min(b.Min_x, p.x);
    b.Min_y = std::min(b.Min_y, p.y);
    b.Max_x = std::max(b.Max_x, p.x);
    b.Max_y = std::max(b.Max_y, p.y);
}

namespace {

double Bas(const Boite& b, int axe)
{
    return axe == 0 ? b.Min_x : b.Min_y;
}

double Haut(const Boite& b, int axe)
{
    return axe == 0 ? b.Max_x : b.Max_y;
}

// The class of an extent: its power of two, every extent below the
// smallest normal number in one.
int Classe_De(double etendue)
{
    return etendue >= std::numeric_limits<double>::min() ? std::ilogb(etendue) : std::numeric_limits<int>::min();
}

// Closed boxes: a shared side or corner meets.
bool Rencontre(const Boite& o, const Boite& b)
{
    return o.Max_x >= b.Min_x && o.Min_x <= b.Max_x && o.Max_y >= b.Min_y && o.Min_y <= b.Max_y;
}

void Reunit(Boite& b, const Boite& o)
{
    Etend(b, {o.Min_x, o.Min_y});
    Etend(b, {o.Max_x, o.Max_y});
}

// What the set-up costs, in boxes read: some 300 ns a box copied, filed in
// its class and sorted on both axes (a box read weighs 5 ns), and some
// 2.5 us a class opened, with its arrays.
constexpr double kMiseEnPlaceBoite = 60;
constexpr double kMiseEnPlaceClasse = 500;

// The boxes' share of the set-up, counted before they are copied.
const std::vector<Boite>& Compte_Mise_En_Place(const std::vector<Boite>& boites)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Boite, kMiseEnPlaceBoite * static_cast<double>(boites.size()));
    return boites;
}

} // namespace

Balayage_Boites::Balayage_Boites(const std::vector<Boite>& boites) : boites_(Compte_Mise_En_Place(boites))
{
    std::map<std::pair<int, int>, Classe> classes;
    for (std::size_t i = 0; i < boites_.size(); ++i) {
        const Boite& b = boites_[i];
        if (!Boite_Finie(b)) {
            partout_.push_back(i);
            continue;
        }
        const std::pair<int, int> rang{Classe_De(b.Max_x - b.Min_x), Classe_De(b.Max_y - b.Min_y)};
        if (!classes.count(rang))
            Compte_Travail::Compte(Compte_Travail::Etape::Boite, kMiseEnPlaceClasse);
        const auto [place, nouvelle] = classes.try_emplace(rang);
        Classe& c = place->second;
        if (nouvelle)
            c.etendue = b;
        Reunit(c.etendue, b);
        for (int axe = 0; axe < 2; ++axe) {
            c.axes[axe].ordre.push_back(i);
            c.axes[axe].etendue = std::max(c.axes[axe].etendue, Haut(b, axe) - Bas(b, axe));
        }
    }
    for (auto& [rang, c] : classes) {
        for (int axe = 0; axe < 2; ++axe) {
            Axe& a = c.axes[axe];
            std::stable_sort(a.ordre.begin(), a.ordre.end(),
                             [&](std::size_t u, std::size_t v) { return Bas(boites_[u], axe) < Bas(boites_[v], axe); });
            a.bas.reserve(a.ordre.size());
            for (const std::size_t i : a.ordre)
                a.bas.push_back(Bas(boites_[i], axe));
        }
        classes_.push_back(std::move(c));
    }
    if (!classes_.empty())
        Construit(0, classes_.size());
}

std::size_t Balayage_Boites::Construit(std::size_t debut, std::size_t fin)
{
    const std::size_t n = noeuds_.size();
    noeuds_.emplace_back();
    Boite boite = classes_[debut].etendue;
    for (std::size_t k = debut + 1; k < fin; ++k)
        Reunit(boite, classes_[k].etendue);
    noeuds_[n].boite = boite;
    noeuds_[n].debut = debut;
    noeuds_[n].fin = fin;
    // A leaf's classes are each tried against the query's box.
    constexpr std::size_t kFeuille = 4;
    if (fin - debut <= kFeuille)
        return n;
    // Halved at the middle class by their centres, along the axis on which
    // the node is the wider.
    const int axe = boite.Max_y - boite.Min_y > boite.Max_x - boite.Min_x ? 1 : 0;
    const auto centre = [axe](const Classe& c) { return Bas(c.etendue, axe) / 2 + Haut(c.etendue, axe) / 2; };
    const std::size_t milieu = debut + (fin - debut) / 2;
    std::nth_element(classes_.begin() + static_cast<std::ptrdiff_t>(debut),
                     classes_.begin() + static_cast<std::ptrdiff_t>(milieu),
                     classes_.begin() + static_cast<std::ptrdiff_t>(fin),
                     [&](const Classe& u, const Classe& v) { return centre(u) < centre(v); });
    const std::size_t gauche = Construit(debut, milieu);
    const std::size_t droite = Construit(milieu, fin);
    noeuds_[n].enfants[0] = gauche;
    noeuds_[n].enfants[1] = droite;
    return n;
}

Balayage_Boites::Plage Balayage_Boites::Plage_De(const Axe& a, double bas, double haut)
{
    // A box that meets [bas, haut] starts no further down than bas less the
    // class's widest extent, and no further up than haut; the extents were
    // rounded, so the reach goes a little further.
    const double portee = a.etendue + (std::abs(bas) + a.etendue) * 1e-12;
    const auto debut = std::lower_bound(a.bas.begin(), a.bas.end(), bas - portee);
    const auto fin = std::upper_bound(debut, a.bas.end(), haut);
    return {static_cast<std::size_t>(debut - a.bas.begin()), static_cast<std::size_t>(fin - a.bas.begin())};
}

void Balayage_Boites::Cherche(const Classe& c, const Boite& b, std::vector<std::size_t>& r) const
{
    Compte_Travail::Compte(Compte_Travail::Etape::Classe, 1);
    // Along the axis that lists fewer boxes near b.
    const Plage px = Plage_De(c.axes[0], b.Min_x, b.Max_x);
    const Plage py = Plage_De(c.axes[1], b.Min_y, b.Max_y);
    const int axe = py.Taille() < px.Taille() ? 1 : 0;
    const Plage& p = axe == 0 ? px : py;
    Compte_Travail::Compte(Compte_Travail::Etape::Boite, static_cast<double>(p.Taille()));
    for (std::size_t j = p.debut; j < p.fin; ++j) {
        const std::size_t i = c.axes[axe].ordre[j];
        if (Rencontre(boites_[i], b))
            r.push_back(i);
    }
}

std::vector<std::size_t> Balayage_Boites::Rencontres(const Boite& b) const
{
    std::vector<std::size_t> r;
    if (!Boite_Finie(b)) {
        Compte_Travail::Compte(Compte_Travail::Etape::Boite, static_cast<double>(boites_.size()));
        r.resize(boites_.size());
        std::iota(r.begin(), r.end(), std::size_t{0});
        return r;
    }
    r = partout_;
    Compte_Travail::Compte(Compte_Travail::Etape::Boite, static_cast<double>(partout_.size()));
    if (noeuds_.empty())
        return r;
    std::vector<std::size_t> pile{0};
    while (!pile.empty()) {
        const Noeud& n = noeuds_[pile.back()];
        pile.pop_back();
        if (n.enfants[0] != 0) {
            Compte_Travail::Compte(Compte_Travail::Etape::Boite, 1);
            if (Rencontre(n.boite, b)) {
                pile.push_back(n.enfants[1]);
                pile.push_back(n.enfants[0]);
            }
            continue;
        }
        // A leaf's own box is not tried: its classes' boxes are.
        Compte_Travail::Compte(Compte_Travail::Etape::Boite, static_cast<double>(n.fin - n.debut));
        for (std::size_t k = n.debut; k < n.fin; ++k)
            if (Rencontre(classes_[k].etendue, b))
                Cherche(classes_[k], b, r);
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace Geometrie
