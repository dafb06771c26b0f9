#pragma once
// A document for the trimming cutters' tests: shapes and styled lines, and
// what a cut left, read back as plain segments.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TFleche.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct Segment {
    Point p0;
    Point p1;
};

inline std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << "(" << s.p0.x << ", " << s.p0.y << ")-(" << s.p1.x << ", " << s.p1.y << ")";
}

// Two segments equal within eps on each coordinate.
inline ::testing::AssertionResult SameSegment(const Segment& a, const Segment& b, double eps = 1e-9)
{
    const auto pres = [eps](const Point& p, const Point& q) {
        return std::abs(p.x - q.x) <= eps && std::abs(p.y - q.y) <= eps;
    };
    if (pres(a.p0, b.p0) && pres(a.p1, b.p1))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << b;
}

inline ::testing::AssertionResult SameSegments(const std::vector<Segment>& a, const std::vector<Segment>& b,
                                               double eps = 1e-9)
{
    if (a.size() != b.size()) {
        auto echec = ::testing::AssertionFailure() << a.size() << " segments, " << b.size() << " expected:";
        for (const auto& s : a)
            echec << " " << s;
        return echec;
    }
    for (size_t k = 0; k < a.size(); ++k)
        if (auto r = SameSegment(a[k], b[k], eps); !r)
            return ::testing::AssertionFailure() << "segment " << k << ": " << r.message();
    return ::testing::AssertionSuccess();
}

// One line cut under one set of options, and what must be left of it: its
// mark, its ends and the pieces appended after it.
struct CasCoupe {
    std::string quoi;
    Segment ligne;
    bool removeInside, removeOutside, extend;
    bool marquee;
    Segment apres;
    std::vector<Segment> morceaux;
};

class CoupeFixture : public EditingFixture {
protected:
    // A line with a style of its own (width 2, colour 5, an arrow at its
    // end), so that a piece shows it is a copy of it.
    std::int64_t Ligne(double x1, double y1, double x2, double y2)
    {
        doc->Add_Line(x1, y1, x2, y2, 2, 5, false, true);
        return doc->Dim_Liste;
    }
    std::int64_t Ligne(const Segment& s) { return Ligne(s.p0.x, s.p0.y, s.p1.x, s.p1.y); }

    const Objet_Dessin* Ovale(double x1, double y1, double x2, double y2)
    {
        doc->Add_Oval(x1, y1, x2, y2, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    const Objet_Dessin* Rect(double x1, double y1, double x2, double y2)
    {
        doc->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    const Objet_Dessin* RRect(double x1, double y1, double x2, double y2, double diametre)
    {
        doc->Add_RRect(x1, y1, x2, y2, diametre, diametre, 1, 7, 0, false);
        return &Obj(doc->Dim_Liste);
    }
    // A polygon through sommets, its box current and its edge table built,
    // as the trimming command leaves them before the first cut.
    const Objet_Dessin* Polygone(const std::vector<Point>& sommets)
    {
        doc->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
        for (size_t k = 1; k < sommets.size(); ++k)
            doc->Add_PointToPolygon(sommets[k].x, sommets[k].y);
        Obj(doc->Dim_Liste).Min_Max();
        Geometrie::Construc_TabEquaDroite(Poly(doc->Dim_Liste));
        return &Obj(doc->Dim_Liste);
    }
    // A spline whose computed curve is courbe as it stands (the cutter reads
    // the curve without computing it again), its box that of the curve and
    // its edge table built.
    const Objet_Spline* SplineDeCourbe(const std::vector<Point>& courbe)
    {
        doc->Add_Spline(courbe[0].x, courbe[0].y, courbe[1].x, courbe[1].y, 1, 7, 0, false);
        auto* spline = dynamic_cast<Objet_Spline*>(&Obj(doc->Dim_Liste));
        spline->LocalPoints = courbe;
        spline->Min_x = spline->Max_x = courbe[0].x;
        spline->Min_y = spline->Max_y = courbe[0].y;
        for (const Point& p : courbe) {
            spline->Min_x = std::min(spline->Min_x, p.x);
            spline->Max_x = std::max(spline->Max_x, p.x);
            spline->Min_y = std::min(spline->Min_y, p.y);
            spline->Max_y = std::max(spline->Max_y, p.y);
        }
        Geometrie::Construc_TabEquaDroite(spline);
        return spline;
    }

    const Objet_Polygon* Poly(std::int64_t i) { return dynamic_cast<const Objet_Polygon*>(&Obj(i)); }

    Segment Ends(std::int64_t i) { return {Obj(i).LPoints.at(0), Obj(i).LPoints.at(1)}; }

    // The objects appended from index debut on: the pieces of a cut.
    std::vector<Segment> Appended(std::int64_t debut)
    {
        std::vector<Segment> pieces;
        for (std::int64_t i = debut; i <= doc->Dim_Liste; ++i)
            pieces.push_back(Ends(i));
        return pieces;
    }

    // The marks are the trimming command's to delete; the document's rules
    // are checked with them taken off (the selection list never names a
    // marked object), then the marks are put back.
    ::testing::AssertionResult Invariants()
    {
        std::vector<std::int64_t> marques;
        for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
            if (Obj(i).Selected) {
                marques.push_back(i);
                Obj(i).Selected = false;
            }
        auto resultat = DocumentInvariants::Check(*doc);
        for (auto i : marques)
            Obj(i).Selected = true;
        return resultat;
    }

    // Line i, cut, left what c says, within eps; the pieces are copies of
    // it and the document keeps its rules.
    void ExpectCut(const CasCoupe& c, std::int64_t i, double eps = 1e-9)
    {
        EXPECT_EQ(Obj(i).Selected, c.marquee);
        EXPECT_TRUE(SameSegment(Ends(i), c.apres, eps));
        EXPECT_TRUE(SameSegments(Appended(i + 1), c.morceaux, eps));
        ExpectCopiesOfTheLine(i + 1);
        EXPECT_TRUE(Invariants());
    }

    // Every object from index debut on is a line with the style of Ligne's,
    // unmarked.
    void ExpectCopiesOfTheLine(std::int64_t debut)
    {
        for (std::int64_t i = debut; i <= doc->Dim_Liste; ++i) {
            const auto* ligne = dynamic_cast<const Objet_Line*>(&Obj(i));
            ASSERT_NE(ligne, nullptr) << "object " << i;
            EXPECT_EQ(ligne->Ep_Trait, 2) << "object " << i;
            EXPECT_EQ(ligne->CLine, 5) << "object " << i;
            ASSERT_TRUE(ligne->Fleche) << "object " << i;
            EXPECT_TRUE(ligne->Fleche->A_droite) << "object " << i;
            EXPECT_FALSE(ligne->Selected) << "object " << i;
        }
    }
};

