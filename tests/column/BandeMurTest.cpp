// Where each of the sixteen wall positions stands around the drawn section.
#include "column/BandeMur.h"

#include "platform/RuntimeErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Band = std::vector<double>; // x1, x2, y1, y2

Band Of(const BandeMur& m)
{
    return {m.x1, m.x2, m.y1, m.y2};
}

BandeMur At(std::int64_t n, const BandeMur::Cadre& cadre, double epaisseur, double decalage, double ecx,
            double ecy)
{
    const auto m = BandeMur::Position(n, cadre, epaisseur, decalage, ecx, ecy);
    if (!m)
        throw std::runtime_error("no band at " + std::to_string(n));
    return *m;
}

// A 0.30 m square at 283.46 points per metre, a 20 cm wall at position 1.
TEST(BandeMur, WorkedCaseOfASquareColumnWithAWallAlongItsLeftFace)
{
    const double ec = 283.46;
    const auto cadre = BandeMur::Cadre::DuPoteau(100, 200, 0.30, 0.30, false, ec, ec);
    EXPECT_NEAR(cadre.Y1 - cadre.Y0, 85.04, 0.005) << "the face";
    const BandeMur m = At(1, cadre, 20, 0, ec, ec);
    EXPECT_NEAR(m.x2 - m.x1, 56.69, 0.005) << "the band's width";
    EXPECT_EQ(m.x2, cadre.X0) << "its inner side on the face";
    EXPECT_LT(m.x1, cadre.X0) << "to the left of the face";
    EXPECT_EQ(m.y1, cadre.Y0 - 30);
    EXPECT_EQ(m.y2, cadre.Y1 + 30);
    EXPECT_NEAR(m.y2 - m.y1, 145.04, 0.005);
    // Drawn as its two long sides, vertical here.
    const auto c1 = m.Cote1(), c2 = m.Cote2();
    EXPECT_EQ((Band{c1.x1, c1.y1, c1.x2, c1.y2}), (Band{m.x1, m.y1, m.x1, m.y2}));
    EXPECT_EQ((Band{c2.x1, c2.y1, c2.x2, c2.y2}), (Band{m.x2, m.y1, m.x2, m.y2}));
}

// Outline x 100..160, y 200..290; x scale 200 and y scale 300 points per m
// (different, to tell the axes apart), thickness 10 cm and offset 5 cm: t
// and o are 20 and 10 points along x, 30 and 15 along y; walls 30 long.
TEST(BandeMur, EachPositionsBand)
{
    const BandeMur::Cadre cadre{100, 160, 200, 290};
    const struct {
        int n;
        Band band;
    } cases[] = {
        {1, {80, 100, 170, 320}},   // full left face, outward
        {2, {100, 120, 170, 200}},  // top face, left end
        {3, {110, 130, 170, 200}},  // top face, offset from the left end
        {4, {140, 160, 170, 200}},  // top face, right end
        {5, {160, 180, 170, 320}},  // full right face
        {6, {100, 120, 290, 320}},  // bottom face, left end
        {7, {110, 130, 290, 320}},  // bottom face, offset
        {8, {140, 160, 290, 320}},  // bottom face, right end
        {9, {70, 190, 170, 200}},   // full top face, upward
        {10, {70, 100, 200, 230}},  // left face, top end
        {11, {70, 100, 215, 245}},  // left face, offset from the top
        {12, {70, 100, 260, 290}},  // left face, bottom end
        {13, {70, 190, 290, 320}},  // full bottom face, downward
        {14, {160, 190, 200, 230}}, // right face, top end
        {15, {160, 190, 215, 245}}, // right face, offset
        {16, {160, 190, 260, 290}}, // right face, bottom end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const BandeMur m = At(c.n, cadre, 10, 5, 200, 300);
        EXPECT_EQ(Of(m), c.band);
        EXPECT_EQ(m.epaisseur_en_x, c.n <= 8) << "the long sides run across the thickness's axis";
        const auto s1 = m.Cote1(), s2 = m.Cote2();
        if (m.epaisseur_en_x) {
            EXPECT_EQ((Band{s1.x1, s1.x2, s2.x1, s2.x2}), (Band{m.x1, m.x1, m.x2, m.x2}));
            EXPECT_EQ((Band{s1.y1, s1.y2}), (Band{m.y1, m.y2}));
        } else {
            EXPECT_EQ((Band{s1.y1, s1.y2, s2.y1, s2.y2}), (Band{m.y1, m.y1, m.y2, m.y2}));
            EXPECT_EQ((Band{s1.x1, s1.x2}), (Band{m.x1, m.x2}));
        }
    }
}

