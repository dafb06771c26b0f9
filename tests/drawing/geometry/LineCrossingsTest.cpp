// Crossings of an infinite line with ovals, rectangles, arcs and sectors.
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Intersection_Ligne_Forme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace Geometrie;

const double r2 = std::sqrt(2.0);
const double r3 = std::sqrt(3.0);

void Ligne(double x1, double y1, double x2, double y2)
{
    CX1 = x1;
    CY1 = y1;
    CX2 = x2;
    CY2 = y2;
}

bool Proche(double a, double b)
{
    return std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(b));
}

#define EXPECT_REGISTERS(x1, y1, x2, y2)                                                                              \
    do {                                                                                                              \
        EXPECT_TRUE(Proche(CX1, x1)) << CX1 << " vs " << (x1);                                                        \
        EXPECT_TRUE(Proche(CY1, y1)) << CY1 << " vs " << (y1);                                                        \
        EXPECT_TRUE(Proche(CX2, x2)) << CX2 << " vs " << (x2);                                                        \
        EXPECT_TRUE(Proche(CY2, y2)) << CY2 << " vs " << (y2);                                                        \
    } while (0)

TEST(LineOval, WorkedCrossingsAndMisses)
{
    const Boite oval{0, 0, 20, 10};
    const struct {
        double x1, y1, x2, y2;
        bool result;
        double cx1, cy1, cx2, cy2; // the line itself on a miss
    } cases[] = {
        {0, 5, 20, 5, true, 20, 5, 0, 5},
        {20, 5, 0, 5, true, 20, 5, 0, 5},
        {0, 0, 20, 10, true, 10 + 5 * r2, 5 + 2.5 * r2, 10 - 5 * r2, 5 - 2.5 * r2},
        {10, 3, 10, 4, true, 10, 0, 10, 10},
        {0, 3, 0, 4, true, 0, 5, 0, 5}, // along the box's left side: the tangent point twice
        {0, 0, 20, 0, false, 0, 0, 20, 0}, // touching the top: a miss
        {0, -1, 20, -1, false, 0, -1, 20, -1},
        {21, 0, 21, 1, false, 21, 0, 21, 1},
    };
    for (const auto& c : cases) {
        Ligne(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Intersection_Ligne_Oval(oval), c.result) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_REGISTERS(c.cx1, c.cy1, c.cx2, c.cy2);
    }
}

TEST(LineOval, AxisLinesKeepTheirOwnCoordinateAndTangentsGiveNoNaN)
{
    // Formerly y came back as m u + k + yc, one bit off the line's -0.9, so
    // the crossing fell outside the segment's zero-height box.
    Ligne(-10, -0.9, 10, -0.9);
    ASSERT_TRUE(Intersection_Ligne_Oval(Boite{-4.3, -5.0, -2.0, 1.0}));
    EXPECT_EQ(CY1, -0.9);
    EXPECT_EQ(CY2, -0.9);
    // Along the box's left side, 1 - d^2/a^2 rounds a hair below 0: the
    // square root gave NaN instead of the tangent point.
    Ligne(-5.0, 0, -5.0, 1);
    ASSERT_TRUE(Intersection_Ligne_Oval(Boite{-5.0, -2.9, -3.7, 3.7}));
    EXPECT_EQ(CX1, -5.0);
    EXPECT_EQ(CX2, -5.0);
    EXPECT_DOUBLE_EQ(CY1, 0.4);
    EXPECT_DOUBLE_EQ(CY2, 0.4);
}

