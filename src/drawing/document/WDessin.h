#pragma once
// A drawing document: one sheet's objects in painting order, the selection,
// the layers and layouts, the page, the scale, the zoom and the view offsets,
// and the grid and unit settings that go into the drawing file.
//
// It is a model with no widget: nothing shows it. Create() makes it and runs
// its opening step; Activate() and Close() run the activation and closing
// steps. The objects reach the document that opened or was activated last
// through WDModule1::Activ_FDessin.
//
// Objects are Liste_Objet[1..Dim_Liste]; element 0 is the selection
// rectangle, made by Init_Dessin and never painted, printed or written. A
// document is reset (Init_Dessin, after MyPSetup is given) before objects are
// added. The creators append one object each; the caller that needs its index
// reads Dim_Liste.
#include "drawing/base/Compte_Travail.h"
#include "drawing/base/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Geometrie {
class Index_Aretes;
}
namespace platform {
class Graphics;
class PageSetup;
class Picture;
}
class Layer;
class Layout;
template <class Base>
class Objet_Contour;
class Objet_Dessin;
class Objet_Spline;
class TFleche;

class WDessin : public std::enable_shared_from_this<WDessin> {
public:
    // A new document, opened: it is the active document, holds layer 0
    // ("Layer0") and a copy of the drawing settings, and has no objects and
    // no page setup yet.
    static std::shared_ptr<WDessin> Create();

    // What a new drawing request does with the document it replaces: closes
    // it, so that it lets go of its objects, and puts a new document in the
    // holder. Returns the new document.
    static std::shared_ptr<WDessin> Replace(std::shared_ptr<WDessin>& holder);

    // Whether thick strokes get round ends: the active document's setting,
    // else, with no document active, the drawing settings' own.
    static bool RoundPen_Actif();

    virtual ~WDessin() = default;
    WDessin(const WDessin&) = delete;
    WDessin& operator=(const WDessin&) = delete;

    // The window becoming the active one: the document becomes active.
    virtual void Activate();
    // The closing step, run once: the objects let go of their points, the
    // lists and layers are emptied, and the document stops being the active
    // one if it was.
    virtual void Close();
    bool IsClosed() const { return closed_; }

    // Paints the objects of visible layers that meet g's view, in list order,
    // over whatever g holds.
    virtual void Dessine_All(platform::Graphics& g);

    // Empties the drawing: object 0 only, no selection, layer 0 only and
    // active, page size from MyPSetup's printable area.
    virtual void Init_Dessin();

