#pragma once
// Whether a point, or a whole drawing object by its test points, lies in a
// region object: its stored box, the ellipse inscribed in that box, or an
// arc's sector. Only the region's stored box (or an arc's centre, radius and
// angles) is read: the caller keeps boxes current. A missing object or
// point is handed to the crash report under "Geometrie:<function>" and the
// answer is false.
#include "drawing/base/Boite.h"
#include "drawing/base/Point.h"
#include "drawing/geometry/Point_In_Region.h"
#include "drawing/objects/Objet_Dessin.h"

#include <vector>

namespace Geometrie {

// An object's stored box. Inline: the motif fill reads its rectangle's box
// for every segment of every cell.
inline Boite Boite_Objet(const Objet_Dessin& obj)
{
    return Boite{obj.Min_x, obj.Min_y, obj.Max_x, obj.Max_y};
}
// The outline an object is filled, cut and tested by: a spline's computed
// curve, any other object's LPoints.
const std::vector<Point>& Contour_Objet(const Objet_Dessin& obj);

// Edges included.
bool Point_In_Rect(const Point& pt, const Objet_Dessin* obj);
bool Point_In_Rect(double x, double y, const Objet_Dessin* obj);
// Boundary included; a box of no width or height holds no point.
bool Point_In_Oval(const Point& pt, const Objet_Dessin* obj);
// Within the segment object's stored box (not widened by tol) and nearer
// than tol to the line through its two ends; a vertical segment by its box
// alone.
bool Point_In_Line(double x, double y, const Objet_Dessin* lineObj, double tol);
// Within the radius + 1e-6 of the arc's centre and in its angular range,
// ends included; the fill flag is not read.
bool Point_In_Arc(const Point& pt, const Objet_Dessin* arc);
bool Point_In_Arc(double x, double y, const Objet_Dessin* arc);

// Every test point of obj passes the region's point test: an arc's points
// of its whole circle (and, against an arc, its centre and ends), a spline's
// computed curve, any other object's LPoints (a texture its box corners).
bool Objet_In_Rect(const Objet_Dessin* obj, const Objet_Dessin* rectObj);
bool Objet_In_Oval(const Objet_Dessin* obj, const Objet_Dessin* ovalObj);
bool Objet_In_Arc(const Objet_Dessin* obj, const Objet_Dessin* arcObj);

} // namespace Geometrie
