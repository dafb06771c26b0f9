/*
 * Writes the pieces that every object's record in the drawing file shares, one value per line, so
 * a record is read back by the order of its lines. A record such as the arc's opens with Entete,
 * writes its own fields and the dash block, then ends with Fin_Sans_Fleche.
 */
#include "drawing/objects/Enregistrement.h"

#include "drawing/base/NumberText.h"
#include "drawing/base/TPointille.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

namespace Enregistrement {

const char* Drapeau(bool on)
{
    return on ? "1" : "0";
}

void Deux_Points(platform::TextOutputStream& out, const std::vector<Point>& points)
{
    // Only entries 0 and 1 are written; any later points are left to the record's own code.
    for (int i = 0; i < 2; ++i) {
        const Point& p = platform::At(points, i);
        out.WriteLine(NumberText::FromDouble(p.x));
        out.WriteLine(NumberText::FromDouble(p.y));
    }
}

void Liste_Points(platform::TextOutputStream& out, const std::vector<Point>& points)
{
    // The size is cast before subtracting, so an empty list writes -1 instead of a wrapped
    // unsigned value; three points write 2.
    out.WriteLine(std::to_string(static_cast<std::int64_t>(points.size()) - 1));
    for (const Point& p : points) {
        out.WriteLine(NumberText::FromDouble(p.x));
        out.WriteLine(NumberText::FromDouble(p.y));
    }
}

void Entete(platform::TextOutputStream& out, const char* type, double epTrait, double echObj, std::int64_t cLine,
            const std::vector<Point>& points)
{
    out.WriteLine(type);
    out.WriteLine(NumberText::FromDouble(epTrait));
    out.WriteLine(NumberText::FromDouble(echObj));
    out.WriteLine(std::to_string(cLine));
    Deux_Points(out, points);
}

void Bloc_Pointille(platform::TextOutputStream& out, bool isPointille, const std::shared_ptr<TPointille>& motif)
{
    if (!isPointille) {
        out.WriteLine("0");
        return;
    }
    // The pattern is checked before the flag line, so an object that is not dashed needs no
    // pattern.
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

void Fin_Sans_Fleche(platform::TextOutputStream& out, bool isGrouped, const std::vector<std::int64_t>& numGroup,
                     std::int64_t numLayer)
{
    Bloc_Groupe(out, isGrouped, numGroup);
    out.WriteLine("0");
    out.WriteLine(std::to_string(numLayer));
}

std::string Sur_Une_Ligne(std::string text)
{
    // Only these three characters change, and the text is taken by value, so the caller's string
    // stays as it was.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

} // namespace Enregistrement
