/*
 * Tracks the selected objects while lines are joined, answering for each by its 1-based position
 * among those still selected: its document index, whether it is a line, and how many other
 * selected lines share its ends. Positions come from a Fenwick tree over live entries, so a
 * removal shifts later positions without moving any data. Line ends are grouped by equal point,
 * each group a linked list of ends in selection order, filed in a hash of grid cells so a look-up
 * reads only the cells near a point. Lines with a non-finite end are kept aside and always read.
 * Removing an entry queues the lines at its ends for review, and Prochaine walks that queue.
 */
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
    // An entry with fewer than two points offers only the ends it has.
    return (e.nbExtremites > 0 && Geometrie::Points_egal(p, e.extremites[0])) ||
           (e.nbExtremites > 1 && Geometrie::Points_egal(p, e.extremites[1]));
}

} // namespace

Selection_Jonction::Selection_Jonction(const WDessin& doc)
{
    // Counted before any is made: the tables of 800 000 lines took 250 MB
    // before a count saw the first.
    const double memoire = static_cast<double>(doc.NbSelected) * Limites_Remplissage::kTablesJonction;
    // compte_ records which count took the memory and tenues_ how much, so the destructor gives
    // back exactly this amount, and only to that count.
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
        // An object with fewer than two points gets as many ends as it has points.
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
    // If another count has been opened since, nothing is given back, since the memory was charged
    // to the earlier one.
    if (ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -tenues_);
}

void Selection_Jonction::Construit(std::vector<Entree> entrees)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Jonction, static_cast<double>(entrees.size()));
    entrees_ = std::move(entrees);
    // The tree is 1-based, one slot per entry; slot j holds the live entries of a range ending at
    // j, so a prefix sum over it is a position.
    arbre_.assign(entrees_.size() + 1, 0);
    aRevoir_.clear();
    vivants_ = 0;
    membres_.clear();
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        const Entree& e = entrees_[i];
        if (!e.vivante)
            continue;
        // Adding the lowest set bit, j & (~j + 1), walks up the tree: for entry 2, slots 3, 4, 8
        // and so on, up to the size.
        for (std::size_t j = i + 1; j < arbre_.size(); j += j & (~j + 1))
            ++arbre_[j];
        ++vivants_;
        // Every live entry starts queued for review.
        aRevoir_.insert(aRevoir_.end(), i);
        // Each entry is listed under its group number, grouped or not.
        membres_[e.numGroupe].push_back(i);
    }
    Groupe_Extremites();
}

void Selection_Jonction::Groupe_Extremites()
{
    // End ranks are 2 * i + k and must stay below kAucune, the mark for no end.
    if (entrees_.size() >= kAucune / 2)
        throw platform::OutOfBoundsException("selection of " + std::to_string(entrees_.size()) + " objects");
    extremites_.assign(2 * entrees_.size(), Extremite{});
    groupes_.clear();
    cellules_.clear();
    horsGrille_.clear();
    std::vector<Rang> dansGrille;
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        const Entree& e = entrees_[i];
        if (!e.vivante || !e.ligne)
            continue;
        for (int k = 0; k < e.nbExtremites; ++k) {
            std::int64_t cx = 0, cy = 0;
            // An end goes on the grid only with both coordinates finite; otherwise its entry is
            // listed once among those kept off the grid.
            if (Cellule(e.extremites[k].x, cx) && Cellule(e.extremites[k].y, cy))
                dansGrille.push_back(static_cast<Rang>(2 * i + static_cast<std::size_t>(k)));
            else if (std::find(horsGrille_.begin(), horsGrille_.end(), i) == horsGrille_.end())
                horsGrille_.push_back(i);
        }
    }
    // Each end sorted and placed weighed as an entry placed.
    Compte_Travail::Compte(Compte_Travail::Etape::Jonction, static_cast<double>(dansGrille.size()));
    const auto point = [&](Rang x) -> const Point& { return Bout(x); };
    // By point, then in selection order: the ends at one point follow one
    // another, each group's list in selection order. Finite numbers only,
    // and 0 and -0 one point, as Points_egal has them.
    std::sort(dansGrille.begin(), dansGrille.end(), [&](Rang a, Rang b) {
        const Point& p = point(a);
        const Point& q = point(b);
        if (p.x != q.x)
            return p.x < q.x;
        if (p.y != q.y)
            return p.y < q.y;
        return a < b;
    });
    Rang derniere = kAucune;
    for (const Rang x : dansGrille) {
        const Point& p = point(x);
        // A new point starts a new group filed in its cell; derniere is reset so the group's first
        // end has no previous one.
        if (derniere == kAucune || point(derniere).x != p.x || point(derniere).y != p.y) {
            auto& cellule = cellules_[Cle_De(p)];
            Groupe g;
            g.premiere = x;
            // place is the group's slot in its cell's list, which Detache uses to take it out in
            // constant time.
            g.place = static_cast<Rang>(cellule.size());
            cellule.push_back(static_cast<Rang>(groupes_.size()));
            groupes_.push_back(g);
            derniere = kAucune;
        }
        Groupe& g = groupes_.back();
        extremites_[x].groupe = static_cast<Rang>(groupes_.size() - 1);
        extremites_[x].precedente = derniere;
        if (derniere != kAucune)
            extremites_[derniere].suivante = x;
        // A line with both ends here, of length 0, is one line.
        if (!(derniere != kAucune && derniere / 2 == x / 2))
            ++g.lignes;
        derniere = x;
    }
}

