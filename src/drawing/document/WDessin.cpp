/*
 * Implements a drawing document's life and its object creators. Create builds the document, then
 * runs Event_Opening, which makes it the active one through WDModule1::Activ_FDessin and copies
 * the drawing settings. Init_Dessin puts the selection rectangle at index 0. Each shape creator
 * then fills a new object and hands it to Ajoute_Objet, which sets its layer and box and appends
 * it. Close runs Event_Closing once, emptying the lists. The event steps and the shape creators
 * catch std::exception and send it, through Rapporte, to the crash report under their own name,
 * leaving the document as far as they got.
 */
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/document/Layer.h"
#include "drawing/document/Layout.h"
#include "drawing/objects/Objet_Dessin.h"
#include "drawing/base/ScratchGraphics.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/RuntimeErrors.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

// Must run inside a catch handler, since current_exception is empty anywhere else.
void Rapporte(const char* where)
{
    DrawingCrash::Report(std::current_exception(), where);
}

// A setting read from a preference file truncated toward zero; a value out
// of the range of the result (or not a number) cannot be converted, and
// counts as 0.
std::int64_t Tronque(double x)
{
    // -2^63 is exactly the int64 minimum and 2^63 is one past its maximum, both exact doubles, so
    // the half-open test admits just the convertible values; NaN fails both comparisons. Example:
    // 1e19 gives 0, and -3.7 gives -3.
    const double t = std::trunc(x);
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        return 0;
    return static_cast<std::int64_t>(t);
}

// The fields every box-shaped object takes from its creator.
template <class Boite>
void Remplit_Boite(Boite& boite, double x1, double y1, double x2, double y2, double width, std::int64_t cline,
                   std::int64_t fillColour, bool filled, double echelle)
{
    // The corners are stored as given; Ajoute_Objet then computes the box from them.
    boite.CLine = cline;
    boite.CFond = fillColour;
    boite.Rempli = filled;
    boite.Ep_Trait = width;
    boite.Ech_Obj = echelle;
    boite.LPoints = {Point{x1, y1}, Point{x2, y2}};
}

} // namespace

std::shared_ptr<WDessin> WDessin::Create()
{
    // new is used rather than make_shared because the constructor is protected. Event_Opening runs
    // only now, because weak_from_this is empty until a shared_ptr owns the object.
    std::shared_ptr<WDessin> document(new WDessin());
    document->Event_Opening();
    return document;
}

std::shared_ptr<WDessin> WDessin::Replace(std::shared_ptr<WDessin>& holder)
{
    // The old document is closed before the new one opens: its closing clears Activ_FDessin only
    // while it is still the active one, and the opening then makes the new one active.
    if (holder)
        holder->Close();
    holder = Create();
    return holder;
}

bool WDessin::RoundPen_Actif()
{
    // lock fails both when no document has been set and when the document is already destroyed;
    // either way the global setting is used.
    if (const std::shared_ptr<WDessin> actif = WDModule1::Activ_FDessin.lock())
        return actif->RoundPen;
    return WDModule1::G_RoundPen;
}

void WDessin::Activate()
{
    Event_Activated();
}

void WDessin::Close()
{
    // closed_ makes a second Close, from Replace or from the owner, do nothing.
    if (closed_)
        return;
    closed_ = true;
    Event_Closing();
}

