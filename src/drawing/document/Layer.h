#pragma once
// A layer of a drawing document: its objects name it by index (Num_Layer).
// A new layer is empty (no name, flags false, scale and colour 0, no swatch)
// until Init or Lit_Fichier sets it up.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Picture;
}

class Layer {
public:
    virtual ~Layer() = default;

    // A new layer: colour 7, visible, not active, imposing no colour, with
    // its swatch painted. The number is not read: a layer is only ever known
    // by its place in the document's table.
    virtual void Init(std::int64_t numero, double scale, const std::string& name);
    // Name, Scale, Couleur, Fl_Actif, Fl_Visible, Fl_Color, tab-separated,
    // flags as "1" or "0". A name holding a tab cuts the line there when read.
    virtual std::string Fichier_Texte() const;
    // The layer from a layer line of a file of that version. Lines of
    // versions below 2 carry no colour: those layers get 255 and their flags
    // stand three fields further on.
    virtual void Lit_Fichier(const std::string& line, double version);

    std::string Name;
    bool Fl_Actif = false;
    // The layer's objects are drawn and printed.
    bool Fl_Visible = false;
    double Scale = 0;
    // Colour number 0-255 into WDModule1::mColors.
    std::int64_t Couleur = 0;
    // 12 by 12 swatch showing Couleur in lists; painted by Init and
    // Lit_Fichier only, so a later change of Couleur does not show in it.
    std::shared_ptr<platform::Picture> ColorPict;
    // New objects on this layer take Couleur as their line colour.
    bool Fl_Color = false;

private:
    void Peint_Pastille();
};
