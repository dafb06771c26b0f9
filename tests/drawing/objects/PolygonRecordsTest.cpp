// The drawing-file records of polygons (type 7) and splines (type 9),
// written to a real file, compared line by line and read back field by
// field by the test-only reader of the drawing file.
#include "drawing/DocumentFixture.h"
#include "drawing/document/LecteurFichierDessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/RecordFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RecordFile::Strings;
using Points = std::vector<Point>;

// Builds an object of type T over the given points with stroke width 1, scale 1, line colour 7,
// fill colour 12 and layer 2, the values that the expected records spell out after the type line.
template <class T>
T Objet(const Points& points)
{
    T o;
    o.LPoints = points;
    o.Ep_Trait = 1;
    o.Ech_Obj = 1;
    o.CLine = 7;
    o.CFond = 12;
    o.Num_Layer = 2;
    return o;
}

// Parses exactly one record and fails the test if any line is left over, so a record that writes
// more lines than the reader takes is caught here.
LecteurFichierDessin::Enregistrement Relu(const Strings& lines)
{
    LecteurFichierDessin::Curseur c(lines);
    LecteurFichierDessin::Enregistrement r = LecteurFichierDessin::Lit_Enregistrement(c);
    EXPECT_TRUE(c.Fin()) << "lines left after the record";
    return r;
}

using PolygonRecords = DocumentFixture;

TEST_F(PolygonRecords, TheExampleRecordLineByLine)
{
    Objet_Polygon p = Objet<Objet_Polygon>({{100, 50}, {200, 50}, {150, 120.5}});
    p.Rempli = true;
    // Turns dashing on with the pattern 6, 3, 1, 3, which the record writes in that order after
    // the last point.
    p.AISPointille(true, 6, 3, 1, 3);
    p.IsGrouped = true;
    // Only the first group number, 4, appears in the record below; the 9 is not written.
    p.Num_Group = {4, 9};
    const Strings attendu = {"7",   "1",  "1",     "7", "12", "1", "2", "100", "50", "200", "50",
                             "150", "120.5", "1", "6", "3",  "1", "3", "1",   "4",  "0",   "2"};
    EXPECT_EQ(RecordFile::Lines(p), attendu);

    // Not dashed (the pattern kept), not grouped: 17 lines.
    p.AISPointille(false, 0, 0, 0, 0);
    p.IsGrouped = false;
    // The first 13 lines run from the type through the last y; then come the not-dashed flag with
    // no pattern, the not-grouped flag with no group number, the 0 and layer 2.
    Strings court(attendu.begin(), attendu.begin() + 13);
    court.insert(court.end(), {"0", "0", "0", "2"});
    EXPECT_EQ(RecordFile::Lines(p), court);

    // The spline writes its control points, never its curve.
    Objet_Spline s = Objet<Objet_Spline>({{100, 50}, {200, 50}, {150, 120.5}});
    s.Rempli = true;
    // The spline is neither dashed nor grouped, so its record is the short polygon record with
    // only the type changed.
    Strings spline = court;
    spline[0] = "9";
    EXPECT_EQ(RecordFile::Lines(s), spline);
    // Min_Max between two writes must leave the record as it was.
    s.Min_Max();
    EXPECT_EQ(RecordFile::Lines(s), spline);
    EXPECT_TRUE(crashes.Reports().empty());
}

TEST_F(PolygonRecords, EveryVariantReadsBackFieldByField)
{
    // Expected line counts follow 11 + 2 per vertex + 4 if dashed + 1 if grouped: the closed
    // triangle gives 11 + 8 + 4 = 23, and the grouped dashed pair gives 11 + 4 + 4 + 1 = 20.
    const struct {
        const char* name;
        Points points;
        bool dashed, grouped, filled;
        std::int64_t cLine, cFond;
        std::size_t lines;
    } cases[] = {
        {"no vertex", {}, false, false, false, 7, 0, 11},
        {"one vertex", {{-3.5, 2}}, false, false, true, 7, 0, 13},
        {"a closed triangle", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true, false, false, 5, 2, 23},
        {"grouped and dashed", {{1e-7, -40}, {30.25, 2e8}}, true, true, true, 300, -1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objet_Polygon p = Objet<Objet_Polygon>(c.points);
        Objet_Spline s = Objet<Objet_Spline>(c.points);
        // Both objects get the same settings through their common base, so their records may
        // differ only in the type line.
        for (Objet_BasePolygon* o : {static_cast<Objet_BasePolygon*>(&p), static_cast<Objet_BasePolygon*>(&s)}) {
            o->Rempli = c.filled;
            o->CLine = c.cLine;
            o->CFond = c.cFond;
            o->Ep_Trait = 0.75;
            o->Ech_Obj = 50;
            if (c.dashed)
                o->AISPointille(true, 6, 3, 0, 1.5);
            o->IsGrouped = c.grouped;
            // The group number is set in every case but read back only when grouped, since
            // otherwise no line holds it.
            o->Num_Group = {11};
        }
        const Strings lignes = RecordFile::Lines(p);
        EXPECT_EQ(lignes.size(), c.lines);
        Strings lignesSpline = RecordFile::Lines(s);
        EXPECT_EQ(lignesSpline[0], "9");
        lignesSpline[0] = "7";
        EXPECT_EQ(lignesSpline, lignes);

        const auto r = Relu(lignes);
        EXPECT_EQ(r.type, 7);
        EXPECT_EQ(r.Number("Ep_Trait"), 0.75);
        EXPECT_EQ(r.Number("Ech_Obj"), 50);
        // Colour numbers as stored, whatever the drawing makes of them.
        EXPECT_EQ(r.Whole("CLine"), c.cLine);
        EXPECT_EQ(r.Whole("CFond"), c.cFond);
        EXPECT_EQ(r.Flag("Rempli"), c.filled);
        // The count is stored as vertices minus one, so the empty list writes -1.
        EXPECT_EQ(r.Whole("n"), static_cast<std::int64_t>(c.points.size()) - 1);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(r.Number("x" + std::to_string(i)), c.points[i].x);
            EXPECT_EQ(r.Number("y" + std::to_string(i)), c.points[i].y);
        }
        EXPECT_EQ(r.Flag("IsPointille"), c.dashed);
        if (c.dashed) {
            EXPECT_EQ((std::vector<double>{r.Number("dl1"), r.Number("de1"), r.Number("dl2"), r.Number("de2")}),
                      (std::vector<double>{6, 3, 0, 1.5}));
        }
        EXPECT_EQ(r.Flag("IsGrouped"), c.grouped);
        if (c.grouped) {
            EXPECT_EQ(r.Whole("Num_Group"), 11);
        }
        EXPECT_EQ(r.Whole("Num_Layer"), 2);
    }
    EXPECT_TRUE(crashes.Reports().empty());
}

} // namespace
