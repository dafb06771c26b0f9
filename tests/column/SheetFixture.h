#pragma once
// A column sheet composed headless into a fresh document held by
// Module1::FDessin, texts measured with pinned metrics, and the document's
// object list read back as plain entries: kind, corners or ends, width, and
// for texts the anchor point (x by alignment, y on the baseline), size and
// style.
#include "drawing/DocumentFixture.h"

#include "column/SubDessin.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "platform/Numbers.h"
#include "shared/Module1.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct SheetEntry {
    std::string kind; // "line", "rect", "oval", "rrect", "text", "other"
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends or box corners
    double width = 0;                      // pen, or text size
    std::string text;
    double x = 0, y = 0; // text anchor
    std::int64_t align = 0;
    bool bold = false;
    std::int64_t colour = 7; // line colour
    bool filled = false;     // boxes
    std::int64_t fill = 0;
};

// A text n times over: the long names and sites the sheet must cut.
inline std::string Repete(const std::string& text, int n)
{
    std::string repeated;
    for (int i = 0; i < n; ++i)
        repeated += text;
    return repeated;
}

inline std::ostream& operator<<(std::ostream& os, const SheetEntry& e)
{
    if (e.kind == "text")
        return os << "text \"" << e.text << "\" at (" << e.x << ", " << e.y << ") size " << e.width << " align "
                  << e.align << (e.bold ? " bold" : "");
    return os << e.kind << " (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ") w " << e.width;
}

class SheetFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        platform::SetDecimalSeparatorForTest('.');
        saved_cond_ = Module1::Fl_Dessin_Cond;
        Module1::Fl_Dessin_Cond = false;
        SubDessin::Reset();
        Module1::FDessin = NewDocument();
    }

    void TearDown() override
    {
        Module1::FDessin.reset();
        Module1::Fl_Dessin_Cond = saved_cond_;
        SubDessin::Reset();
        platform::SetDecimalSeparatorForTest(std::nullopt);
        DocumentFixture::TearDown();
    }

public:
    // The readers below serve the tests of whole requests too, whose fixture
    // is not this one.
    //
    // The objects added since the document was reset (or since mark).
    static std::vector<SheetEntry> Entries(std::size_t mark = 0)
    {
        std::vector<SheetEntry> out;
        const WDessin& d = *Module1::FDessin;
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
            if (static_cast<std::size_t>(i) <= mark)
                continue;
            const auto& o = d.Liste_Objet[static_cast<std::size_t>(i)];
            SheetEntry e;
            e.x1 = o->LPoints[0].x;
            e.y1 = o->LPoints[0].y;
            e.x2 = o->LPoints[1].x;
            e.y2 = o->LPoints[1].y;
            if (auto* s = dynamic_cast<const Objet_String*>(o.get())) {
                e.kind = "text";
                e.text = s->Texte;
                e.width = s->Ep_Trait;
                e.align = s->Option2;
                e.bold = s->Option1 == 2;
                e.x = s->Option2 == 1 ? (e.x1 + e.x2) / 2 : s->Option2 == 2 ? e.x2 : e.x1;
                e.y = e.y2;
            } else if (auto* l = dynamic_cast<const Objet_Line*>(o.get())) {
                e.kind = "line";
                e.width = l->Ep_Trait;
                e.colour = l->CLine;
            } else if (auto* r = dynamic_cast<const Objet_Rect*>(o.get())) {
                e.kind = "rect";
                e.width = r->Ep_Trait;
                Fond(e, r->CLine, r->Rempli, r->CFond);
            } else if (auto* v = dynamic_cast<const Objet_Oval*>(o.get())) {
                e.kind = "oval";
                e.width = v->Ep_Trait;
                Fond(e, v->CLine, v->Rempli, v->CFond);
            } else if (auto* rr = dynamic_cast<const Objet_RRect*>(o.get())) {
                e.kind = "rrect";
                e.width = rr->Ep_Trait;
                Fond(e, rr->CLine, rr->Rempli, rr->CFond);
            } else {
                e.kind = "other";
            }
            out.push_back(e);
        }
        return out;
    }

    static std::size_t Mark() { return static_cast<std::size_t>(Module1::FDessin->Dim_Liste); }

    // The texts only, in order.
    static std::vector<std::string> Texts(const std::vector<SheetEntry>& entries)
    {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.kind == "text")
                out.push_back(e.text);
        return out;
    }

    static std::optional<SheetEntry> FindText(const std::vector<SheetEntry>& entries, const std::string& text)
    {
        for (const auto& e : entries)
            if (e.kind == "text" && e.text == text)
                return e;
        return std::nullopt;
    }

private:
    static void Fond(SheetEntry& e, std::int64_t colour, bool filled, std::int64_t fill)
    {
        e.colour = colour;
        e.filled = filled;
        e.fill = fill;
    }

    bool saved_cond_ = false;
};
