#include "drawing/geometry/Index_Paires.h"

#include "drawing/base/Compte_Travail.h"
#include "drawing/geometry/Balayage_Boites.h"
#include "drawing/geometry/Tolerances.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace Geometrie {

namespace {

double En_Entrees(double n, std::size_t taille)
{
    return n * static_cast<double>(taille) / 8;
}

// Whether the segment from a to b may meet zone: its box meets it, and
// the line through it does not leave every corner of zone on one side by
// more than the rounding slack of their coordinates (Tolerance::Jeu, far
// above the rounding of the products).
bool Approche(const Point& a, const Point& b, const Boite& zone)
{
    if (!(std::max(a.x, b.x) >= zone.Min_x && std::min(a.x, b.x) <= zone.Max_x && std::max(a.y, b.y) >= zone.Min_y &&
          std::min(a.y, b.y) <= zone.Max_y))
        return false;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double marge =
        Tolerance::Jeu({a.x, a.y, b.x, b.y, zone.Min_x, zone.Min_y, zone.Max_x, zone.Max_y}) * std::hypot(dx, dy);
    int dessus = 0;
    int dessous = 0;
    for (const Point& c : {Point{zone.Min_x, zone.Min_y}, Point{zone.Max_x, zone.Min_y}, Point{zone.Min_x, zone.Max_y},
                           Point{zone.Max_x, zone.Max_y}}) {
        const double cote = dx * (c.y - a.y) - dy * (c.x - a.x);
        dessus += cote > marge ? 1 : 0;
        dessous += cote < -marge ? 1 : 0;
    }
    return dessus < 4 && dessous < 4;
}

// Whether c and d lie on one side of the line through a and b, both
// farther than ecart from it (never for a and b one point).
bool Separes(const Point& a, const Point& b, const Point& c, const Point& d, double ecart)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double seuil = ecart * std::sqrt(dx * dx + dy * dy);
    const double cc = dx * (c.y - a.y) - dy * (c.x - a.x);
    const double cd = dx * (d.y - a.y) - dy * (d.x - a.x);
    return (cc > seuil && cd > seuil) || (cc < -seuil && cd < -seuil);
}

// Whether the segment from a to b may come within marge of the one from p
// to q: kept unless their boxes lie apart by more, or one lies wholly on
// one side of the other's line farther than marge and the rounding slack
// of their coordinates (Tolerance::Jeu, far above the rounding of the
// products).
bool Pres(const Point& a, const Point& b, const Point& p, const Point& q, double marge)
{
    if (!(std::max(a.x, b.x) >= std::min(p.x, q.x) - marge && std::min(a.x, b.x) <= std::max(p.x, q.x) + marge &&
          std::max(a.y, b.y) >= std::min(p.y, q.y) - marge && std::min(a.y, b.y) <= std::max(p.y, q.y) + marge))
        return false;
    const double ecart = marge + Tolerance::Jeu({a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y});
    return !Separes(a, b, p, q, ecart) && !Separes(p, q, a, b, ecart);
}

bool Finie(const Point& a, const Point& b)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y);
}

// The directions of a texture's pairs, a direction and the one across it
// taken as one (a quarter turn folded), summed by their length in a few
// classes: the most weighed one, where its pairs are long beside a cell,
// is the one the grid is turned to.
class Directions {
public:
    void Ajoute(const Troncon& t)
    {
        double dx = t.b.x - t.a.x;
        double dy = t.b.y - t.a.y;
        if (dx < 0 || (dx == 0 && dy < 0)) {
            dx = -dx;
            dy = -dy;
        }
        if (dy < 0) {
            const double x = dx;
            dx = -dy;
            dy = x;
        }
        const double l = dx + dy;
        if (!(l > 0 && l < std::numeric_limits<double>::infinity()))
            return;
        const auto k = std::min<std::size_t>(kClasses - 1, static_cast<std::size_t>(kClasses * (dy / l)));
        dx_[k] += dx;
        dy_[k] += dy;
        poids_[k] += l;
        nombre_[k] += 1;
    }

    // The angle of the grid's rows, within an eighth of a turn of the
    // axes; 0 unless the most weighed class's pairs are on average longer
    // than two cells of side pas.
    double Angle(double pas) const
    {
        const auto k = static_cast<std::size_t>(std::max_element(poids_.begin(), poids_.end()) - poids_.begin());
        if (!(nombre_[k] > 0) || !(std::hypot(dx_[k], dy_[k]) > 2 * pas * nombre_[k]))
            return 0;
        const double a = std::atan2(dy_[k], dx_[k]);
        return a > M_PI / 4 ? a - M_PI / 2 : a;
    }

private:
    static constexpr std::size_t kClasses = 64;
    std::array<double, kClasses> dx_{};
    std::array<double, kClasses> dy_{};
    std::array<double, kClasses> poids_{};
    std::array<double, kClasses> nombre_{};
};

} // namespace

