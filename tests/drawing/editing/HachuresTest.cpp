// Hatch lines laid into the texture under construction, whole over a box or
// cut to an oval.
#include "drawing/editing/EditingFixture.h"
#include "drawing/geometry/Objet_In_Region.h"
#include "drawing/settings/WDModule1.h"
#include "platform/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

class Hachures : public EditingFixture {
protected:
    std::vector<Seg> Texture() const
    {
        EXPECT_EQ(WDModule1::GTabx.size(), WDModule1::GTaby.size());
        std::vector<Seg> s;
        for (std::size_t i = 0; i + 1 < WDModule1::GTabx.size(); i += 2)
            s.push_back({WDModule1::GTabx[i], WDModule1::GTaby[i], WDModule1::GTabx[i + 1], WDModule1::GTaby[i + 1]});
        return s;
    }

    void Vide()
    {
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
    }

    // The oval of box (0, 0)-(100, 60), hatched over its own box.
    std::vector<Seg> Ovale(double angle, double s1, double s2, bool cross, double w = 100, double h = 60)
    {
        Vide();
        doc->Add_Oval(0, 0, w, h, 1, 7, 0, false);
        const Objet_Dessin& o = Obj(doc->Dim_Liste);
        doc->Hachure_Oval(o.Min_x, o.Min_y, o.Max_x, o.Max_y, angle, s1, s2, cross, &o);
        return Texture();
    }
};

TEST_F(Hachures, ABoxsLinesFollowWhatTheTextureHolds)
{
    WDModule1::GTabx = {1, 2};
    WDModule1::GTaby = {3, 4};
    doc->Hachure_Rect(0, 0, 100, 50, 0, 10, 0, false);
    const auto s = Texture();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].x1, 1);
    EXPECT_EQ(s[1].y1, 40);
    EXPECT_EQ(s[4].y1, 10);
    EXPECT_EQ(doc->Nb_groupe, 1);
    doc->Hachure_Rect(0, 0, 10, 10, M_PI / 4, 20, 0, false); // no line meets the box: still a walk
    EXPECT_EQ(doc->Nb_groupe, 2);
    for (const double s1 : {0.0, -10.0, std::nan("")})
        doc->Hachure_Rect(0, 0, 100, 50, 0, s1, 0, false);
    EXPECT_EQ(doc->Nb_groupe, 2);
    EXPECT_EQ(Texture().size(), 5u);
}

TEST_F(Hachures, AMillionLinesAreRefusedWithAMessageAndNothingChanges)
{
    doc->Hachure_Rect(0, 0, 1000, 1000, M_PI / 4, 0.001, 0, false);
    doc->Add_Oval(0, 0, 1000, 1000, 1, 7, 0, false);
    doc->Hachure_Oval(0, 0, 1000, 1000, 0, 0.0005, 0, true, &Obj(doc->Dim_Liste));
    // A box given with its corners reversed is as wide as the other way.
    doc->Hachure_Rect(0, 1000, 1000, 0, -1.57, 1e-4, 0, true);
    ASSERT_EQ(platform::TestHooks::MessageBoxes().size(), 3u);
    EXPECT_EQ(platform::TestHooks::MessageBoxes()[0],
              "Hachurage impossible : cet espacement donnerait plus d'un million de lignes.");
    EXPECT_TRUE(WDModule1::GTabx.empty());
    EXPECT_EQ(doc->Nb_groupe, 0);
}

