/*
 * Decides, for the shapes of one fill, which closed shapes lie inside no other, and cuts the other
 * closed shapes out of the texture being built. Through a sweep over the shapes' reach boxes, only
 * shapes whose boxes meet are tested against each other. A polygon's or spline's edge table and
 * index are built lazily by Prepare and lent to the shared edge table by Table_Pretee around each
 * test. They are freed by Libere_Avant once the fill has passed their last reader, so memory stays
 * low when m rises from call to call; a shape read again after being freed is prepared again.
 */
#include "drawing/editing/Contours_Remplissage.h"

#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/document/WDessin.h"
#include "drawing/editing/Forme_Remplissage.h"
#include "drawing/editing/Portee_Forme.h"
#include "drawing/editing/Texture_Indexee.h"
#include "drawing/editing/Travail_Remplissage.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// One reach box per shape, in the order of bords, so element m of the result matches parties_[m].
std::vector<Geometrie::Boite> Portees(const WDessin& doc, const std::vector<std::int64_t>& bords, double tol)
{
    std::vector<Geometrie::Boite> portees;
    portees.reserve(bords.size());
    for (const std::int64_t n : bords)
        portees.push_back(Portee_Forme(platform::Deref(platform::At(doc.Liste_Objet, n).get()), tol));
    return portees;
}

// The box of what the texture under construction holds; one that meets
// every box when it holds a coordinate that is no finite number, or arrays
// the cutters refuse.
Geometrie::Boite Boite_Texture()
{
    const std::vector<double>& xs = WDModule1::GTabx;
    const std::vector<double>& ys = WDModule1::GTaby;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (xs.size() != ys.size())
        return {nan, nan, nan, nan};
    // Starts inverted, with minima at +infinity and maxima at -infinity, so the first point sets
    // all four bounds; with no points it stays inverted.
    Geometrie::Boite b{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return {nan, nan, nan, nan};
        Geometrie::Etend(b, {xs[i], ys[i]});
    }
    return b;
}

// The edge table of one outline lent to the ray casts, which read the
// shared one, and given back after.
class Table_Pretee {
public:
    // Swapping rather than copying: while the guard lives, the shared table holds this outline's
    // edges, and on destruction, even by an exception, whatever it held before comes back.
    explicit Table_Pretee(std::vector<EquationDroite>& table) : table_(table) { std::swap(table_, Geometrie::Tab_EquaDroite); }
    ~Table_Pretee() { std::swap(table_, Geometrie::Tab_EquaDroite); }
    Table_Pretee(const Table_Pretee&) = delete;
    Table_Pretee& operator=(const Table_Pretee&) = delete;

private:
    std::vector<EquationDroite>& table_;
};

} // namespace

Contours_Remplissage::Contours_Remplissage(WDessin& doc, const std::vector<std::int64_t>& bords, double tol)
    : doc_(doc), tol_(tol), portees_(Portees(doc, bords, tol)), balayage_(portees_)
{
    parties_.resize(bords.size());
    // No shape's last reader is known until its own Exterieur has run.
    dernier_.assign(bords.size(), kInconnu);
    for (std::size_t i = 0; i < bords.size(); ++i) {
        Partie& p = parties_[i];
        p.index = bords[i];
        p.objet = &platform::Deref(platform::At(doc.Liste_Objet, bords[i]).get());
        p.type = WDessin::Return_Type_Objet(p.objet);
        p.operations = &Forme_Remplissage::De(p.type);
        p.fermee = p.operations->fermee;
        const std::vector<Point>& contour = Geometrie::Contour_Objet(*p.objet);
        // Only shapes whose operations are indexed keep the outline, and so only they get a table
        // and an index.
        if (p.operations->indexee)
            p.contour = &contour;
        // An arc counts a fixed number of test points; any other shape counts the points of its
        // outline, and an empty outline makes it sans_points.
        p.points = p.type == "O_Arc" ? 11 : static_cast<double>(contour.size());
        p.sans_points = p.points == 0;
    }
}

Contours_Remplissage::~Contours_Remplissage() = default;

std::vector<std::size_t> Contours_Remplissage::Voisins(std::size_t m) const
{
    return balayage_.Rencontres(portees_.at(m));
}

std::size_t Contours_Remplissage::Preparees() const
{
    return static_cast<std::size_t>(
        std::count_if(parties_.begin(), parties_.end(), [](const Partie& p) { return p.preparee; }));
}