Index_Paires::Index_Paires(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules)
{
    const std::size_t n = gx.size() / 2;
    if (gx.size() != gy.size() || gx.size() % 2 != 0 || n >= kRetiree)
        throw platform::OutOfBoundsException("texture arrays of " + std::to_string(gx.size()) + " and " +
                                             std::to_string(gy.size()) + " entries");
    // The slots' marks, with their memory, before they are made.
    Compte_Travail::Compte(Compte_Travail::Etape::Index, En_Entrees(static_cast<double>(n), sizeof(std::uint32_t)));
    if (const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert())
        compte_ = ouvert->serie;
    comptees_ = En_Entrees(static_cast<double>(n), sizeof(std::uint32_t));
    base_ = n;
    marques_.assign(n, 0);
    Grille(gx, gy, cellules);
}

void Index_Paires::Grille(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules)
{
    const std::size_t n = marques_.size();
    const auto tenue = [&](std::size_t s) { return marques_[s] != kRetiree; };
    // The slots read three times: their box and direction, the entries of
    // each list, then listed; none is more than a few divisions.
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(n));
    Directions directions;
    for (std::size_t s = 0; s < n; ++s) {
        if (!tenue(s))
            continue;
        const Troncon t = Paire(static_cast<std::uint32_t>(s), gx, gy);
        if (!Finie(t.a, t.b))
            continue;
        if (etendue_vide_)
            etendue_ = {t.a.x, t.a.y, t.a.x, t.a.y};
        etendue_vide_ = false;
        Etend(etendue_, t.a);
        Etend(etendue_, t.b);
        directions.Ajoute(t);
    }
    // A refusal while the new grid is counted leaves the lists laid before
    // on the grid they were laid on.
    const Boite boite = boite_;
    const double pas_x = pas_x_;
    const double pas_y = pas_y_;
    const std::size_t nx = nx_;
    const std::size_t ny = ny_;
    const double cos = cos_;
    const double sin = sin_;
    const auto remet = [&] {
        boite_ = boite;
        pas_x_ = pas_x;
        pas_y_ = pas_y;
        nx_ = nx;
        ny_ = ny;
        cos_ = cos;
        sin_ = sin;
    };
    const double c = static_cast<double>(std::max<std::size_t>(cellules, 1));
    // The grid turned along the texture's lines where they are long beside
    // its cells: a hatch line then lies in one row (or column) of cells.
    const double angle = directions.Angle(std::sqrt((etendue_.Max_x - etendue_.Min_x) *
                                                    (etendue_.Max_y - etendue_.Min_y) / c));
    cos_ = angle == 0 ? 1 : std::cos(angle);
    sin_ = angle == 0 ? 0 : std::sin(angle);
    boite_ = Dans_Repere({etendue_.Min_x, etendue_.Min_y, etendue_.Max_x, etendue_.Max_y});
    const double w = boite_.Max_x - boite_.Min_x;
    const double h = boite_.Max_y - boite_.Min_y;
    // Square cells, as many as asked; a flat box is cut along its length
    // only.
    const double pas = w > 0 && h > 0 ? std::sqrt(w * h / c) : std::max(w, h) / c;
    nx_ = w > 0 ? static_cast<std::size_t>(std::clamp(std::ceil(w / pas), 1.0, c)) : 1;
    ny_ = h > 0 ? static_cast<std::size_t>(std::clamp(std::ceil(h / pas), 1.0, c)) : 1;
    pas_x_ = w > 0 ? w / static_cast<double>(nx_) : 1;
    pas_y_ = h > 0 ? h / static_cast<double>(ny_) : 1;

    // Each list's entries counted, then everything counted with its memory
    // before any list is allocated.
    std::vector<std::uint32_t> tailles;
    // Long pairs only where a pair may span more than two columns, tall
    // ones more than two rows.
    std::size_t bandes = 0;
    if (nx_ > 2)
        for (std::size_t k = 0; k < Classes(); ++k)
            bandes += Seaux(k);
    const std::size_t colonnes = ny_ > 2 ? 2 * nx_ : 0;
    const std::size_t listes = nx_ * ny_ + bandes + colonnes + 1;
    try {
        Compte_Travail::Compte(Compte_Travail::Etape::Index,
                               En_Entrees(static_cast<double>(listes), sizeof(std::uint32_t)));
    } catch (...) {
        remet();
        throw;
    }
    tailles.assign(listes, 0);
    double entrees = 0;
    const auto chaque = [&](std::size_t s, const std::function<void(std::size_t)>& liste) {
        const Troncon t = Paire(static_cast<std::uint32_t>(s), gx, gy);
        const Plage p = Plage_De(t.a, t.b);
        if (!p.finie)
            return liste(listes - 1);
        if (p.large())
            return liste(nx_ * ny_ + Bande(p.j0, p.j1));
        if (p.haute())
            return liste(nx_ * ny_ + bandes + Colonne_Haute(p));
        for (std::size_t j = p.j0; j <= p.j1; ++j)
            for (std::size_t i = p.i0; i <= p.i1; ++i)
                liste(j * nx_ + i);
    };
    for (std::size_t s = 0; s < n; ++s)
        if (tenue(s))
            chaque(s, [&](std::size_t l) {
                ++tailles[l];
                entrees += 1;
            });
    const double memoire = En_Entrees(entrees, sizeof(std::uint32_t)) +
                           En_Entrees(static_cast<double>(listes), sizeof(std::vector<std::uint32_t>));
    try {
        Compte_Travail::Compte(Compte_Travail::Etape::Index, memoire);
    } catch (...) {
        remet();
        throw;
    }
    const double grille = memoire + En_Entrees(static_cast<double>(listes), sizeof(std::uint32_t));
    comptees_ += grille;
    // The lists laid before, and what they were counted at, given back.
    std::vector<std::vector<std::uint32_t>>().swap(cellules_);
    std::vector<std::vector<std::uint32_t>>().swap(bandes_);
    std::vector<std::vector<std::uint32_t>>().swap(colonnes_);
    std::vector<std::uint32_t>().swap(hors_);
    Rend(grille_);
    grille_ = grille;
    cellules_.resize(nx_ * ny_);
    bandes_.resize(bandes);
    colonnes_.resize(colonnes);
    const auto liste = [&](std::size_t l) -> std::vector<std::uint32_t>& {
        if (l < nx_ * ny_)
            return cellules_[l];
        if (l < nx_ * ny_ + bandes)
            return bandes_[l - nx_ * ny_];
        return l + 1 < listes ? colonnes_[l - nx_ * ny_ - bandes] : hors_;
    };
    for (std::size_t l = 0; l < listes; ++l)
        liste(l).reserve(tailles[l]);
    std::vector<std::uint32_t>().swap(tailles);
    listees_classe_.fill(0);
    listees_hautes_ = 0;
    for (std::size_t s = 0; s < n; ++s)
        if (tenue(s)) {
            const Troncon t = Paire(static_cast<std::uint32_t>(s), gx, gy);
            Liste(static_cast<std::uint32_t>(s), Plage_De(t.a, t.b));
        }
}

