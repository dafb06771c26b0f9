/*
 * Implements the straight line's editing events: moving, scaling, turning and mirroring its two
 * points, boxing them, measuring it, snapping to its ends, picking its handles, hit-testing
 * clicks, writing its record and cloning it. All of these read or write the start and end held in
 * LPoints. Turning leaves the box stale, so the caller must box the line again afterwards. Each
 * operation's name maps to the text the crash report shows for it.
 */
#include "drawing/objects/Objet_Line.h"

#include "drawing/base/NumberText.h"
#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Enregistrement.h"
#include "platform/RuntimeErrors.h"
#include "platform/TextOutputStream.h"

#include <cmath>
#include <string>

std::string Objet_Line::Contexte_Erreur(std::string_view operation) const
{
    // The context texts of the crash report; the setters, the getters and
    // the box report nothing themselves.
    static constexpr Contexte_Operation kContextes[] = {
        {"Scale", "Objet_Line:Scale"},
        {"Rotate", "Objet_Line:DoRotate"},
        {"MirrorV", "Objet_Line:MirrorV"},
        {"MirrorH", "Objet_Line:MirrorH"},
        {"Longueur_Objet", "Objet_Line:Longueur_Objet"},
        {"Fichier_Texte2", "Objet_Line:Fichier_Texte2"},
        {"Extremite_Near", "Objet_Line:Extremite_Near"},
        {"Deplace", "Objet_Line:Deplace"},
        {"Clic_On_Poignees", "Objet_Line:Clic_on_Poignees"},
        {"Clic_OnText", "Objet_Line:Clic_onText"},
        {"Clic_On", "Objet_Line:Clic_on"},
        {"Centre_Near", "Objet_Line:Centre_Near"},
    };
    // An operation missing from this table gets an empty context, not the base class's.
    if (const char* where = Contexte_Dans(kContextes, operation))
        return where;
    return {};
}

void Objet_Line::Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t xo, std::int64_t yo,
                                 double zoom, bool redraw)
{
    Deplace_Deux_Points(dx, dy, g, xo, yo, zoom, redraw);
}

void Objet_Line::Event_DoScale(platform::Graphics* g, std::int64_t xo, std::int64_t yo, double zoom, double fx,
                               double fy, bool)
{
    // About the drawing's origin; a line has no size of its own to keep.
    Multiplie_Deux_Points(fx, fy);
    Reboite_Et_Redessine(g, xo, yo, zoom, true);
}

void Objet_Line::Event_DoRotate(double cx, double cy, double angle)
{
    // The caller boxes the line afterwards.
    for (int i = 0; i < 2; ++i) {
        Point& p = platform::At(LPoints, i);
        // Rotate_Point returns nothing; it leaves the turned point in Geometrie::CX1 and CY1, so
        // they must be read before the next call overwrites them.
        Geometrie::Rotate_Point(cx, cy, p.x, p.y, angle);
        p.x = Geometrie::CX1;
        p.y = Geometrie::CY1;
    }
}

void Objet_Line::Event_DoMirrorH(double axis)
{
    // The member pointer picks the coordinate, so one helper flips x for the horizontal mirror and
    // y for the vertical one.
    Miroir_Deux_Points(axis, &Point::x);
}

void Objet_Line::Event_DoMirrorV(double axis)
{
    Miroir_Deux_Points(axis, &Point::y);
}

void Objet_Line::Event_DoMin_Max()
{
    Boite_Des_Points(LPoints);
}

double Objet_Line::Event_DoLongueur_Objet(double factor)
{
    return Diagonale_Deux_Points(factor);
}

bool Objet_Line::Event_DoExtremite_Near(double tol2)
{
    for (int i = 0; i < 2; ++i) {
        // The end being dragged does not snap to itself.
        if (Modif && x_modif == i)
            continue;
        const Point& p = platform::At(LPoints, i);
        if (Attire(tol2, p.x, p.y))
            return true;
    }
    return false;
}

bool Objet_Line::Event_DoCentre_Near(double tol2)
{
    return Milieu_Proche(tol2);
}

bool Objet_Line::Event_DoClic_On_Poignees(double x, double y, double tol)
{
    Lache_Poignee();
    for (int i = 0; i < 2; ++i) {
        const Point& p = platform::At(LPoints, i);
        // The first end within tol wins, so the start takes the handle when both ends are that
        // close.
        if (Prend_Poignee(x, y, tol, p.x, p.y, i, i))
            return true;
    }
    return false;
}

bool Objet_Line::Event_DoClic_OnText(double, double)
{
    // A line carries no text, so a click never lands on text.
    return false;
}

bool Objet_Line::Event_DoClic_On(double x, double y, double tol)
{
    // The band about the line's extension, cut by the box grown by tol.
    if (!Test_PtInObjet(x, y, tol))
        return false;
    const Point& p0 = platform::At(LPoints, 0);
    const Point& p1 = platform::At(LPoints, 1);
    // A vertical line has no slope; any point that passed the grown-box test already lies in its
    // band.
    if (p0.x == p1.x)
        return true;
    // The distance is to the infinite line through both points; the box test above keeps hits near
    // the segment. For example, for (0,0)-(2,2), a=1 and b=0, and the point (1,0) lies 1/sqrt(2),
    // about 0.707, away, so it is hit only when tol exceeds that.
    const double a = (p1.y - p0.y) / (p1.x - p0.x);
    const double b = p0.y - a * p0.x;
    const double distance = std::abs(y - a * x - b) / std::sqrt(a * a + 1);
    // The comparison is strict, so a point exactly tol away misses.
    return tol > distance;
}

void Objet_Line::Event_DoFichier_Texte2(platform::TextOutputStream* flux)
{
    using NumberText::FromDouble;
    platform::TextOutputStream& out = platform::Deref(flux, "no stream for the drawing file");
    Enregistrement::Entete(out, "1", Ep_Trait, Ech_Obj, CLine, LPoints);
    // A flag comes first, then the four pattern values, only when the line is dashed.
    if (IsPointille) {
        const TPointille& motif = platform::Deref(SPointille.get(), "dashed line without a pattern");
        out.WriteLine("1");
        out.WriteLine(FromDouble(motif.dl1));
        out.WriteLine(FromDouble(motif.de1));
        out.WriteLine(FromDouble(motif.dl2));
        out.WriteLine(FromDouble(motif.de2));
    } else {
        out.WriteLine("0");
    }
    Enregistrement::Bloc_Groupe(out, IsGrouped, Num_Group);
    // A flag comes first, then the arrow values; the layer number always closes the record.
    if (Fleche) {
        // One value a line, Type, Angle, Longueur: not the style's own row.
        out.WriteLine("1");
        out.WriteLine(std::to_string(Fleche->Type));
        out.WriteLine(FromDouble(Fleche->Angle));
        out.WriteLine(std::to_string(Fleche->Longueur));
        out.WriteLine(Enregistrement::Drapeau(Fleche->A_gauche));
        out.WriteLine(Enregistrement::Drapeau(Fleche->A_droite));
    } else {
        out.WriteLine("0");
    }
    out.WriteLine(std::to_string(Num_Layer));
}

std::shared_ptr<Objet_Dessin> Objet_Line::Clone() const
{
    // The member-wise copy leaves Fleche pointing at the original's arrow. The new TFleche below
    // gives the clone its own, so changing one arrow leaves the other as it was.
    auto copie = std::make_shared<Objet_Line>(*this);
    copie->Pointille_A_Soi();
    if (Fleche)
        copie->Fleche = std::make_shared<TFleche>(*Fleche);
    return copie;
}
