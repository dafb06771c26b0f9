// The sheet's pen and its small routines: schedule rows and their frames,
// bar-mark boxes, hatching, header and the mass-volume-scales block.
#include "column/SheetFixture.h"

#include <cmath>
#include <set>

namespace {

class SubDessinTest : public SheetFixture {};

bool Same(const SheetEntry& e, const char* kind, double x1, double y1, double x2, double y2, double w)
{
    return e.kind == kind && e.x1 == x1 && e.y1 == y1 && e.x2 == x2 && e.y2 == y2 && e.width == w;
}

TEST_F(SubDessinTest, FullSheetRowsFillTwoCellsPerFramedLine)
{
    SubDessin::xo = 64;
    SubDessin::yo = 50;
    SubDessin::dx = 232;
    SubDessin::dy = 20;
    SubDessin::nbb = 1;
    for (int i = 0; i < 3; ++i)
        SubDessin::Nomenclature_DesRect();
    const auto e = Entries();
    // Row 1 closes a left cell: number, then its line's frame; row 2 only its
    // number; row 3 the next line's frame.
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].text, "1");
    EXPECT_EQ(e[0].x, 67);
    EXPECT_EQ(e[0].y, 65);
    EXPECT_TRUE(e[0].bold);
    EXPECT_EQ(e[0].width, 12);
    EXPECT_TRUE(Same(e[1], "rect", 64, 50, 528, 70, 0.25)) << e[1];
    EXPECT_TRUE(Same(e[2], "line", 88, 50, 88, 70, 0.25)) << e[2];
    EXPECT_TRUE(Same(e[3], "line", 296, 50, 296, 70, 0.25)) << e[3];
    EXPECT_TRUE(Same(e[4], "line", 320, 50, 320, 70, 0.25)) << e[4];
    EXPECT_EQ(e[5].text, "2");
    EXPECT_EQ(e[5].x, 299);
    EXPECT_EQ(e[5].y, 65);
    EXPECT_EQ(e[6].text, "3");
    EXPECT_EQ(e[6].x, 67);
    EXPECT_EQ(e[6].y, 85);
    EXPECT_TRUE(Same(e[7], "rect", 64, 70, 528, 90, 0.25)) << e[7];
    // The pen waits at the right cell of line 2.
    EXPECT_EQ(SubDessin::xo, 64 + 232);
    EXPECT_EQ(SubDessin::yo, 70);
    EXPECT_EQ(SubDessin::nbb, 4);
}

TEST_F(SubDessinTest, CondensedRowsAreNineteenPointsApartWithoutFrames)
{
    Module1::Fl_Dessin_Cond = true;
    SubDessin::xo = 10;
    SubDessin::yo = 100;
    SubDessin::dx = 232;
    SubDessin::dy = 20;
    SubDessin::nbb = 1;
    for (int i = 0; i < 3; ++i)
        SubDessin::Nomenclature_DesRect();
    const auto e = Entries();
    ASSERT_EQ(e.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(e[i].kind, "text");
        EXPECT_EQ(e[i].x, 13);
        EXPECT_EQ(e[i].y, 115 + 19 * static_cast<double>(i));
    }
    EXPECT_EQ(SubDessin::xo, 10);
    EXPECT_EQ(SubDessin::yo, 157);
}

TEST_F(SubDessinTest, BarMarkIsANumberInAFourteenPointSquare)
{
    SubDessin::Numerote(12, 100, 200);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, "12");
    EXPECT_EQ(e[0].x, 103);
    EXPECT_EQ(e[0].y, 205);
    EXPECT_FALSE(e[0].bold);
    EXPECT_TRUE(Same(e[1], "rect", 100, 193, 114, 207, 0.25)) << e[1];
}

