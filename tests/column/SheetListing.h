#pragma once
// A composed sheet as a listing: one line per drawing object, in the order
// the objects were added, in a fixed readable format (coordinates to the
// hundredth of a point), compared with a listing kept under
// tests/column/data. Line n of a listing (comment lines aside) is the
// document's object n.
//
// With PILARIX_REGENERATE_SHEETS=1 in the environment the kept listing is
// rewritten from the sheet instead of compared; look at the difference
// before committing it.
#include "column/SheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace SheetListing {

// A number to the hundredth, never "-0.00".
inline std::string Nombre(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    if (s == "-0.00")
        s = "0.00";
    return s;
}

// A width or text size as short as it reads: 0.25, 1.25, 12.
inline std::string Taille(double v)
{
    std::string s = Nombre(v);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

inline std::string Point(double x, double y)
{
    return Nombre(x) + "," + Nombre(y);
}

// line  x1,y1 -> x2,y2 w width         (from its first point to its second)
// rect  x1,y1 - x2,y2 w width          (also oval and rrect: the two corners)
// text  x,y size s align a bold|plain "text"   (x by alignment, y the baseline)
// Lines and boxes add "colour c" when not drawn in colour 7, boxes "filled f"
// when filled with colour f.
inline std::string Line(const SheetEntry& e)
{
    if (e.kind == "text")
        return "text " + Point(e.x, e.y) + " size " + Taille(e.width) + " align " + std::to_string(e.align) +
               (e.bold ? " bold" : " plain") + " \"" + e.text + "\"";
    std::string tail;
    if (e.colour != 7)
        tail += " colour " + std::to_string(e.colour);
    if (e.filled)
        tail += " filled " + std::to_string(e.fill);
    if (e.kind == "line")
        return "line " + Point(e.x1, e.y1) + " -> " + Point(e.x2, e.y2) + " w " + Taille(e.width) + tail;
    return e.kind + " " + Point(e.x1, e.y1) + " - " + Point(e.x2, e.y2) + " w " + Taille(e.width) + tail;
}

inline std::vector<std::string> Lines(const std::vector<SheetEntry>& entries)
{
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.push_back(Line(e));
    return out;
}

// The first line where the two listings part, with its number (from 1) and
// both lines; a listing that ends early shows "(end)".
inline ::testing::AssertionResult Compare(const std::vector<std::string>& expected,
                                          const std::vector<std::string>& actual)
{
    const std::size_t n = std::max(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(end)";
        const std::string got = i < actual.size() ? actual[i] : "(end)";
        if (want != got)
            return ::testing::AssertionFailure()
                   << "object " << i + 1 << " differs (" << expected.size() << " objects expected, " << actual.size()
                   << " drawn)\n  expected: " << want << "\n  drawn:    " << got;
    }
    return ::testing::AssertionSuccess();
}

inline bool Regenerating()
{
    const char* v = std::getenv("PILARIX_REGENERATE_SHEETS");
    return v != nullptr && std::string(v) == "1";
}

// The listing kept under tests/column/data with that file name.
inline std::string DataFile(const std::string& name)
{
    return std::string(PILARIX_COLUMN_DATA) + "/" + name;
}

// Compares the entries with the kept listing of that name, or rewrites it
// (the header's lines first, as comments) when regenerating.
inline ::testing::AssertionResult Matches(const std::vector<SheetEntry>& entries, const std::string& name,
                                          const std::vector<std::string>& header)
{
    const std::string path = DataFile(name);
    const std::vector<std::string> actual = Lines(entries);
    if (Regenerating()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const auto& h : header)
            out << "# " << h << "\n";
        for (const auto& l : actual)
            out << l << "\n";
        if (!out)
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure() << "no listing " << path
                                             << " (PILARIX_REGENERATE_SHEETS=1 writes it from the sheet)";
    std::vector<std::string> expected;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.empty() || l[0] == '#')
            continue;
        expected.push_back(l);
    }
    auto r = Compare(expected, actual);
    if (!r)
        r << "\n  listing: " << path << " (PILARIX_REGENERATE_SHEETS=1 rewrites it)";
    return r;
}

} // namespace SheetListing
