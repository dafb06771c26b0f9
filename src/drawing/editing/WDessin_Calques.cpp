// New layers of a drawing document.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Layer.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <string>

namespace {

bool Egal_Sans_Casse(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

void WDessin::New_Layer()
{
    try {
        const auto n = static_cast<std::int64_t>(Tab_Layers.size());
        std::int64_t k = n;
        std::string name;
        // Each layer bearing the candidate raises the number by one, so the
        // number only grows and the search ends within n passes.
        for (;;) {
            name = "Layer" + std::to_string(k);
            const auto pris = std::count_if(Tab_Layers.begin(), Tab_Layers.end(), [&](const auto& calque) {
                return Egal_Sans_Casse(platform::Deref(calque.get()).Name, name);
            });
            if (pris == 0)
                break;
            k += pris;
        }
        auto calque = std::make_shared<Layer>();
        Tab_Layers.push_back(calque);
        calque->Init(n, Echelle, name);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:New_Layer");
    }
}
