// Any bytes as a quantity expression typed in the take-off's entry row: the
// evaluation must neither crash nor hand the window a number it cannot show.
#include "platform/Numbers.h"
#include "shared/Module1.h"
#include "takeoff/WMetre.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool Garde(char c)
{
    return std::string_view("+-*/.,0123456789()").find(c) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::SetDecimalSeparatorForTest(size % 2 == 0 ? '.' : ',');
    const std::string texte(reinterpret_cast<const char*>(data), size);

    const double v = WMetre::Evalue(texte);
    for (const std::int64_t decimales : {0, 2, 3}) {
        const std::string ecrit = WMetre::Calcul(texte, decimales);
        Require(!ecrit.empty());
        if (std::isfinite(v))
            Require(ecrit == Module1::rtoa(v, decimales));
    }

    // Dropped characters change nothing.
    std::string filtre;
    for (char c : texte)
        if (Garde(c))
            filtre += c;
    const double w = WMetre::Evalue(filtre);
    Require(std::isfinite(v) == std::isfinite(w));
    if (std::isfinite(v))
        Require(v == w);

    // The plain text of a value reads back as that value, and never holds an
    // exponent whose sign would read as an operator.
    const std::string calc = WMetre::Calc(texte);
    if (calc != "NaN" && calc != "INF" && calc != "-INF") {
        Require(calc.find_first_of("eE+") == std::string::npos);
        Require(platform::ShortestText(platform::ParseNumber(calc)) == calc);
    }
    return 0;
}