void WDessin::Event_Opening()
{
    try {
        WDModule1::Activ_FDessin = weak_from_this();
        Left = 5;
        Top = 42;
        const platform::ScreenSize ecran = platform::MainScreenSize();
        // Example: a 1440 by 900 screen gives a 1430 by 853 window at (5, 42).
        Width = ecran.width - 10;
        Height = ecran.height - 47;
        Coef_Zoom = 1;

        // A copy: settings changed later reach only documents opened later.
        Echelle = WDModule1::G_Echelle;
        Pas_Grille = WDModule1::G_Pas_Grille;
        Unite = WDModule1::G_Unite;
        // Unite_Angle is whole: a setting of 2.9 becomes 2.
        Unite_Angle = Tronque(WDModule1::G_Unite_Angle);
        Nb_virgule = WDModule1::G_Nb_virgule;
        Frac_Denominator = WDModule1::G_Frac_Denominator;
        Fl_Affiche_Unite = WDModule1::G_Fl_Affiche_Unite;
        Fl_DessinePage = WDModule1::G_Fl_DessinePage;
        RoundPen = WDModule1::G_RoundPen;

        // Tab_Layers starts with one empty slot, so At(0) exists; the layer goes into it before
        // Init names it.
        auto calque = std::make_shared<Layer>();
        platform::At(Tab_Layers, 0) = calque;
        calque->Init(0, Echelle, "Layer0");
        calque->Fl_Actif = true;

        Fl_SelectWALayers = true;
        Fl_AttirWALayers = true;
        // Activ_Layout of -1 marks no layout active, matching the emptied list.
        Layers_Layout.clear();
        Activ_Layout = -1;
    } catch (const std::exception&) {
        Rapporte("WDessin:Open");
    }
}

void WDessin::Event_Activated()
{
    try {
        WDModule1::Activ_FDessin = weak_from_this();
    } catch (const std::exception&) {
        Rapporte("WDessin:Activate");
    }
}

void WDessin::Event_Closing()
{
    try {
        platform::Application* application = platform::Application::Instance();
        // Runs through Dim_Liste inclusive, object 0 too. The size check is there because a
        // document never reset has Dim_Liste 0 and an empty list. DoEvents between objects lets
        // the application's event loop run during a long close.
        for (std::int64_t i = 0; i <= Dim_Liste; ++i) {
            if (i < static_cast<std::int64_t>(Liste_Objet.size()) && Liste_Objet[static_cast<size_t>(i)])
                Liste_Objet[static_cast<size_t>(i)]->LPoints.clear();
            if (application)
                application->DoEvents();
        }
        Liste_Selected.clear();
        Liste_Objet.clear();
        Pts_Sol.clear();
        Tab_Layers.clear();
        Dim_Liste = 0;
        NbSelected = 0;
        // Another document may have become the active one since: it stays so.
        if (WDModule1::Activ_FDessin.lock().get() == this)
            WDModule1::Activ_FDessin.reset();
    } catch (const std::exception&) {
        Rapporte("WDessin:Close");
    }
}

void WDessin::Dessine_All(platform::Graphics& g)
{
    try {
        // The view's right and bottom edges in drawing coordinates: an 800-pixel-wide device at
        // zoom 2 with deltax 10 ends at x = 390.
        const double droite = g.Width() / Coef_Zoom - static_cast<double>(deltax);
        const double bas = g.Height() / Coef_Zoom - static_cast<double>(deltay);
        // Starts from 1 because object 0, the selection rectangle, is never painted. A missing
        // object or layer throws out of the loop, so the pass stops there and is reported.
        for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
            Objet_Dessin& objet = platform::Deref(platform::At(Liste_Objet, i).get());
            const Layer& calque = platform::Deref(platform::At(Tab_Layers, objet.Num_Layer).get());
            if (!calque.Fl_Visible)
                continue;
            if (objet.ObjetADessiner(deltax, deltay, droite, bas))
                objet.Dessine(g, deltax, deltay, Coef_Zoom);
        }
    } catch (const std::exception&) {
        Rapporte("WDessin:Dessine_All");
    }
}

