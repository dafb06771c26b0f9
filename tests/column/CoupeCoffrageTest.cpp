// The section's outline and walls: rectangle, chamfered corners or circle,
// and each declared wall as its two faces, hatched when made of blocks.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kS = 5 * 72 / 2.54; // 141.732 points per m

class CoupeCoffrageTest : public SheetFixture {
protected:
    static TPoteau Poteau()
    {
        TPoteau p;
        for (auto& mur : p.Murs_Poteau)
            mur = std::make_shared<TMur>();
        p.a = 0.30;
        p.b = 0.30;
        p.ecx = kS;
        p.ecy = kS;
        return p;
    }

    static void Mur(TPoteau& p, int k, int nature, double t, double d = 0)
    {
        p.Murs_Poteau[static_cast<std::size_t>(k)]->Fl_existe = true;
        p.Murs_Poteau[static_cast<std::size_t>(k)]->Nature_mur = nature;
        p.Murs_Poteau[static_cast<std::size_t>(k)]->Epaisseur = t;
        p.Murs_Poteau[static_cast<std::size_t>(k)]->Decalage = d;
    }

    void SetUp() override
    {
        SheetFixture::SetUp();
        SubDessin::xo = 300;
        SubDessin::yo = 200;
    }
};

TEST_F(CoupeCoffrageTest, OutlineKinds)
{
    TPoteau p = Poteau();
    p.Coupe_Coffrage();
    auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, "rect");
    EXPECT_NEAR(e[0].x2 - e[0].x1, 42.52, 0.005);
    EXPECT_EQ(e[0].width, 0.75);

    Module1::FDessin = NewDocument();
    p.Chanfrein = 0.02;
    p.Coupe_Coffrage();
    e = Entries();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_NEAR(e[0].x1, 300 + 0.02 * kS, 1e-9);
    EXPECT_NEAR(e[4].x2, 300, 1e-9);
    EXPECT_NEAR(e[4].y2, 200 + 0.02 * kS, 1e-9);

    Module1::FDessin = NewDocument();
    p.Form = 1;
    p.Coupe_Coffrage();
    e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, "oval");
}

TEST_F(CoupeCoffrageTest, WallsAsTheirTwoFaces)
{
    TPoteau p = Poteau();
    Mur(p, 1, 1, 18);
    p.Coupe_Coffrage();
    auto e = Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e[1].x1, 300 - 0.18 * kS, 1e-9);
    EXPECT_NEAR(e[1].y1, 170, 1e-9);
    EXPECT_NEAR(e[1].y2, 200 + 0.30 * kS + 30, 1e-9);
    EXPECT_NEAR(e[2].x1, 300, 1e-9);

    // Blocks: the faces, then the band hatched between them.
    Module1::FDessin = NewDocument();
    p.Murs_Poteau[1]->Nature_mur = 2;
    p.Coupe_Coffrage();
    e = Entries();
    ASSERT_GT(e.size(), 3u);
    for (std::size_t i = 3; i < e.size(); ++i) {
        EXPECT_EQ(e[i].width, 0.25);
        EXPECT_GE(std::min(e[i].x1, e[i].x2), 300 - 0.18 * kS - 1e-9);
        EXPECT_LE(std::max(e[i].x1, e[i].x2), 300 + 1e-9);
    }

    // Full-face walls on the right and below show their outer face first;
    // an offset wall at 0 is the corner wall.
    Module1::FDessin = NewDocument();
    p = Poteau();
    Mur(p, 5, 1, 20);
    Mur(p, 13, 1, 20);
    Mur(p, 2, 1, 20);
    Mur(p, 3, 1, 20, 0);
    Mur(p, 11, 1, 18, 20);
    p.Coupe_Coffrage();
    e = Entries();
    ASSERT_EQ(e.size(), 11u);
    const double XR = 300 + 0.30 * kS;
    const double YB = 200 + 0.30 * kS;
    EXPECT_NEAR(e[1].x1, 300, 1e-9); // wall 2
    EXPECT_NEAR(e[3].x1, 300, 1e-9);              // wall 3 at 0 = wall 2
    EXPECT_NEAR(e[5].x1, XR + 0.20 * kS, 1e-9);   // wall 5, outer first
    EXPECT_NEAR(e[6].x1, XR, 1e-9);
    EXPECT_NEAR(e[7].y1, 200 + 0.20 * kS, 0.01);  // wall 11: 28.35
    EXPECT_NEAR(e[8].y1, 200 + 0.38 * kS, 0.01);  // 53.86
    EXPECT_NEAR(e[9].y1, YB + 0.20 * kS, 1e-9);   // wall 13, outer first
    EXPECT_NEAR(e[10].y1, YB, 1e-9);
}