void Index_Paires::Regrille(const std::vector<double>& gx, const std::vector<double>& gy, std::size_t cellules)
{
    Grille(gx, gy, cellules);
}

void Index_Paires::Rend(double memoire)
{
    const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert();
    if (memoire > 0 && ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -memoire);
    comptees_ -= memoire;
}

Index_Paires::~Index_Paires()
{
    const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert();
    if (ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -comptees_);
}

std::size_t Index_Paires::Colonne(double x) const
{
    const double k = std::floor((x - boite_.Min_x) / pas_x_);
    return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(nx_ - 1)));
}

std::size_t Index_Paires::Rang(double y) const
{
    const double k = std::floor((y - boite_.Min_y) / pas_y_);
    return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(ny_ - 1)));
}

namespace {

// The start rows of class c share a bucket every 2^(c-3) rows: a search
// reads at most an eighth of the class's span of start rows more than
// may reach it, and the buckets of all classes come to some five times the
// rows.
unsigned Decalage(std::size_t c)
{
    return c > 3 ? static_cast<unsigned>(c - 3) : 0;
}

// The most rows a long pair of class c spans beyond its first.
std::size_t Etendue_Classe(std::size_t c)
{
    return c == 0 ? 0 : (std::size_t{1} << c) - 1;
}

} // namespace

std::size_t Index_Paires::Classes() const
{
    return static_cast<std::size_t>(std::bit_width(ny_ - 1)) + 1;
}

std::size_t Index_Paires::Seaux(std::size_t c) const
{
    return ((ny_ - 1) >> Decalage(c)) + 1;
}

std::size_t Index_Paires::Bande(std::size_t j0, std::size_t j1) const
{
    const auto c = static_cast<std::size_t>(std::bit_width(j1 - j0));
    std::size_t debut = 0;
    for (std::size_t k = 0; k < c; ++k)
        debut += Seaux(k);
    return debut + (j0 >> Decalage(c));
}

