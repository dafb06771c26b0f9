// Each cutter against a plain reference on random lines: what it keeps of a
// line is exactly the part on the kept side, as the containment functions
// tell it at the kept pieces' midpoints and at random points of the line.
#include "drawing/editing/CoupeFixture.h"

#include "drawing/geometry/Objet_In_Region.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Cote = std::function<bool(const Point&)>;

Point Le_Long(const Segment& s, double t)
{
    return {s.p0.x + t * (s.p1.x - s.p0.x), s.p0.y + t * (s.p1.y - s.p0.y)};
}

// Where p lies along s, 0 at its start and 1 at its end.
double Position(const Segment& s, const Point& p)
{
    const double dx = s.p1.x - s.p0.x;
    const double dy = s.p1.y - s.p0.y;
    return ((p.x - s.p0.x) * dx + (p.y - s.p0.y) * dy) / (dx * dx + dy * dy);
}

// Whether the pieces kept of ligne are exactly its points for which garde
// holds: each piece lies on the line, no two overlap, each midpoint is kept,
// and of n random points of the line those covered are the kept ones (a
// point within a hair of a change of side is not judged).
::testing::AssertionResult Exactement(const Segment& ligne, const std::vector<Segment>& pieces, const Cote& dedans,
                                      const std::function<bool(bool)>& garde, std::mt19937& rng)
{
    const double longueur = std::hypot(ligne.p1.x - ligne.p0.x, ligne.p1.y - ligne.p0.y);
    std::vector<std::pair<double, double>> intervalles;
    for (const Segment& p : pieces) {
        for (const Point& q : {p.p0, p.p1}) {
            const Point sur = Le_Long(ligne, Position(ligne, q));
            if (std::hypot(sur.x - q.x, sur.y - q.y) > 1e-7)
                return ::testing::AssertionFailure() << "piece " << p << " leaves the line " << ligne;
        }
        const double a = Position(ligne, p.p0);
        const double b = Position(ligne, p.p1);
        if (a < -1e-9 || b > 1 + 1e-9 || b < a)
            return ::testing::AssertionFailure() << "piece " << p << " runs beyond or against the line " << ligne;
        const Point milieu{(p.p0.x + p.p1.x) / 2, (p.p0.y + p.p1.y) / 2};
        if ((b - a) * longueur > 1e-6 && !garde(dedans(milieu)))
            return ::testing::AssertionFailure() << "piece " << p << " of " << ligne << " has its midpoint on the side that goes";
        intervalles.emplace_back(a, b);
    }
    std::sort(intervalles.begin(), intervalles.end());
    for (size_t k = 1; k < intervalles.size(); ++k)
        if (intervalles[k].first < intervalles[k - 1].second - 1e-9)
            return ::testing::AssertionFailure() << "two pieces of " << ligne << " overlap";
    std::uniform_real_distribution<double> t(0, 1);
    const double h = 1e-7 / std::max(longueur, 1e-9);
    for (int n = 0; n < 200; ++n) {
        const double u = t(rng);
        const bool ici = dedans(Le_Long(ligne, u));
        if (ici != dedans(Le_Long(ligne, u - h)) || ici != dedans(Le_Long(ligne, u + h)))
            continue;
        const bool couvert = std::any_of(intervalles.begin(), intervalles.end(),
                                         [u](const auto& i) { return i.first <= u && u <= i.second; });
        if (couvert != garde(ici))
            return ::testing::AssertionFailure() << "the point at " << u << " of " << ligne << " ("
                                                 << (ici ? "inside" : "outside") << ") is "
                                                 << (couvert ? "kept" : "gone");
    }
    return ::testing::AssertionSuccess();
}

class CoupeProprietes : public CoupeFixture {
protected:
    // What is left of line i and of the pieces appended after it.
    std::vector<Segment> Restes(std::int64_t i)
    {
        std::vector<Segment> restes;
        if (!Obj(i).Selected)
            restes.push_back(Ends(i));
        for (const Segment& p : Appended(i + 1))
            restes.push_back(p);
        return restes;
    }

    // Whether the line is seen to have points on both sides.
    static bool Traverse(const Segment& ligne, const Cote& dedans)
    {
        const bool debut = dedans(ligne.p0);
        for (int k = 1; k <= 400; ++k)
            if (dedans(Le_Long(ligne, k / 400.0)) != debut)
                return true;
        return false;
    }