TEST(LineRect, WorkedCrossingsAndMisses)
{
    const Point c0{10, 20};
    const Point c1{0, 0};
    const struct {
        double x1, y1, x2, y2;
        bool result;
        double cx1, cy1, cx2, cy2;
    } cases[] = {
        {-5, 5, 15, 5, true, 10, 5, 0, 5},
        {5, 1, 5, 2, true, 5, 20, 5, 0},
        {10, 1, 10, 2, true, 10, 20, 10, 0},
        {2, -1, 8, 30, true, 188.0 / 31, 20, 68.0 / 31, 0},
        {11, 1, 11, 2, false, 11, 1, 11, 2},
        {-5, 25, 15, 25, false, -5, 25, 15, 25},
        // Formerly faulty: through the corner (0, 20) and across the box, the
        // corner was accepted twice and the far end of the chord lost.
        {0, 20, 5, 0, true, 0, 20, 5, 0},
        // Touching the corner (10, 20) only: that corner in both pairs.
        {5, 25, 15, 15, true, 10, 20, 10, 20},
    };
    for (const auto& c : cases) {
        Ligne(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Intersection_Ligne_Rect(c0, c1), c.result) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_REGISTERS(c.cx1, c.cy1, c.cx2, c.cy2);
    }
    // Formerly faulty: through the corner (3.6, 1.7) from outside, rounding
    // rejected the corner on its horizontal side, and the line's own second
    // point (2.6, 10) stayed behind as a crossing.
    Ligne(3.6, 1.7, 2.6, 10.0);
    ASSERT_TRUE(Intersection_Ligne_Rect({3.6, 1.7}, {4.4, 4.9}));
    EXPECT_REGISTERS(3.6, 1.7, 3.6, 1.7);
}

