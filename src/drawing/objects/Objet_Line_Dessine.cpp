// The line's drawing: its body, thin or thick, solid or dashed, its square
// or round ends, and its arrow heads.
#include "drawing/objects/Objet_Line.h"

#include "drawing/base/TFleche.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Contour.h"
#include "platform/Graphics.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPiSur2 = 1.5707963267948966;
// A round end is a half disc of 21 points, 20 steps of pi/20.
constexpr double kPasDemiDisque = 0.15707963267948966;

} // namespace

void Objet_Line::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_Line:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_Line::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Couleur_Trait(g);
    Contour contour(Largeur(zoom));
    const double w = contour.Largeur();
    const bool pointille = Commence_Pointille(zoom, "dashed line without a pattern");

    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);
    const double X0p = (p0.x + dxo) * zoom;
    const double Y0p = (p0.y + dyo) * zoom;
    const double X1p = (p1.x + dxo) * zoom;
    const double Y1p = (p1.y + dyo) * zoom;

    if (!contour.Epais()) {
        // A thin line gets no ends of its own, round pen or not.
        contour.Ajoute(X0p, Y0p);
        contour.Ajoute(X1p, Y1p);
        contour.Trace(g, pointille, zoom);
    } else {
        const double h = w / 2;
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        // With no document active the drawing settings' own choice serves.
        const bool rond = WDessin::RoundPen_Actif();

        double X0 = X0p;
        double Y0 = Y0p;
        double X1 = X1p;
        double Y1 = Y1p;
        if (!rond) {
            // Square ends: the band runs on by half its width past each end;
            // a line of no length becomes a square about its point.
            double ex = 0;
            double ey = h;
            if (len > 0) {
                ex = dx / len * h;
                ey = dy / len * h;
            }
            X0 = X0 - ex;
            Y0 = Y0 - ey;
            X1 = X1 + ex;
            Y1 = Y1 + ey;
        }
        const double DX = X1 - X0;
        const double DY = Y1 - Y0;
        double phi;
        if (DY != 0) {
            phi = std::atan(DX / DY);
            if (DY < 0)
                phi = phi + kPi;
        } else {
            phi = DX > 0 ? kPiSur2 : -kPiSur2;
        }
        // Side A lies left of the way from start to end as seen on the page,
        // side B right.
        const double thetaA = phi + kPiSur2;
        const double thetaB = thetaA - kPi;
        const double A0x = X0 + h * std::sin(thetaA);
        const double A0y = Y0 + h * std::cos(thetaA);
        const double B0x = X0 + h * std::sin(thetaB);
        const double B0y = Y0 + h * std::cos(thetaB);
        const double A1x = A0x + DX;
        const double A1y = A0y + DY;
        const double B1x = B0x + DX;
        const double B1y = B0y + DY;
        contour.Ajoute(A0x, A0y, B0x, B0y);
        contour.Ajoute(A1x, A1y, B1x, B1y);
        contour.Trace(g, pointille, zoom);

        if (rond) {
            // Behind the start, from side B round to side A; beyond the end,
            // from side A round to side B.
            std::vector<double> coins;
            const auto demiDisque = [&](double cx, double cy, double theta0, double debutX, double debutY,
                                        double finX, double finY) {
                coins.assign({std::round(debutX), std::round(debutY)});
                for (int k = 1; k <= 19; ++k) {
                    const double theta = theta0 - k * kPasDemiDisque;
                    coins.push_back(std::round(cx + h * std::sin(theta)));
                    coins.push_back(std::round(cy + h * std::cos(theta)));
                }
                coins.push_back(std::round(finX));
                coins.push_back(std::round(finY));
                g.FillPolygon(coins);
            };
            demiDisque(X0, Y0, thetaB, B0x, B0y, A0x, A0y);
            demiDisque(X1, Y1, thetaA, A1x, A1y, B1x, B1y);
        }
    }

    Trace_Fleches(g, xo, yo, zoom, w);
}

void Objet_Line::Trace_Fleches(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom, double w)
{
    if (!Fleche || !(Longueur_Objet(1) > 0))
        return;
    const TFleche& fleche = *Fleche;
    g.SetPenSize(std::round(w));

    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    double c;
    if (dx != 0)
        c = std::atan(dy / dx);
    else
        c = dy < 0 ? -kPiSur2 : kPiSur2;
    if (dx < 0)
        c = c + kPi;

    const double dc = fleche.Angle * kPi / 180;
    const double L = static_cast<double>(fleche.Longueur);
    const double s = w / 2;
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);

    const auto tete = [&](const Point& P, double sigma) {
        // The device point of P moved by (u, v) points, shifted back by half
        // the pen so that a wide pen's stroke centres on it.
        const auto Qx = [&](double u) { return std::round((P.x + u + dxo) * zoom - s); };
        const auto Qy = [&](double v) { return std::round((P.y + v + dyo) * zoom - s); };
        const auto cercle = [&] {
            return std::vector<double>{std::round((P.x + dxo - L) * zoom), std::round((P.y + dyo - L) * zoom),
                                       std::round(2 * L * zoom)};
        };
        switch (fleche.Type) {
        case 1: {
            const auto o = cercle();
            g.DrawOval(o[0], o[1], o[2], o[2]);
            break;
        }
        case 2:
            g.DrawLine(Qx(0), Qy(0), Qx(sigma * L * std::cos(c + dc)), Qy(sigma * L * std::sin(c + dc)));
            g.DrawLine(Qx(0), Qy(0), Qx(sigma * L * std::cos(c - dc)), Qy(sigma * L * std::sin(c - dc)));
            break;
        case 3:
            // One stroke through the end, the same at both ends.
            g.DrawLine(Qx(0), Qy(0), Qx(-L * std::cos(c + dc)), Qy(-L * std::sin(c + dc)));
            g.DrawLine(Qx(0), Qy(0), Qx(L * std::cos(c + dc)), Qy(L * std::sin(c + dc)));
            break;
        case 11: {
            const auto o = cercle();
            g.FillOval(o[0], o[1], o[2], o[2]);
            g.DrawOval(o[0], o[1], o[2], o[2]);
            break;
        }
        case 12: {
            const std::vector<double> triangle = {
                Qx(0), Qy(0),
                Qx(sigma * L * std::cos(c + dc)), Qy(sigma * L * std::sin(c + dc)),
                Qx(sigma * L * std::cos(c - dc)), Qy(sigma * L * std::sin(c - dc)),
                Qx(0), Qy(0),
            };
            g.FillPolygon(triangle);
            g.DrawPolygon(triangle);
            break;
        }
        default:
            break;
        }
    };
    // The heads point outwards at both ends: their barbs run back along the
    // line.
    if (fleche.A_gauche)
        tete(p0, 1);
    if (fleche.A_droite)
        tete(p1, -1);
    g.SetPenSize(1);
}
