// Printing the take-off: the title, the rows in blocks side by side or in
// vertical strips, then the totals and the ratio.
#include "takeoff/WMetre.h"

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PageSetup.h"
#include "platform/PrintJob.h"
#include "platform/RuntimeErrors.h"
#include "shared/Module1.h"
#include "takeoff/PointsGraphics.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

struct Page {
    std::int64_t largeur = 0; // points
    std::int64_t hauteur = 0; // points
};

// The page of the last drawing, as its page setup was then; before any
// drawing, that of the shared page setup.
Page PageDuMetre(const WMetre& metre)
{
    // A document whose page setup could not be read has no page size; the
    // shared setup then gives one, so the strips have a width.
    if (metre.Largeur_Page > 0 && metre.Hauteur_Page > 0)
        return {metre.Largeur_Page, metre.Hauteur_Page};
    const platform::PageSetup& setup = platform::Deref(Module1::MyPSetup.get(), "no page setup");
    return {static_cast<std::int64_t>(setup.PageWidth()), static_cast<std::int64_t>(setup.PageHeight())};
}

// The name the take-off prints under, which a PDF file printed into takes:
// the window's title, the take-off's own name or, once saved, its file's,
// less the text file's extension that the PDF's replaces. Any other
// extension is part of the name the user typed.
std::string NomImprime(const std::string& titre)
{
    const std::size_t extension = std::char_traits<char>::length(WMetre::kExtension);
    if (titre.size() <= extension || !WMetre::FinitParExtension(titre))
        return titre;
    return titre.substr(0, titre.size() - extension);
}

} // namespace

bool WMetre::Imprime_Metre()
{
    std::unique_ptr<platform::PrintJob> job =
        platform::PrintJob::Open(platform::Deref(Module1::MyPSetup.get(), "no page setup"), NomImprime(Title()));
    if (!job)
        return false;
    platform::Application* app = platform::Application::Instance();
    if (app)
        app->SetWaitCursor(true);
    // The layout is in points; the printer draws in its own dots.
    PointsGraphics g(job->graphics(), job->HorizontalResolution() / 72);
    Dessine_Liste(g, true, true);
    if (app)
        app->SetWaitCursor(false);
    job->Finish();
    return true;
}

void WMetre::Dessine_Liste(platform::Graphics& g, bool sauts_de_page, bool totaux)
{
    const platform::ListBox& liste = ListBox1();
    const std::int64_t R = liste.RowCount();
    const Page page = PageDuMetre(*this);
    const std::int64_t L = page.largeur;
    const std::int64_t H = page.hauteur;

    g.SetTextFont("helvetica");
    g.SetTextSize(12);
    const auto h = static_cast<std::int64_t>(g.TextSize() + 3);
    g.SetBold(true);
    g.DrawString("M\u00e9tr\u00e9", 0, 20);
    g.SetBold(false);
    std::int64_t y = 20 + 21;

    std::int64_t w[4] = {0, 0, 0, 0};
    for (std::int64_t r = 0; r < R; ++r)
        for (int c = 0; c < 4; ++c) {
            const auto t = static_cast<std::int64_t>(g.StringWidth(liste.Cell(static_cast<int>(r), c)));
            if (t > w[c])
                w[c] = t;
        }
    if (totaux)
        LargeursPourTotaux(g, w);
    const std::int64_t W = w[0] + w[1] + w[2] + w[3] + 60;

    if (W < L) {
        // Blocks side by side; one line more per block than the rows need,
        // so the last blocks may stay empty.
        const std::int64_t n = L / W;
        const std::int64_t p = R / n + 1;
        for (std::int64_t i = 0; i < p; ++i) {
            for (std::int64_t k = 0; k < n; ++k) {
                const std::int64_t r = i + p * k;
                if (r <= R - 1)
                    Dessine_ligne(g, r, k * W, y, w[0], w[1], w[2], w[3]);
            }
            y = y + h;
            if (sauts_de_page && H < y + h) {
                g.NextPage();
                y = 20;
            }
        }
        if (totaux) {
            y = y + h;
            Dessine_Totaux(g, 0, y, w[0], w[1], w[2], w[3]);
        }
    } else {
        // Vertical strips one page wide, each from a new page with every row
        // and its own totals. Margins that fill the paper leave a page of no
        // width, or less: the list is then printed once, from its left edge,
        // rather than divided by that width (a crash at 0, no row at all
        // below it).
        const std::int64_t m = L > 0 ? W / L : 0;
        for (std::int64_t j = 0; j <= m; ++j) {
            const std::int64_t x = -L * j;
            y = 41;
            if (j > 0)
                g.NextPage();
            for (std::int64_t r = 0; r < R; ++r) {
                Dessine_ligne(g, r, x, y, w[0], w[1], w[2], w[3]);
                y = y + h;
                if (sauts_de_page && H < y + h) {
                    g.NextPage();
                    y = 20;
                }
            }
            if (totaux) {
                y = y + h;
                Dessine_Totaux(g, x, y, w[0], w[1], w[2], w[3]);
            }
        }
    }
}

// The totals stand under the steel and concrete columns and are often wider
// than any row of them (a building's steel runs to tens of tonnes); "Totaux :"
// and "Ratio :" stand where the name and count columns are. The columns are
// widened until nothing runs into its neighbour.
void WMetre::LargeursPourTotaux(platform::Graphics& g, std::int64_t (&w)[4]) const
{
    auto largeur = [&g](const std::string& texte) { return static_cast<std::int64_t>(g.StringWidth(texte)); };
    w[2] = std::max(w[2], largeur(StaticText6().Text()));
    w[3] = std::max(w[3], largeur(StaticText7().Text()));
    // The captions with the blank that parts them from their value, as the
    // take-off file writes them.
    const std::int64_t legende = std::max(largeur("Totaux : "), largeur("Ratio : "));
    if (w[0] + w[1] + 20 < legende)
        w[0] = legende - w[1] - 20;
}

void WMetre::Dessine_ligne(platform::Graphics& g, std::int64_t ligne, std::int64_t x, std::int64_t y, std::int64_t w0,
                           std::int64_t w1, std::int64_t w2, std::int64_t w3)
{
    (void)w3;
    const platform::ListBox& liste = ListBox1();
    const int r = static_cast<int>(ligne);
    const auto yy = static_cast<double>(y);
    g.DrawString(liste.Cell(r, 0), static_cast<double>(x), yy);
    g.DrawString(liste.Cell(r, 1), static_cast<double>(x + w0 + 10), yy);
    g.DrawString(liste.Cell(r, 2), static_cast<double>(x + w0 + w1 + 20), yy);
    g.DrawString(liste.Cell(r, 3), static_cast<double>(x + w0 + w1 + w2 + 30), yy);
}

void WMetre::Dessine_Totaux(platform::Graphics& g, std::int64_t x, std::int64_t y, std::int64_t w0, std::int64_t w1,
                            std::int64_t w2, std::int64_t w3)
{
    (void)w3;
    g.DrawString("Totaux :", static_cast<double>(x), static_cast<double>(y));
    g.DrawString(StaticText6().Text(), static_cast<double>(x + w0 + w1 + 20), static_cast<double>(y));
    g.DrawString(StaticText7().Text(), static_cast<double>(x + w0 + w1 + w2 + 30), static_cast<double>(y));
    g.DrawString("Ratio :", static_cast<double>(x), static_cast<double>(y + 15));
    g.DrawString(StaticText9().Text() + " kg/m3", static_cast<double>(x + w0 + w1 + 20), static_cast<double>(y + 15));
}