TEST(PointInArc, TheSectorWithItsStartReducedToOneTurn)
{
    const struct {
        double x, y, debut, balayage;
        bool dedans;
    } cases[] = {
        {10.0000005, 0, 0, 90, true}, {10.00001, 0, 0, 90, false}, {0, 5, 0, 90, true},
        {0, -5, 0, 90, false},        {0, 0, 0, 90, true},         {0, 0, 90, 90, false},
        {5, 5, 90, -90, true},        {-5, 5, 90, -90, false},
        {std::cos(355 * M_PI / 180), std::sin(355 * M_PI / 180), 350, 20, true},
        {std::cos(5 * M_PI / 180), std::sin(5 * M_PI / 180), 350, 20, true},
        {std::cos(20 * M_PI / 180), std::sin(20 * M_PI / 180), 350, 20, false},
        {-1, 0.5, 0, 360, true},
        // Formerly faulty: a start two turns up or one turn down accepted
        // every direction, the angle test unwrapping once only.
        {5, 5, 360, 90, true},        {5, 5, 720, 90, true},      {5, 5, -360, 90, true},
        {-5, 5, 720, 90, false},      {-5, 5, -360, 90, false},   {0, -5, -30, -90, true},
        {5, 5, -30, -90, false},      {-5, -5, -30, -120, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Point_In_Arc(c.x, c.y, 0, 0, 10, c.debut, c.balayage), c.dedans)
            << c.x << "," << c.y << " start " << c.debut << " sweep " << c.balayage;
}

TEST(LineArc, WorkedCrossingsWithTheArcAndItsRadii)
{
    std::vector<Point> sol;
    const auto arc = [&](double x1, double y1, double x2, double y2, double debut, double balayage, bool secteur) {
        Ligne(x1, y1, x2, y2);
        return Intersection_Ligne_Arc(0, 0, 10, debut, balayage, secteur, 3, sol);
    };
    const auto expect_sol = [&](const std::vector<Point>& attendu) {
        ASSERT_EQ(sol.size(), attendu.size());
        for (std::size_t i = 0; i < sol.size(); ++i) {
            EXPECT_NEAR(sol[i].x, attendu[i].x, 1e-9) << i;
            EXPECT_NEAR(sol[i].y, attendu[i].y, 1e-9) << i;
        }
    };
    EXPECT_EQ(arc(-20, 5, 20, 5, 0, 90, false), 0);
    expect_sol({{5 * r3, 5}});
    EXPECT_REGISTERS(5 * r3, 5, -5 * r3, 5);
    EXPECT_EQ(CY1, 5); // the horizontal line's own y
    EXPECT_EQ(arc(-20, 5, 20, 5, 0, 90, true), 1);
    expect_sol({{5 * r3, 5}, {0, 5}});
    EXPECT_EQ(arc(-10, -10, 10, 10, 0, 90, true), 2);
    expect_sol({{5 * r2, 5 * r2}, {0, 0}, {0, 0}});
    EXPECT_EQ(arc(5, 1, 5, 2, 0, 90, false), 0);
    expect_sol({{5, 5 * r3}});
    EXPECT_REGISTERS(5, -5 * r3, 5, 5 * r3);
    EXPECT_EQ(arc(-20, 20, 20, 20, 0, 90, false), -1);
    EXPECT_TRUE(sol.empty());
    EXPECT_REGISTERS(-20, 20, 20, 20);
    EXPECT_EQ(arc(-20, 20, 20, 20, 0, 90, true), -1);
    EXPECT_EQ(arc(5, 1, 5, 2, 0, 30, true), 1);
    expect_sol({{5, 0}, {5, 5 / r3}});
    EXPECT_EQ(arc(-20, -5, 20, -5, 0, -90, false), 0);
    expect_sol({{5 * r3, -5}});
    // A horizontal line keeps its own y: formerly m u + k + cy came back one
    // bit off -0.9.
    Ligne(-10, -0.9, 10, -0.9);
    Intersection_Ligne_Arc(0, -2, 3, 0, 360, false, 3, sol);
    EXPECT_EQ(CY1, -0.9);
    EXPECT_EQ(CY2, -0.9);
}

// A line's crossings with the arc do not hang on its length: one shorter
// than the range of its direction's square (2.2e-308 wrote -inf into a
// register, 1e-200 missed the circle) crosses it as a long one does.
TEST(LineArc, AnyLengthOfTheLineGivesTheSameCrossings)
{
    const struct {
        const char* nom;
        Point a, sens;
        bool secteur;
        std::int64_t resultat;
        std::vector<Point> sol;
        Point registre;
    } cas[] = {
        {"y = 5, the arc alone", {0, 5}, {1, 0}, false, 0, {{5 * r3, 5}}, {5 * r3, 5}},
        {"y = 5, with the radii", {0, 5}, {-1, 0}, true, 1, {{5 * r3, 5}, {0, 5}}, {0, 5}},
        {"through the centre, with the radii", {0, 0}, {1, 1}, true, 2, {{5 * r2, 5 * r2}, {0, 0}, {0, 0}}, {0, 0}},
    };
    std::vector<Point> sol;
    for (const auto& c : cas) {
        for (const double longueur : {4.9e-324, 2.2e-308, 1e-200, 1e-9, 1.0, 40.0}) {
            SCOPED_TRACE(::testing::Message() << c.nom << ", " << longueur << " long");
            Ligne(c.a.x, c.a.y, c.a.x + longueur * c.sens.x, c.a.y + longueur * c.sens.y);
            EXPECT_EQ(Intersection_Ligne_Arc(0, 0, 10, 0, 90, c.secteur, 3, sol), c.resultat);
            ASSERT_EQ(sol.size(), c.sol.size());
            for (std::size_t i = 0; i < sol.size(); ++i) {
                EXPECT_NEAR(sol[i].x, c.sol[i].x, 1e-9) << i;
                EXPECT_NEAR(sol[i].y, c.sol[i].y, 1e-9) << i;
            }
            EXPECT_NEAR(CX1, c.registre.x, 1e-9);
            EXPECT_NEAR(CY1, c.registre.y, 1e-9);
        }
    }
}

// Finite lines and arcs, from a hair to near the largest doubles, leave
// finite numbers in the registers and the crossings.
TEST(LineArc, TinyAndHugeInputsGiveFiniteCrossings)
{
    const double tailles[] = {0, 4.9e-324, 2.2e-308, 1e-200, 1e-9, 1, 7.3, 1e9, 1e200, 1e300, 1.7e308};
    std::vector<Point> sol;
    int fautes = 0;
    int coupees = 0;
    for (const double longueur : tailles)
        for (const double r : tailles)
            for (const double x0 : {0.0, 3.0, -1e300, 1e150, 1.7e308})
                for (const double cx : {0.0, 1e300, -1.7e308})
                    for (const Point sens : {Point{1, 0}, Point{0, 1}, Point{1, 1}, Point{1, -1}})
                        for (const bool secteur : {false, true}) {
                            const Point b{x0 + longueur * sens.x, 5 + longueur * sens.y};
                            if (!std::isfinite(b.x) || !std::isfinite(b.y))
                                continue;
                            Ligne(x0, 5, b.x, b.y);
                            coupees += Intersection_Ligne_Arc(cx, 0, r, 30, 200, secteur, 3, sol) >= 0;
                            bool fini = std::isfinite(CX1) && std::isfinite(CY1) && std::isfinite(CX2) &&
                                std::isfinite(CY2);
                            for (const Point& p : sol)
                                fini = fini && std::isfinite(p.x) && std::isfinite(p.y);
                            if (!fini && ++fautes <= 5)
                                ADD_FAILURE() << "line (" << x0 << ", 5)-(" << b.x << ", " << b.y << "), arc centre ("
                                              << cx << ", 0) radius " << r << (secteur ? " with" : " without")
                                              << " its radii: registers " << CX1 << ", " << CY1 << ", " << CX2
                                              << ", " << CY2;
                        }
    EXPECT_EQ(fautes, 0);
    // The table is not all misses.
    EXPECT_GT(coupees, 400);
}

// The reference: the outline sampled along its parameter; a crossing lies in
// each interval where the line's side changes sign.
struct Echantillons {
    std::vector<Point> croisements; // midpoints of the sign-changing intervals
    double pas = 0;                 // length of an interval
    bool douteux = false;           // a sample nearly on the line: a tangent or an end
};

template <class Courbe>
Echantillons Echantillonner(Courbe courbe, int n, Point a, Point b, double longueur)
{
    Echantillons e;
    e.pas = longueur / n;
    const double dx = b.x - a.x, dy = b.y - a.y, norme = std::hypot(dx, dy);
    std::vector<Point> p;
    std::vector<double> s;
    for (int i = 0; i <= n; ++i) {
        p.push_back(courbe(double(i) / n));
        s.push_back((dx * (p[i].y - a.y) - dy * (p[i].x - a.x)) / norme);
    }
    const double pres = 4 * e.pas;
    // An end near the line, or a sample near it between two on its own
    // side (a touch, not a crossing): the sampling cannot tell.
    e.douteux = std::abs(s[0]) < pres || std::abs(s[n]) < pres;
    for (int i = 1; i <= n; ++i) {
        if ((s[i] > 0) != (s[i - 1] > 0))
            e.croisements.push_back({(p[i].x + p[i - 1].x) / 2, (p[i].y + p[i - 1].y) / 2});
        if (i < n && std::abs(s[i]) < pres && (s[i - 1] > 0) == (s[i] > 0) && (s[i + 1] > 0) == (s[i] > 0) &&
            std::abs(s[i]) <= std::abs(s[i - 1]) && std::abs(s[i]) <= std::abs(s[i + 1]))
            e.douteux = true;
    }
    return e;
}

bool Parmi(const Point& p, const Echantillons& e)
{
    for (const Point& q : e.croisements)
        if (std::hypot(p.x - q.x, p.y - q.y) < 2 * e.pas)
            return true;
    return false;
}

// A closed outline's answer against its sampling: two crossings or none, and
// the registers on the sampled ones.
::testing::AssertionResult DeuxCroisements(bool coupe, const Echantillons& ref)
{
    if (coupe != (ref.croisements.size() == 2))
        return ::testing::AssertionFailure() << "answer " << coupe << ", sampled " << ref.croisements.size();
    if (coupe && !(Parmi({CX1, CY1}, ref) && Parmi({CX2, CY2}, ref)))
        return ::testing::AssertionFailure() << "crossings " << CX1 << "," << CY1 << " " << CX2 << "," << CY2;
    return ::testing::AssertionSuccess();
}

Point LigneAuHasard(std::mt19937& gen, Point& b)
{
    std::uniform_real_distribution<double> u(-30, 30);
    std::uniform_int_distribution<int> genre(0, 3);
    Point a{u(gen), u(gen)};
    b = {u(gen), u(gen)};
    switch (genre(gen)) {
    case 0: b.x = a.x; break; // vertical
    case 1: b.y = a.y; break; // horizontal
    default: break;
    }
    if (b.x == a.x && b.y == a.y)
        b.y += 1;
    return a;
}

TEST(LineCrossings, OvalsAgreeWithASampledOutline)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-20, 20);
    std::uniform_real_distribution<double> taille(1, 20);
    int compares = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const double x0 = u(gen), y0 = u(gen);
        const Boite boite{x0, y0, x0 + taille(gen), y0 + taille(gen)};
        Point b;
        Point a = LigneAuHasard(gen, b);
        if (essai % 10 == 0) // a vertical line on a side of the box: its tangent point
            a = {boite.Min_x, a.y}, b = {boite.Min_x, a.y + 1};
        const double xc = (boite.Min_x + boite.Max_x) / 2, yc = (boite.Min_y + boite.Max_y) / 2;
        const double ra = (boite.Max_x - boite.Min_x) / 2, rb = (boite.Max_y - boite.Min_y) / 2;
        const auto ellipse = [&](double t) {
            return Point{xc + ra * std::cos(2 * M_PI * t), yc + rb * std::sin(2 * M_PI * t)};
        };
        const Echantillons ref = Echantillonner(ellipse, 2000, a, b, 2 * M_PI * std::max(ra, rb));
        Ligne(a.x, a.y, b.x, b.y);
        const bool coupe = Intersection_Ligne_Oval(boite);
        ASSERT_FALSE(std::isnan(CX1) || std::isnan(CY1) || std::isnan(CX2) || std::isnan(CY2)) << essai;
        if (coupe) {
            for (const Point& p : {Point{CX1, CY1}, Point{CX2, CY2}}) {
                const double e = std::pow((p.x - xc) / ra, 2) + std::pow((p.y - yc) / rb, 2);
                ASSERT_NEAR(e, 1, 1e-9) << essai;
                const double cote = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                ASSERT_NEAR(cote / std::hypot(b.x - a.x, b.y - a.y), 0, 1e-9) << essai;
                if (a.y == b.y) {
                    ASSERT_EQ(p.y, a.y) << essai;
                }
                if (a.x == b.x) {
                    ASSERT_EQ(p.x, a.x) << essai;
                }
            }
        }
        if (ref.douteux)
            continue;
        ++compares;
        ASSERT_TRUE(DeuxCroisements(coupe, ref)) << essai;
        if (coupe && a.x != b.x) {
            ASSERT_GE(CX1, CX2) << essai; // the larger x first
        }
    }
    EXPECT_GT(compares, 2000);
}

