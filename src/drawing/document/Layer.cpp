/*
 * Sets up a layer, writes it as one tab-separated line, reads it back, and paints its 12 by 12
 * swatch from WDModule1::mColors. Init and Lit_Fichier report a standard exception under "Layer:"
 * and their own name, and fields set before the failing step keep their new values.
 */
#include "drawing/document/Layer.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/NumberText.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeErrors.h"

#include <exception>

namespace {

constexpr int kPastille = 12;

std::string Drapeau(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void Layer::Init(std::int64_t /*numero*/, double scale, const std::string& name)
{
    try {
        Couleur = 7;
        Fl_Visible = true;
        Fl_Color = false;
        Fl_Actif = false;
        Scale = scale;
        Name = name;
        // Each Init makes a new swatch and drops the layer's hold on any earlier one.
        ColorPict = std::make_shared<platform::Picture>(kPastille, kPastille);
        Peint_Pastille();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Layer:Init");
    }
}

// Made of plain values: nothing in it can raise a run-time error.
std::string Layer::Fichier_Texte() const
{
    // Layer "Plan", scale 1, colour 7, inactive, visible, imposing no colour:
    // "Plan\t1\t7\t0\t1\t0".
    return Name + '\t' + NumberText::FromDouble(Scale) + '\t' + std::to_string(Couleur) + '\t' + Drapeau(Fl_Actif) +
           '\t' + Drapeau(Fl_Visible) + '\t' + Drapeau(Fl_Color);
}

void Layer::Lit_Fichier(const std::string& line, double version)
{
    try {
        using NumberText::Champ;
        Name = std::string(Champ(line, 1));
        Scale = NumberText::ToDouble(Champ(line, 2));
        // In a line below version 2 the flags are fields 6 to 8 and fields 3 to 5 are skipped;
        // from version 2 on, Couleur is field 3 and the flags are fields 4 to 6.
        std::int64_t premier = 6;
        if (version >= 2) {
            Couleur = NumberText::ToWhole(Champ(line, 3));
            premier = 4;
        } else {
            Couleur = 255;
        }
        // Only the exact text "1" sets a flag; a missing field or "1 " gives false.
        Fl_Actif = Champ(line, premier) == "1";
        Fl_Visible = Champ(line, premier + 1) == "1";
        Fl_Color = Champ(line, premier + 2) == "1";
        // A layer read a second time keeps its swatch and has it repainted.
        if (!ColorPict)
            ColorPict = std::make_shared<platform::Picture>(kPastille, kPastille);
        Peint_Pastille();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "Layer:Lit_Fichier");
    }
}

void Layer::Peint_Pastille()
{
    platform::Graphics& g = platform::Deref(ColorPict.get(), "no swatch").graphics();
    g.SetForeColor(platform::At(WDModule1::mColors, 0));
    g.DrawRect(0, 0, kPastille, kPastille);
    // A colour outside the palette fails here, after the fields are stored.
    g.SetForeColor(platform::At(WDModule1::mColors, Couleur));
    // The fill is inset by one on each side of the 12 by 12 swatch, so the outline drawn in colour
    // 0 stays visible.
    g.FillRect(1, 1, 10, 10);
}