template <class F>
void Index_Paires::Bandes_Rangs(std::size_t j0, std::size_t j1, F&& lit)
{
    if (bandes_.empty())
        return;
    std::size_t debut = 0;
    for (std::size_t c = 0; c < Classes(); ++c) {
        // A class that never listed a pair has none to read.
        if (listees_classe_[c] == 0) {
            debut += Seaux(c);
            continue;
        }
        // A pair of class c starting up to its span below j0 may reach it.
        const std::size_t etendue = Etendue_Classe(c);
        const std::size_t premier = j0 > etendue ? j0 - etendue : 0;
        for (std::size_t k = premier >> Decalage(c); k <= j1 >> Decalage(c); ++k)
            lit(bandes_[debut + k]);
        debut += Seaux(c);
    }
}

// Clamped to the grid: a box beyond it lies in its border cells, so that
// two boxes that meet still share a cell.
Index_Paires::Plage Index_Paires::Plage_De(const Point& a, const Point& b) const
{
    Plage p;
    p.finie = Finie(a, b);
    if (!p.finie)
        return p;
    const Point u = Dans_Repere(a);
    const Point v = Dans_Repere(b);
    p.i0 = Colonne(std::min(u.x, v.x));
    p.i1 = Colonne(std::max(u.x, v.x));
    p.j0 = Rang(std::min(u.y, v.y));
    p.j1 = Rang(std::max(u.y, v.y));
    return p;
}

Index_Paires::Plage Index_Paires::Plage_Zone(const Boite& zone) const
{
    Plage p;
    p.finie = Boite_Finie(zone);
    if (!p.finie)
        return p;
    const Boite b = Dans_Repere(zone);
    p.i0 = Colonne(b.Min_x);
    p.i1 = Colonne(b.Max_x);
    p.j0 = Rang(b.Min_y);
    p.j1 = Rang(b.Max_y);
    return p;
}

Point Index_Paires::Dans_Repere(const Point& p) const
{
    if (sin_ == 0)
        return p;
    return {cos_ * p.x + sin_ * p.y, cos_ * p.y - sin_ * p.x};
}

// The turned box's own box, grown by the rounding of the turn (Tolerance::
// Jeu, far above it), so that a pair whose turned ends meet it up to their
// rounding still shares its cells.
Boite Index_Paires::Dans_Repere(const Boite& b) const
{
    if (sin_ == 0)
        return b;
    const Point coins[] = {Dans_Repere(Point{b.Min_x, b.Min_y}), Dans_Repere(Point{b.Max_x, b.Min_y}),
                           Dans_Repere(Point{b.Min_x, b.Max_y}), Dans_Repere(Point{b.Max_x, b.Max_y})};
    Boite t{coins[0].x, coins[0].y, coins[0].x, coins[0].y};
    for (const Point& c : coins)
        Etend(t, c);
    return Elargie(t, Tolerance::Jeu({b.Min_x, b.Min_y, b.Max_x, b.Max_y, t.Min_x, t.Min_y, t.Max_x, t.Max_y}));
}

std::size_t Index_Paires::Colonne_Haute(const Plage& p) const
{
    return (p.i1 > p.i0 ? nx_ : 0) + p.i0;
}

template <class F>
void Index_Paires::Colonnes_Hautes(std::size_t i0, std::size_t i1, F&& lit)
{
    if (listees_hautes_ == 0)
        return;
    // A tall pair of two columns starting one column left reaches i0.
    for (std::size_t i = i0; i <= i1; ++i)
        lit(colonnes_[i]);
    for (std::size_t i = i0 > 0 ? i0 - 1 : 0; i <= i1; ++i)
        lit(colonnes_[nx_ + i]);
}

void Index_Paires::Compte_Memoire(double octets, double tenus)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Index, En_Entrees(octets, 1));
    comptees_ += En_Entrees(octets, 1);
    grille_ += En_Entrees(tenus, 1);
}

void Index_Paires::Liste(std::uint32_t paire, const Plage& p)
{
    if (!p.finie) {
        hors_.push_back(paire);
        return;
    }
    if (p.large()) {
        bandes_[Bande(p.j0, p.j1)].push_back(paire);
        ++listees_classe_[static_cast<std::size_t>(std::bit_width(p.j1 - p.j0))];
        return;
    }
    if (p.haute()) {
        colonnes_[Colonne_Haute(p)].push_back(paire);
        ++listees_hautes_;
        return;
    }
    for (std::size_t j = p.j0; j <= p.j1; ++j)
        for (std::size_t i = p.i0; i <= p.i1; ++i)
            cellules_[j * nx_ + i].push_back(paire);
}