// A wall typed far too thick or far too offset, say in mm or with a slip of
// the finger, reaches beyond the sheet: it is left out, the walls beside it
// are drawn, and its hatching does not run on without end.
TEST_F(CoupeCoffrageTest, WallReachingBeyondTheSheetIsLeftOut)
{
    struct Case {
        const char* name;
        int k;
        double t, d;
        bool drawn;
    };
    const Case cases[] = {
        {"5 m thick, within the page", 1, 500, 0, true},
        {"6 m thick, wider than the page", 1, 600, 0, false},
        {"1e20 cm thick", 13, 1e20, 0, false},
        {"offset 1e17 cm, past the hatching's step", 3, 18, 1e17, false},
        {"offset 1e17 cm downwards", 15, 18, 1e17, false},
        {"offset past the face, within the page", 11, 18, 200, true},
    };
    for (const auto& c : cases) {
        Module1::FDessin = NewDocument();
        Module1::FDessin->Largeur_Dessin = 595;
        Module1::FDessin->Hauteur_Dessin = 842;
        TPoteau p = Poteau();
        Mur(p, c.k, 2, c.t, c.d);
        Mur(p, 16, 1, 18); // a wall beside it, always drawn
        p.Coupe_Coffrage();
        const auto e = Entries();
        ASSERT_GE(e.size(), 3u) << c.name;
        const auto& dernier = e[e.size() - 1];
        EXPECT_NEAR(dernier.x1, 300 + 0.30 * kS, 1e-9) << c.name; // wall 16's second face
        EXPECT_NEAR(dernier.y1, 200 + 0.30 * kS, 1e-9) << c.name;
        EXPECT_EQ(e.size() > 3u, c.drawn) << c.name;
        for (const auto& x : e) {
            EXPECT_LT(std::abs(x.x1), 2000) << c.name << ": " << x;
            EXPECT_LT(std::abs(x.y2), 2000) << c.name << ": " << x;
        }
    }
}

// A negative thickness turns the wall over its reference face; the hatching
// still fills the band between the two faces drawn, never beside it.
TEST_F(CoupeCoffrageTest, WallOfNegativeThicknessHatchedBetweenItsFaces)
{
    for (const int k : {1, 2, 5, 9, 13, 16}) {
        SCOPED_TRACE(k);
        Module1::FDessin = NewDocument();
        TPoteau p = Poteau();
        Mur(p, k, 2, -18);
        p.Coupe_Coffrage();
        const auto e = Entries();
        ASSERT_GT(e.size(), 3u) << "faces and hatching";
        const double xmin = std::min({e[1].x1, e[1].x2, e[2].x1, e[2].x2});
        const double xmax = std::max({e[1].x1, e[1].x2, e[2].x1, e[2].x2});
        const double ymin = std::min({e[1].y1, e[1].y2, e[2].y1, e[2].y2});
        const double ymax = std::max({e[1].y1, e[1].y2, e[2].y1, e[2].y2});
        EXPECT_NEAR(std::min(xmax - xmin, ymax - ymin), 0.18 * kS, 1e-9);
        for (std::size_t i = 3; i < e.size(); ++i) {
            EXPECT_EQ(e[i].width, 0.25) << e[i];
            EXPECT_GE(std::min(e[i].x1, e[i].x2), xmin - 1e-9) << e[i];
            EXPECT_LE(std::max(e[i].x1, e[i].x2), xmax + 1e-9) << e[i];
            EXPECT_GE(std::min(e[i].y1, e[i].y2), ymin - 1e-9) << e[i];
            EXPECT_LE(std::max(e[i].y1, e[i].y2), ymax + 1e-9) << e[i];
        }
    }
}

} // namespace
