// Alignment and distribution of the selection: items (objects, or the
// selected members of a group together) moved along one axis.
#include "drawing/editing/EditingFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

using ::testing::IsEmpty;

class Arrangement : public EditingFixture {
protected:
    // A rectangle from x0 to x1 across, y0 to y1 down.
    std::int64_t Boite(double x0, double x1, double y0 = 0, double y1 = 10)
    {
        doc->Add_Rect(x0, y0, x1, y1, 1, 7, 0, false);
        return doc->Dim_Liste;
    }

    std::vector<double> Gauches()
    {
        std::vector<double> x;
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            x.push_back(Obj(i).Min_x);
        return x;
    }

    // The boxes of the drawing objects, to see what did not move.
    std::vector<std::array<double, 4>> Boites()
    {
        std::vector<std::array<double, 4>> b;
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            b.push_back({Obj(i).Min_x, Obj(i).Min_y, Obj(i).Max_x, Obj(i).Max_y});
        return b;
    }

    void Consistent()
    {
        EXPECT_THAT(crashes.Where(), IsEmpty());
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
};

TEST_F(Arrangement, AlignmentMovesEachItemOntoTheSelectionsEdge)
{
    // Two ungrouped boxes at 10..30 and 50..90.
    struct Case {
        std::int64_t mode;
        double x1, x2; // left edges afterwards
    };
    const Case cases[] = {{1, 10, 10}, {2, 40, 30}, {3, 70, 50}};
    for (const Case& c : cases) {
        doc->Init_Dessin();
        Boite(10, 30);
        Boite(50, 90);
        Listed({1, 2});
        doc->DoAlign(c.mode);
        EXPECT_EQ(Obj(1).Min_x, c.x1) << c.mode;
        EXPECT_EQ(Obj(2).Min_x, c.x2) << c.mode;
        Consistent();
    }
}

TEST_F(Arrangement, AlignmentMovesAGroupAsOne)
{
    // Members 100..120 and 130..160 of one group, an object at 20..40.
    struct Case {
        std::int64_t mode;
        std::vector<double> gauches;
    };
    const Case cases[] = {
        {1, {20, 50, 20}},
        {2, {60, 90, 80}},
        {3, {100, 130, 140}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        Boite(100, 120);
        Boite(130, 160);
        Boite(20, 40);
        Group(3, {1, 2});
        Listed({1, 2, 3});
        doc->DoAlign(c.mode);
        EXPECT_EQ(Gauches(), c.gauches) << c.mode;
        Consistent();
    }
}

TEST_F(Arrangement, AlignmentMovesOnlyTheSelectedMembersOfAGroup)
{
    // Group 5: members 100..120 (selected), 130..160 (selected) and
    // 300..310 (not); group 6: members 60..70 and 80..90; an object at 20..40.
    Boite(100, 120);
    Boite(130, 160);
    Boite(300, 310);
    Boite(60, 70);
    Boite(80, 90);
    Boite(20, 40);
    Group(5, {1, 2, 3});
    Group(6, {4, 5});
    Listed({1, 4, 2, 6, 5});
    doc->DoAlign(1);
    EXPECT_EQ(Gauches(), (std::vector<double>{20, 50, 300, 20, 40, 20}));
    doc->DoAlign(3);
    EXPECT_EQ(Gauches(), (std::vector<double>{20, 50, 300, 50, 70, 60}));
    Consistent();
}

TEST_F(Arrangement, AlignmentAlongYMirrorsAlongX)
{
    for (std::int64_t mode : {4, 5, 6}) {
        doc->Init_Dessin();
        Boite(0, 10, 100, 120);
        Boite(0, 10, 130, 160);
        Boite(0, 10, 20, 40);
        Group(3, {1, 2});
        Listed({1, 2, 3});
        doc->DoAlign(mode);
        const double attendu[3][3] = {{20, 50, 20}, {60, 90, 80}, {100, 130, 140}};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Obj(i + 1).Min_y, attendu[mode - 4][i]) << mode;
        Consistent();
    }
}

TEST_F(Arrangement, OtherModesAndSingleItemsStay)
{
    Boite(10, 30);
    Boite(50, 90, 5, 25);
    Boite(200, 210);
    Listed({1, 2});
    const auto avant = Boites();
    for (std::int64_t mode : {0, 7, -1}) {
        doc->DoAlign(mode);
        doc->DoDistribute(mode);
    }
    EXPECT_EQ(Boites(), avant);
    // The selection rectangle is still sized.
    EXPECT_TRUE(DocumentInvariants::RectSelectSpansSelection(*doc));
    doc->Deselect_All();
    Listed({2});
    for (std::int64_t mode = 1; mode <= 6; ++mode)
        doc->DoAlign(mode);
    EXPECT_EQ(Boites(), avant);
    Consistent();
}

TEST_F(Arrangement, SelectionAtNegativeCoordinatesAlignsOnItsOwnBox)
{
    // Group boxes and the selection box counted from 0 sent an object there
    // lined up on right edges to x = 0.
    Boite(-90, -70);
    Boite(-60, -50);
    Boite(-40, -35);
    Group(1, {2, 3});
    Listed({1, 2, 3});
    doc->DoAlign(3);
    EXPECT_EQ(Obj(1).Max_x, -35);
    EXPECT_EQ(Obj(2).Min_x, -60);
    EXPECT_EQ(Obj(3).Max_x, -35);
    Consistent();
}

TEST_F(Arrangement, DistributionExamples)
{
    struct Case {
        const char* nom;
        std::vector<std::pair<double, double>> boites; // x from, to, in selection order
        std::int64_t mode;
        std::vector<double> gauches;
    };
    const Case cases[] = {
        {"C placed before B", {{0, 10}, {40, 50}, {15, 25}, {90, 100}}, 1, {0, 60, 30, 90}},
        {"right edges", {{0, 10}, {40, 50}, {15, 25}, {90, 100}}, 3, {0, 60, 30, 90}},
        {"centres", {{0, 10}, {40, 50}, {15, 25}, {90, 100}}, 2, {0, 60, 30, 90}},
        {"equal squares", {{0, 10}, {10, 20}, {50, 60}}, 1, {0, 25, 50}},
        {"equal squares by centres", {{0, 10}, {10, 20}, {50, 60}}, 2, {0, 25, 50}},
        {"equal squares by right edges", {{0, 10}, {10, 20}, {50, 60}}, 3, {0, 25, 50}},
        // Changed by the mend: spaced from the far side of the selection, R
        // went to 15 and X stayed at 60.
        {"the wide item ends beyond the last", {{0, 10}, {30, 100}, {60, 70}}, 1, {0, 30, 60}},
        // Right edges 10, 100, 70 in the order A, R, X: R's right edge goes
        // halfway, to 40.
        {"the wide item by right edges", {{0, 10}, {30, 100}, {60, 70}}, 3, {0, -30, 60}},
        // Changed by the mend: a line spanning the whole selection made the
        // step 0 and put every item on its left edge.
        {"one item spans the selection", {{0, 100}, {20, 30}, {70, 80}}, 1, {0, 35, 70}},
        // The same left edge: the one selected earlier goes first.
        {"ties keep the selection order", {{0, 10}, {40, 45}, {40, 50}, {90, 100}}, 1, {0, 30, 60, 90}},
        // Ordered by left edges in the centre modes too: 20..80 goes before
        // 30..40.
        {"centre mode orders by left edges", {{0, 10}, {30, 40}, {20, 80}, {90, 100}}, 2, {0, 60, 5, 90}},
    };
    for (const Case& c : cases) {
        doc->Init_Dessin();
        std::vector<std::int64_t> ordre;
        for (const auto& [x0, x1] : c.boites)
            Boite(x0, x1, 0, 10);
        doc->NbSelected = 0;
        doc->Liste_Selected = {0};
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            doc->Selectionne_Objet(i, false);
        doc->DoDistribute(c.mode);
        const auto gauches = Gauches();
        ASSERT_EQ(gauches.size(), c.gauches.size());
        for (size_t i = 0; i < gauches.size(); ++i)
            EXPECT_NEAR(gauches[i], c.gauches[i], 1e-12) << c.nom << " #" << i + 1;
        Consistent();
    }
}

TEST_F(Arrangement, DistributionAlongYMirrorsAlongX)
{
    for (std::int64_t mode : {4, 5, 6}) {
        doc->Init_Dessin();
        Boite(0, 10, 0, 10);
        Boite(0, 10, 40, 50);
        Boite(0, 10, 15, 25);
        Boite(0, 10, 90, 100);
        Listed({1, 2, 3, 4});
        doc->DoDistribute(mode);
        const double hauts[] = {0, 60, 30, 90};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Obj(i + 1).Min_y, hauts[i], 1e-12) << mode;
            EXPECT_EQ(Obj(i + 1).Min_x, 0);
        }
        Consistent();
    }
}

