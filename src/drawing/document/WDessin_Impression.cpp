// Printing a drawing document on tiled pages: the page, scaled to the
// printer's resolution, is cut into tiles the size of the printable page,
// each tile in the chosen page range printed as one page. No fitting to the
// page and no margin of our own: what is printed is the drawing at its size.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Suivi_Impression.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/Application.h"
#include "platform/CancelKeystroke.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/PrintJob.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <exception>
#include <memory>

namespace {

bool enCours = false;

// Set for the whole of a printing run, cleared however it ends.
class Impression_Garde {
public:
    Impression_Garde() { enCours = true; }
    ~Impression_Garde() { enCours = false; }
    Impression_Garde(const Impression_Garde&) = delete;
    Impression_Garde& operator=(const Impression_Garde&) = delete;
};

// Whole device pixels of a printable side; a side beyond the 64-bit range
// (or not a number) counts as none, and is refused.
std::int64_t Pixels(double side)
{
    const double t = std::trunc(side);
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        return 0;
    return static_cast<std::int64_t>(t);
}

// The offset in points of tile rang (from 0) along a side of tile pixels:
// the product in whole numbers, the quotient in Double truncated toward zero.
std::int64_t Decalage(std::int64_t tuile, std::int64_t rang, double zoom)
{
    const std::int64_t produit = -(tuile * rang);
    return static_cast<std::int64_t>(std::trunc(static_cast<double>(produit) / zoom));
}

// How many tiles of tuile pixels cover page pixels: the ceiling of the
// quotient, at least one.
std::int64_t Nombre_Tuiles(std::int64_t page, std::int64_t tuile)
{
    if (tuile >= page)
        return 1;
    std::int64_t n = page / tuile;
    if (n * tuile < page)
        n = n + 1;
    return n;
}

} // namespace

bool WDessin::Impression_En_Cours()
{
    return enCours;
}

void WDessin::Imprime_Dessin()
{
    // The event loop runs between the tiles: the document stays alive to the
    // end whatever its holder does meanwhile.
    const std::shared_ptr<WDessin> vivant = weak_from_this().lock();
    Suivi_Impression* suivi = nullptr;
    try {
        Impression_Garde garde;
        // The print job always prints at the printer's own full resolution:
        // there is no resolution cap to lift first.
        std::unique_ptr<platform::PrintJob> job =
            platform::PrintJob::Open(platform::Deref(MyPSetup.get(), "no page setup"), Titre, Nom_Pdf);
        if (!job) {
            platform::Beep();
            return;
        }
        const double resolution = job->HorizontalResolution();
        const double largeurContexte = job->PageWidth();
        const double hauteurContexte = job->PageHeight();
        const std::int64_t W = Pixels(largeurContexte);
        const std::int64_t H = Pixels(hauteurContexte);
        // A printer that reports no page or no resolution would have the
        // tiling divide by zero: refused as if there were no printer.
        if (!(resolution > 0) || W < 1 || H < 1) {
            platform::Beep();
            return;
        }

        Deselect_All();
        suivi = &Suivi_Impression::Courant();
        suivi->Montre();
        platform::CancelKeystroke annulation;

        const double zoomAvant = Coef_Zoom;
        const std::int64_t largeurAvant = Largeur_Dessin;
        const std::int64_t hauteurAvant = Hauteur_Dessin;

        // Device pixels per point, for both axes.
        Coef_Zoom = resolution / 72;
        Largeur_Dessin = std::llround(static_cast<double>(Largeur_Dessin_initiale) * Coef_Zoom);
        Hauteur_Dessin = std::llround(static_cast<double>(Hauteur_Dessin_initiale) * Coef_Zoom);

        const std::int64_t NX = Nombre_Tuiles(Largeur_Dessin, W);
        const std::int64_t NY = Nombre_Tuiles(Hauteur_Dessin, H);
        suivi->Nombre_Pages(NX * NY);

        platform::Graphics& g = job->graphics();
        bool pageImprimee = false;
        for (std::int64_t i = 1; i <= NY; ++i) {
            deltay = Decalage(H, i - 1, Coef_Zoom);
            for (std::int64_t j = 1; j <= NX; ++j) {
                deltax = Decalage(W, j - 1, Coef_Zoom);
                const std::int64_t N = NX * (i - 1) + j;
                const double droite = largeurContexte / Coef_Zoom - static_cast<double>(deltax);
                const double bas = hauteurContexte / Coef_Zoom - static_cast<double>(deltay);
                suivi->Page(N);

                const std::int64_t premiere = job->FirstPage();
                const std::int64_t derniere = job->LastPage();
                if ((premiere <= N && N <= derniere) || (premiere == 0 && derniere == 0)) {
                    // Skipped tiles leave no blank sheet: only a printed tile
                    // after another starts a page.
                    if (pageImprimee)
                        g.NextPage();
                    for (std::int64_t k = 1; k <= Dim_Liste; ++k) {
                        platform::Application::DoEventsIfRunning();
                        if (annulation.Typed())
                            break;
                        Objet_Dessin& objet = platform::Deref(platform::At(Liste_Objet, k).get());
                        const Layer& calque = platform::Deref(platform::At(Tab_Layers, objet.Num_Layer).get());
                        if (calque.Fl_Visible && objet.ObjetADessiner(deltax, deltay, droite, bas))
                            objet.Dessine(g, deltax, deltay, Coef_Zoom);
                    }
                    pageImprimee = true;
                }
                platform::Application::DoEventsIfRunning();
                if (annulation.Typed())
                    break;
            }
            platform::Application::DoEventsIfRunning();
            if (annulation.Typed())
                break;
        }

        Coef_Zoom = zoomAvant;
        Largeur_Dessin = largeurAvant;
        Hauteur_Dessin = hauteurAvant;
        suivi->Ferme();
        suivi = nullptr;
        job->Finish();
    } catch (const std::exception&) {
        // No progress left on the screen behind the crash report.
        if (suivi)
            suivi->Ferme();
        DrawingCrash::Report(std::current_exception(), "WDessin:Imprime_Dessin");
    }
}
