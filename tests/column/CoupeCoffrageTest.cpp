// The section's outline and walls: rectangle, chamfered corners or circle,
// and each declared wall as its two faces, hatched when made of blocks.
#include "column/SheetFixture.h"

#include "column/TPoteau.h"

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

} // namespace
