// Trimming one line of a document against an arc's sector: what the cutter
// does to the line, the pieces it appends and the marks it sets. The
// geometry of every case is tested with the plain function.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Line.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CoupeArc : public EditingFixture {
protected:
    // The line (index 1) and the sector of centre (100, 100), radius 50,
    // from 60 degrees over 270 (index 2).
    void Dessin(double x1, double y1, double x2, double y2)
    {
        doc->Add_Line(x1, y1, x2, y2, 2, 5, false, true);
        doc->Pointille_Object(6, 3, 1, 3);
        doc->Add_Arc(100, 100, 50, 60, 270, 1, 7, 0, false);
    }

    static bool Pres(const Point& p, double x, double y)
    {
        return std::abs(p.x - x) < 5e-5 && std::abs(p.y - y) < 5e-5;
    }
};

TEST_F(CoupeArc, AChordThroughTheOpeningKeepsTwoPiecesTheCopyWithTheLinesStyle)
{
    Dessin(143, 50, 112, 165);
    doc->CutLinesWithArc(1, &Obj(2), false, false, false, 3);
    ASSERT_EQ(doc->Dim_Liste, 3);
    const auto& ligne = dynamic_cast<const Objet_Line&>(Obj(1));
    const auto& copie = dynamic_cast<const Objet_Line&>(Obj(3));
    EXPECT_TRUE(Pres(ligne.LPoints[0], 138.2137, 67.7555) && Pres(ligne.LPoints[1], 134.9632, 79.8140));
    EXPECT_TRUE(Pres(copie.LPoints[0], 120.1252, 134.8580) && Pres(copie.LPoints[1], 116.8300, 147.0824));
    EXPECT_EQ(copie.CLine, 5);
    EXPECT_EQ(copie.Ep_Trait, 2);
    ASSERT_TRUE(copie.IsPointille && copie.SPointille);
    EXPECT_EQ(copie.SPointille->dl1, 6);
    EXPECT_NE(copie.SPointille, ligne.SPointille);
    EXPECT_FALSE(ligne.Selected || copie.Selected);
    EXPECT_EQ(doc->Pts_Sol.size(), 4u);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    EXPECT_THAT(crashes.Where(), IsEmpty());
}

TEST_F(CoupeArc, ALineOutsideIsMarkedNotMovedNorDeleted)
{
    Dessin(40, 135, 50, 130);
    doc->Add_Arc(100, 100, 50, 100, 250, 1, 7, 0, false);
    doc->CutLinesWithArc(1, &Obj(3), false, false, false, 3);
    EXPECT_EQ(doc->Dim_Liste, 3);
    EXPECT_TRUE(Obj(1).Selected);
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{40, 135}, Point{50, 130}));
}

TEST_F(CoupeArc, OnlyRemovingTheInsideReadsTheCallersTolerance)
{
    // No crossing lies at a distance below 0 from the line: removing the
    // inside finds none on it and leaves the line; keeping it tests within
    // three pixels whatever the caller passes.
    Dessin(143, 50, 112, 165);
    doc->CutLinesWithArc(1, &Obj(2), true, false, false, 0);
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{143, 50}, Point{112, 165}));
    doc->CutLinesWithArc(1, &Obj(2), false, false, false, 0);
    EXPECT_EQ(doc->Dim_Liste, 3);
    EXPECT_TRUE(Pres(Obj(1).LPoints[1], 134.9632, 79.8140));
}

TEST_F(CoupeArc, AMissingArcOrLineGoesToTheCrashReport)
{
    Dessin(143, 50, 112, 165);
    doc->CutLinesWithArc(1, nullptr, false, false, false, 3);
    doc->CutLinesWithArc(9, &Obj(2), false, false, false, 3);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:CutLinesWithArc", "WDessin:CutLinesWithArc"));
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_THAT(Obj(1).LPoints, ElementsAre(Point{143, 50}, Point{112, 165}));
}

TEST_F(CoupeArc, AnObjectOtherThanALineIsReportedAndLeftAsItWas)
{
    // The arc's sector crosses each of them, as it crosses a line.
    Dessin(143, 50, 112, 165);
    doc->Add_Polygon(143, 50, 1, 7, 0, false);
    doc->Add_PointToPolygon(112, 165);
    doc->Add_PointToPolygon(60, 165);
    doc->Add_Rect(120, 40, 160, 170, 1, 7, 0, false);
    for (const std::int64_t index : {0, 3, 4}) {
        SCOPED_TRACE(index);
        const auto points = Obj(index).LPoints;
        doc->CutLinesWithArc(index, &Obj(2), true, false, false, 3);
        EXPECT_EQ(doc->Dim_Liste, 4);
        EXPECT_EQ(Obj(index).LPoints, points);
        EXPECT_FALSE(Obj(index).Selected);
        EXPECT_TRUE(DocumentInvariants::Check(*doc));
    }
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:CutLinesWithArc", "WDessin:CutLinesWithArc",
                                             "WDessin:CutLinesWithArc"));
}

} // namespace
