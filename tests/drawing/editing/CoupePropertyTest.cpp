// Each trimming cutter against the reference geometry: what it keeps of a
// line is exactly the part on the kept side, on random lines and on the
// degenerate families of whole-number and decimal shapes, the document's
// rules holding after every cut.
#include "drawing/editing/CoupeFixture.h"

#include "drawing/FamillesDegenerees.h"
#include "drawing/GeometrieReference.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

class CoupeProprietes : public CoupeFixture {
protected:
    // What is left of line i and of the pieces appended after it.
    std::vector<Reference::Morceau> Restes(std::int64_t i)
    {
        std::vector<Reference::Morceau> restes;
        if (!Obj(i).Selected)
            restes.push_back({Ends(i).p0, Ends(i).p1});
        for (const Segment& p : Appended(i + 1))
            restes.push_back({p.p0, p.p1});
        return restes;
    }

    // The line A-B drawn, cut with the options by coupe, and judged: empty
    // when what is left is its part on the kept sides and the document keeps
    // its rules. With both options alike a line that does not cross the
    // outline is judged whole by the side it lies on, not by the piece rule,
    // so only lines the reference sees cross are judged then.
    std::string Juge(const Reference::Forme& f, const Point& A, const Point& B, bool removeInside, bool removeOutside,
                     const std::function<void(std::int64_t)>& coupe)
    {
        if (removeInside == removeOutside && !Traverse(f, A, B))
            return {};
        const auto i = Ligne(A.x, A.y, B.x, B.y);
        coupe(i);
        const auto restes = Restes(i);
        std::string e = Reference::Ecart(f, A, B, restes, !removeInside, !removeOutside);
        // The pieces keep the line's direction, and its arrow with it.
        for (const auto& m : restes)
            if (e.empty() && (m.b.x - m.a.x) * (B.x - A.x) + (m.b.y - m.a.y) * (B.y - A.y) < 0)
                e = "a piece " + Reference::Texte(m.a, m.b) + " runs against the line " + Reference::Texte(A, B);
        if (e.empty())
            if (auto r = Invariants(); !r)
                e = std::string("the document's rules broken: ") + r.message();
        if (e.empty())
            return e;
        std::ostringstream s;
        s << "[removeInside " << removeInside << ", removeOutside " << removeOutside << "]: " << e;
        return s.str();
    }

    // Whether the segment has stretches inside and outside.
    static bool Traverse(const Reference::Forme& f, const Point& A, const Point& B)
    {
        std::vector<Reference::Reel> t = f.coupures(A, B);
        t.insert(t.end(), {0, 1});
        std::sort(t.begin(), t.end());
        bool dedans = false;
        bool dehors = false;
        for (std::size_t k = 1; k < t.size(); ++k) {
            if (t[k - 1] < 0 || t[k] > 1 || !(t[k] > t[k - 1]))
                continue;
            const Reference::Reel m = (t[k - 1] + t[k]) / 2;
            const Reference::Cote c =
                f.cote(A.x + m * (Reference::Reel(B.x) - A.x), A.y + m * (Reference::Reel(B.y) - A.y));
            dedans = dedans || c == Reference::Cote::Dedans;
            dehors = dehors || c == Reference::Cote::Dehors;
        }
        return dedans && dehors;
    }

    // Random lines through a point of the box (x0, y0)-(x1, y1), ends on
    // either side of it or both on one.
    Reference::Segments Tirages(double x0, double y0, double x1, double y1, int n)
    {
        std::uniform_real_distribution<double> ux(x0, x1), uy(y0, y1), angle(0, 2 * M_PI), t(-60, 60);
        Reference::Segments s;
        for (int k = 0; k < n; ++k) {
            const Point c{ux(rng), uy(rng)};
            const double a = angle(rng);
            const double t0 = t(rng), t1 = t(rng);
            s.push_back(
                {{c.x + t0 * std::cos(a), c.y + t0 * std::sin(a)}, {c.x + t1 * std::cos(a), c.y + t1 * std::sin(a)}});
        }
        return s;
    }

    std::mt19937 rng{20261213};
    Reference::Hasard h{20261214};
};

struct Boite_ {
    double x0, y0, x1, y1;
};

std::string Nom(const char* forme, const Boite_& b)
{
    std::ostringstream s;
    s << forme << " (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ") ";
    return s.str();
}