TEST(BandeMur, OffsetMovesOnlyTheOffsetWallsAndAtZeroTheyMatchTheFirstCornerWall)
{
    const BandeMur::Cadre cadre{100, 160, 200, 290};
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const bool offsetWall = n % 4 == 3;
        EXPECT_EQ(Of(At(n, cadre, 18, 12, 250, 250)) != Of(At(n, cadre, 18, 0, 250, 250)), offsetWall);
        if (offsetWall) {
            EXPECT_EQ(Of(At(n, cadre, 18, 0, 250, 250)), Of(At(n - 1, cadre, 18, 0, 250, 250)));
        }
    }
}

TEST(BandeMur, NothingIsClamped)
{
    const BandeMur::Cadre cadre{100, 160, 200, 290};
    // An offset wall past the second corner, one before the first.
    EXPECT_EQ(Of(At(3, cadre, 10, 25, 200, 200)), (Band{150, 170, 170, 200}));
    EXPECT_EQ(Of(At(15, cadre, 10, -5, 200, 200)), (Band{160, 190, 190, 210}));
    // An end wall thicker than its face reaches past the other corner.
    EXPECT_EQ(Of(At(4, cadre, 40, 0, 200, 200)), (Band{80, 160, 170, 200}));
    // Thickness 0: both sides on one line, on the face for a full-face wall.
    EXPECT_EQ(Of(At(13, cadre, 0, 0, 200, 200)), (Band{70, 190, 290, 290}));
    // A negative thickness turns a full-face wall over the section.
    EXPECT_EQ(Of(At(1, cadre, -10, 0, 200, 200)), (Band{120, 100, 170, 320}));
}

TEST(BandeMur, SectionTurnedKeepsEachPositionOnItsFaceOfTheDrawing)
{
    // A 0.20 x 0.50 m rectangle at 100 points per metre.
    const auto upright = BandeMur::Cadre::DuPoteau(0, 0, 0.20, 0.50, false, 100, 100);
    const auto turned = BandeMur::Cadre::DuPoteau(0, 0, 0.20, 0.50, true, 100, 100);
    EXPECT_EQ((Band{upright.X0, upright.X1, upright.Y0, upright.Y1}), (Band{0, 50, 0, 20})) << "b along x";
    EXPECT_EQ((Band{turned.X0, turned.X1, turned.Y0, turned.Y1}), (Band{0, 20, 0, 50})) << "a along x";
    // Position 9 stays on the top face: side b upright, side a turned.
    const BandeMur top = At(9, turned, 10, 0, 100, 100);
    EXPECT_EQ(Of(top), (Band{-30, 50, -10, 0}));
    // A circle of 0.40 m: its bounding square.
    const auto circle = BandeMur::Cadre::DuPoteau(10, 10, 0.40, 0.40, false, 100, 100);
    EXPECT_EQ(Of(At(5, circle, 20, 0, 100, 100)), (Band{50, 70, -20, 80}));
}

// Too thick for the scale, a band would be infinite: there is none.
TEST(BandeMur, NoBandWhoseCoordinatesAreNotFinite)
{
    const BandeMur::Cadre cadre{100, 160, 200, 290};
    const double huge = std::numeric_limits<double>::max();
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(BandeMur::Position(n, cadre, huge, 0, 283.46, 283.46));
        EXPECT_EQ(BandeMur::Position(n, cadre, 18, huge, 283.46, 283.46).has_value(), n % 4 != 3)
            << "the offset counts at the offset positions only";
        EXPECT_TRUE(BandeMur::Position(n, cadre, 1e300, 0, 1, 1));
    }
    EXPECT_THROW(BandeMur::Position(0, cadre, 18, 0, 1, 1), platform::OutOfBoundsException);
    EXPECT_THROW(BandeMur::Position(17, cadre, 18, 0, 1, 1), platform::OutOfBoundsException);
}

TEST(BandeMur, OnlyABlockWallIsHatched)
{
    EXPECT_TRUE(BandeMur::Hachuree(2));
    for (std::int64_t nature : {0, 1, 3, -2})
        EXPECT_FALSE(BandeMur::Hachuree(nature)) << nature;
}

} // namespace
