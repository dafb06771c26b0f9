#pragma once
// The base of every drawing object of a document: its defining points, its
// bounding box, its layer and group, its selection flag, the state of a
// handle drag and the scale it was made at.
//
// The box operations (hit pre-test, view test, empty box, alignments) and
// the thick-segment fill are the base's own. Every other operation raises
// the handler of the same name prefixed Event_Do, which an object class
// overrides where it has something to do; without one the operation does
// nothing and answers false, 0 or no pattern. A run-time error leaving a
// handler is handed to the crash report under the context text the class
// gives for that operation (Contexte_Erreur), after which the operation
// returns its neutral answer; where the class gives none the error passes to
// the caller, whose own handler reports it.
#include "drawing/base/Point.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Graphics;
class TextOutputStream;
}
class TPointille;

class Objet_Dessin {
public:
    Objet_Dessin() = default;
    virtual ~Objet_Dessin() = default;
    Objet_Dessin(const Objet_Dessin&) = default;
    Objet_Dessin& operator=(const Objet_Dessin&) = default;

    // The document's scale when the object was made.
    double Ech_Obj = 0;
    // Member of the group numbered Num_Group[0].
    bool IsGrouped = false;
    // The defining points; what each one means is the class's. A new object
    // has two, at (0, 0), for its creator to set.
    std::vector<Point> LPoints = std::vector<Point>(2);
    // Bounding box in points (y grows downwards): derived from the points by
    // Min_Max, read as it stands by the box operations.
    double Max_x = 0;
    double Max_y = 0;
    double Min_x = 0;
    double Min_y = 0;
    // The last handle test hit a handle: a drag is under way.
    bool Modif = false;
    std::vector<std::int64_t> Num_Group = {0};
    // Index of the object's layer in the document's Tab_Layers.
    std::int64_t Num_Layer = 0;
    // Kept equal to the document's selection list by the document.
    bool Selected = false;
    // Index in LPoints of the point whose x (y) the dragged handle moves; -1
    // for none.
    std::int64_t x_modif = 0;
    std::int64_t y_modif = 0;

    // The kind tag, "O_" and the class name without its "Objet_" prefix
    // ("O_Line", "O_Spline"): the editing engine's type switch, so that an
    // operation treating each kind in its own way asks the object once
    // rather than testing its class against each in turn. Empty for a
    // class of no kind of its own, the bases among them.
    virtual std::string_view Type_Objet() const;
    // A copy of the object in its own class, owning its points and style
    // records (its dash pattern and arrow style made anew) but sharing a
    // picture's image. A class of no kind of its own has no copy: a run-time
    // error.
    virtual std::shared_ptr<Objet_Dessin> Clone() const;

