// Offsets: parallel copies of the selected objects.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/editing/Limites_Decalage.h"
#include "drawing/geometry/Courbe_Spline.h"
#include "drawing/geometry/Decalage_Boite.h"
#include "drawing/geometry/Decalage_Polygone.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/Application.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

namespace {

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

// The object at position m, or none: an error the operation itself then
// reports, after the bound has been weighed without it.
const Objet_Dessin* Present(const WDessin& doc, std::int64_t m)
{
    if (m < 0 || m >= static_cast<std::int64_t>(doc.Liste_Objet.size()))
        return nullptr;
    return doc.Liste_Objet[static_cast<std::size_t>(m)].get();
}

// The copies of one object: n1 and n2, those below 1 none.
double Nombre_Copies(std::int64_t n1, std::int64_t n2)
{
    return static_cast<double>(std::max<std::int64_t>(n1, 0)) + static_cast<double>(std::max<std::int64_t>(n2, 0));
}

// Makes the copies of object index, n1 on the first side, then n2 on the
// second. place gets the source, the fresh copy and the signed distance e of
// the copy, k d1 on the first side and -(k d2) on the second, k converted to
// a double and the product formed once: every copy is measured from the
// source. place answers whether the copy stays; one that stays is
// deselected and boxed when finish says so, one that does not is taken off
// the end of the list again.
template <class Placement>
void Copies(WDessin& doc, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2, double d2,
            bool finish, Placement place)
{
    const double copies = Nombre_Copies(n1, n2);
    const Objet_Dessin* source = Present(doc, index);
    if (source && Limites_Decalage::Copies_Trop_Nombreuses(copies, copies,
                                                           copies * static_cast<double>(source->LPoints.size())))
        return;
    for (int side = 0; side < 2; ++side) {
        const std::int64_t n = side == 0 ? n1 : n2;
        const double d = side == 0 ? d1 : d2;
        for (std::int64_t k = 1; k <= n; ++k) {
            Objet_Dessin* ajoutee = doc.Copie_Ajoutee(index);
            if (!ajoutee)
                return;
            Objet_Dessin& copie = *ajoutee;
            const double e = static_cast<double>(k) * d;
            if (!place(Objet(doc, index), copie, side == 0 ? e : -e)) {
                doc.Liste_Objet.pop_back();
                doc.Dim_Liste = doc.Dim_Liste - 1;
            } else if (finish) {
                copie.Selected = false;
                copie.Min_Max();
            }
            platform::Application::DoEventsIfRunning();
        }
    }
}

// The box objects: shrunk by e on every side.
void Boites(WDessin& doc, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2, double d2,
            const char* where)
{
    try {
        Copies(doc, index, n1, d1, n2, d2, true, [](const Objet_Dessin& source, Objet_Dessin& copie, double e) {
            const auto coins = Geometrie::Boite_Decalee(platform::At(source.LPoints, 0),
                                                        platform::At(source.LPoints, 1), e);
            platform::At(copie.LPoints, 0) = coins.p0;
            platform::At(copie.LPoints, 1) = coins.p1;
            return true;
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

// A spline is offset through a temporary polygon along its curve, a copy
// converted at the end of the list and taken out again, so that its copies
// are polygons that follow the places of the objects already there. Like
// every copy, they keep the spline's layer and group.
void Decale_Spline(WDessin& doc, platform::Graphics* g, std::int64_t m, const Objet_Dessin& spline, std::int64_t n1,
                   double d1, std::int64_t n2, double d2)
{
    // One control point makes no curve to follow.
    if (spline.LPoints.size() < 2)
        return;
    if (!doc.Copie_Ajoutee(m))
        return;
    const std::int64_t t = doc.Dim_Liste;
    doc.DoConvertSplineToPolygon(t);
    doc.DoParallelePolygon(g, t, n1, d1, n2, d2, true);
    // Not Delete_Objet: that renumbers the selection in painting order, and
    // the selection must stay as it was. Nothing selected lies beyond t.
    doc.Liste_Objet.erase(doc.Liste_Objet.begin() + t);
    doc.Dim_Liste = doc.Dim_Liste - 1;
}

bool A_Des_Copies(const Objet_Dessin& o)
{
    const std::string_view type = o.Type_Objet();
    return type == "O_Line" || type == "O_Arc" || type == "O_Oval" || type == "O_Polygon" || type == "O_Spline" ||
           type == "O_Rect" || type == "O_RRect";
}

// Whether the copies of the selection would pass the bound, counted before
// any is made: a spline's copies are polygons along its curve, made after a
// temporary one.
bool Selection_Trop_Copiee(const WDessin& doc, std::int64_t n1, std::int64_t n2)
{
    const double parObjet = Nombre_Copies(n1, n2);
    double copies = 0;
    double sommets = 0;
    for (std::int64_t i = 1; i <= doc.NbSelected; ++i) {
        const Objet_Dessin* objet =
            Present(doc, i < static_cast<std::int64_t>(doc.Liste_Selected.size())
                             ? doc.Liste_Selected[static_cast<std::size_t>(i)]
                             : -1);
        if (!objet || !A_Des_Copies(*objet))
            continue;
        auto points = static_cast<double>(objet->LPoints.size());
        if (objet->Type_Objet() == "O_Spline") {
            points = static_cast<double>(Geometrie::Courbe_Spline(objet->LPoints).size());
            copies += 1;
            sommets += points;
        }
        copies += parObjet;
        sommets += parObjet * points;
    }
    return copies > 0 && Limites_Decalage::Copies_Trop_Nombreuses(parObjet, copies, sommets);
}

} // namespace

void WDessin::DoParalleleLine(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2,
                              double d2)
{
    try {
        Copies(*this, index, n1, d1, n2, d2, true, [](const Objet_Dessin& source, Objet_Dessin& copie, double e) {
            const auto ligne =
                Geometrie::Decale_Arete(platform::At(source.LPoints, 0), platform::At(source.LPoints, 1), e);
            platform::At(copie.LPoints, 0) = ligne.debut;
            platform::At(copie.LPoints, 1) = ligne.fin;
            return true;
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoParalleleLine");
    }
}

void WDessin::DoParalleleArc(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2,
                             double d2)
{
    try {
        Copies(*this, index, n1, d1, n2, d2, true, [](const Objet_Dessin& source, Objet_Dessin& copie, double e) {
            double& rayon = platform::At(copie.LPoints, 1).x;
            rayon = platform::At(source.LPoints, 1).x - e;
            // A copy of radius 0 stays: it is the centre.
            return !(rayon < 0);
        });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoParalleleArc");
    }
}

void WDessin::DoParalleleRect(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2,
                              double d2)
{
    Boites(*this, index, n1, d1, n2, d2, "WDessin:DoParalleleRect");
}

void WDessin::DoParalleleRRect(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1,
                               std::int64_t n2, double d2)
{
    Boites(*this, index, n1, d1, n2, d2, "WDessin:DoParalleleRRect");
}

void WDessin::DoParalleleOval(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1, std::int64_t n2,
                              double d2)
{
    Boites(*this, index, n1, d1, n2, d2, "WDessin:DoParalleleOval");
}

void WDessin::DoParallelePolygon(platform::Graphics*, std::int64_t index, std::int64_t n1, double d1,
                                 std::int64_t n2, double d2, bool updateBox)
{
    try {
        const Objet_Dessin& polygone = Objet(*this, index);
        if (polygone.Type_Objet() != "O_Polygon")
            throw platform::IllegalCastException("not a polygon");
        // With no edge there is no direction to offset along.
        if (polygone.LPoints.size() < 2)
            return;
        const double sens =
            Fl_DoObjPara ? 1
                         : Geometrie::Sens_Decalage(polygone.LPoints, {polygone.Min_x, polygone.Min_y,
                                                                        polygone.Max_x, polygone.Max_y});
        Copies(*this, index, n1, d1, n2, d2, updateBox,
               [sens](const Objet_Dessin& source, Objet_Dessin& copie, double e) {
                   Geometrie::Place_Sommets_Decales(source.LPoints, sens * e, copie.LPoints);
                   return true;
               });
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoParallelePolygon");
    }
}

void WDessin::DoParallele(platform::Graphics* g, std::int64_t n1, double d1, std::int64_t n2, double d2)
{
    try {
        if (Selection_Trop_Copiee(*this, n1, n2))
            return;
        for (std::int64_t i = 1; i <= NbSelected; ++i) {
            const std::int64_t m = platform::At(Liste_Selected, i);
            const Objet_Dessin& objet = Objet(*this, m);
            const std::string_view type = objet.Type_Objet();
            if (type == "O_Line")
                DoParalleleLine(g, m, n1, d1, n2, d2);
            else if (type == "O_Arc")
                DoParalleleArc(g, m, n1, d1, n2, d2);
            else if (type == "O_Oval")
                DoParalleleOval(g, m, n1, d1, n2, d2);
            else if (type == "O_Polygon")
                DoParallelePolygon(g, m, n1, d1, n2, d2, true);
            else if (type == "O_Spline")
                Decale_Spline(*this, g, m, objet, n1, d1, n2, d2);
            else if (type == "O_Rect")
                DoParalleleRect(g, m, n1, d1, n2, d2);
            else if (type == "O_RRect")
                DoParalleleRRect(g, m, n1, d1, n2, d2);
        }
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoParallele");
    }
}
