#include "drawing/geometry/Index_Aretes.h"

#include "drawing/base/Compte_Travail.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometrie {

namespace {

// The bands are as many as list an edge in about this many bands besides
// its first, in the mean: the finer the bands, the fewer the edges a band
// lists that do not span the point's coordinate, and the longer the lists.
constexpr double kBandesParArete = 4;

// Columns along the axis: as fine as the entries allow, so that few of the
// edges behind the point share its column.
constexpr double kColonnes = std::numeric_limits<std::uint16_t>::max();

double Travers(int axe, const Point& p)
{
    return axe == 0 ? p.y : p.x;
}

double Long(int axe, const Point& p)
{
    return axe == 0 ? p.x : p.y;
}

// n items of the given size, in entries of the index's memory.
double En_Entrees(std::size_t n, std::size_t taille)
{
    return static_cast<double>(n) * static_cast<double>(taille) / 8;
}

} // namespace

Index_Aretes::Index_Aretes(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    Echelle_Contour echelle;
    for (const Point& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        echelle.Etend(p);
    }
    const std::size_t n = points.size() - 1;
    const std::size_t m = points[n] == points[0] ? n : n + 1;
    if (m < Seuil_Aretes || m < 2 || m > std::numeric_limits<std::uint32_t>::max())
        return;
    // The outline read to find its bands and count its entries, once here
    // and twice an axis, nothing allocated.
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, 5 * static_cast<double>(points.size()));
    // Everything the index will hold counted before any of it is allocated:
    // the entries, the band starts and the copy of the outline, each in
    // entries of its memory.
    double memoire = En_Entrees(points.size(), sizeof(Point));
    for (const int axe : {0, 1})
        memoire += Coupe_Axe(axe, points, m) + En_Entrees(bandes_[axe].nombre + 1, sizeof(std::size_t));
    Compte_Travail::Compte(Compte_Travail::Etape::Index, memoire);
    if (const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert())
        compte_ = ouvert->serie;
    comptees_ = memoire;
    contour_ = points;
    echelle_ = echelle;
    Liste_Axe(0, points, m);
    Liste_Axe(1, points, m);
}

Index_Aretes::~Index_Aretes()
{
    const Compte_Travail::Compteur* ouvert = Compte_Travail::Ouvert();
    if (ouvert && ouvert->serie == compte_)
        Compte_Travail::Compte(Compte_Travail::Etape::Index, -comptees_);
}

bool Index_Aretes::Du_Contour(const std::vector<Point>& points) const
{
    return points.size() == contour_.size() && std::equal(points.begin(), points.end(), contour_.begin());
}

Index_Aretes::Prise::Prise(const Index_Aretes& index, const std::vector<Point>& points)
    : index_(index), avant_(index.pris_)
{
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(points.size()));
    if (index.Liste() && !index.Du_Contour(points))
        throw platform::RuntimeException("the edge index was not built from the outline");
    index.pris_ = &points;
}

Index_Aretes::Prise::~Prise()
{
    index_.pris_ = avant_;
}

std::size_t Index_Aretes::Partie(const Coupe& coupe, double v)
{
    const double f = (v - coupe.bas) * coupe.echelle;
    if (!(f > 0))
        return 0;
    if (f >= static_cast<double>(coupe.nombre))
        return coupe.nombre - 1;
    return static_cast<std::size_t>(f);
}

Index_Aretes::Coupe Index_Aretes::Coupe_De(double bas, double haut, double nombre)
{
    Coupe c;
    c.bas = bas;
    const double etendue = haut - bas;
    const double echelle = nombre / etendue;
    if (nombre >= 2 && etendue > 0 && std::isfinite(etendue) && std::isfinite(echelle) && echelle > 0) {
        c.echelle = echelle;
        c.nombre = static_cast<std::size_t>(nombre);
    }
    return c;
}

std::span<const Index_Aretes::Entree> Index_Aretes::Bande_De(int axe, double travers) const
{
    const std::size_t b = Partie(bandes_[axe], travers);
    const std::vector<std::size_t>& debuts = debuts_[axe];
    return std::span<const Entree>(entrees_[axe]).subspan(debuts[b], debuts[b + 1] - debuts[b]);
}

std::uint16_t Index_Aretes::Colonne(int axe, double v) const
{
    return static_cast<std::uint16_t>(Partie(colonnes_[axe], v));
}