std::size_t Selection_Jonction::Entree_A(std::int64_t position) const
{
    if (position < 1 || position > vivants_)
        throw platform::OutOfBoundsException("selection position " + std::to_string(position) + " out of bounds");
    std::size_t i = 0;
    std::size_t pas = 1;
    // pas starts at the largest power of two below the tree's size.
    while (pas * 2 < arbre_.size())
        pas *= 2;
    // Binary descent: each step takes a block whose count is still below the position. Example:
    // live entries 0, 2 and 3 give slots 1 to 4 holding 1, 1, 1, 3. Position 2 skips slot 4 (3),
    // then takes slot 2 (1, leaving 1). It then skips slot 3 and returns entry 2.
    for (; pas > 0; pas /= 2)
        if (i + pas < arbre_.size() && arbre_[i + pas] < position) {
            i += pas;
            position -= arbre_[i];
        }
    // i is the 0-based entry; its tree slot is i + 1.
    return i;
}

std::int64_t Selection_Jonction::Position_De(std::size_t entree) const
{
    std::int64_t position = 0;
    // Subtracting the lowest set bit walks down to 0; for entry 2 in the example above, slots 3
    // and 2 sum to 2. The sum is a position only while the entry is live.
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
    // The clamp keeps the cast within the range of std::int64_t; a value half a cell below zero
    // floors to cell -1.
    c = static_cast<std::int64_t>(std::clamp(std::floor(v / Largeur_Cellule), -borne, borne));
    return true;
}

std::uint64_t Selection_Jonction::Cle(std::int64_t cx, std::int64_t cy)
{
    // Multiplying by a fixed odd constant, wrapping modulo 2^64, spreads cx before cy is mixed in.
    // Two cells can share a key, and look-ups then tell their groups apart by comparing points.
    return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(cy);
}

std::uint64_t Selection_Jonction::Cle_De(const Point& p)
{
    std::int64_t cx = 0, cy = 0;
    // Return values are ignored: a group's point is always finite, since only finite ends were
    // grouped.
    Cellule(p.x, cx);
    Cellule(p.y, cy);
    return Cle(cx, cy);
}

