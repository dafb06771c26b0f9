// Clipping the texture under construction with a shape of the drawing.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Geometrie_Objets.h"
#include "drawing/document/Objet_In_Region.h"
#include "drawing/geometry/Coupe_Convexe.h"
#include "drawing/geometry/Coupe_Polygone.h"
#include "drawing/geometry/Coupe_Secteur.h"
#include "drawing/geometry/Decoupe_Texture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Index_Aretes.h"
#include "drawing/geometry/Point_In_Polygon.h"
#include "drawing/geometry/Tolerances.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/settings/WDModule1.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs a cut of the texture under construction, a run-time error going to
// the crash report under where.
template <class F>
void Sous_Garde(const char* where, F&& coupe)
{
    try {
        coupe();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}

using Coupeur_Boite = void (*)(const Point& A, const Point& B, const Geometrie::Boite& boite, bool eraseInside,
                               bool eraseOutside, double tol, Geometrie::Coupe_Paire& sortie);

void Coupe_Boite(Coupeur_Boite coupe, const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    const Geometrie::Boite boite = Geometrie::Boite_Objet(platform::Deref(shape, "no shape"));
    Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby,
                               [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
                                   coupe(A, B, boite, eraseInside, eraseOutside, tol, sortie);
                               });
}

void Coupe_Contour(const std::vector<Point>& points, const Geometrie::Dedans& dedans, bool eraseInside,
                   bool eraseOutside)
{
    Geometrie::Boite boite{0, 0, -1, -1};
    if (!points.empty()) {
        boite = Geometrie::Boite{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Point& p : points) {
            boite.Min_x = std::min(boite.Min_x, p.x);
            boite.Min_y = std::min(boite.Min_y, p.y);
            boite.Max_x = std::max(boite.Max_x, p.x);
            boite.Max_y = std::max(boite.Max_y, p.y);
        }
    }
    std::vector<Point> coupes;
    Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby,
                               [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
                                   Geometrie::Coupe_Polygone(A, B, points, boite, dedans, eraseInside, eraseOutside,
                                                             coupes, sortie);
                               });
}

} // namespace

void WDessin::CutTexturewithRO(bool eraseInside, bool eraseOutside)
{
    Sous_Garde("WDessin:CutTextureWithRO", [&] {
        const std::int64_t index = Forme_Fermee_Selectionnee();
        if (index == 0)
            return;
        const Objet_Dessin* reference = &platform::Deref(platform::At(Liste_Objet, index).get());
        const double tol = Geometrie::Tolerance::Prise(Coef_Zoom);
        const std::string_view type = reference->Type_Objet();
        if (type == "O_Oval") {
            CutTextureWithOval(reference, eraseInside, eraseOutside, tol);
        } else if (type == "O_Arc") {
            CutTextureWithArc(reference, eraseInside, eraseOutside, tol);
        } else if (type == "O_Polygon") {
            Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon*>(reference));
            CutTextureWithPolygon(reference, eraseInside, eraseOutside);
            Geometrie::Tab_EquaDroite.clear();
        } else if (type == "O_Spline") {
            const auto* spline = dynamic_cast<const Objet_Spline*>(reference);
            Geometrie::Construc_TabEquaDroite(spline);
            CutTextureWithSpline(spline, eraseInside, eraseOutside);
            Geometrie::Tab_EquaDroite.clear();
        } else {
            CutTextureWithRect(reference, eraseInside, eraseOutside, tol);
        }
    });
}

void WDessin::CutTextureWithRect(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde("WDessin:CutTextureWithRect",
               [&] { Coupe_Boite(Geometrie::Coupe_Rect, shape, eraseInside, eraseOutside, tol); });
}

void WDessin::CutTextureWithOval(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde("WDessin:CutTextureWithOval",
               [&] { Coupe_Boite(Geometrie::Coupe_Ovale, shape, eraseInside, eraseOutside, tol); });
}

void WDessin::CutTextureWithPolygon(const Objet_Dessin* polygon, bool eraseInside, bool eraseOutside,
                                   const Geometrie::Index_Aretes* aretes)
{
    Sous_Garde("WDessin:CutTextureWithPolygon", [&] {
        const Objet_Dessin& p = platform::Deref(polygon, "no polygon");
        const Geometrie::Boite boite = Geometrie::Boite_Objet(p);
        std::optional<Geometrie::Index_Aretes> propre;
        if (!aretes)
            aretes = &propre.emplace(p.LPoints);
        const auto dedans = [&](double x, double y) {
            return Geometrie::Point_In_Polygon(x, y, p.LPoints, boite, *aretes);
        };
        Coupe_Contour(p.LPoints, dedans, eraseInside, eraseOutside);
    });
}

void WDessin::CutTextureWithSpline(const Objet_Spline* spline, bool eraseInside, bool eraseOutside,
                                  const Geometrie::Index_Aretes* aretes)
{
    Sous_Garde("WDessin:CutTextureWithSpline", [&] {
        const Objet_Spline& s = platform::Deref(spline, "no spline");
        const Geometrie::Boite boite = Geometrie::Boite_Objet(s);
        std::optional<Geometrie::Index_Aretes> propre;
        if (!aretes)
            aretes = &propre.emplace(s.LocalPoints);
        const auto dedans = [&](double x, double y) {
            return Geometrie::Point_In_Spline(x, y, s.LocalPoints, boite, *aretes);
        };
        Coupe_Contour(s.LocalPoints, dedans, eraseInside, eraseOutside);
    });
}

void WDessin::CutTextureWithArc(const Objet_Dessin* arc, bool eraseInside, bool eraseOutside, double tol)
{
    Sous_Garde("WDessin:CutTextureWithArc", [&] {
        const Objet_Dessin& a = platform::Deref(arc, "no arc");
        const Geometrie::Secteur secteur{platform::At(a.LPoints, 0).x, platform::At(a.LPoints, 0).y,
                                         platform::At(a.LPoints, 1).x, platform::At(a.LPoints, 1).y,
                                         platform::At(a.LPoints, 2).x};
        const double tolPixels = Geometrie::Tolerance::Prise(Coef_Zoom);
        Geometrie::Decoupe_Texture(WDModule1::GTabx, WDModule1::GTaby,
                                   [&](const Point& A, const Point& B, Geometrie::Coupe_Paire& sortie) {
                                       Geometrie::Coupe_Secteur(A, B, secteur, eraseInside, eraseOutside, tol,
                                                                tolPixels, Pts_Sol, sortie);
                                   });
    });
}
