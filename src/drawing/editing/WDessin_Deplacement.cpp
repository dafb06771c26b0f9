// Moving and mirroring the selection, and the arrow heads of selected lines.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/base/TFleche.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Line.h"
#include "platform/RuntimeErrors.h"

#include <exception>
#include <memory>

namespace {

// Returns the object in selection slot position: Liste_Selected maps the slot to an index into
// Liste_Objet, and the loops below count slots from 1 to NbSelected.
Objet_Dessin& Selectionne(const WDessin& doc, std::int64_t position)
{
    return platform::Deref(platform::At(doc.Liste_Objet, platform::At(doc.Liste_Selected, position)).get());
}

} // namespace

// Moves each selected object by (dx, dy), handing on deltax, deltay and Coef_Zoom with the redraw
// flag for the objects that draw themselves.
void WDessin::Liste_Move(double dx, double dy, bool redraw)
{
    try {
        // The objects that redraw themselves do it into a scratch picture:
        // nothing is shown, the calling command refreshes the view.
        ScratchGraphics::Measure([&](platform::Graphics& scratch) {
            for (std::int64_t i = 1; i <= NbSelected; ++i)
                Selectionne(*this, i).Deplace(dx, dy, &scratch, deltax, deltay, Coef_Zoom, redraw);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:Liste_move");
    }
}

// Mirrors each selected object about the middle line of the selection box. Calcul_RectSelect must
// run first, because it fills object 0's first two points with the box corners read below; for
// example, corners at x 10 and x 30 give a horizontal axis of 20.
void WDessin::Mirror(bool horizontal, const char* where)
{
    try {
        Calcul_RectSelect();
        const auto& coins = platform::Deref(platform::At(Liste_Objet, 0).get()).LPoints;
        const Point& a = platform::At(coins, 0);
        const Point& b = platform::At(coins, 1);
        // Taken once: the box of the selection changes as its objects turn.
        const double axis = horizontal ? (b.x + a.x) / 2 : (b.y + a.y) / 2;
        // The whole selection turns about that single axis, so the objects keep their places
        // relative to each other.
        for (std::int64_t i = 1; i <= NbSelected; ++i) {
            Objet_Dessin& objet = Selectionne(*this, i);
            if (horizontal)
                objet.MirrorH(axis);
            else
                objet.MirrorV(axis);
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

void WDessin::DoMirrorH()
{
    Mirror(true, "WDessin:DoMirrorH");
}

void WDessin::DoMirrorV()
{
    Mirror(false, "WDessin:DoMirrorV");
}

// Sets the right or left arrow flag on each selected line and skips any object that is not an
// Objet_Line. A line with no arrow first gets the default one, so its other side keeps whatever
// the default holds.
void WDessin::Change_Fleches(bool right, bool on, const char* where)
{
    try {
        for (std::int64_t i = 1; i <= NbSelected; ++i) {
            auto* line = dynamic_cast<Objet_Line*>(&Selectionne(*this, i));
            if (!line)
                continue;
            if (!line->Fleche)
                line->Fleche = Fleche_Defaut();
            (right ? line->Fleche->A_droite : line->Fleche->A_gauche) = on;
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

void WDessin::ArrowRight_Change(bool on)
{
    Change_Fleches(true, on, "WDessin:ArrowRight_Change");
}

void WDessin::ArrowLeft_Change(bool on)
{
    Change_Fleches(false, on, "WDessin:ArrowLeft_Change");
}