    // The creators. Coordinates, widths and dash lengths in points, colours
    // as palette numbers; nothing is checked. When the active layer imposes
    // its colour, it replaces the line (text) colour given; the fill colour
    // is always the one given. Boxes and pictures get their corners in order
    // (point 0 top-left); a line keeps its ends as given.
    virtual void Add_Line(double x1, double y1, double x2, double y2, double width, std::int64_t colour,
                          bool arrowLeft, bool arrowRight);
    virtual void Add_Oval(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                          std::int64_t fillColour, bool filled);
    virtual void Add_Rect(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                          std::int64_t fillColour, bool filled);
    virtual void Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2, double width,
                           std::int64_t lineColour, std::int64_t fillColour, bool filled);
    // (x, y) is on the baseline: at the text's left end, its centre (align
    // 1) or its right end (align 2). angle in degrees.
    virtual void Add_String(const std::string& text, double x, double y, std::int64_t size, std::int64_t align,
                            bool bold, bool italic, bool underline, std::int64_t lineColour,
                            std::int64_t fillColour, const std::string& font, bool filled, double angle);
    virtual void Add_Pict(std::shared_ptr<platform::Picture> picture, std::int64_t x1, std::int64_t y1,
                          std::int64_t x2, std::int64_t y2, const std::string& text);
    // A polygon holding its first vertex; Add_PointToPolygon adds the others.
    virtual void Add_Polygon(double x, double y, double width, std::int64_t lineColour, std::int64_t fillColour,
                             bool filled);
    // A spline through (x1, y1) and (x2, y2) twice: three control points.
    virtual void Add_Spline(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                            std::int64_t fillColour, bool filled);
    // An arc of centre (cx, cy) from start degrees over sweep degrees
    // (signed, positive clockwise on the page), stored as given.
    virtual void Add_Arc(double cx, double cy, double radius, double start, double sweep, double width,
                         std::int64_t lineColour, std::int64_t fillColour, bool filled);
    // The texture under construction (WDModule1::GTabx, GTaby) made into a
    // texture object when it holds a segment; both arrays are emptied.
    virtual void Add_Texture();
    // A vertex appended to the last object when it is a polygon; anything
    // else is left alone. The polygon's box follows.
    virtual void Add_PointToPolygon(double x, double y);
    // Dashes object index (1 to Dim_Liste; the selection rectangle and
    // indices beyond the list are refused). Texts and pictures have no
    // pattern and stay as they are.
    virtual void Pointille_Object(std::int64_t index, double dl1, double de1, double dl2, double de2);
    // Dashes the last object.
    virtual void Pointille_Object(double dl1, double de1, double dl2, double de2);
    // Selects the last object, once; with no object at all, nothing.
    virtual void Selectionne_Objet();
    // Empties the selection; the document's scale becomes the active layer's.
    virtual void Deselect_All();

    // Editing (src/drawing/editing). The selection list names exactly the
    // objects whose Selected flag is set, each once; a grouped object is
    // selected and deselected with every object of its group number.
    //
    // Selects object index (1 to Dim_Liste), or its whole group in index
    // order; an object already selected is not listed again. flag is unused.
    virtual void Selectionne_Objet(std::int64_t index, bool flag);
    // Deselects the entry at position (1 to NbSelected) of the selection
    // list, or every entry of its group. A position beyond the current count
    // (its entry went with its group earlier in the caller's walk) is left.
    virtual void Deselectionne_Objet(std::int64_t position);
    // Object 0's two points become the corners of the selection's box; (0, 0)
    // twice for an empty selection.
    virtual void Calcul_RectSelect();
    // Inverts the selection of the admitted objects wholly inside the box of
    // object n, then drops every partly selected group.
    virtual void Select_In_Rect(std::int64_t n);
    // The lasso: the last object, a polygon, inverts the selection of the
    // admitted objects wholly inside it, partly selected groups are dropped,
    // the selection rectangle takes the lasso's box and the lasso goes.
    virtual void Select_In_Polygon();
    // Selects exactly the admitted objects, in index order.
    virtual void Select_All();
    // Removes object index (1 to Dim_Liste); the objects above move down and
    // the selection is renumbered.
    virtual void Delete_Objet(std::int64_t index);
    // Removes the objects at indices (1 to Dim_Liste, each once, in any
    // order) in one pass over the list, leaving the document as Delete_Objet
    // on each of them, from the highest index down, would leave it. Its
    // errors are reported as Delete_Objet's, before anything changes.
    virtual void Delete_Objets(std::vector<std::int64_t> indices);
    // Moves the selected objects by (dx, dy) points.
    virtual void Liste_Move(double dx, double dy, bool redraw);
    // Mirror the selection about the middle of its box, left to right
    // (DoMirrorH) or top to bottom (DoMirrorV).
    virtual void DoMirrorH();
    virtual void DoMirrorV();
    // Switch the arrow head at the end (start) of every selected line; a line
    // without arrow style gets its own, from the default arrow.
    virtual void ArrowRight_Change(bool on);
    virtual void ArrowLeft_Change(bool on);
    // Appends a layer named "Layer" and a number no layer bears.
    virtual void New_Layer();

    // Shape conversions. Each single-shape conversion replaces the object at
    // index, which the caller guarantees to be of its class, by a polygon
    // tracing its outline, at the same index: the painting order and the
    // selection list stay, and the polygon takes the shape's style by value
    // (a dash pattern of its own), its layer, selection flag and group.
    virtual void DoConvertRectToPolygon(std::int64_t index);
    virtual void DoConvertRRectToPolygon(std::int64_t index);
    virtual void DoConvertOvalToPolygon(std::int64_t index);
    // An open arc becomes the polyline from its start to its end with a
    // vertex every 0.1 rad; a pie slice the closed polygon from its centre
    // along the arc and back.
    virtual void DoConvertArcToPolygon(std::int64_t index);
    // The spline's curve computed again, as a polygon.
    virtual void DoConvertSplineToPolygon(std::int64_t index);
    // Object index (1 to Dim_Liste) converted by its class's conversion
    // when it has one; anything else is left.
    virtual void DoConvertObjectToPolygon(std::int64_t index);
    // Every selected shape converted in place; each chain of selected lines
    // whose ends meet replaced by one polygon appended to the list, from the
    // free end of its first line; lines meeting no other selected line and
    // other objects left as they are. Nothing is selected afterwards.
    virtual void DoConverttoPolygon();
    // How the ends (points 0 and 1) of the object at selection position
    // meet the ends of the other selected lines: 0 not at all, 10 once at
    // its first end, 11 once at its last, 2 more than once.
    virtual std::int64_t NbSommetsCommuns(std::int64_t position);
    // The first selection position from start on holding a line; 0 for none.
    virtual std::int64_t LineInSelection(std::int64_t start);
    // Object index (1 to Dim_Liste) replaced by separate lines appended to
    // the list, on its layer, in its colour, width, dashes and group: a box
    // by its sides, an oval by 63 chords, a polygon by its edges, a spline
    // or an arc by the chords of its curve, a texture by its segments.
    // Lines, texts and pictures are left.
    virtual void DoConvertObjectToLines(std::int64_t index);
    // Every selected object converted to lines; nothing selected afterwards.
    virtual void DoConverttoLines();
    // The kind of object, the editing engine's type switch: "O_Line",
    // "O_Rect", "O_Oval", "O_RRect", "O_String", "O_Arc", "O_Polygon",
    // "O_Spline", "O_Picture", "O_Texture"; empty for any other class and for
    // no object.
    static std::string Return_Type_Objet(const Objet_Dessin* objet);

    // Texture clipping: the texture under construction (WDModule1::GTabx,
    // GTaby) loses what lies inside a shape (eraseInside) or outside it
    // (eraseOutside); a segment is removed, shortened to the outline or cut
    // in pieces, the pieces after the first appended at the end. tol, in
    // points, is the on-segment distance of the crossings.
    //
    // The first selected closed shape (rectangle, rounded rectangle, oval,
    // arc, polygon or spline) cuts, with the cutter of its class and three
    // device pixels for tol; nothing happens without one. The edge table is
    // left empty after a polygon or a spline.
    virtual void CutTexturewithRO(bool eraseInside, bool eraseOutside);
    // The rectangle of the shape's box (a rounded rectangle's corners are
    // not cut).
    virtual void CutTextureWithRect(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol);
    // The ellipse inscribed in the shape's box.
    virtual void CutTextureWithOval(const Objet_Dessin* shape, bool eraseInside, bool eraseOutside, double tol);
    // The outline of a polygon's vertices or a spline's computed curve,
    // against Geometrie::Tab_EquaDroite built for it by the caller; aretes,
    // when given, the index of its edges, built once for many cuts.
    virtual void CutTextureWithPolygon(const Objet_Dessin* polygon, bool eraseInside, bool eraseOutside,
                                       const Geometrie::Index_Aretes* aretes = nullptr);
    virtual void CutTextureWithSpline(const Objet_Spline* spline, bool eraseInside, bool eraseOutside,
                                      const Geometrie::Index_Aretes* aretes = nullptr);
    // An arc's closed sector; Pts_Sol keeps the last segment's crossings.
    virtual void CutTextureWithArc(const Objet_Dessin* arc, bool eraseInside, bool eraseOutside, double tol);
    // The trimming cutters: the line at index (an Objet_Line) cut at a
    // closed shape under the trimming command's options. A cutter moves the
    // line's ends, appends pieces as copies of it and marks for deletion
    // (Selected set, the selection list left as it is); it deletes nothing.
    // A line end on the outline counts as neither inside nor outside.
    //
    // At the oval inscribed in shape's box, and at shape's box (a rounded
    // rectangle's corners play no part): the part inside goes
    // (removeInside) or alone stays; a line whose infinite line misses the
    // shape is marked with removeOutside; extend grows the line to the
    // outline. Ends within tol points of the outline are put on it.
    virtual void CutLinesWithOval(std::int64_t index, const Objet_Dessin* shape, bool removeInside,
                                  bool removeOutside, bool extend, double tol);
    virtual void CutLinesWithRect(std::int64_t index, const Objet_Dessin* shape, bool removeInside,
                                  bool removeOutside, bool extend, double tol);
    // At the closed outline of a spline's computed curve, or of a polygon's
    // vertices, against Geometrie::Tab_EquaDroite built from that outline
    // beforehand: a line crossing it is marked and replaced by its pieces
    // between crossings, those inside dropped with removeInside, those
    // outside with removeOutside; a line with no crossing is marked when it
    // lies inside (removeInside) or outside (otherwise); extend first pushes
    // the ends on the kept side out to the outline. aretes, when given, is
    // the index of the outline's edges, built once for all the lines cut.
    virtual void CutLinesWithSpline(std::int64_t index, const Objet_Spline* spline, bool removeInside,
                                    bool removeOutside, bool extend, const Geometrie::Index_Aretes* aretes = nullptr);
    virtual void CutLinesWithPolygon(std::int64_t index, const Objet_Dessin* poly, bool removeInside,
                                     bool removeOutside, bool extend, const Geometrie::Index_Aretes* aretes = nullptr);
    // At the closed sector of arc (its curve and its two radii): the inside
    // goes (removeInside) or alone stays; a line whose infinite line misses
    // the sector is marked with removeOutside; extend lets the line grow to
    // the outline. tol is the on-line tolerance of removing the inside, in
    // points; keeping it, three device pixels. Pts_Sol keeps the crossings.
    virtual void CutLinesWithArc(std::int64_t index, const Objet_Dessin* arc, bool removeInside,
                                 bool removeOutside, bool extend, double tol);

    // Crossings of the infinite line through two points loaded into the
    // result registers Geometrie::CX1, CY1 and CX2, CY2, given back in the
    // same registers. True when the line meets the ellipse inscribed in the
    // shape's stored box (its Min_x to Max_y), or the rectangle with the
    // corners LPoints[0] and LPoints[1]; false, the registers untouched, when
    // it misses.
    virtual bool Intersection_Ligne_Oval(const Objet_Dessin* oval);
    virtual bool Intersection_Ligne_Rect(const Objet_Dessin* rect);
    // The same line against an arc (LPoints[0] its centre, [1] its radius and
    // start angle, [2].x its sweep), and with sector against its two radii as
    // well, a radius crossing counting within three device pixels. Pts_Sol
    // is replaced by the crossings with the arc, then those with the start
    // and the end radius; the answer is its last index, -1 for none. Without
    // sector the registers are left holding the crossings with the whole
    // circle, or the line itself when it misses the circle.
    virtual std::int64_t Intersection_Ligne_Arc(const Objet_Dessin* arc, bool sector);

    // Appends a deep copy of object index (0 to Dim_Liste), unselected.
    virtual void Clone_Objet(std::int64_t index, bool flag);
    // Clone_Objet for the operations that go on to shape the copy: the copy
    // appended, or nullptr when it failed (already reported), so that no
    // caller reshapes whatever object happens to be last.
    Objet_Dessin* Copie_Ajoutee(std::int64_t index);
    // Construction lines: object index, a line, is laid from a point on the
    // reference object Liste_Objet[Ref_Perp] (read whole first, so it may be
    // the target itself) to the pointer (x, y), then boxed and drawn on g.
    // Where no such line exists (a pointer at a circle's centre, a tangent
    // from inside, a reference of no size, a polygon edge Ref_Perp_Poly that
    // the polygon lacks) the target keeps its points, and is boxed and drawn
    // all the same.
    //
    // Perpendicular to a line's infinite line, to edge Ref_Perp_Poly of a
    // polygon (slid onto the nearer end of the edge when the foot falls
    // beyond it), to an oval on the side facing the pointer, to an arc (along
    // the radius through the nearer end when the foot falls off it), or to
    // the side of any other object's box that the pointer faces.
    virtual void Ligne_Perpendiculaire(std::int64_t index, double x, double y, platform::Graphics& g);
    // Tangent to an oval, an arc's circle or any other object's inscribed
    // ellipse: of the two tangency points the one nearer the last tangency
    // point found. Off an arc, the line leaves the nearer end of the arc
    // along the circle's tangent there.
    virtual void Ligne_Tangente(std::int64_t index, double x, double y, platform::Graphics& g);
    // Arrangement of the selection; a group's selected members move as one
    // item, boxed together. Nothing is drawn, and the selection rectangle is
    // left as the operation found or set it.
    //
    // Turns the selection by angle radians (clockwise on the page) about the
    // middle of its box (commonCentre) or each item about its own; boxes and
    // non-circular ovals become polygons first.
    virtual void DoRotate(double angle, bool unused, bool commonCentre);
    // Lines the items up on the selection's left edge, horizontal centre,
    // right edge, top edge, vertical centre or bottom edge (modes 1 to 6).
    virtual void DoAlign(std::int64_t mode);
    // Spaces the items evenly, in the order of their left (top) edges, by
    // their left edges, horizontal centres, right edges (modes 1 to 3) or top
    // edges, vertical centres, bottom edges (4 to 6); the first and the last
    // item keep their places. Two items or fewer stay.
    virtual void DoDistribute(std::int64_t mode);

    // Offsets. Each selected line, arc, oval, rectangle, rounded rectangle,
    // polygon and spline gets n1 parallel copies on its first side, copy k at
    // k d1 (k = 1 to n1), then n2 on its second side at k d2; a count below 1
    // gives none, a negative distance turns to the other side. The first side
    // is a line's left (walking from its start to its end on the page), the
    // inside of an arc or a box, and for a polygon the side its trial picks,
    // the inside of an ordinary closed one. Copies are placed from the source,
    // appended after every object, unselected and boxed; the sources and the
    // selection stay as they were. A spline's copies are polygons along its
    // curve. Nothing is drawn on g, which may be null.
    virtual void DoParallele(platform::Graphics* g, std::int64_t n1, double d1, std::int64_t n2, double d2);
    // The offset of object index by kind, with the same counts and steps.
    virtual void DoParalleleLine(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                 std::int64_t n2, double d2);
    // Concentric copies; one whose radius comes out below 0 is dropped.
    virtual void DoParalleleArc(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                std::int64_t n2, double d2);
    // Boxes shrunk (first side) and grown by k d on every side about the
    // centre; a rounded rectangle keeps its corner diameters.
    virtual void DoParalleleRect(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                 std::int64_t n2, double d2);
    virtual void DoParalleleRRect(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                  std::int64_t n2, double d2);
    virtual void DoParalleleOval(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                 std::int64_t n2, double d2);
    // Mitred copies. Without updateBox the copies keep the box of the source.
    // A polygon of fewer than two vertices has no edge and gets no copy.
    virtual void DoParallelePolygon(platform::Graphics* g, std::int64_t index, std::int64_t n1, double d1,
                                    std::int64_t n2, double d2, bool updateBox);
    // Hatching and texture fills (src/drawing/editing). They build the
    // texture under construction, WDModule1::GTabx and GTaby, by appending
    // segments; coordinates, spacings and tolerances in points, hatch angles
    // in radians (positive for lines rising to the right on the page).
    //
    // The parts of the segment (x1, y1)-(x2, y2) inside a boundary: a
    // polygon or a spline (its computed curve), whose edge table
    // Geometrie::Tab_EquaDroite the caller has built; an arc's closed sector,
    // an oval's ellipse, a rectangle's box (any other object by its box).
    // tol: within it a crossing lies on the segment. aretes, when given, is
    // the index of the polygon's or curve's edges, built once for all the
    // segments.
    virtual void AddToTextureWithPolygon(const Objet_Dessin* poly, double x1, double y1, double x2, double y2,
                                         const Geometrie::Index_Aretes* aretes = nullptr);
    virtual void AddToTextureWithSpline(const Objet_Dessin* spline, double x1, double y1, double x2, double y2,
                                        const Geometrie::Index_Aretes* aretes = nullptr);
    virtual void AddToTextureWithArc(const Objet_Dessin* arc, double tol, double x1, double y1, double x2, double y2);
    virtual void AddToTextureWithOval(const Objet_Dessin* shape, double tol, double x1, double y1, double x2,
                                      double y2);
    virtual void AddToTextureWithRect(const Objet_Dessin* shape, double tol, double x1, double y1, double x2,
                                      double y2);
    // Hatch lines over the box, one family at angle (two at right angles
    // with cross), spaced space1, or space1 and space2 in turn when space2 is
    // greater than 0; Hachure_Oval keeps each line's chord of the ellipse of
    // shape. A spacing that would lay more than a million lines is refused
    // with a message, and nothing changes.
    virtual void Hachure_Rect(double minx, double miny, double maxx, double maxy, double angle, double space1,
                              double space2, bool cross);
    virtual void Hachure_Oval(double minx, double miny, double maxx, double maxy, double angle, double space1,
                              double space2, bool cross, const Objet_Dessin* shape);
    // Motif patternIndex of WDModule1::Tab_Textures repeated over the box,
    // kept inside object boundaryIndex. Ends with the selection list and the
    // edge table empty. More than a million cells are refused with a
    // message, and nothing changes.
    virtual void Texture_Rect(double x1, double y1, double x2, double y2, std::int64_t patternIndex,
                              std::int64_t boundaryIndex);
    // The same kept inside object boundaryIndex: a polygon or a spline
    // hatched over its box grown by 5 points, an arc over its box, then
    // clipped to the shape alone (not the rest of its group); the selection
    // ends empty.
    virtual void Hachure_Polygon(double minx, double miny, double maxx, double maxy, double angle, double space1,
                                 double space2, bool cross, std::int64_t boundaryIndex);
    virtual void Hachure_Spline(double minx, double miny, double maxx, double maxy, double angle, double space1,
                                double space2, bool cross, std::int64_t boundaryIndex);
    virtual void Hachure_Arc(double minx, double miny, double maxx, double maxy, double angle, double space1,
                             double space2, bool cross, std::int64_t boundaryIndex);
    // The commands: every selected closed shape (lines and rounded
    // rectangles through polygon copies) that lies inside no other is
    // hatched, or filled with motif patternIndex; the other shapes are cut
    // out of its fill, which becomes one texture object after the last
    // object, on the active layer. The selection ends empty; the selected
    // objects are otherwise unchanged.
    virtual void DoHachure(double angle, double space1, double space2, bool cross);
    virtual void DoTextures(std::int64_t patternIndex);
    // Extends or shortens the line at lineIndex so that it ends on the
    // object at refIndex (a line, a box, an oval, an arc, or the polygon edge
    // through (xRef, yRef)); shortened, it keeps the side picked at
    // (xLine, yLine). A reference line is cut to the same corner.
    virtual void ProlongAndCutLines(double xLine, double yLine, double xRef, double yRef, std::int64_t lineIndex,
                                    std::int64_t refIndex);
    // The trimming command: every line (all) or the selected lines cut at
    // the closed shape selected first, with the cutter of its kind and three
    // device pixels for tol, then the objects the cuts marked deleted (each
    // slot taken by the last object), at indices above n when not all, and
    // the selection emptied. Without a closed shape selected, nothing.
    virtual void CutLineswithRO(bool all, bool removeInside, bool removeOutside, bool extend, std::int64_t n);

    // What became of a drawing file: not written (the failure has been told
    // to the user), written and opened in its application, or written with
    // no application to open it. That last is left to the caller to tell,
    // who knows what else the user can do with the drawing.
    enum class Sort_Fichier { Non_Ecrit, Ouvert, Sans_Application };

    // Writes the drawing file name into the folder "Dravex" of the user's
    // Documents folder (Chemin_Fichier), ending with setup (a page setup's
    // settings text), and opens it in its default application, the CAD
    // application. The file is replaced only by a complete one.
    virtual Sort_Fichier Enregistre_Fichier(const std::string& name, const std::string& setup, bool longVersion);
    virtual Sort_Fichier Enregistre_Fichier(const std::string& name, const std::string& setup);
    // Does nothing.
    virtual void Enregistre_Fichier(bool longVersion);
    // Where Enregistre_Fichier writes the drawing file name.
    static std::string Chemin_Fichier(const std::string& name);
    // Removes the half-written copies of the drawing file name that a
    // program killed while writing it left in the folder "Dravex".
    static void Retire_Restes(const std::string& name);

    // Prints the page on the printer chosen in the print dialog, cut into
    // tiles of the printable page at the printer's resolution, with the
    // progress shown (Suivi_Impression). The dialog proposes a PDF file
    // named Nom_Pdf, or after Titre, and gives the PDF that title.
    virtual void Imprime_Dessin();
    // Whether a document is being printed: the event loop runs between the
    // tiles, and nothing may start a new drawing meanwhile.
    static bool Impression_En_Cours();

    // Window: position and size in points. The document is never shown.
    int Left = 0;
    int Top = 0;
    int Width = 723;
    int Height = 561;

    // View offsets, points: a drawing point's x goes to the device x
    // (x + deltax) * Coef_Zoom.
    std::int64_t deltax = 0;
    std::int64_t deltay = 0;
    // Index of the last object of Liste_Objet.
    std::int64_t Dim_Liste = 0;
    std::vector<std::shared_ptr<Objet_Dessin>> Liste_Objet;
    std::int64_t NbSelected = 0;
    // Elements 1..NbSelected: indices of the selected objects in the order
    // they were selected; element 0 holds the place.
    std::vector<std::int64_t> Liste_Selected = {0};
    // Page size, points (device pixels while printing).
    std::int64_t Largeur_Dessin = 0;
    std::int64_t Hauteur_Dessin = 0;
    // Device pixels per point.
    double Coef_Zoom = 0;
    // Page size at the last reset, points.
    std::int64_t Hauteur_Dessin_initiale = 0;
    std::int64_t Largeur_Dessin_initiale = 0;
    // Scale denominator (50 for 1:50), given to each new object and layer.
    double Echelle = 0;
    // Grid step, points.
    double Pas_Grille = 0;
    double Unite = 0;
    std::int64_t Nb_virgule = 0;
    // Reference object of the perpendicular and tangent constructions.
    std::int64_t Ref_Perp = 0;
    std::int64_t Nb_groupe = 0;
    bool Fl_Affiche_Unite = false;
    // The layers; each object's Num_Layer indexes it.
    std::vector<std::shared_ptr<Layer>> Tab_Layers = std::vector<std::shared_ptr<Layer>>(1);
    // The layer that receives new objects.
    std::int64_t Actif_Layer = 0;
    bool Fl_SelectWALayers = false;
    // Printable area and printing settings; given by the creator before the
    // reset.
    std::shared_ptr<platform::PageSetup> MyPSetup;
    // The document's name, for a printed copy; empty leaves it to the print
    // dialog.
    std::string Titre;
    // The name of the PDF file the print dialog proposes, when it is not
    // Titre's.
    std::string Nom_Pdf;
    // Segment number within the reference polygon or spline.
    std::int64_t Ref_Perp_Poly = 0;
    std::int64_t Unite_Angle = 0;
    // Crossings left by the line-arc intersection for its callers.
    std::vector<Point> Pts_Sol = std::vector<Point>(1);
    bool Fl_DessinePage = false;
    std::vector<std::shared_ptr<Layout>> Layers_Layout = std::vector<std::shared_ptr<Layout>>(1);
    // Index of the active layout, -1 for none.
    std::int64_t Activ_Layout = 0;
    // Thick strokes get round ends.
    bool RoundPen = false;
    bool Fl_AttirWALayers = false;
    bool Fl_DoObjPara = false;
    std::int64_t Frac_Denominator = 0;
    // The bounds the fills of this document are counted under; none: the
    // measured ones (Limites_Remplissage). A test gives small ones, to run
    // a fill to its bound on a small input.
    std::optional<Compte_Travail::Bornes> Bornes_Remplissage;