Troncon Index_Paires::Paire(std::uint32_t paire, const std::vector<double>& gx, const std::vector<double>& gy) const
{
    if (paire >= base_)
        return ajoutees_.at(paire - base_);
    const std::size_t i = 2 * static_cast<std::size_t>(paire);
    return {{gx.at(i), gy.at(i)}, {gx.at(i + 1), gy.at(i + 1)}};
}

void Index_Paires::Ecrit(std::uint32_t paire, const Troncon& t, std::vector<double>& gx, std::vector<double>& gy)
{
    if (paire >= base_) {
        ajoutees_.at(paire - base_) = t;
        return;
    }
    const std::size_t i = 2 * static_cast<std::size_t>(paire);
    gx.at(i) = t.a.x;
    gy.at(i) = t.a.y;
    gx.at(i + 1) = t.b.x;
    gy.at(i + 1) = t.b.y;
}

void Index_Paires::Ajoute(const Point& a, const Point& b)
{
    const std::size_t paire = marques_.size();
    if (paire >= kRetiree)
        throw platform::OutOfBoundsException("pair " + std::to_string(paire) + " appended");
    // The piece, its mark and its entries, each array grown by push_back
    // holding up to twice what it holds, counted before any is made.
    const Plage p = Plage_De(a, b);
    const double entrees = 2 * static_cast<double>(p.entrees() * sizeof(std::uint32_t));
    Compte_Memoire(2 * static_cast<double>(sizeof(Troncon) + sizeof(std::uint32_t)) + entrees, entrees);
    ajoutees_.push_back({a, b});
    marques_.push_back(0);
    Liste(static_cast<std::uint32_t>(paire), p);
    if (Finie(a, b)) {
        if (etendue_vide_)
            etendue_ = {a.x, a.y, a.x, a.y};
        etendue_vide_ = false;
        Etend(etendue_, a);
        Etend(etendue_, b);
    }
}

void Index_Paires::Deplace(std::uint32_t paire, const Point& a, const Point& b, const Point& c, const Point& d)
{
    const Plage avant = Plage_De(a, b);
    const Plage apres = Plage_De(c, d);
    // Listed where it was, it is still found wherever its new box lies
    // within the old one's cells, rows for a long pair, columns for a tall
    // one.
    const bool rangs = apres.j0 >= avant.j0 && apres.j1 <= avant.j1;
    const bool colonnes = apres.i0 >= avant.i0 && apres.i1 <= avant.i1;
    const bool tenue = !avant.finie || (apres.finie && (avant.large()   ? rangs
                                                        : avant.haute() ? colonnes
                                                                        : rangs && colonnes));
    if (!tenue) {
        const double entrees = 2 * static_cast<double>(apres.entrees() * sizeof(std::uint32_t));
        Compte_Memoire(entrees, entrees);
        Liste(paire, apres);
    }
    if (Finie(c, d)) {
        Etend(etendue_, c);
        Etend(etendue_, d);
    }
}

void Index_Paires::Retire(std::uint32_t paire)
{
    marques_.at(paire) = kRetiree;
}

void Index_Paires::Lit(std::vector<std::uint32_t>& liste, const Recherche& r, std::vector<std::uint32_t>& sortie)
{
    // Near a segment, each entry weighs two visits: its box and line
    // against the zone, then against the segment.
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(liste.size()) * (r.trait ? 2 : 1));
    // A removed pair's entries go as they are met: each is read once more
    // at most.
    for (std::size_t k = 0; k < liste.size();) {
        const std::uint32_t s = liste[k];
        std::uint32_t& marque = marques_[s];
        if (marque == kRetiree) {
            liste[k] = liste.back();
            liste.pop_back();
            continue;
        }
        if (marque != recherche_) {
            marque = recherche_;
            const Troncon t = Paire(s, r.gx, r.gy);
            if (Approche(t.a, t.b, r.zone) && (!r.trait || Pres(t.a, t.b, r.trait->a, r.trait->b, r.marge)))
                sortie.push_back(s);
        }
        ++k;
    }
}

bool Index_Paires::Commence(const Boite& zone, std::vector<std::uint32_t>& sortie)
{
    sortie.clear();
    if (++recherche_ == kRetiree) {
        for (std::uint32_t& m : marques_)
            if (m != kRetiree)
                m = 0;
        recherche_ = 1;
    }
    if (Boite_Finie(zone) && !etendue_vide_)
        return false;
    Balayage(sortie);
    return true;
}