// At an oval or a rectangle the kept part is the outside (removeInside) or
// the inside (otherwise), a line whose extension misses the shape going
// with the outside.
TEST_F(CoupeProprietes, OvalAndRectangleKeepExactlyTheirSide)
{
    for (const bool ovale : {true, false}) {
        const Boite_ boites[] = {{0, 0, 40, 20},
                                 ovale ? Boite_{-20.3, 10.7, 60.1, 50.9} : Boite_{14.1, 5.3, 24.1, 6.3},
                                 ovale ? Boite_{50, 50, 150, 150} : Boite_{149, 43, 193, 167}};
        for (const Boite_& b : boites) {
            const Reference::Forme f =
                ovale ? Reference::Ellipse(b.x0, b.y0, b.x1, b.y1) : Reference::Rectangle(b.x0, b.y0, b.x1, b.y1);
            auto familles = ovale ? Reference::Familles_Ellipse(h, b.x0, b.y0, b.x1, b.y1, 150)
                                  : Reference::Familles_Rectangle(h, b.x0, b.y0, b.x1, b.y1, 150);
            const double mx = (b.x1 - b.x0) / 8;
            const double my = (b.y1 - b.y0) / 4;
            familles.push_back({"random", Tirages(b.x0 + mx, b.y0 + my, b.x1 - mx, b.y1 - my, 400)});
            for (const auto& famille : familles) {
                doc = NewDocument();
                const Objet_Dessin* forme = ovale ? Ovale(b.x0, b.y0, b.x1, b.y1) : Rect(b.x0, b.y0, b.x1, b.y1);
                Reference::Juge_Famille(
                    Nom(ovale ? "oval" : "rectangle", b) + famille.nom, famille.segments,
                    [&](const Point& A, const Point& B) {
                        for (const bool removeInside : {true, false}) {
                            const std::string e = Juge(f, A, B, removeInside, !removeInside, [&](std::int64_t i) {
                                if (ovale)
                                    doc->CutLinesWithOval(i, forme, removeInside, !removeInside, false, 1e-9);
                                else
                                    doc->CutLinesWithRect(i, forme, removeInside, !removeInside, false, 1e-9);
                            });
                            if (!e.empty())
                                return e;
                        }
                        return std::string();
                    });
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// At a polygon or a spline: pieces on the removed sides go.
TEST_F(CoupeProprietes, PolygonAndSplineKeepExactlyTheirSides)
{
    // A star of 14 points about (50, 50), alternately 45 and 20 away, and
    // an outline on decimal vertices; the polygons open (the closing edge
    // implied), the splines through the same points, closed.
    std::vector<Point> etoile;
    for (int k = 0; k < 14; ++k) {
        const double a = 2 * M_PI * k / 14;
        const double r = k % 2 == 0 ? 45 : 20;
        etoile.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
    }
    const std::vector<Point> decimal{{0.3, 0.7},   {44.1, -10.3}, {55.3, 22.1}, {33.1, 11.3},
                                     {22.1, 44.3}, {66.1, 55.3},  {-10.9, 49.7}};
    for (const auto& [nomContour, sommets] :
         {std::pair{"star", etoile}, std::pair{"outline on decimal vertices", decimal}}) {
        for (const bool polygone : {true, false}) {
            auto familles = Reference::Familles_Contour(h, sommets, 100);
            familles.push_back({"random", Tirages(10, 10, 90, 90, 250)});
            for (const auto& famille : familles) {
                doc = NewDocument();
                const Objet_Dessin* poly = nullptr;
                const Objet_Spline* spline = nullptr;
                std::vector<Point> contour = sommets;
                if (polygone) {
                    poly = Polygone(sommets);
                } else {
                    doc->Add_Spline(0, 0, 1, 1, 1, 7, 0, false);
                    auto* s = dynamic_cast<Objet_Spline*>(&Obj(doc->Dim_Liste));
                    s->LPoints = sommets;
                    s->LPoints.push_back(sommets.front());
                    s->Min_Max();
                    Geometrie::Construc_TabEquaDroite(s);
                    spline = s;
                    contour = s->LocalPoints;
                }
                const Reference::Forme f = Reference::Contour(contour);
                Reference::Juge_Famille(
                    std::string(polygone ? "polygon " : "spline ") + nomContour + " " + famille.nom, famille.segments,
                    [&](const Point& A, const Point& B) {
                        for (const bool removeInside : {true, false}) {
                            for (const bool removeOutside : {true, false}) {
                                const std::string e = Juge(f, A, B, removeInside, removeOutside, [&](std::int64_t i) {
                                    if (polygone)
                                        doc->CutLinesWithPolygon(i, poly, removeInside, removeOutside, false);
                                    else
                                        doc->CutLinesWithSpline(i, spline, removeInside, removeOutside, false);
                                });
                                if (!e.empty())
                                    return e;
                            }
                        }
                        return std::string();
                    });
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
