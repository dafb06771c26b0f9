/*
 * Loads a texture into WDModule1::GTabx and GTaby as two flat coordinate arrays, two entries per
 * segment, and reads it back in pairs for comparison to 1e-6. RunCases ties these together: for
 * each case it replaces the whole texture with that case's one segment, hands the case to the
 * caller's cut, then checks the result. Because the arrays are static and shared, each case starts
 * from Texture, which clears them. The shape creators add one object through the document and
 * return the newest object, found at index Dim_Liste.
 */
#pragma once
// A document whose texture under construction (WDModule1::GTabx, GTaby) is
// set and read back as segments, first end then second end, with a shape of
// each kind made through the document's creators.
#include "drawing/editing/EditingFixture.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

struct Seg {
    double ax, ay, bx, by;
};

inline std::ostream& operator<<(std::ostream& os, const Seg& s)
{
    return os << "(" << s.ax << ", " << s.ay << ")-(" << s.bx << ", " << s.by << ")";
}

// One segment cut with one flag setting, and what the texture then holds.
struct CasDecoupe {
    const char* name;
    Seg segment;
    bool eraseInside;
    bool eraseOutside;
    std::vector<Seg> expected;
};

class TextureFixture : public EditingFixture {
public:
    static void Texture(std::initializer_list<Seg> segs)
    {
        WDModule1::GTabx.clear();
        WDModule1::GTaby.clear();
        for (const Seg& s : segs) {
            // Ends go in as first then second, so entry 2k is segment k's first end and 2k + 1 its
            // second.
            WDModule1::GTabx.insert(WDModule1::GTabx.end(), {s.ax, s.bx});
            WDModule1::GTaby.insert(WDModule1::GTaby.end(), {s.ay, s.by});
        }
    }

    static std::vector<Seg> Lue()
    {
        std::vector<Seg> segs;
        // The bound i + 1 < size leaves out a lone trailing entry, so an odd count never reads
        // past the end.
        for (std::size_t i = 0; i + 1 < WDModule1::GTabx.size(); i += 2)
            segs.push_back({WDModule1::GTabx[i], WDModule1::GTaby[i], WDModule1::GTabx[i + 1], WDModule1::GTaby[i + 1]});
        return segs;
    }

    // The texture holds exactly these segments, in order, to 1e-6.
    static void Attendu(const std::vector<Seg>& voulu)
    {
        // Checked first because Lue reads GTaby at GTabx's positions and would run past a shorter
        // GTaby.
        ASSERT_EQ(WDModule1::GTabx.size(), WDModule1::GTaby.size());
        const std::vector<Seg> lu = Lue();
        // A fatal check, so the loop below never indexes voulu past its end when the counts
        // differ.
        ASSERT_EQ(lu.size(), voulu.size()) << ::testing::PrintToString(lu);
        for (std::size_t i = 0; i < lu.size(); ++i) {
            const bool egal = std::abs(lu[i].ax - voulu[i].ax) < 1e-6 && std::abs(lu[i].ay - voulu[i].ay) < 1e-6 &&
                              std::abs(lu[i].bx - voulu[i].bx) < 1e-6 && std::abs(lu[i].by - voulu[i].by) < 1e-6;
            EXPECT_TRUE(egal) << "segment " << i << ": " << lu[i] << " instead of " << voulu[i];
        }
    }

    // Each case alone in the texture, cut, then compared.
    static void RunCases(const std::vector<CasDecoupe>& cases, const std::function<void(const CasDecoupe&)>& cut)
    {
        for (const CasDecoupe& c : cases) {
            SCOPED_TRACE(c.name);
            Texture({c.segment});
            cut(c);
            Attendu(c.expected);
        }
    }

protected:
    Objet_Dessin* Rect(double x1, double y1, double x2, double y2)
    {
        doc->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
        // The object just added is the last one, at index Dim_Liste.
        return &Obj(doc->Dim_Liste);
    }
    Objet_Dessin* RRect(double x1, double y1, double x2, double y2)
    {
        // The corner size is fixed at 4 by 4.
        doc->Add_RRect(x1, y1, x2, y2, 4, 4, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    Objet_Dessin* Oval(double x1, double y1, double x2, double y2)
    {
        doc->Add_Oval(x1, y1, x2, y2, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    Objet_Dessin* Arc(double cx, double cy, double r, double start, double sweep)
    {
        doc->Add_Arc(cx, cy, r, start, sweep, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    Objet_Dessin* Polygon(std::initializer_list<Point> pts)
    {
        // pts needs at least one point: the first starts the polygon and each later one is
        // appended in order.
        auto it = pts.begin();
        doc->Add_Polygon(it->x, it->y, 1, 7, 0, false);
        for (++it; it != pts.end(); ++it)
            doc->Add_PointToPolygon(it->x, it->y);
        return &Obj(doc->Dim_Liste);
    }
    Objet_Spline* Spline(std::initializer_list<Point> pts)
    {
        auto it = pts.begin();
        // Needs at least two points: Add_Spline takes the first two as its ends, then LPoints is
        // replaced by all of them and Min_Max recomputes the box from the new points.
        const Point p0 = *it++;
        const Point p1 = *it++;
        doc->Add_Spline(p0.x, p0.y, p1.x, p1.y, 1, 7, 0, false);
        auto* s = dynamic_cast<Objet_Spline*>(&Obj(doc->Dim_Liste));
        s->LPoints = pts;
        s->Min_Max();
        return s;
    }
};
