#pragma once
// The geometry tests that take drawing objects whole: they read the objects'
// points and stored boxes and hand the work to the functions on plain
// values. A run-time error inside goes to the crash report under
// "Geometrie:" and the operation's name, and the answer is then false.
class Objet_Dessin;
class Objet_Polygon;
class Objet_Spline;

namespace Geometrie {

class Index_Aretes;

// Rebuilds Tab_EquaDroite from a polygon's vertices or from a spline's
// computed curve as it stands (the curve is not recomputed).
void Construc_TabEquaDroite(const Objet_Polygon* polygon);
void Construc_TabEquaDroite(const Objet_Spline* spline);

// The ray-casting tests on an object's points and stored box, against the
// table built beforehand from the same points.
bool Point_In_Polygon(double x, double y, const Objet_Dessin* polygon);
bool Point_In_Spline(double x, double y, const Objet_Spline* spline);
// The same over the edges listed by the index built from the same points,
// taken for them (Index_Aretes::Prise).
bool Point_In_Polygon(double x, double y, const Objet_Dessin* polygon, const Index_Aretes& aretes);
bool Point_In_Spline(double x, double y, const Objet_Spline* spline, const Index_Aretes& aretes);

// Whether every test point of obj lies inside the polygon (an Objet_Polygon):
// its LPoints, or a spline's computed curve. Both build Tab_EquaDroite for
// their container first and leave it so. An object without test points is
// inside.
bool Objet_In_Polygon(const Objet_Dessin* obj, const Objet_Dessin* polygon);
bool Objet_In_Spline(const Objet_Dessin* obj, const Objet_Spline* spline);
// The same against the table the caller built for the container, over the
// edges the index built from the container's points lists, taken for them
// here: for the callers that test many objects against one container.
bool Objet_In_Polygon(const Objet_Dessin* obj, const Objet_Dessin* polygon, const Index_Aretes& aretes);
bool Objet_In_Spline(const Objet_Dessin* obj, const Objet_Spline* spline, const Index_Aretes& aretes);

// Crossing of the infinite lines through the ends (LPoints 0 and 1) of two
// line objects, into CX1, CY1. A line is vertical when its ends differ in x
// by 1e-6 or less; parallel lines meet only at an end they share exactly.
// A line's intercept is taken at its nearer end where the far one would put
// the crossing off (Partir_Des_Seconds).
bool Intersection_Ligne_Ligne(const Objet_Dessin* ligne1, const Objet_Dessin* ligne2);

} // namespace Geometrie