TEST_F(Arrangement, DistributionWidthsSetTheStep)
{
    // A 10 wide item at the left end and a 30 wide one at the right end of a
    // 100 wide selection of four items.
    const double pas[] = {(100.0 - 30) / 3, (100.0 - 5 - 15) / 3, (100.0 - 10) / 3};
    for (std::int64_t mode = 1; mode <= 3; ++mode) {
        doc->Init_Dessin();
        Boite(0, 10);
        Boite(20, 25);
        Boite(40, 42);
        Boite(70, 100);
        Listed({1, 2, 3, 4});
        doc->DoDistribute(mode);
        const auto valeur = [&](std::int64_t i) {
            const Objet_Dessin& o = Obj(i);
            return mode == 1 ? o.Min_x : mode == 2 ? (o.Min_x + o.Max_x) / 2 : o.Max_x;
        };
        for (std::int64_t i = 2; i <= 4; ++i)
            EXPECT_NEAR(valeur(i) - valeur(i - 1), pas[mode - 1], 1e-12) << mode;
        Consistent();
    }
}

TEST_F(Arrangement, DistributionMovesGroupsWhole)
{
    // A (0..10), a group G with members 40..45 and 50..60, B (70..75), C
    // (90..100): G's left edge goes to 30, both members by -10.
    Boite(0, 10);
    Boite(50, 60);
    Boite(40, 45);
    Boite(70, 75);
    Boite(90, 100);
    Group(8, {2, 3});
    Listed({1, 2, 3, 4, 5});
    doc->DoDistribute(1);
    EXPECT_EQ(Gauches(), (std::vector<double>{0, 40, 30, 60, 90}));
    Consistent();

    // Two items or fewer, counting a group once: nothing moves.
    doc->Init_Dessin();
    Boite(0, 10);
    Boite(40, 45);
    Boite(80, 100);
    Group(2, {2, 3});
    Listed({1, 2, 3});
    const auto avant = Boites();
    for (std::int64_t mode = 1; mode <= 6; ++mode)
        doc->DoDistribute(mode);
    EXPECT_EQ(Boites(), avant);
    Consistent();
}

