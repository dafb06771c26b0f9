// The tangent construction: a line laid from where a tangent from the
// pointer touches an oval or an arc's circle. Examples that a mend changes
// say so.
#include "drawing/editing/ConstructionFixture.h"

#include "platform/TestHooks.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kPi = std::numbers::pi;

class Tangente : public ConstructionFixture {
protected:
    Tangente()
        : ConstructionFixture(&WDessin::Ligne_Tangente) {}

    static void Dernier(Point p)
    {
        Tang_Oval::TO_solx = p.x;
        Tang_Oval::TO_soly = p.y;
    }
};

TEST_F(Tangente, OvalExamplesKeepToTheSideOfTheLastTangencyPoint)
{
    const double r3 = std::sqrt(3.0);
    doc->Add_Oval(50, 50, 150, 150, 1, 7, 0, false);
    doc->Add_Oval(0, 50, 200, 150, 1, 7, 0, false);
    const auto cible = Cible();
    Near(Construit(1, cible, {200, 100}), {{125, 100 - 25 * r3}, {200, 100}});
    Dernier({125, 143});
    Near(Construit(1, cible, {200, 100}), {{125, 100 + 25 * r3}, {200, 100}});
    Dernier({0, 0});
    Near(Construit(2, cible, {300, 100}), {{150, 100 - 25 * r3}, {300, 100}});
    // The point found is the next one's guide.
    EXPECT_NEAR(Tang_Oval::TO_solx, 150, 1e-12);
    // Changed by the mend: straight below the centre the search stopped at
    // once on the previous point; the tangency point is found.
    const Segment s = Construit(1, cible, {100, 300});
    EXPECT_NEAR(std::hypot(s.a.x - 100, s.a.y - 100), 50, 1e-9);
    EXPECT_NEAR((s.a.x - 100) * (s.b.x - s.a.x) + (s.a.y - 100) * (s.b.y - s.a.y), 0, 1e-9);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Tangente, NoTangentLeavesTheTargetWhereItWas)
{
    // Changed by the mend: the search beeped or stopped and the line ran
    // from the previous tangency point.
    doc->Add_Oval(50, 50, 150, 150, 1, 7, 0, false);
    doc->Add_Oval(0, 0, 0, 40, 1, 7, 0, false);
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    doc->Add_Arc(0, 0, 0, 0, 90, 1, 7, 0, false);
    const auto cible = Cible();
    const std::pair<std::int64_t, Point> cas[] = {{1, {100, 100}}, {1, {120, 90}}, {2, {50, 20}}, {3, {2, 3}},
                                                  {4, {20, 5}}};
    for (const auto& [ref, p] : cas)
        Near(Construit(ref, cible, p), {{-100, -100}, {-90, -90}}, 0);
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Tangente, ArcExamples)
{
    // Centre (0, 0), radius 10, from 0 over 90 degrees.
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    const auto cible = Cible();
    // The tangency point (6.83, 7.31) lies on the arc.
    Dernier({7, 7});
    Segment s = Construit(1, cible, {20, -5});
    EXPECT_NEAR(s.a.x, 6.83, 0.01);
    EXPECT_NEAR(s.a.y, 7.31, 0.01);
    EXPECT_EQ(s.b, (Point{20, -5}));
    // (2.58, -9.66) does not: from the start end (10, 0) along the tangent.
    Dernier({3, -9});
    Near(Construit(1, cible, {20, -5}), {{10, 0}, {10, -5}});
    // A pointer on the radius through the chosen end: zero length there.
    Dernier({3, -9});
    Near(Construit(1, cible, {20, 0}), {{10, 0}, {10, 0}});
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(Tangente, ArcRangeWrapsRoundTheCircle)
{
    doc->Add_Arc(0, 0, 10, 10, -30, 1, 7, 0, false);
    doc->Add_Arc(0, 0, 10, 350, 30, 1, 7, 0, false);
    const auto cible = Cible();
    // From a pointer at distance 20 the tangents touch 60 degrees either
    // side of its direction.
    const auto pointeur = [](double degres) {
        return Point{20 * std::cos(degres * kPi / 180), 20 * std::sin(degres * kPi / 180)};
    };
    const auto contact = [](double degres) {
        return Point{10 * std::cos(degres * kPi / 180), 10 * std::sin(degres * kPi / 180)};
    };
    // Direction 350 on the arc from 10 over -30.
    Dernier(contact(350));
    Near(Construit(1, cible, pointeur(50)), {contact(350), pointeur(50)});
    // Changed by the mend: direction 10 on the arc from 350 over 30 was taken
    // as off it.
    Dernier(contact(10));
    Near(Construit(2, cible, pointeur(70)), {contact(10), pointeur(70)});
}

TEST_F(Tangente, ArcThatIsItsOwnTargetIsReadBeforeItChanges)
{
    doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
    Dernier({7, 7});
    // Changed by the mend: the arc's values were read after its centre and
    // radius had become the tangency point and the pointer.
    const Segment s = Construit(1, 1, {20, -5});
    EXPECT_NEAR(s.a.x, 6.83, 0.01);
    EXPECT_EQ(s.b, (Point{20, -5}));
}

TEST_F(Tangente, RandomTangentsTouchTheirOvalOrArc)
{
    std::mt19937_64 gen(55);
    std::uniform_real_distribution<double> coord(0, 1000);
    std::uniform_real_distribution<double> taille(1, 300);
    std::uniform_real_distribution<double> angle(0, 2 * kPi);
    std::uniform_real_distribution<double> loin(1.001, 5);
    const auto cible = Cible();
    for (int i = 0; i < 300; ++i) {
        const double x = coord(gen), y = coord(gen), w = taille(gen), h = taille(gen);
        const double a = w / 2, b = h / 2, t = angle(gen), k = loin(gen);
        const Point c{x + a, y + b};
        const Point p{c.x + k * a * std::cos(t), c.y + k * b * std::sin(t)};
        const double echelle = std::max({1.0, a, b, std::hypot(p.x - c.x, p.y - c.y)});
        doc->Add_Oval(x, y, x + w, y + h, 1, 7, 0, false);
        Segment s = Construit(doc->Dim_Liste, cible, p);
        const double u = (s.a.x - c.x) / a, v = (s.a.y - c.y) / b;
        EXPECT_NEAR(u * u + v * v, 1, 1e-9);
        const double nx = u / a, ny = v / b;
        EXPECT_LT(std::abs((p.x - s.a.x) * nx + (p.y - s.a.y) * ny) / std::hypot(nx, ny), 1e-9 * echelle);

        // An arc of the circle of radius a about c: on the arc the line
        // touches the circle; off it, it leaves an end at right angles to
        // the radius.
        const Point q{c.x + k * a * std::cos(t), c.y + k * a * std::sin(t)};
        doc->Add_Arc(c.x, c.y, a, angle(gen) * 180 / kPi, angle(gen) * 180 / kPi - 180, 1, 7, 0, false);
        s = Construit(doc->Dim_Liste, cible, q);
        EXPECT_NEAR(std::hypot(s.a.x - c.x, s.a.y - c.y), a, 1e-9 * echelle);
        EXPECT_LT(std::abs((s.b.x - s.a.x) * (s.a.x - c.x) + (s.b.y - s.a.y) * (s.a.y - c.y)) / a, 1e-9 * echelle);
    }
    EXPECT_EQ(platform::TestHooks::Beeps(), 0);
    EXPECT_THAT(crashes.Where(), IsEmpty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Tangente, BadIndicesGoToTheCrashReport)
{
    doc->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);
    doc->Ref_Perp = 1;
    doc->Ligne_Tangente(5, 20, 20, g);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Ligne_Tangente"));
}

} // namespace