void WDessin::Init_Dessin()
{
    try {
        // Deref throws with its message when no page setup has been given, and the reset goes no
        // further.
        const platform::PageSetup& page = platform::Deref(MyPSetup.get(), "no page setup");
        // The page size is truncated to whole points: a width of 612.5 gives 612.
        Largeur_Dessin = static_cast<std::int64_t>(page.PageWidth());
        Hauteur_Dessin = static_cast<std::int64_t>(page.PageHeight());
        Largeur_Dessin_initiale = Largeur_Dessin;
        Hauteur_Dessin_initiale = Hauteur_Dessin;
        // Set to -1 so that Add_Rect's append raises it to 0, putting the selection rectangle at
        // index 0.
        Dim_Liste = -1;
        Liste_Objet.clear();
        // resize(1) keeps layer 0 and drops the others; the active layer goes back to 0.
        Tab_Layers.resize(1);
        Actif_Layer = 0;

        // A box of no size at the origin, unfilled; Calcul_RectSelect moves its points later.
        Add_Rect(0, 0, 0, 0, 0, 250, 0, false);
        // Object 0 is dashed here: Pointille_Object refuses index 0.
        auto& selection = dynamic_cast<Objet_Rect&>(platform::Deref(platform::At(Liste_Objet, 0).get()));
        selection.IsPointille = true;
        selection.SPointille = std::make_shared<TPointille>();
        // Ten points drawn and ten blank, with an empty second pair.
        selection.SPointille->dl1 = 10;
        selection.SPointille->de1 = 10;
        selection.SPointille->dl2 = 0;
        selection.SPointille->de2 = 0;

        NbSelected = 0;
        // Keeps element 0, the placeholder, and drops every selected index.
        Liste_Selected.resize(1);
        Nb_groupe = 0;
        deltax = 0;
        deltay = 0;
    } catch (const std::exception&) {
        Rapporte("WDessin:Init_Dessin");
    }
}

std::shared_ptr<TFleche> WDessin::Fleche_Defaut()
{
    // A copy of the default arrow: changing it later leaves the line's.
    const TFleche& defaut = platform::Deref(WDModule1::DFleche.get(), "no default arrow");
    auto fleche = std::make_shared<TFleche>();
    fleche->Type = defaut.Type;
    fleche->Angle = defaut.Angle;
    fleche->Longueur = defaut.Longueur;
    return fleche;
}

void WDessin::Add_Line(double x1, double y1, double x2, double y2, double width, std::int64_t colour,
                       bool arrowLeft, bool arrowRight)
{
    try {
        auto ligne = std::make_shared<Objet_Line>();
        ligne->Ep_Trait = width;
        ligne->CLine = Couleur_Calque(colour);
        ligne->Ech_Obj = Echelle;
        ligne->LPoints = {Point{x1, y1}, Point{x2, y2}};
        // An arrow style is made only when an end carries a head; otherwise Fleche stays as the
        // new object has it.
        if (arrowLeft || arrowRight) {
            auto fleche = Fleche_Defaut();
            fleche->A_gauche = arrowLeft;
            fleche->A_droite = arrowRight;
            ligne->Fleche = fleche;
        }
        Ajoute_Objet(ligne);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Line");
    }
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                       std::int64_t fillColour, bool filled)
{
    try {
        auto ovale = std::make_shared<Objet_Oval>();
        Remplit_Boite(*ovale, x1, y1, x2, y2, width, Couleur_Calque(lineColour), fillColour, filled, Echelle);
        Ajoute_Objet(ovale);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Oval");
    }
}

void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                       std::int64_t fillColour, bool filled)
{
    try {
        auto rectangle = std::make_shared<Objet_Rect>();
        Remplit_Boite(*rectangle, x1, y1, x2, y2, width, Couleur_Calque(lineColour), fillColour, filled, Echelle);
        Ajoute_Objet(rectangle);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Rect");
    }
}

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2, double width,
                        std::int64_t lineColour, std::int64_t fillColour, bool filled)
{
    try {
        auto rectangle = std::make_shared<Objet_RRect>();
        Remplit_Boite(*rectangle, x1, y1, x2, y2, width, Couleur_Calque(lineColour), fillColour, filled, Echelle);
        rectangle->Diam1 = diam1;
        rectangle->Diam2 = diam2;
        Ajoute_Objet(rectangle);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_RRect");
    }
}

