/*
 * Builds a texture motif segment by segment and writes it one value per line. Each method reports
 * a standard exception under "TTexture:" and its own name. The constructor's handler covers the
 * construction of its members, and the language rethrows the exception once that handler ends.
 */
#include "drawing/base/TTexture.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/NumberText.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <exception>
#include <string>

TTexture::TTexture()
try {
} catch (const std::exception&) {
    DrawingCrash::Report(std::current_exception(), "TTexture:TTexture");
}

void TTexture::New_Line(double x1, double y1, double x2, double y2)
{
    try {
        // If the new element cannot be added, nothing is appended and Affecte is never reached.
        TabLines.emplace_back();
        TabLines.back().Affecte(x1, y1, x2, y2);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "TTexture:New_Line");
    }
}

void TTexture::Fichier_Texte(platform::TextOutputStream* flux) const
{
    try {
        using NumberText::FromDouble;
        platform::TextOutputStream& out = platform::Deref(flux, "no stream for the texture");
        // The size is cast before subtracting, so an empty motif writes -1 rather than a wrapped
        // size; three segments give "2".
        out.WriteLine(std::to_string(static_cast<long long>(TabLines.size()) - 1));
        out.WriteLine(FromDouble(Pasdeduplication.x));
        out.WriteLine(FromDouble(Pasdeduplication.y));
        for (const TLine& line : TabLines) {
            out.WriteLine(FromDouble(line.Pt1.x));
            out.WriteLine(FromDouble(line.Pt1.y));
            out.WriteLine(FromDouble(line.Pt2.x));
            out.WriteLine(FromDouble(line.Pt2.y));
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "TTexture:Fichier_Texte");
    }
}