void Index_Paires::Balayage(std::vector<std::uint32_t>& sortie)
{
    sortie.clear();
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(marques_.size()));
    for (std::size_t s = marques_.size(); s-- > 0;)
        if (marques_[s] != kRetiree)
            sortie.push_back(static_cast<std::uint32_t>(s));
}

namespace {

// The words of a map of bits of n slots.
std::size_t Mots(std::size_t n)
{
    return (n + 63) / 64;
}

} // namespace

bool Index_Paires::Balaye(double listes, double entrees, std::vector<std::uint32_t>& sortie)
{
    // The lists and entries read against the slots the sweep visits. A
    // search near a segment weighs each entry twice, its second test that
    // of the segment, which the sweep leaves to the cutter of every pair
    // in the shape's reach (a ray cast or crossings each); and putting what
    // is handed on in order costs at most a visit each and one per 64
    // slots, each pair handed on then costing its cutter's test.
    const double lues = listes + entrees + static_cast<double>(hors_.size());
    if (!(lues > static_cast<double>(Paires())))
        return false;
    Balayage(sortie);
    return true;
}

void Index_Paires::Termine(std::vector<std::uint32_t>& sortie)
{
    // A pair of a coordinate that is no finite number goes to its cutter.
    for (const std::uint32_t s : hors_)
        if (marques_[s] != kRetiree && marques_[s] != recherche_) {
            marques_[s] = recherche_;
            sortie.push_back(s);
        }
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(hors_.size()));
    // The scan's order: sorted, each comparison weighed as a pair's visit
    // (it costs far less), where that costs less than flagging each pair in
    // the map of bits (a visit, as a comparison) and reading back its words.
    const std::size_t k = sortie.size();
    const double tri = static_cast<double>(k) * std::ceil(std::log2(static_cast<double>(k) + 1));
    if (tri <= static_cast<double>(k + Mots(Paires()))) {
        Compte_Travail::Compte(Compte_Travail::Etape::Paire, tri);
        std::sort(sortie.begin(), sortie.end(), std::greater<>());
        return;
    }
    const std::size_t mots = Mots(Paires());
    if (mots > choisies_.capacity()) {
        const std::size_t capacite = std::max(mots, 2 * choisies_.capacity());
        Compte_Memoire(static_cast<double>((capacite - choisies_.capacity()) * sizeof(std::uint64_t)), 0);
        choisies_.reserve(capacite);
    }
    choisies_.resize(mots);
    std::size_t bas = mots;
    std::size_t haut = 0;
    for (const std::uint32_t s : sortie) {
        choisies_[s / 64] |= std::uint64_t{1} << (s % 64);
        bas = std::min<std::size_t>(bas, s / 64);
        haut = std::max<std::size_t>(haut, s / 64);
    }
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(k + (haut - bas + 1)));
    sortie.clear();
    for (std::size_t m = haut + 1; m-- > bas;) {
        std::uint64_t mot = std::exchange(choisies_[m], 0);
        while (mot != 0) {
            const auto b = static_cast<unsigned>(std::bit_width(mot) - 1);
            sortie.push_back(static_cast<std::uint32_t>(64 * m + b));
            mot &= ~(std::uint64_t{1} << b);
        }
    }
}

template <class Longues, class Courtes>
void Index_Paires::Lit_Listes(double nombre, double deja, const Longues& seaux, const Courtes& cellules,
                              const Recherche& r, std::vector<std::uint32_t>& sortie)
{
    std::size_t longues = 0;
    seaux([&](const std::vector<std::uint32_t>&) { ++longues; });
    const double listes = nombre + static_cast<double>(longues) + 1;
    // More lists than slots: the sweep, without a look at them.
    if (listes > static_cast<double>(Paires()))
        return Balayage(sortie);
    // Each list looked up is a pair's visit, before its entries.
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, listes);
    double entrees = 0;
    const auto taille = [&](const std::vector<std::uint32_t>& l) { entrees += static_cast<double>(l.size()); };
    seaux(taille);
    cellules(taille);
    if (Balaye(listes + deja, entrees, sortie))
        return;
    const auto lit = [&](std::vector<std::uint32_t>& l) { Lit(l, r, sortie); };
    seaux(lit);
    cellules(lit);
    Termine(sortie);
}