// Every hatch line is at 45 degrees, inside the rectangle, with its ends on
// its edges; the last line is drawn twice.
TEST_F(SubDessinTest, HatchingWalksBothEdgesAtFortyFiveDegrees)
{
    struct Case {
        double x1, y1, x2, y2;
        std::vector<double> sums; // x + y of each distinct line, in order
    };
    const Case cases[] = {
        {100, 50, 130, 200, {165, 180, 195, 210, 225, 240, 255, 270, 285, 300, 315}},
        {10, 20, 40, 50, {45, 60, 75}},
    };
    for (const auto& c : cases) {
        const std::size_t mark = Mark();
        SubDessin::Hachure(c.x1, c.y1, c.x2, c.y2, 15);
        const auto e = Entries(mark);
        ASSERT_EQ(e.size(), c.sums.size() + 1) << c.x1;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const double sum = c.sums[std::min(i, c.sums.size() - 1)];
            EXPECT_EQ(e[i].kind, "line");
            EXPECT_EQ(e[i].width, 0.25);
            EXPECT_EQ(e[i].x1 + e[i].y1, sum) << e[i];
            EXPECT_EQ(e[i].x2 + e[i].y2, sum) << e[i];
            for (double x : {e[i].x1, e[i].x2})
                EXPECT_TRUE(x >= c.x1 && x <= c.x2) << e[i];
            for (double y : {e[i].y1, e[i].y2})
                EXPECT_TRUE(y >= c.y1 && y <= c.y2) << e[i];
        }
        EXPECT_TRUE(Same(e[e.size() - 1], "line", e[e.size() - 2].x1, e[e.size() - 2].y1, e[e.size() - 2].x2,
                         e[e.size() - 2].y2, 0.25));
    }
    // On the 30-point square the middle line is the full diagonal.
    const auto square = Entries();
    const auto& diag = square[square.size() - 3];
    EXPECT_TRUE(Same(diag, "line", 10, 50, 40, 20, 0.25)) << diag;
}

// A rectangle whose width plus height is not beyond one step has no room
// for a line: the walk's line would stand on its far corner or outside it.
TEST_F(SubDessinTest, HatchingLeavesARectangleTooSmallForOneStepBlank)
{
    struct Case {
        double x1, y1, x2, y2;
        std::int64_t step;
        std::size_t lines;
    };
    const Case cases[] = {
        {100, 50, 105, 55, 15, 0},  // 5 x 5: the line would run 5 points outside
        {100, 50, 110, 55, 15, 0},  // 10 + 5: the line would be the far corner
        {100, 50, 110, 56, 15, 2},  // 10 + 6: one line, drawn twice
        {100, 50, 130, 80, 0, 0},   // no step
        {100, 50, 130, 80, -15, 0}, // nor a negative one
    };
    for (const auto& c : cases) {
        const std::size_t mark = Mark();
        SubDessin::Hachure(c.x1, c.y1, c.x2, c.y2, c.step);
        const auto e = Entries(mark);
        ASSERT_EQ(e.size(), c.lines) << c.x2 << " " << c.y2 << " step " << c.step;
        for (const auto& x : e) {
            EXPECT_EQ(x.x1 + x.y1, c.x1 + c.y1 + 15) << x;
            EXPECT_TRUE(x.x1 >= c.x1 && x.x2 <= c.x2 && x.y1 <= c.y2 && x.y2 >= c.y1) << x;
        }
    }
}

TEST_F(SubDessinTest, HeaderCentresItsBoxAndSetsTheScheduleSteps)
{
    Module1::FDessin->Largeur_Dessin = 595;
    SubDessin::Nomenclature_Entete("Quai", "17", "Halle B", "Poteau ", "P1", "");
    const auto e = Entries();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(SubDessin::xo, 64);
    EXPECT_EQ(SubDessin::yo, 50);
    EXPECT_EQ(SubDessin::dx, 232);
    EXPECT_EQ(SubDessin::dy, 20);
    EXPECT_EQ(e[0].text, "Chantier : Quai");
    EXPECT_EQ(e[0].x, 70);
    EXPECT_EQ(e[0].y, 26);
    EXPECT_EQ(e[1].text, "N° : 17");
    EXPECT_EQ(e[1].x, 300);
    EXPECT_EQ(e[2].text, "Halle B");
    EXPECT_EQ(e[2].y, 46);
    EXPECT_EQ(e[3].text, "Poteau P1");
    EXPECT_EQ(e[3].x, 300);
    EXPECT_TRUE(Same(e[4], "rect", 64, 11, 528, 50, 0.25)) << e[4];
    EXPECT_TRUE(Same(e[5], "line", 296, 11, 296, 50, 0.25)) << e[5];
    EXPECT_TRUE(Same(e[6], "line", 64, 31, 528, 31, 0.25)) << e[6];

    // Empty lower fields leave only the two upper texts; an odd page width
    // is halved down.
    const std::size_t mark = Mark();
    Module1::FDessin->Largeur_Dessin = 841;
    SubDessin::Nomenclature_Entete("", "", "", "", "", "");
    const auto f = Entries(mark);
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"Chantier : ", "N° : "}));
    EXPECT_EQ(f.size(), 5u);
    EXPECT_EQ(SubDessin::xo, 420 - 233);
}

