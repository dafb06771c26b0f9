#pragma once
// A headless document for the editing tests, with shorthands to build a
// drawing of lines, group objects and set up a selection list.
#include "drawing/DocumentFixture.h"
#include "drawing/DocumentInvariants.h"
#include "drawing/base/Point.h"
#include "drawing/objects/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// A comb 1 000 points wide, as an outline: a back 100 high and teeth 900
// long, each as wide as the gap after it; its 13th vertex at y = bout.
inline std::vector<Point> Points_Peigne(int dents, double bout = 1000)
{
    const double pas = 1000.0 / dents;
    std::vector<Point> pts{{0, 0}, {1000, 0}};
    for (int k = dents; k-- > 0;) {
        const double x = pas * k;
        pts.insert(pts.end(), {{x + pas, 100}, {x + pas / 2, 100}, {x + pas / 2, 1000}, {x, 1000}});
    }
    pts.push_back({0, 0});
    pts.at(12).y = bout;
    return pts;
}

// An outline rough at every scale: n vertices about the origin at a radius
// of some 1 000, waved at every octave of the angle (each wave some two
// thirds of the one before) and each vertex moved by up to 0.7 along its
// radius, so that a line across it meets it at places of every distance
// apart.
inline std::vector<Point> Points_Rugueux(int n)
{
    std::uint32_t graine = 12345;
    const auto hasard = [&graine] {
        graine = graine * 1664525u + 1013904223u;
        return graine / 2147483648.0 - 1;
    };
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        double r = 1000;
        for (int j = 1; j < 17; ++j)
            r += 100 * std::pow(2.0, -0.6 * j) * std::sin(std::ldexp(t, j - 1) + j);
        r += 0.7 * hasard();
        pts.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return pts;
}

// Every object of the drawing selected, in list order.
inline void Tout_Selectionne(WDessin& d)
{
    d.Liste_Selected = {0};
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
        d.Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
        d.Liste_Selected.push_back(i);
    }
    d.NbSelected = d.Dim_Liste;
}

class EditingFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
    }

    // count short lines, object i from (10 i, 10 i) to (10 i + 5, 10 i + 5).
    void Lines(int count)
    {
        for (int i = 1; i <= count; ++i)
            doc->Add_Line(10 * i, 10 * i, 10 * i + 5, 10 * i + 5, 1, 7, false, false);
    }

    Objet_Dessin& Obj(std::int64_t i) { return *doc->Liste_Objet.at(static_cast<size_t>(i)); }

    void Group(std::int64_t number, std::initializer_list<std::int64_t> members)
    {
        for (auto i : members) {
            Obj(i).IsGrouped = true;
            Obj(i).Num_Group[0] = number;
        }
    }

    // The selection list given as it stands, the flags following it.
    void Listed(std::initializer_list<std::int64_t> indices)
    {
        doc->Liste_Selected = {0};
        for (auto i : indices) {
            doc->Liste_Selected.push_back(i);
            Obj(i).Selected = true;
        }
        doc->NbSelected = static_cast<std::int64_t>(indices.size());
    }

    std::vector<std::int64_t> Selection() const
    {
        return {doc->Liste_Selected.begin() + 1, doc->Liste_Selected.end()};
    }

    std::shared_ptr<WDessin> doc;
};