    // Random lines through a point of the box (x0, y0)-(x1, y1), ends on
    // either side of it or both on one.
    Segment Tirage(double x0, double y0, double x1, double y1)
    {
        std::uniform_real_distribution<double> ux(x0, x1), uy(y0, y1), angle(0, 2 * M_PI), t(-60, 60);
        const Point c{ux(rng), uy(rng)};
        const double a = angle(rng);
        double t0 = t(rng), t1 = t(rng);
        return {{c.x + t0 * std::cos(a), c.y + t0 * std::sin(a)}, {c.x + t1 * std::cos(a), c.y + t1 * std::sin(a)}};
    }

    std::mt19937 rng{20261213};
};

// At an oval or a rectangle the kept part is the outside (removeInside) or
// the inside (otherwise); lines all meet the shape's box here.
TEST_F(CoupeProprietes, OvalAndRectangleKeepExactlyTheirSide)
{
    for (const bool ovale : {true, false}) {
        for (int n = 0; n < 400; ++n) {
            doc = NewDocument();
            const Objet_Dessin* forme = ovale ? Ovale(0, 0, 40, 20) : Rect(0, 0, 40, 20);
            const Segment ligne = Tirage(5, 5, 35, 15);
            const Cote dedans = [&](const Point& p) {
                return ovale ? Geometrie::Point_In_Oval(p, forme) : Geometrie::Point_In_Rect(p, forme);
            };
            for (const bool removeInside : {true, false}) {
                const auto i = Ligne(ligne);
                if (ovale)
                    doc->CutLinesWithOval(i, forme, removeInside, false, false, 1e-9);
                else
                    doc->CutLinesWithRect(i, forme, removeInside, false, false, 1e-9);
                ASSERT_TRUE(Exactement(ligne, Restes(i), dedans,
                                       [&](bool ici) { return ici != removeInside; }, rng))
                    << (ovale ? "oval" : "rectangle") << (removeInside ? ", inside removed" : ", inside kept");
                ASSERT_TRUE(Invariants());
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

// At a polygon or a spline: pieces on the removed sides go.
TEST_F(CoupeProprietes, PolygonAndSplineKeepExactlyTheirSides)
{
    // A star of 14 points about (50, 50), alternately 45 and 20 away, open
    // (its closing edge implied); the spline runs through the same points,
    // closed.
    std::vector<Point> etoile;
    for (int k = 0; k < 14; ++k) {
        const double a = 2 * M_PI * k / 14;
        const double r = k % 2 == 0 ? 45 : 20;
        etoile.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
    }
    for (const bool polygone : {true, false}) {
        for (int n = 0; n < 250; ++n) {
            doc = NewDocument();
            const Objet_Dessin* poly = nullptr;
            const Objet_Spline* spline = nullptr;
            if (polygone) {
                poly = Polygone(etoile);
            } else {
                doc->Add_Spline(0, 0, 1, 1, 1, 7, 0, false);
                auto* s = dynamic_cast<Objet_Spline*>(&Obj(doc->Dim_Liste));
                s->LPoints = etoile;
                s->LPoints.push_back(etoile.front());
                s->Min_Max();
                Geometrie::Construc_TabEquaDroite(s);
                spline = s;
            }
            const Cote dedans = [&](const Point& p) {
                return polygone ? Geometrie::Point_In_Polygon(p.x, p.y, poly)
                                : Geometrie::Point_In_Spline(p.x, p.y, spline);
            };
            const Segment ligne = Tirage(10, 10, 90, 90);
            const bool traverse = Traverse(ligne, dedans);
            for (const bool removeInside : {true, false}) {
                for (const bool removeOutside : {true, false}) {
                    // With both options alike a line with no crossing is
                    // judged whole by the side it lies on, not by the piece
                    // rule; a line that seems not to cross may cross in a
                    // stretch too short for the samples, so those options are
                    // judged on lines seen to cross only.
                    if (!traverse && removeInside == removeOutside)
                        continue;
                    const auto i = Ligne(ligne);
                    if (polygone)
                        doc->CutLinesWithPolygon(i, poly, removeInside, removeOutside, false);
                    else
                        doc->CutLinesWithSpline(i, spline, removeInside, removeOutside, false);
                    const auto garde = [&](bool ici) { return ici ? !removeInside : !removeOutside; };
                    ASSERT_TRUE(Exactement(ligne, Restes(i), dedans, garde, rng))
                        << (polygone ? "polygon" : "spline") << " removeInside " << removeInside << " removeOutside "
                        << removeOutside;
                    ASSERT_TRUE(Invariants());
                }
            }
        }
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