double Index_Aretes::Coupe_Axe(int axe, const std::vector<Point>& points, std::size_t m)
{
    double bas = Travers(axe, points[0]);
    double haut = bas;
    double basLong = Long(axe, points[0]);
    double hautLong = basLong;
    double somme = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double vc = Travers(axe, points[i]);
        bas = std::min(bas, vc);
        haut = std::max(haut, vc);
        basLong = std::min(basLong, Long(axe, points[i]));
        hautLong = std::max(hautLong, Long(axe, points[i]));
        somme += std::abs(Travers(axe, points[(i + 1) % m]) - vc);
    }
    // As many bands as keep the lists to about kBandesParArete + 1 entries
    // an edge, and at most two bands an edge.
    const double aretes = static_cast<double>(m);
    const double nombre = somme > 0 ? std::ceil(kBandesParArete * aretes * (haut - bas) / somme) : 2 * aretes;
    bandes_[axe] = Coupe_De(bas, haut, std::min(nombre, 2 * aretes));
    colonnes_[axe] = Coupe_De(basLong, hautLong, kColonnes);
    double entrees = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double vc = Travers(axe, points[i]);
        const double wc = Travers(axe, points[(i + 1) % m]);
        const std::size_t b0 = Partie(bandes_[axe], std::min(vc, wc));
        entrees += static_cast<double>(Partie(bandes_[axe], std::max(vc, wc)) - b0 + 1);
    }
    return entrees;
}

void Index_Aretes::Liste_Axe(int axe, const std::vector<Point>& points, std::size_t m)
{
    const Coupe& bandes = bandes_[axe];
    std::vector<std::size_t>& debuts = debuts_[axe];
    debuts.assign(bandes.nombre + 1, 0);
    const auto parties = [&](std::size_t i, std::size_t& b0, std::size_t& b1) {
        const double vc = Travers(axe, points[i]);
        const double wc = Travers(axe, points[(i + 1) % m]);
        b0 = Partie(bandes, std::min(vc, wc));
        b1 = Partie(bandes, std::max(vc, wc));
    };
    std::size_t b0 = 0;
    std::size_t b1 = 0;
    for (std::size_t i = 0; i < m; ++i) {
        parties(i, b0, b1);
        for (std::size_t b = b0; b <= b1; ++b)
            ++debuts[b + 1];
    }
    for (std::size_t b = 1; b < debuts.size(); ++b)
        debuts[b] += debuts[b - 1];
    std::vector<Entree>& entrees = entrees_[axe];
    entrees.resize(debuts.back());
    std::vector<std::size_t> places(debuts.begin(), debuts.end() - 1);
    for (std::size_t i = 0; i < m; ++i) {
        parties(i, b0, b1);
        const double va = Long(axe, points[i]);
        const double wa = Long(axe, points[(i + 1) % m]);
        const Entree e{static_cast<std::uint32_t>(i), Colonne(axe, std::min(va, wa)), Colonne(axe, std::max(va, wa))};
        for (std::size_t b = b0; b <= b1; ++b)
            entrees[places[b]++] = e;
    }
}

bool Index_Aretes::Aretes_Pres(const Boite& boite, std::vector<std::size_t>& aretes) const
{
    aretes.clear();
    std::size_t premiere[2];
    std::size_t derniere[2];
    std::size_t lues[2];
    for (const int axe : {0, 1}) {
        premiere[axe] = Partie(bandes_[axe], axe == 0 ? boite.Min_y : boite.Min_x);
        derniere[axe] = Partie(bandes_[axe], axe == 0 ? boite.Max_y : boite.Max_x);
        lues[axe] = debuts_[axe][derniere[axe] + 1] - debuts_[axe][premiere[axe]];
    }
    const int axe = lues[1] < lues[0] ? 1 : 0;
    // As many entries as the outline has points, about its edges: reading
    // them all costs no less.
    if (lues[axe] > contour_.size())
        return false;
    Compte_Travail::Compte(Compte_Travail::Etape::Arete, static_cast<double>(lues[axe]));
    const std::uint16_t c0 = Colonne(axe, axe == 0 ? boite.Min_x : boite.Min_y);
    const std::uint16_t c1 = Colonne(axe, axe == 0 ? boite.Max_x : boite.Max_y);
    for (const Entree& e : std::span<const Entree>(entrees_[axe]).subspan(debuts_[axe][premiere[axe]], lues[axe]))
        if (e.colonneMax >= c0 && e.colonneMin <= c1)
            aretes.push_back(e.arete);
    // A band lists its edges in their order; an edge across several bands
    // is listed in each.
    if (premiere[axe] != derniere[axe]) {
        // The sort's comparisons, each as an entry read.
        const double k = static_cast<double>(aretes.size());
        Compte_Travail::Compte(Compte_Travail::Etape::Arete, k * std::ceil(std::log2(k + 1)));
        std::sort(aretes.begin(), aretes.end());
        aretes.erase(std::unique(aretes.begin(), aretes.end()), aretes.end());
    }
    return true;
}

} // namespace Geometrie