template <class G, class L>
void Selection_Jonction::Voisins(const Point& p, G&& groupe, L&& ligne) const
{
    using Compte_Travail::Compte;
    using Compte_Travail::Etape;
    // The cells of the numbers within twice the tolerance of p: an equal
    // end, representable and within it, lies in one of them, since rounding
    // keeps the order. Most ends lie far from a cell's side: one cell.
    constexpr double marge = 2 * Geometrie::Tolerance::kPointsEgaux;
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // When p has a coordinate that is not finite, no cell can hold it, so every live line is read
    // and its ends compared.
    if (!Cellule(p.x - marge, x0) || !Cellule(p.x + marge, x1) || !Cellule(p.y - marge, y0) ||
        !Cellule(p.y + marge, y1)) {
        Compte(Etape::Jonction, static_cast<double>(entrees_.size()));
        for (std::size_t i = 0; i < entrees_.size(); ++i)
            if (entrees_[i].vivante && entrees_[i].ligne && Touche(entrees_[i], p) && !ligne(i))
                return;
        return;
    }
    // Each callback returns false to stop the search, and the whole look-up then ends at once.
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            const auto cellule = cellules_.find(Cle(cx, cy));
            Compte(Etape::Jonction, 1 + (cellule == cellules_.end() ? 0 : static_cast<double>(cellule->second.size())));
            if (cellule != cellules_.end())
                for (const Rang g : cellule->second)
                    if (Geometrie::Points_egal(p, Bout(groupes_[g].premiere)) && !groupe(groupes_[g]))
                        return;
        }
    // Lines listed off the grid are read at every look-up, since a cell can miss them; one with an
    // end on the grid can then be met twice.
    Compte(Etape::Jonction, static_cast<double>(horsGrille_.size()));
    for (const std::size_t i : horsGrille_)
        if (entrees_[i].vivante && Touche(entrees_[i], p) && !ligne(i))
            return;
}

int Selection_Jonction::Contacts(const Point& p, std::size_t entree) const
{
    // Two found are enough: in a crowd, the first ends listed.
    std::size_t touchent[2] = {kAucune, kAucune};
    int n = 0;
    // Records a line other than the entry itself and other than the first already found, and asks
    // to stop once two are held.
    const auto ligne = [&](std::size_t i) {
        if (i != entree && i != touchent[0])
            touchent[n++] = i;
        return n < 2;
    };
    Voisins(
        p,
        [&](const Groupe& g) {
            // Each end of the group is one line; a line of length 0 shows up twice here and is
            // recorded once.
            for (Rang x = g.premiere; x != kAucune; x = extremites_[x].suivante) {
                Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
                if (!ligne(x / 2))
                    return false;
            }
            return true;
        },
        ligne);
    return n;
}

std::int64_t Selection_Jonction::NbSommetsCommuns(std::int64_t position) const
{
    return Code(Entree_A(position));
}

std::int64_t Selection_Jonction::Code(std::size_t i) const
{
    const Entree& e = entrees_[i];
    // Example: one other line at the first end and none at the last gives 10, and none at the
    // first with one at the last gives 11. One at each end, or two at either, gives 2.
    const int premier = e.nbExtremites > 0 ? Contacts(e.extremites[0], i) : 0;
    const int dernier = e.nbExtremites > 1 ? Contacts(e.extremites[1], i) : 0;
    if (premier + dernier >= 2)
        return 2;
    if (premier == 1)
        return 10;
    return dernier == 1 ? 11 : 0;
}

std::int64_t Selection_Jonction::Ligne_En(const Point& p) const
{
    // The entries stand in selection order, and each group's ends too: the
    // first of each group is its smallest.
    std::size_t premiere = entrees_.size();
    Voisins(
        p,
        [&](const Groupe& g) {
            Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
            // Halving an end's rank gives its entry.
            premiere = std::min<std::size_t>(premiere, g.premiere / 2);
            return true;
        },
        [&](std::size_t i) {
            premiere = std::min(premiere, i);
            return true;
        });
    // 0 when no live line has an end at p.
    return premiere == entrees_.size() ? 0 : Position_De(premiere);
}

void Selection_Jonction::Retire(std::size_t entree)
{
    Entree& e = entrees_[entree];
    // A dead entry is left alone, so removing it twice changes nothing.
    if (!e.vivante)
        return;
    e.vivante = false;
    --vivants_;
    // The same walk as in Construit, decrementing: every later position drops by one.
    for (std::size_t j = entree + 1; j < arbre_.size(); j += j & (~j + 1))
        --arbre_[j];
    aRevoir_.erase(entree);
    if (!e.ligne)
        return;
    // A line of length 0 is one line of its group, not two.
    const Rang x = static_cast<Rang>(2 * entree);
    // The first end's group is read before Detache clears its record, to tell whether the second
    // end shares it.
    const Rang groupe = extremites_[x].groupe;
    Detache(x, true);
    Detache(x + 1, groupe == kAucune || extremites_[x + 1].groupe != groupe);
    // The lines still at either end may have changed code, so they are queued.
    for (int k = 0; k < e.nbExtremites; ++k)
        A_Revoir(e.extremites[k]);
}