void Index_Paires::Candidats(const Boite& zone, const std::vector<double>& gx, const std::vector<double>& gy,
                             std::vector<std::uint32_t>& sortie)
{
    if (Commence(zone, sortie))
        return;
    const Plage p = Plage_Zone(zone);
    const auto seaux = [&](const auto& f) {
        Bandes_Rangs(p.j0, p.j1, f);
        Colonnes_Hautes(p.i0, p.i1, f);
    };
    const auto cellules = [&](const auto& f) {
        for (std::size_t j = p.j0; j <= p.j1; ++j)
            for (std::size_t i = p.i0; i <= p.i1; ++i)
                f(cellules_[j * nx_ + i]);
    };
    Lit_Listes(static_cast<double>((p.j1 - p.j0 + 1) * (p.i1 - p.i0 + 1)), 0, seaux, cellules, Recherche{zone, gx, gy},
               sortie);
}

// A pair within marge of the segment has a point P within marge of a point
// Y of it: P lies in a row whose band, grown by marge and the rounding of
// positions (far above that of the cells' bounds), holds Y, and P's column
// is that of a point within as much of Y.
std::pair<std::size_t, std::size_t> Index_Paires::Colonnes_Rang(std::size_t j, const Point& p, const Point& q,
                                                                 double marge) const
{
    const double inf = std::numeric_limits<double>::infinity();
    const double jeu_y = marge + Tolerance::Jeu({p.y, q.y, boite_.Min_y, boite_.Max_y});
    const double bas = j == 0 ? -inf : boite_.Min_y + static_cast<double>(j) * pas_y_ - jeu_y;
    const double haut = j + 1 >= ny_ ? inf : boite_.Min_y + static_cast<double>(j + 1) * pas_y_ + jeu_y;
    double t0 = 0;
    double t1 = 1;
    if (const double dy = q.y - p.y; dy != 0) {
        const double ta = (bas - p.y) / dy;
        const double tb = (haut - p.y) / dy;
        t0 = std::clamp(std::min(ta, tb), 0.0, 1.0);
        t1 = std::clamp(std::max(ta, tb), 0.0, 1.0);
    }
    const double x0 = p.x + t0 * (q.x - p.x);
    const double x1 = p.x + t1 * (q.x - p.x);
    const double jeu_x = marge + Tolerance::Jeu({p.x, q.x, boite_.Min_x, boite_.Max_x});
    return {Colonne(std::min(x0, x1) - jeu_x), Colonne(std::max(x0, x1) + jeu_x)};
}

void Index_Paires::Candidats(const Boite& zone, const Troncon& trait, double marge, const std::vector<double>& gx,
                             const std::vector<double>& gy, std::vector<std::uint32_t>& sortie)
{
    if (!Finie(trait.a, trait.b) || !(marge >= 0 && marge < std::numeric_limits<double>::infinity()))
        return Candidats(zone, gx, gy, sortie);
    if (Commence(zone, sortie))
        return;
    // In the grid's frame; turned, the rounding of the turn is far below
    // the slack of the columns along the segment.
    const Point p = Dans_Repere(trait.a);
    const Point q = Dans_Repere(trait.b);
    const Plage z = Plage_Zone(zone);
    const double jeu = marge + Tolerance::Jeu({p.y, q.y, boite_.Min_y, boite_.Max_y});
    const std::size_t j0 = std::max(z.j0, Rang(std::min(p.y, q.y) - jeu));
    const std::size_t j1 = std::min(z.j1, Rang(std::max(p.y, q.y) + jeu));
    if (j1 < j0) {
        Compte_Travail::Compte(Compte_Travail::Etape::Paire, 1);
        return Termine(sortie);
    }
    // Each row's columns found, and each list looked up, a pair's visit
    // before its entries; more lists than slots, the sweep.
    std::vector<std::pair<std::size_t, std::size_t>> colonnes;
    std::size_t cellules = 0;
    std::size_t i0 = z.i1;
    std::size_t i1 = z.i0;
    for (std::size_t j = j0; j <= j1; ++j) {
        const auto [c0, c1] = Colonnes_Rang(j, p, q, marge);
        colonnes.emplace_back(std::max(c0, z.i0), std::min(c1, z.i1));
        if (colonnes.back().second >= colonnes.back().first) {
            cellules += colonnes.back().second - colonnes.back().first + 1;
            i0 = std::min(i0, colonnes.back().first);
            i1 = std::max(i1, colonnes.back().second);
        }
    }
    Compte_Travail::Compte(Compte_Travail::Etape::Paire, static_cast<double>(j1 - j0 + 1));
    const auto seaux = [&](const auto& f) {
        Bandes_Rangs(j0, j1, f);
        if (i1 >= i0)
            Colonnes_Hautes(i0, i1, f);
    };
    const auto chaque_cellule = [&](const auto& f) {
        for (std::size_t j = j0; j <= j1; ++j)
            for (std::size_t i = colonnes[j - j0].first; i <= colonnes[j - j0].second; ++i)
                f(cellules_[j * nx_ + i]);
    };
    Lit_Listes(static_cast<double>(cellules), static_cast<double>(j1 - j0 + 1), seaux, chaque_cellule,
               Recherche{zone, gx, gy, &trait, marge}, sortie);
}

