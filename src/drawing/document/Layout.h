#pragma once
// A named set of the document's layers, by index into its Tab_Layers, with an
// active layer of its own.
#include <cstdint>
#include <string>
#include <vector>

class Layout {
public:
    Layout() = default;
    virtual ~Layout() = default;

    // Name, Activ_Layer, the last index of Tab_Num_Layers ("-1" for none),
    // then each layer index, tab-separated.
    virtual std::string Fichier_Texte() const;
    // Appends the line's layer indices to Tab_Num_Layers, which is not
    // emptied first: a layout is read fresh from its constructor.
    virtual void Lit_Fichier(const std::string& line);

    std::string Name;
    std::vector<std::int64_t> Tab_Num_Layers;
    std::int64_t Activ_Layer = 0;

    // A line announcing more layers than this is damaged: reading stops
    // there, rather than making up billions of entries from missing fields.
    static constexpr std::int64_t Max_Layers = 100000;
};