void Selection_Jonction::Detache(Rang x, bool ligne)
{
    Extremite& bout = extremites_[x];
    // An end kept off the grid has no group and nothing to unlink.
    if (bout.groupe == kAucune)
        return;
    Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
    Groupe& g = groupes_[bout.groupe];
    if (ligne)
        --g.lignes;
    if (bout.precedente != kAucune)
        extremites_[bout.precedente].suivante = bout.suivante;
    else
        g.premiere = bout.suivante;
    if (bout.suivante != kAucune)
        extremites_[bout.suivante].precedente = bout.precedente;
    bout = Extremite{};
    if (g.premiere != kAucune)
        return;
    // An empty group leaves its cell: a look-up reads the ends still
    // selected only.
    Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
    // The key comes from the end's point, the same one that filed the group.
    const std::uint64_t cle = Cle_De(Bout(x));
    auto& cellule = cellules_.at(cle);
    // The cell's last group takes the emptied slot and its place follows, so every place stays a
    // valid index.
    const Rang derniere = cellule.back();
    cellule[g.place] = derniere;
    groupes_[derniere].place = g.place;
    cellule.pop_back();
    if (cellule.empty())
        cellules_.erase(cle);
}

void Selection_Jonction::A_Revoir(const Point& p)
{
    Voisins(
        p,
        [&](const Groupe& g) {
            // Each line with an end in a group of three lines or more still
            // has two others there: its code is the same.
            if (g.lignes >= 3)
                return true;
            // In a group of one or two lines, each line left may have gone from two contacts to
            // one, or from one to none, so all are queued.
            for (Rang x = g.premiere; x != kAucune; x = extremites_[x].suivante) {
                Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
                aRevoir_.insert(x / 2);
            }
            return true;
        },
        [&](std::size_t i) {
            aRevoir_.insert(i);
            return true;
        });
}

std::int64_t Selection_Jonction::Prochaine(std::int64_t position)
{
    // A position past the last live entry means none is left: vivants_ + 1.
    if (position > vivants_)
        return vivants_ + 1;
    // Entries before the given position are not looked at; a position below 1 starts from the
    // first.
    auto i = aRevoir_.lower_bound(Entree_A(std::max<std::int64_t>(position, 1)));
    while (i != aRevoir_.end()) {
        Compte_Travail::Compte(Compte_Travail::Etape::Jonction, 1);
        const Entree& e = entrees_[*i];
        // An entry that is not a line is returned whenever it is reached and stays queued.
        if (!e.ligne)
            return Position_De(*i);
        const std::int64_t code = Code(*i);
        if (code == 10 || code == 11)
            return Position_De(*i);
        // A line touching nothing, or touching at both ends or twice at one, is dropped; only a
        // later Retire near it queues it again.
        i = aRevoir_.erase(i);
    }
    return vivants_ + 1;
}

void Selection_Jonction::Deselectionne(std::int64_t position)
{
    const std::size_t i = Entree_A(position);
    // An ungrouped entry goes alone.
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
    // Only the first removal rebuilds; later ones just take the entry out.
    if (parIndex_)
        return;
    // The document's deletion lists the objects left selected in painting
    // order; they stay so, since later removals keep the order.
    std::vector<Entree> restantes;
    for (const Entree& e : entrees_)
        if (e.vivante)
            restantes.push_back(e);
    // The stable sort by document index gives positions in painting order from here on. Construit
    // rebuilds every table and counts the entries again, but the memory held is not counted twice.
    std::stable_sort(restantes.begin(), restantes.end(),
                     [](const Entree& a, const Entree& b) { return a.index < b.index; });
    Construit(std::move(restantes));
    parIndex_ = true;
}
