/*
 * Writes a layout as one tab-separated line and reads it back. The layer count goes out as its
 * last index, so Lit_Fichier reads n + 1 indices from field 4 on.
 */
#include "drawing/document/Layout.h"

#include "drawing/base/NumberText.h"

#include <algorithm>

// Made of plain values: nothing in it can raise a run-time error.
std::string Layout::Fichier_Texte() const
{
    std::string line = Name + '\t' + std::to_string(Activ_Layer) + '\t' +
                       std::to_string(static_cast<std::int64_t>(Tab_Num_Layers.size()) - 1);
    for (const std::int64_t numero : Tab_Num_Layers)
        line += '\t' + std::to_string(numero);
    return line;
}

void Layout::Lit_Fichier(const std::string& line)
{
    using NumberText::Champ;
    Name = std::string(Champ(line, 1));
    Activ_Layer = NumberText::ToWhole(Champ(line, 2));
    // Example: a count field of 2 reads fields 4 to 6; a count of -1 reads none.
    const std::int64_t n = std::min(NumberText::ToWhole(Champ(line, 3)), Max_Layers - 1);
    for (std::int64_t i = 0; i <= n; ++i)
        Tab_Num_Layers.push_back(NumberText::ToWhole(Champ(line, i + 4)));
}