    // g may be null where the operation draws nothing (redraw false).
    void Efface(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    // The box grown by tol on every side contains (x, y), edges included.
    bool Test_PtInObjet(double x, double y, double tol) const;
    // The box meets the view running from (-xo, -yo) to (right, bottom):
    // whether the object is worth drawing. Touching the edge counts.
    bool ObjetADessiner(std::int64_t xo, std::int64_t yo, double right, double bottom) const;
    // The box is a single point.
    bool Taille_Nulle() const;
    // Each moves the object through Deplace, redrawing it, so that the named
    // edge or centre of its box lands on position; a zero move is made too.
    void AlignLeft(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    void AlignRight(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    void AlignHcenter(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    void AlignTop(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    void AlignBottom(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    void AlignVcenter(double position, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    // Snapping: when the snap point (Geometrie::M_x, M_y) lies within the
    // squared tolerance of the object's centre (ends, corners), it moves there
    // and the answer is true.
    bool Centre_Near(double tol2);
    bool Clic_On(double x, double y, double tol);
    bool Clic_OnText(double x, double y);
    bool Clic_On_Poignees(double x, double y, double tol);
    void Deplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom,
                 bool redraw);
    // Draws the object, a drawing point (x, y) going to the device point
    // ((x + xo) * zoom, (y + yo) * zoom). Nothing here: each object class
    // draws itself.
    virtual void Dessine(platform::Graphics& g, std::int64_t xo, std::int64_t yo, double zoom);
    void Efface_Poignees(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    bool Extremite_Near(double tol2);
    // The object's record in the drawing file.
    void Fichier_Texte2(platform::TextOutputStream* flux);
    double Longueur_Objet(double factor);
    void Min_Max();
    void MirrorH(double axis);
    void MirrorV(double axis);
    // angle in radians.
    void Rotate(double cx, double cy, double angle);
    void Scale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx, double fy,
               bool scaleSize);
    void AEp_Trait(double width);
    void AFont(const std::string& font);
    void AOption1(std::int64_t value);
    void AOption2(std::int64_t value);
    void ACLine(std::int64_t colour);
    void ACFond(std::int64_t colour);
    void ARempli(bool filled);
    void AISPointille(bool on, double dl1, double de1, double dl2, double de2);
    bool RIsPointille();
    std::shared_ptr<TPointille> RSPointille();
    // Fills the segment as a band as thick as g's pen, in g's own units
    // (no offset, no zoom); each flag lengthens it by half the thickness at
    // that end. The corners are truncated to whole units.
    void Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2, bool extendStart,
                      bool extendEnd);

protected:
    // The handlers, with the arguments and result of their operation.
    virtual bool Event_DoCentre_Near(double tol2);
    virtual bool Event_DoClic_On(double x, double y, double tol);
    virtual bool Event_DoClic_OnText(double x, double y);
    virtual bool Event_DoClic_On_Poignees(double x, double y, double tol);
    virtual void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                 double zoom, bool redraw);
    virtual void Event_DoEfface_Poignees(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    virtual bool Event_DoExtremite_Near(double tol2);
    virtual void Event_DoFichier_Texte2(platform::TextOutputStream* flux);
    virtual double Event_DoLongueur_Objet(double factor);
    virtual void Event_DoMin_Max();
    virtual void Event_DoMirrorH(double axis);
    virtual void Event_DoMirrorV(double axis);
    virtual void Event_DoRotate(double cx, double cy, double angle);
    virtual void Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                               double fy, bool scaleSize);
    virtual void Event_DoAEp_Trait(double width);
    virtual void Event_DoAFont(const std::string& font);
    virtual void Event_DoAOption1(std::int64_t value);
    virtual void Event_DoAOption2(std::int64_t value);
    virtual void Event_DoACLine(std::int64_t colour);
    virtual void Event_DoACFond(std::int64_t colour);
    virtual void Event_DoARempli(bool filled);
    virtual void Event_DoAISPointille(bool on, double dl1, double de1, double dl2, double de2);
    virtual void Event_DoEfface(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom);
    virtual bool Event_DoRIsPointille();
    virtual std::shared_ptr<TPointille> Event_DoRSPointille();

    // The crash report's context text for an error in the handler of
    // operation ("Objet_Line:Fichier_Texte2"), named after the class whose
    // handler it is; empty (the default) lets the error pass to the caller.
    virtual std::string Contexte_Erreur(std::string_view operation) const;

    // The box of points, seeded with the first one so that objects at
    // negative coordinates or far out get their true box; no point leaves
    // the empty box (minima 1e8, maxima 0).
    void Boite_Des_Points(const std::vector<Point>& points);
    // The box of the two corners LPoints 0 and 1, which it puts in order
    // (point 0 top-left) by exchanging coordinates, never points; the handle
    // indices x_modif and y_modif follow an exchange on their axis.
    void Ordonne_Coins();
    // The dash switch shared by every outlined class: off keeps the pattern;
    // on makes it when missing and stores the four lengths.
    static void Change_Pointille(bool& isPointille, std::shared_ptr<TPointille>& pattern, bool on, double dl1,
                                 double de1, double dl2, double de2);

    // Runs the drawing of an object, a run-time error leaving it going to the
    // crash report under where ("Objet_Line:Dessine") instead of to the
    // caller, so that one faulty object does not stop the others' drawing.
    template <class F>
    static void Dessine_Ou_Rapporte(const char* where, F&& trace)
    {
        try {
            std::forward<F>(trace)();
        } catch (const std::exception&) {
            Rapporte_Erreur(where);
        }
    }

    // One row of a class's table of crash-report context texts.
    struct Contexte_Operation {
        std::string_view operation;
        const char* where;
    };
    // The context text the table gives operation; null where it gives none.
    static const char* Contexte_Dans(std::span<const Contexte_Operation> table, std::string_view operation);

    // What the objects defined by LPoints 0 and 1 share. Each point is read
    // and changed in turn, 0 then 1, so an object short of points is changed
    // up to the missing one before the error.
    //
    // Both points moved by (dx, dy), the object boxed again, then drawn when
    // redraw.
    void Deplace_Deux_Points(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                             double zoom, bool redraw);
    // Both points scaled about the drawing's origin; no box, no drawing.
    void Multiplie_Deux_Points(double fx, double fy);
    // Both points mirrored about the line where their coordinate coord
    // (&Point::x for MirrorH, &Point::y for MirrorV) equals axis, then the
    // object boxed again.
    void Miroir_Deux_Points(double axis, double Point::*coord);
    // The length of the diagonal from point 0 to point 1, times factor.
    double Diagonale_Deux_Points(double factor) const;
    // The object boxed again, then drawn when redraw; g must be there then.
    void Reboite_Et_Redessine(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, bool redraw);
    // Moves the snap point to (x, y) when its squared distance from it is
    // tol2 or less, and says whether it did.
    static bool Attire(double tol2, double x, double y);
    // Snaps to the midpoint of points 0 and 1 when its squared distance
    // from the snap point is tol2 or less.
    bool Milieu_Proche(double tol2);
    // The corner snap of the two-corner boxes: the four corners of the box
    // of points 0 and 1 in the handle order (top-left, bottom-right,
    // bottom-left, top-right for a box in order), leaving out the corner
    // being dragged.
    bool Coin_Proche(double tol2);
    // A handle test starts by ending any earlier drag.
    void Lache_Poignee();
    // The handle at (hx, hy) is hit when (x, y) lies in its square of
    // half-side tol; the drag then starts on the points ix (for x) and iy
    // (for y).
    bool Prend_Poignee(double x, double y, double tol, double hx, double hy, std::int64_t ix, std::int64_t iy);

private:
    // Hands the error being handled to the crash report under where.
    static void Rapporte_Erreur(const char* where);

    template <class R, class F>
    R Raise(std::string_view operation, R neutral, F&& handler);
    template <class F>
    void Raise(std::string_view operation, F&& handler);
};