TEST_F(Arrangement, RandomMixedSelectionsKeepGroupsRigidAndSpacingEven)
{
    std::mt19937_64 gen(18);
    // On the page: an arc's box is counted from 0, so one lying at negative
    // x gets 0 as its right edge.
    std::uniform_real_distribution<double> coord(250, 1500);
    std::uniform_real_distribution<double> taille(1, 200);
    std::uniform_int_distribution<int> genre(0, 4);
    for (int essai = 0; essai < 60; ++essai) {
        doc = NewDocument();
        const int n = 3 + essai % 7;
        for (int i = 0; i < n; ++i) {
            const double x = coord(gen), y = coord(gen), w = taille(gen), h = taille(gen);
            switch (genre(gen)) {
            case 0: doc->Add_Line(x, y, x + w, y + h, 1, 7, false, false); break;
            case 1: doc->Add_Oval(x, y, x + w, y + h, 1, 7, 0, false); break;
            case 2: doc->Add_Arc(x, y, w, h, 120, 1, 7, 0, false); break;
            case 3:
                doc->Add_Polygon(x, y, 1, 7, 0, false);
                doc->Add_PointToPolygon(x + w, y);
                doc->Add_PointToPolygon(x, y + h);
                break;
            default: doc->Add_Rect(x, y, x + w, y + h, 1, 7, 0, false);
            }
        }
        // Objects 1 and 2 form a group; every object is selected.
        Group(1, {1, 2});
        for (std::int64_t i = 1; i <= n; ++i)
            doc->Selectionne_Objet(i, false);
        const auto decalage = [&] { return Obj(2).Min_x - Obj(1).Min_x; };
        const double d0 = decalage();
        const std::int64_t mode = 1 + essai % 6;
        if (essai % 2) {
            doc->DoAlign(mode);
        } else {
            doc->DoDistribute(mode);
            // The items' values along the axis, in order, are evenly spaced.
            std::vector<double> valeurs;
            const auto v = [&](double lo, double hi) {
                const int m = static_cast<int>((mode - 1) % 3);
                return m == 0 ? lo : m == 1 ? (lo + hi) / 2 : hi;
            };
            const bool y = mode > 3;
            double lo = 1e300, hi = -1e300, bord = 1e300;
            for (std::int64_t i : {1, 2}) {
                lo = std::min(lo, y ? Obj(i).Min_y : Obj(i).Min_x);
                hi = std::max(hi, y ? Obj(i).Max_y : Obj(i).Max_x);
            }
            bord = lo;
            std::vector<std::pair<double, double>> items{{bord, v(lo, hi)}};
            for (std::int64_t i = 3; i <= n; ++i) {
                const double a = y ? Obj(i).Min_y : Obj(i).Min_x;
                const double b = y ? Obj(i).Max_y : Obj(i).Max_x;
                items.push_back({a, v(a, b)});
            }
            // Placed in the order of their left (top) edges, their values
            // form one arithmetic sequence, rising or falling.
            std::sort(items.begin(), items.end(), [](const auto& p, const auto& q) { return p.second < q.second; });
            const double pas = (items.back().second - items.front().second) / (items.size() - 1);
            for (size_t i = 1; i < items.size(); ++i)
                EXPECT_NEAR(items[i].second - items[i - 1].second, pas, 1e-9 * 2000) << essai;
        }
        EXPECT_NEAR(decalage(), d0, 1e-9) << essai;
        Consistent();
    }
}

} // namespace
