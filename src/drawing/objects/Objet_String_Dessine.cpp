// The text's drawing: a vector text shape at the text's size on the device,
// turned by RotAngle about the middle of its baseline, over its box in the
// fill colour; a grey box for a text too small to read.
#include "drawing/objects/Objet_String.h"

#include "drawing/geometry/Geometrie.h"
#include "drawing/settings/WDModule1.h"
#include "platform/FigureShape.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/PictureShape.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextShape.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kRadians = 0.01745329252;
// Device units up to which a text is shown as its grey box.
constexpr double kTailleLisible = 5.0;
// Pictures beyond this many pixels (256 MB) are not asked for: the text is
// then drawn on the page directly.
constexpr double kPixelsMaxImage = 67108864;

void Bords(platform::FigureShape& figure, const double (&x)[6], const double (&y)[6])
{
    // Corners 1 to 4, closed.
    for (int i = 1; i <= 4; ++i) {
        const int j = i == 4 ? 1 : i + 1;
        figure.AddLine(static_cast<float>(x[i]), static_cast<float>(y[i]), static_cast<float>(x[j]),
                       static_cast<float>(y[j]));
    }
}

} // namespace

void Objet_String::Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    Dessine_Ou_Rapporte("Objet_String:Dessine", [&] { Trace(g, xo, yo, zoom); });
}

void Objet_String::Trace(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom)
{
    const double ech = zoom;
    platform::TextShape texte;
    const double taille = Ep_Trait * ech;
    texte.TextSize = taille;
    texte.TextFont = Font;
    texte.Text = Texte;

    // Brought below 360 in one step: a huge angle would take as many
    // subtractions as it holds turns. A non-finite angle has no turn to
    // keep; the text is drawn unturned and the angle left as it is.
    if (std::isfinite(RotAngle) && RotAngle >= 360)
        RotAngle = std::fmod(RotAngle, 360.0);
    const bool tourne = std::isfinite(RotAngle) && RotAngle != 0;
    texte.Rotation = tourne ? RotAngle * kRadians : 0;
    const double theta = texte.Rotation;

    // Text sizes of a context are points; the text's size is device units.
    g.SetTextFont(Font);
    g.SetTextSize(static_cast<float>(taille) * (72 / g.Resolution()));

    switch (Option1) {
    case 2: texte.Bold = true; break;
    case 3: texte.Italic = true; break;
    case 4: texte.Underline = true; break;
    case 5: texte.Bold = texte.Italic = true; break;
    case 6: texte.Bold = texte.Underline = true; break;
    case 7: texte.Italic = texte.Underline = true; break;
    case 9: texte.Bold = texte.Italic = texte.Underline = true; break;
    default: break;
    }

    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    const double dxo = static_cast<double>(xo);
    const double dyo = static_cast<double>(yo);
    const double x1 = (p0.x + dxo) * ech;
    const double y1 = (p0.y + dyo) * ech;
    const double x2 = (p1.x + dxo) * ech;
    const double h = g.TextHeight();

    // The drawn box, down one line height so that it covers the letters
    // below the baseline: corners 1 to 4 in X, Y; 0 and 5 for the extremes.
    double X[6] = {};
    double Y[6] = {};
    if (!tourne) {
        const double coins[4][2] = {{x1, y1}, {x2, y1}, {x2, y1 + h}, {x1, y1 + h}};
        for (int i = 0; i < 4; ++i) {
            X[i + 1] = coins[i][0];
            Y[i + 1] = coins[i][1];
        }
    } else {
        // Turned about the text's anchor, the middle of its baseline.
        const double cx = ((p1.x + p0.x) / 2 + dxo) * ech;
        const double by = (p1.y + dyo) * ech;
        const double coins[4][2] = {{x1, y1}, {x1, y1 + h}, {x2, y1 + h}, {x2, y1}};
        for (int i = 0; i < 4; ++i) {
            const double a = Geometrie::Angle2Pt(cx, by, coins[i][0], coins[i][1]);
            const double d = Geometrie::Distance(cx, by, coins[i][0], coins[i][1]);
            const double r = theta + a;
            X[i + 1] = cx + std::cos(r) * d;
            Y[i + 1] = by + std::sin(r) * d;
        }
    }
    X[0] = X[5] = X[1];
    Y[0] = Y[5] = Y[1];
    for (int i = 2; i <= 4; ++i) {
        if (X[0] > X[i])
            X[0] = X[i];
        if (Y[0] > Y[i])
            Y[0] = Y[i];
        if (X[i] > X[5])
            X[5] = X[i];
        if (Y[i] > Y[5])
            Y[5] = Y[i];
    }
    const double W = X[5] - X[0];
    const double H = Y[5] - Y[0];

    if (!(taille > kTailleLisible)) {
        platform::FigureShape boite;
        Bords(boite, X, Y);
        boite.FillColor = WDModule1::Gris_Illisible;
        boite.BorderColor = WDModule1::Gris_Illisible;
        g.DrawShape(boite, 0, 0);
        return;
    }

    if (Rempli) {
        platform::FigureShape fond;
        Bords(fond, X, Y);
        fond.FillColor = platform::At(WDModule1::mColors, CFond);
        fond.BorderColor = fond.FillColor;
        g.DrawShape(fond, 0, 0);
    }

    texte.FillOpacity = 100;
    texte.FillColor = platform::At(WDModule1::mColors, CLine);
    const double ax = ((p1.x - p0.x) / 2 + (p0.x + dxo)) * ech;
    const double ay = (p1.y + dyo) * ech;
    if (!tourne) {
        texte.X = ax;
        texte.Y = ay;
        g.DrawShape(texte, 0, 0);
        return;
    }

    texte.X = ax - X[0];
    texte.Y = ay - Y[0];
    const bool imprimante = g.FirstPage() != 0 || g.LastPage() != 0;
    if (imprimante) {
        // On a printer page a turned text goes through a picture of its
        // enclosing rectangle whose untouched pixels stay transparent, so
        // that a white text or a text over a fill shows as on the screen.
        std::shared_ptr<platform::Picture> image;
        const double largeur = std::trunc(W + 5);
        const double hauteur = std::trunc(H + 5);
        if (largeur >= 1 && hauteur >= 1 && largeur * hauteur <= kPixelsMaxImage)
            image = platform::Picture::Transparent(static_cast<int>(largeur), static_cast<int>(hauteur));
        if (image) {
            platform::PictureShape forme(image);
            forme.X = W / 2;
            forme.Y = H / 2;
            image->graphics().DrawShape(texte, 0, 0);
            g.DrawShape(forme, X[0], Y[0]);
            return;
        }
        // No picture to be had (too large for memory): the text is drawn
        // on the page as on the screen rather than left out.
    }
    g.DrawShape(texte, X[0], Y[0]);
}
