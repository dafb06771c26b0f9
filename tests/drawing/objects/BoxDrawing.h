#pragma once
// Drawing a box-shaped object into the recording context, for the tests of
// the rectangle, oval and rounded-rectangle drawings.
#include "drawing/DocumentFixture.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/StrokeLog.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RecordingGraphics.h"

#include <cstdint>
#include <string>
#include <vector>

class BoxDrawing : public DocumentFixture {
protected:
    using Strings = std::vector<std::string>;

    // The log's form of palette colour n.
    static std::string Couleur(std::int64_t n)
    {
        const platform::Color c = WDModule1::mColors.at(static_cast<size_t>(n));
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }

    const Strings& Draw(Objet_Dessin& o, double zoom = 1, std::int64_t xo = 0, std::int64_t yo = 0)
    {
        g.Clear();
        o.Dessine(g, xo, yo, zoom);
        return g.Log();
    }

    // Log lines that begin with kind ("line", "fillpolygon").
    std::vector<std::string> Of(const std::string& kind) const
    {
        std::vector<std::string> out;
        for (const std::string& l : g.Log())
            if (l.rfind(kind + " ", 0) == 0)
                out.push_back(l);
        return out;
    }

    platform::RecordingGraphics g;
};
