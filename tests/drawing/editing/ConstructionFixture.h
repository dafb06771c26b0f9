#pragma once
// A document for the construction-line tests: a target line far from every
// reference, so that a construction that leaves it alone shows, and the
// construction run with its ends read back.
#include "drawing/editing/EditingFixture.h"

#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

struct Segment {
    Point a, b;
};

class ConstructionFixture : public EditingFixture {
protected:
    using Operation = void (WDessin::*)(std::int64_t, double, double, platform::Graphics&);

    explicit ConstructionFixture(Operation operation)
        : operation_(operation) {}

    void SetUp() override
    {
        EditingFixture::SetUp();
        doc->Coef_Zoom = 1;
        Perp_Oval::PO_solx = Perp_Oval::PO_soly = 0;
        Tang_Oval::TO_solx = Tang_Oval::TO_soly = 0;
    }

    std::int64_t Cible()
    {
        doc->Add_Line(-100, -100, -90, -90, 2, 5, false, false);
        return doc->Dim_Liste;
    }

    // Builds on reference ref, target cible, and says where the target lies.
    // Whatever the outcome, the target is boxed again and drawn.
    Segment Construit(std::int64_t ref, std::int64_t cible, Point p)
    {
        doc->Ref_Perp = ref;
        g.Clear();
        ((*doc).*operation_)(cible, p.x, p.y, g);
        const Objet_Dessin& o = Obj(cible);
        EXPECT_FALSE(g.Log().empty());
        if (DocumentInvariants::PointsAreCoordinates(o)) {
            EXPECT_EQ(o.Min_x, std::min(o.LPoints[0].x, o.LPoints[1].x));
            EXPECT_EQ(o.Max_y, std::max(o.LPoints[0].y, o.LPoints[1].y));
        }
        return {o.LPoints[0], o.LPoints[1]};
    }

    static void Near(const Segment& s, const Segment& attendu, double tol = 1e-9)
    {
        EXPECT_NEAR(s.a.x, attendu.a.x, tol);
        EXPECT_NEAR(s.a.y, attendu.a.y, tol);
        EXPECT_NEAR(s.b.x, attendu.b.x, tol);
        EXPECT_NEAR(s.b.y, attendu.b.y, tol);
    }

    platform::RecordingGraphics g;

private:
    Operation operation_;
};
