#include "drawing/objects/Enregistrement.h"

#include "drawing/document/NumberText.h"
#include "drawing/document/TPointille.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

namespace Enregistrement {

const char* Drapeau(bool on)
{
    return on ? "1" : "0";
}

void Bloc_Pointille(platform::TextOutputStream& out, bool isPointille, const std::shared_ptr<TPointille>& motif)
{
    if (!isPointille) {
        out.WriteLine("0");
        return;
    }
    const TPointille& p = platform::Deref(motif.get(), "dashed object without a pattern");
    out.WriteLine("1");
    out.WriteLine(NumberText::FromDouble(p.dl1));
    out.WriteLine(NumberText::FromDouble(p.de1));
    out.WriteLine(NumberText::FromDouble(p.dl2));
    out.WriteLine(NumberText::FromDouble(p.de2));
}

void Bloc_Groupe(platform::TextOutputStream& out, bool isGrouped, const std::vector<std::int64_t>& numGroup)
{
    if (!isGrouped) {
        out.WriteLine("0");
        return;
    }
    out.WriteLine("1");
    out.WriteLine(std::to_string(platform::At(numGroup, 0)));
}

std::string Sur_Une_Ligne(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

} // namespace Enregistrement