TEST(LineCrossings, RectanglesAgreeWithASampledOutline)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(-20, 20);
    int compares = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const Point c0{u(gen), u(gen)};
        const Point c1{u(gen), u(gen)};
        Point b;
        Point a = LigneAuHasard(gen, b);
        if (essai % 10 == 0) // through a corner
            b = {2 * c0.x - a.x + 0.5, 2 * c0.y - a.y}, a = c0;
        const Point coins[] = {c0, {c1.x, c0.y}, c1, {c0.x, c1.y}, c0};
        const auto contour = [&](double t) {
            const double s = std::min(t * 4, 3.999999999);
            const int i = int(s);
            const double f = s - i;
            return Point{coins[i].x + f * (coins[i + 1].x - coins[i].x), coins[i].y + f * (coins[i + 1].y - coins[i].y)};
        };
        const double perimetre = 2 * (std::abs(c1.x - c0.x) + std::abs(c1.y - c0.y));
        const Echantillons ref = Echantillonner(contour, 2000, a, b, perimetre);
        Ligne(a.x, a.y, b.x, b.y);
        const bool coupe = Intersection_Ligne_Rect(c0, c1);
        if (coupe) {
            // Never the line's own point: each pair lies on the outline.
            for (const Point& p : {Point{CX1, CY1}, Point{CX2, CY2}}) {
                const double xm = std::min(c0.x, c1.x), xM = std::max(c0.x, c1.x);
                const double ym = std::min(c0.y, c1.y), yM = std::max(c0.y, c1.y);
                const double jeu = 1e-9 * 30;
                const bool surBord = (std::abs(p.x - xm) < jeu || std::abs(p.x - xM) < jeu || std::abs(p.y - ym) < jeu ||
                                      std::abs(p.y - yM) < jeu) &&
                                     p.x >= xm - jeu && p.x <= xM + jeu && p.y >= ym - jeu && p.y <= yM + jeu;
                ASSERT_TRUE(surBord) << essai << ": " << p.x << "," << p.y;
            }
        }
        if (ref.douteux)
            continue;
        ++compares;
        ASSERT_TRUE(DeuxCroisements(coupe, ref)) << essai;
        if (coupe) {
            ASSERT_FALSE(Proche(CX1, CX2) && Proche(CY1, CY2)) << essai; // both ends of the chord
        }
    }
    EXPECT_GT(compares, 2000);
}