bool Contours_Remplissage::Exterieur(std::size_t m)
{
    // Runs first, so that tables no test from m on reads are freed before new ones are built.
    Libere_Avant(m);
    const Partie& b = parties_.at(m);
    if (!b.fermee)
        return false;
    // A shape of no test point lies in every closed shape.
    if (b.sans_points)
        return std::none_of(parties_.begin(), parties_.end(), [&](const Partie& e) { return &e != &b && e.fermee; });
    const std::vector<std::size_t> voisins = Voisins(m);
    // The shapes whose tests read m are those whose reach meets its own.
    dernier_[m] = std::max(m, voisins.empty() ? m : *std::max_element(voisins.begin(), voisins.end()));
    // A shape prepared before its last reader was known was not queued by Prepare, so it is queued
    // now.
    if (parties_[m].preparee)
        Tient(m);
    for (const std::size_t e : voisins)
        if (e != m && parties_[e].fermee && Dedans(b, e))
            return false;
    return true;
}

void Contours_Remplissage::Decoupe_Autres(std::size_t m)
{
    // An empty texture meets no shape: a shape that laid nothing (a spacing
    // of 0 or below, or wider than the shape) has no cutter run for it.
    if (WDModule1::GTabx.size() < 2)
        return;
    std::vector<std::size_t> coupes = balayage_.Rencontres(Boite_Texture());
    // Neither the shape being filled nor an open shape cuts anything.
    std::erase_if(coupes, [&](std::size_t e) { return e == m || !parties_[e].fermee; });
    // Each cut reads only the pairs near its shape.
    const Texture_Indexee index(coupes.size());
    for (const std::size_t e : coupes)
        Decoupe(e);
    Texture_Indexee::Ferme();
}

void Contours_Remplissage::Prepare(std::size_t n)
{
    Partie& e = parties_[n];
    // Nothing to build when the shape is already prepared or has no outline to index.
    if (e.preparee || !e.contour)
        return;
    {
        const Table_Pretee table(e.table);
        // The table is built into the shared one while lent, so the guard's closing swap leaves
        // the result in e.table.
        Geometrie::Construc_TabEquaDroite(*e.contour);
    }
    e.aretes = std::make_unique<Geometrie::Index_Aretes>(*e.contour);
    e.preparee = true;
    // Queued for freeing only once its last reader is known; until then Exterieur queues it.
    if (dernier_[n] != kInconnu)
        Tient(n);
}

void Contours_Remplissage::Tient(std::size_t n)
{
    preparees_.emplace_back(dernier_[n], n);
    // Kept as a min-heap on the last reader, so front() is always the shape freed soonest.
    std::push_heap(preparees_.begin(), preparees_.end(), std::greater<>());
}

void Contours_Remplissage::Libere_Avant(std::size_t m)
{
    // Pops each shape whose last reader lies before m; one whose last reader is m stays, since m
    // still reads it.
    while (!preparees_.empty() && preparees_.front().first < m) {
        Partie& e = parties_[preparees_.front().second];
        std::pop_heap(preparees_.begin(), preparees_.end(), std::greater<>());
        preparees_.pop_back();
        // Swapping with an empty vector gives the memory back, which clear alone does not
        // guarantee.
        std::vector<EquationDroite>().swap(e.table);
        e.aretes.reset();
        e.preparee = false;
    }
}

bool Contours_Remplissage::Dedans(const Partie& b, std::size_t n)
{
    Partie& e = parties_[n];
    const Forme_Remplissage::Operations& o = *e.operations;
    // A shape without an outline is tested by its operations alone, with no index.
    if (!e.contour)
        return o.dedans(*b.objet, *e.objet, nullptr);
    Prepare(n);
    // Prepare may have just built the table; it is lent to the shared one only for the length of
    // the test.
    const Table_Pretee table(e.table);
    return o.dedans(*b.objet, *e.objet, e.aretes.get());
}

void Contours_Remplissage::Decoupe(std::size_t n)
{
    Partie& e = parties_[n];
    const Forme_Remplissage::Operations& o = *e.operations;
    if (!e.contour) {
        // A shape without an outline cuts with its operations alone and leaves the shared table
        // untouched.
        o.coupe_texture(doc_, *e.objet, true, false, tol_, nullptr);
        return;
    }
    Prepare(n);
    {
        const Table_Pretee table(e.table);
        o.coupe_texture(doc_, *e.objet, true, false, tol_, e.aretes.get());
    }
    // As the cut of the selected shape leaves it.
    Geometrie::Tab_EquaDroite.clear();
}