void WDessin::Add_String(const std::string& text, double x, double y, std::int64_t size, std::int64_t align,
                         bool bold, bool italic, bool underline, std::int64_t lineColour, std::int64_t fillColour,
                         const std::string& font, bool filled, double angle)
{
    try {
        auto texte = std::make_shared<Objet_String>();
        texte->Texte = text;
        texte->Font = font;
        texte->CLine = Couleur_Calque(lineColour);
        texte->CFond = fillColour;
        texte->Ep_Trait = static_cast<double>(size);
        texte->Option2 = align;
        texte->Ech_Obj = Echelle;
        texte->Rempli = filled;
        texte->RotAngle = angle;
        // Eight combinations, eight distinct codes.
        texte->Option1 = (bold ? 2 : 0) + (italic ? 3 : 0) + (underline ? 4 : 0);

        double ascent = 0;
        double largeur = 0;
        double largeurFinale = 0;
        // The ascent and the width are measured with the text's own font, size and styles on a
        // scratch graphics.
        ScratchGraphics::Measure([&](platform::Graphics& g) {
            g.SetTextFont(font);
            g.SetTextSize(static_cast<double>(size));
            g.SetBold(bold);
            g.SetItalic(italic);
            g.SetUnderline(underline);
            ascent = g.TextAscent();
            largeur = g.StringWidth(text);
            largeurFinale = g.StringWidth(text);
        });
        // y is the baseline: point 0 is the top-left corner of the text's
        // box, point 1 the right end of the baseline.
        Point p0{x, y - ascent};
        Point p1{x + largeur, y};
        // Example: x = 100 and a width of 40 give a box from 80 to 120 when centred (align 1), or
        // from 60 to 100 when right-aligned (align 2). Any other align leaves it from 100 to 140.
        if (align == 1)
            p0.x = x - (p1.x - x) / 2;
        else if (align == 2)
            p0.x = x - (p1.x - x);
        p1.x = p0.x + largeurFinale;
        texte->LPoints = {p0, p1};
        Ajoute_Objet(texte);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_String");
    }
}

void WDessin::Add_Pict(std::shared_ptr<platform::Picture> picture, std::int64_t x1, std::int64_t y1,
                       std::int64_t x2, std::int64_t y2, const std::string& text)
{
    try {
        auto image = std::make_shared<Objet_Picture>();
        image->MPict = std::move(picture);
        image->Ech_Obj = Echelle;
        image->LPoints = {Point{static_cast<double>(x1), static_cast<double>(y1)},
                          Point{static_cast<double>(x2), static_cast<double>(y2)}};
        image->Texte = text;
        Ajoute_Objet(image);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Pict");
    }
}

void WDessin::Add_Polygon(double x, double y, double width, std::int64_t lineColour, std::int64_t fillColour,
                          bool filled)
{
    try {
        auto polygone = std::make_shared<Objet_Polygon>();
        Style_Sommets(*polygone, width, lineColour, fillColour, filled);
        polygone->LPoints = {Point{x, y}};
        Ajoute_Objet(polygone);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Polygon");
    }
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double width, std::int64_t lineColour,
                         std::int64_t fillColour, bool filled)
{
    try {
        auto spline = std::make_shared<Objet_Spline>();
        Style_Sommets(*spline, width, lineColour, fillColour, filled);
        spline->LPoints = {Point{x1, y1}, Point{x2, y2}, Point{x2, y2}};
        Ajoute_Objet(spline);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Spline");
    }
}

void WDessin::Add_Arc(double cx, double cy, double radius, double start, double sweep, double width,
                      std::int64_t lineColour, std::int64_t fillColour, bool filled)
{
    try {
        auto arc = std::make_shared<Objet_Arc>();
        Style_Sommets(*arc, width, lineColour, fillColour, filled);
        // This is the packing that Dans_Arc and the arc tests read: the centre, then the radius
        // and start angle in one point, then the sweep.
        arc->LPoints = {Point{cx, cy}, Point{radius, start}, Point{sweep, 0}};
        Ajoute_Objet(arc);
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Arc");
    }
}