TEST(LineCrossings, ArcsAndSectorsAgreeWithASampledOutline)
{
    std::mt19937 gen(13);
    std::uniform_real_distribution<double> u(-20, 20);
    std::uniform_real_distribution<double> rayon(1, 15);
    std::uniform_real_distribution<double> angle(-400, 400);
    std::uniform_real_distribution<double> balayage(-359, 359);
    std::vector<Point> sol;
    int compares = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        const double cx = u(gen), cy = u(gen), r = rayon(gen), debut = angle(gen), bal = balayage(gen);
        Point b;
        const Point a = LigneAuHasard(gen, b);
        const double t0 = debut * M_PI / 180, t1 = (debut + bal) * M_PI / 180;
        const auto surArc = [&](double t) {
            const double th = t0 + t * (t1 - t0);
            return Point{cx + r * std::cos(th), cy + r * std::sin(th)};
        };
        const Point S = surArc(0), E = surArc(1);
        const auto rayonDe = [&](Point p) {
            return [=](double t) { return Point{cx + t * (p.x - cx), cy + t * (p.y - cy)}; };
        };
        const Echantillons refArc = Echantillonner(surArc, 2000, a, b, r * std::abs(t1 - t0));
        const Echantillons refS = Echantillonner(rayonDe(S), 500, a, b, r);
        const Echantillons refE = Echantillonner(rayonDe(E), 500, a, b, r);
        const bool secteur = essai % 2 == 1;
        Ligne(a.x, a.y, b.x, b.y);
        const std::int64_t haut = Intersection_Ligne_Arc(cx, cy, r, debut, bal, secteur, 1e-6, sol);
        ASSERT_EQ(haut, std::int64_t(sol.size()) - 1);
        if (refArc.douteux || (secteur && (refS.douteux || refE.douteux)))
            continue;
        ++compares;
        std::size_t attendu = refArc.croisements.size();
        if (secteur)
            attendu += refS.croisements.size() + refE.croisements.size();
        ASSERT_EQ(sol.size(), attendu) << essai;
        for (std::size_t i = 0; i < refArc.croisements.size(); ++i)
            ASSERT_TRUE(Parmi(sol[i], refArc)) << essai;
    }
    EXPECT_GT(compares, 2000);
}

} // namespace