protected:
    WDessin() = default;

    virtual void Event_Opening();
    virtual void Event_Activated();
    virtual void Event_Closing();

private:
    // The index of the closed shape (rectangle, rounded rectangle, oval,
    // arc, polygon or spline) selected first, 0 for none: the reference of
    // the clipping and trimming commands.
    std::int64_t Forme_Fermee_Selectionnee() const;
    // The line (text) colour of a new object: the active layer's own when it
    // imposes it.
    std::int64_t Couleur_Calque(std::int64_t colour) const;
    // The end of every creation: the object joins the active layer, gets its
    // box and is appended. The count rises only once the object is in the
    // list, so a creation that fails leaves the count and the list agreeing.
    void Ajoute_Objet(const std::shared_ptr<Objet_Dessin>& objet);
    // The style of a new polygon, spline or arc, its line colour by the
    // layer's rule, and the document's scale.
    void Style_Sommets(Objet_Contour<Objet_Dessin>& objet, double width, std::int64_t lineColour, std::int64_t fillColour,
                       bool filled) const;
    // Takes the entry at position out of the selection list, clearing its
    // object's flag.
    void Retire_Selection(std::int64_t position);
    // The selection list rebuilt from the flags of objects 1 to Dim_Liste.
    void Liste_Selection_Des_Drapeaux();
    // Removes the entries of partly selected groups, from the last position
    // to the first.
    void Retire_Groupes_Partiels();
    // Sets the end flag (A_droite when right, else A_gauche) of every
    // selected line's arrow style, making one from the default arrow where a
    // line has none.
    void Change_Fleches(bool right, bool on, const char* where);
    // A new arrow style of a line's own holding the default arrow's type,
    // angle and length, both ends off.
    static std::shared_ptr<TFleche> Fleche_Defaut();
    void Mirror(bool horizontal, const char* where);

    bool closed_ = false;
};
