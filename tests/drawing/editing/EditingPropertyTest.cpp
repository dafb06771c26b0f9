// Random runs of the editing operations on a drawing of mixed objects keep
// the document's invariants.
#include "drawing/editing/EditingFixture.h"

#include <gmock/gmock.h>

#include <random>

namespace {

class EditingProperty : public EditingFixture {
protected:
    // Builds 40 objects with corners drawn in [-300, 300), their kind cycling through six by i %
    // 6.
    void MixedDrawing(std::mt19937& rng)
    {
        std::uniform_real_distribution<double> coord(-300, 300);
        for (int i = 0; i < 40; ++i) {
            const double x = coord(rng), y = coord(rng);
            switch (i % 6) {
            case 0: doc->Add_Line(x, y, x + 30, y - 12, 1, 7, false, true); break;
            case 1: doc->Add_Rect(x, y, x + 25, y + 15, 1, 7, 3, true); break;
            case 2: doc->Add_Oval(x, y, x + 18, y + 40, 2, 7, 0, false); break;
            case 3: doc->Add_RRect(x, y, x + 50, y + 20, 6, 6, 1, 7, 0, false); break;
            case 4:
                doc->Add_Polygon(x, y, 1, 7, 0, false);
                doc->Add_PointToPolygon(x + 20, y + 5);
                doc->Add_PointToPolygon(x + 4, y + 30);
                break;
            default: doc->Add_Spline(x, y, x + 40, y + 10, 1, 7, 0, false); break;
            }
            // Every fourth object, i % 4 == 0, is dashed.
            if (i % 4 == 0)
                doc->Pointille_Object(6, 3, 1, 3);
            // i % 7 of 0, 1 or 2 puts the new object in group 1 + i % 5, so groups 1 to 5 take
            // objects of several kinds: i = 0 in group 1, i = 7 in group 3.
            if (i % 7 < 3) {
                Obj(doc->Dim_Liste).IsGrouped = true;
                Obj(doc->Dim_Liste).Num_Group[0] = 1 + i % 5;
            }
        }
        doc->Fl_SelectWALayers = true;
    }
};

TEST_F(EditingProperty, RandomEditingKeepsTheInvariants)
{
    // A fixed seed makes each run lay the same drawing and operations.
    std::mt19937 rng(20261213);
    MixedDrawing(rng);
    auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
    };
    for (int step = 0; step < 600; ++step) {
        // pick is inclusive: 0 to 9 take their cases, 10 the default Deselect_All.
        const auto op = pick(0, 10);
        std::string what = "operation " + std::to_string(op);
        switch (op) {
        case 0: doc->Selectionne_Objet(pick(1, doc->Dim_Liste), false); break;
        case 1:
            // Guarded so pick never gets an empty range 1..0.
            if (doc->NbSelected > 0)
                doc->Deselectionne_Objet(pick(1, doc->NbSelected));
            break;
        case 2: {
            const double x = pick(-350, 250), y = pick(-350, 250);
            // Object 0 serves as the selecting rectangle: a corner in [-350, 250] and sides up to
            // 300; Min_Max refreshes its box before Select_In_Rect reads it.
            Obj(0).LPoints = {Point{x, y}, Point{x + pick(0, 300), y + pick(0, 300)}};
            Obj(0).Min_Max();
            doc->Select_In_Rect(0);
            EXPECT_TRUE(DocumentInvariants::GroupsWhole(*doc)) << "step " << step;
            break;
        }
        case 3: doc->Select_All(); break;
        case 4: doc->Liste_Move(pick(-20, 20), pick(-20, 20), step % 2 == 0); break;
        case 5: doc->DoMirrorH(); break;
        case 6: doc->DoMirrorV(); break;
        case 7: doc->Clone_Objet(pick(1, doc->Dim_Liste), false); break;
        case 8:
            // Deletes only while more than 10 objects remain, so the drawing never drops below 10.
            if (doc->Dim_Liste > 10)
                doc->Delete_Objet(pick(1, doc->Dim_Liste));
            break;
        case 9: doc->ArrowRight_Change(step % 3 == 0); break;
        default: doc->Deselect_All(); break;
        }
        // ASSERT stops the run at the first step that breaks an invariant, naming the step and
        // operation.
        ASSERT_TRUE(DocumentInvariants::Check(*doc)) << "step " << step << ", " << what;
    }
    EXPECT_THAT(crashes.Where(), ::testing::IsEmpty());
}

} // namespace