void Index_Paires::Ferme(std::vector<double>& gx, std::vector<double>& gy) const
{
    const std::size_t n = std::min(base_, std::min(gx.size(), gy.size()) / 2);
    std::size_t ecrit = 0;
    for (std::size_t s = 0; s < n; ++s) {
        if (marques_[s] == kRetiree)
            continue;
        gx[ecrit] = gx[2 * s];
        gx[ecrit + 1] = gx[2 * s + 1];
        gy[ecrit] = gy[2 * s];
        gy[ecrit + 1] = gy[2 * s + 1];
        ecrit += 2;
    }
    gx.resize(ecrit);
    gy.resize(ecrit);
    // The pieces after, in the arrays' own memory where the pairs removed
    // left room for them, else grown as push_back grows them.
    std::size_t gardees = 0;
    for (std::size_t k = 0; k < ajoutees_.size(); ++k)
        gardees += marques_[base_ + k] == kRetiree ? 0 : 1;
    for (std::vector<double>* v : {&gx, &gy})
        if (ecrit + 2 * gardees > v->capacity())
            v->reserve(std::max(ecrit + 2 * gardees, 2 * v->capacity()));
    for (std::size_t k = 0; k < ajoutees_.size(); ++k) {
        if (marques_[base_ + k] == kRetiree)
            continue;
        const Troncon& t = ajoutees_[k];
        gx.push_back(t.a.x);
        gx.push_back(t.b.x);
        gy.push_back(t.a.y);
        gy.push_back(t.b.y);
    }
}

namespace {

void Coupe_Candidats(std::vector<double>& gx, std::vector<double>& gy, Index_Paires& index,
                     const std::vector<std::uint32_t>& candidats, const Coupe& coupe)
{
    std::vector<Troncon> ajouts;
    // The pieces after the last slot, listed; the pairs cut stay as they
    // came out should the count refuse one.
    const auto ajoute = [&] {
        for (const Troncon& t : ajouts)
            index.Ajoute(t.a, t.b);
    };
    Coupe_Paire sortie;
    try {
        for (const std::uint32_t s : candidats) {
            const Troncon avant = index.Paire(s, gx, gy);
            const Point& A = avant.a;
            const Point& B = avant.b;
            sortie.Debut(A, B);
            coupe(A, B, sortie);
            if (!sortie.ajouts.empty())
                Compte_Travail::Compte(Compte_Travail::Etape::Segment, static_cast<double>(sortie.ajouts.size()));
            if (sortie.retiree) {
                Compte_Travail::Compte(Compte_Travail::Etape::Segment, -1);
                index.Retire(s);
            } else {
                // Listed first: a refusal there leaves the pair as it came.
                index.Deplace(s, A, B, sortie.enPlace.a, sortie.enPlace.b);
                index.Ecrit(s, sortie.enPlace, gx, gy);
            }
            ajouts.insert(ajouts.end(), sortie.ajouts.begin(), sortie.ajouts.end());
        }
    } catch (...) {
        ajoute();
        throw;
    }
    ajoute();
}

void Verifie(const std::vector<double>& gx, const std::vector<double>& gy, const Index_Paires& index)
{
    if (gx.size() != gy.size() || gx.size() != 2 * index.Base())
        throw platform::OutOfBoundsException("texture arrays of " + std::to_string(gx.size()) + " and " +
                                             std::to_string(gy.size()) + " entries for an index of " +
                                             std::to_string(index.Base()) + " pairs");
}

} // namespace

void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, Index_Paires& index, const Boite& zone,
                     const Coupe& coupe)
{
    Verifie(gx, gy, index);
    std::vector<std::uint32_t> candidats;
    index.Candidats(zone, gx, gy, candidats);
    Coupe_Candidats(gx, gy, index, candidats, coupe);
}

void Decoupe_Texture(std::vector<double>& gx, std::vector<double>& gy, Index_Paires& index, const Boite& zone,
                     const Troncon& trait, double marge, const Coupe& coupe)
{
    Verifie(gx, gy, index);
    std::vector<std::uint32_t> candidats;
    index.Candidats(zone, trait, marge, gx, gy, candidats);
    Coupe_Candidats(gx, gy, index, candidats, coupe);
}

} // namespace Geometrie