void WDessin::Add_Texture()
{
    std::vector<double>& xs = WDModule1::GTabx;
    std::vector<double>& ys = WDModule1::GTaby;
    try {
        // Fewer than two entries make no texture, yet the arrays are still emptied below.
        if (xs.size() >= 2) {
            auto texture = std::make_shared<Objet_Texture>();
            texture->Constructor();
            texture->Ech_Obj = Echelle;
            texture->CLine = Couleur_Calque(texture->CLine);
            texture->Tabx = xs;
            texture->Taby = ys;
            Ajoute_Objet(texture);
        }
    } catch (const std::exception&) {
        Rapporte("WDessin:Add_Texture");
    }
    // Outside the try, so the arrays are emptied whether the texture was made, refused or failed.
    xs.clear();
    ys.clear();
}

void WDessin::Add_PointToPolygon(double x, double y)
{
    // Only the last object is taken; the string test keeps a vertex off any other kind of object.
    Objet_Dessin* polygone = platform::At(Liste_Objet, Dim_Liste).get();
    if (!polygone || polygone->Type_Objet() != "O_Polygon")
        return;
    polygone->LPoints.push_back(Point{x, y});
    // Printing and the view test read the box: it follows each vertex.
    polygone->Min_Max();
}

void WDessin::Pointille_Object(std::int64_t index, double dl1, double de1, double dl2, double de2)
{
    try {
        // Index 0, the selection rectangle, is refused, and so is any index past the list; with no
        // drawing object, every index is refused.
        if (index < 1 || index > Dim_Liste)
            return;
        platform::Deref(platform::At(Liste_Objet, index).get()).AISPointille(true, dl1, de1, dl2, de2);
    } catch (const std::exception&) {
        Rapporte("WDessin:Pointille_Object");
    }
}

void WDessin::Pointille_Object(double dl1, double de1, double dl2, double de2)
{
    Pointille_Object(Dim_Liste, dl1, de1, dl2, de2);
}

void WDessin::Selectionne_Objet()
{
    try {
        // With no drawing object the last index is the selection rectangle,
        // which is never selected.
        if (Dim_Liste < 1)
            return;
        Objet_Dessin& objet = platform::Deref(platform::At(Liste_Objet, Dim_Liste).get());
        // An object already flagged is not listed twice. NbSelected and Liste_Selected grow
        // together, with entry k at position k.
        if (objet.Selected)
            return;
        objet.Selected = true;
        NbSelected = NbSelected + 1;
        Liste_Selected.push_back(Dim_Liste);
    } catch (const std::exception&) {
        Rapporte("WDessin:Selectionne_Objet");
    }
}

std::int64_t WDessin::Couleur_Calque(std::int64_t colour) const
{
    const Layer& calque = platform::Deref(platform::At(Tab_Layers, Actif_Layer).get(), "no active layer");
    return calque.Fl_Color ? calque.Couleur : colour;
}

void WDessin::Style_Sommets(Objet_Contour<Objet_Dessin>& objet, double width, std::int64_t lineColour,
                            std::int64_t fillColour, bool filled) const
{
    objet.Ep_Trait = width;
    objet.CLine = Couleur_Calque(lineColour);
    objet.CFond = fillColour;
    objet.Rempli = filled;
    objet.Ech_Obj = Echelle;
}

void WDessin::Ajoute_Objet(const std::shared_ptr<Objet_Dessin>& objet)
{
    // Num_Layer is set before Min_Max and the append, so the object belongs to the active layer as
    // it enters the list. After Init_Dessin, each append keeps Dim_Liste at the list's size minus
    // one.
    objet->Num_Layer = Actif_Layer;
    objet->Min_Max();
    Liste_Objet.push_back(objet);
    Dim_Liste = Dim_Liste + 1;
}