TEST_F(Hachures, AnOvalKeepsEachLinesChordFromItsFirstCrossing)
{
    auto s = Ovale(0, 10, 0, false);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[0].x1, 87.2678, 1e-4);
    EXPECT_NEAR(s[0].x2, 12.7322, 1e-4);
    EXPECT_EQ(s[0].y1, 50);
    EXPECT_EQ(s[0].y2, 50);
    EXPECT_EQ(s[2].y1, 30);
    EXPECT_NEAR(s[2].x1, 100, 1e-9);
    EXPECT_NEAR(s[2].x2, 0, 1e-9);

    for (const double angle : {M_PI / 2, -M_PI / 2}) {
        s = Ovale(angle, 10, 0, false);
        ASSERT_EQ(s.size(), 9u);
        EXPECT_NEAR(s[0].x1, 10, 1e-9);
        EXPECT_NEAR(s[0].y1, 12, 1e-9);
        EXPECT_NEAR(s[0].y2, 48, 1e-9);
    }
    EXPECT_EQ(Ovale(0, 10, 0, true).size(), 14u);
    EXPECT_EQ(Ovale(-M_PI / 2, 10, 0, true).size(), 9u);
    EXPECT_EQ(Ovale(M_PI / 4, 10, 5, false).size(), 10u);
    EXPECT_EQ(Ovale(M_PI / 4, 12, 0, false, 20, 20).size(), 2u);
    EXPECT_EQ(Ovale(M_PI / 4, 30, 0, false, 20, 100).size(), 2u);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Hachures, OvalChordsEndOnTheEllipseAndTheirMiddlesLieInside)
{
    for (const double angle : {0.3, -1.1, 0.0, M_PI / 2, 2.2}) {
        const auto s = Ovale(angle, 3, 1.5, true, 90, 40);
        ASSERT_GT(s.size(), 20u);
        const Objet_Dessin& o = Obj(doc->Dim_Liste);
        for (const Seg& c : s) {
            EXPECT_TRUE(Geometrie::Point_In_Oval(Point{(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2}, &o));
            for (const Point& p : {Point{c.x1, c.y1}, Point{c.x2, c.y2}}) {
                const double u = (p.x - 45) / 45, v = (p.y - 20) / 20;
                EXPECT_NEAR(u * u + v * v, 1, 1e-9);
            }
        }
    }
}

// Hatched a hair off vertical, every line keeps its true chord: their slope
// of 1e9 used to lose every digit, leaving 4 of the 9 chords at x = 10 to
// 90, one of them from (10, -453) to (10, 513). (The walk at this angle also
// lays a line a hair inside the right side, whose short chord is true too.)
TEST_F(Hachures, AnOvalHatchedAHairOffVerticalKeepsEveryChord)
{
    const auto s = Ovale(M_PI / 2 - 1e-9, 10, 0, false);
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(std::any_of(s.begin(), s.end(), [&](const Seg& c) { return std::abs(c.x1 - 10 * k) < 1e-6; }))
            << "no chord at x = " << 10 * k;
    for (const Seg& c : s) {
        for (const Point& p : {Point{c.x1, c.y1}, Point{c.x2, c.y2}}) {
            const double u = (p.x - 50) / 50, v = (p.y - 30) / 30;
            EXPECT_NEAR(u * u + v * v, 1, 1e-9) << p.x << ", " << p.y;
        }
    }
}

TEST_F(Hachures, AnOvalOfNoWidthOrHeightHasNoChord)
{
    // Cut with a zero half-axis, the lines gave crossings that are not
    // numbers, which went into the texture and the drawing file.
    for (const auto& [w, h] : {std::pair{0.0, 60.0}, std::pair{100.0, 0.0}}) {
        EXPECT_TRUE(Ovale(M_PI / 4, 5, 0, true, w, h).empty()) << w << "x" << h;
        EXPECT_TRUE(Ovale(M_PI / 2, 5, 0, false, w, h).empty()) << w << "x" << h;
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(Hachures, AMissingOvalIsReportedUnderTheOperationsName)
{
    doc->Hachure_Oval(0, 0, 10, 10, 0, 1, 0, false, nullptr);
    EXPECT_EQ(crashes.Where(), std::vector<std::string>{"WDessin:Hachure_Oval"});
    EXPECT_TRUE(WDModule1::GTabx.empty());
}

} // namespace