TEST_F(SubDessinTest, MassVolumeAndScalesFollowAPaddedSchedule)
{
    struct Case {
        std::int64_t nbb;
        double echElevation;
        std::vector<std::string> rows; // empty rows' numbers
        double scaleX;                 // where the section-scale text stands
    };
    const Case cases[] = {
        {4, 2, {"4", "5", "6"}, 64},
        {3, 0, {"3", "4"}, 64},
    };
    for (const auto& c : cases) {
        SubDessin::xo = 64 + (c.nbb % 2 == 0 ? 232 : 0);
        SubDessin::yo = 90;
        SubDessin::dx = 232;
        SubDessin::dy = 20;
        SubDessin::nbb = c.nbb;
        const std::size_t mark = Mark();
        SubDessin::Nomenclature_PoidsVolume(14.9404, 0.2701, c.echElevation, 5);
        const auto e = Entries(mark);
        std::vector<std::string> numbers;
        for (const auto& x : e)
            if (x.kind == "text" && x.bold)
                numbers.push_back(x.text);
        EXPECT_EQ(numbers, c.rows);
        EXPECT_EQ(SubDessin::nbb % 2, 1);
        const double lineTop = 90 + 20 * (c.nbb % 2 == 0 ? 2 : 1);
        const auto masse = FindText(e, "Masse aciers 14.94 kg");
        ASSERT_TRUE(masse);
        EXPECT_EQ(masse->x, 64);
        EXPECT_EQ(masse->y, lineTop + 15);
        const auto volume = FindText(e, "Volume béton 0.27 m3");
        ASSERT_TRUE(volume);
        EXPECT_EQ(volume->x, 304);
        const auto elevation = FindText(e, "Ech. longueur élévation: 2 cm/m");
        EXPECT_EQ(elevation.has_value(), c.echElevation > 0);
        const auto coupe = FindText(e, "Ech. coupe: 5 cm/m");
        ASSERT_TRUE(coupe);
        EXPECT_EQ(coupe->x, c.scaleX + (c.echElevation > 0 ? 240 : 0));
        EXPECT_EQ(coupe->y, lineTop + 35);
        EXPECT_EQ(SubDessin::yo, lineTop + 59);
    }
}

TEST_F(SubDessinTest, ScalesUnderOneKeepTheirTenth)
{
    const std::pair<double, const char*> cases[] = {{5, "5"}, {1, "1"}, {0.9, "0.9"}, {0.1, "0.1"}};
    for (const auto& [scale, text] : cases) {
        SubDessin::xo = 64;
        SubDessin::yo = 90;
        SubDessin::dx = 232;
        SubDessin::dy = 20;
        SubDessin::nbb = 3;
        const std::size_t mark = Mark();
        SubDessin::Nomenclature_PoidsVolume(1, 1, scale, scale);
        const auto e = Entries(mark);
        EXPECT_TRUE(FindText(e, std::string("Ech. longueur élévation: ") + text + " cm/m")) << scale;
        EXPECT_TRUE(FindText(e, std::string("Ech. coupe: ") + text + " cm/m")) << scale;
    }
}

} // namespace
