#pragma once
// What the perpendicular and tangent constructions share: the new ends of
// the target line, the reading of a reference arc or oval, and the frame of
// the operation (the reference read, the target written, boxed and drawn, a
// run-time error reported under the operation's name).
#include "drawing/base/DrawingCrash.h"
#include "drawing/base/Point.h"
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <cstdint>
#include <exception>
#include <optional>

// The target's new start (on the reference) and end.
struct Ligne_Construite {
    Point pied;
    Point bout;

    // The line from pied to p moved along so that pied lands on bout: its
    // direction and length kept.
    static Ligne_Construite Glissee(const Point& pied, const Point& bout, const Point& p);
};

// An oval reference, or any object read as one: the ellipse inscribed in its
// box.
struct Ovale_Reference {
    Point centre;
    double a = 0;
    double b = 0;

    static Ovale_Reference Lit(const Objet_Dessin& objet);
};

// An arc reference in radians: centre, radius, start and signed sweep.
struct Arc_Reference {
    Point centre;
    double rayon = 0;
    double debut = 0;
    double balayage = 0;

    static Arc_Reference Lit(const Objet_Dessin& arc);
    // The point at distance from the centre in the direction angle.
    Point A(double angle, double distance) const;
    // The start end and the finishing end.
    Point Debut() const { return A(debut, rayon); }
    Point Fin() const { return A(debut + balayage, rayon); }
};

// Runs a construction: calcul reads the reference object whole and gives
// the new ends, or none where no such line exists; the target, object index,
// takes them (start x, y, then end x, y), is boxed again and drawn on g
// whatever calcul gave.
template <class Calcul>
void Construit_Ligne(WDessin& doc, std::int64_t index, platform::Graphics& g, const char* where, Calcul&& calcul)
{
    try {
        const Objet_Dessin& reference = platform::Deref(platform::At(doc.Liste_Objet, doc.Ref_Perp).get());
        Objet_Dessin& cible = platform::Deref(platform::At(doc.Liste_Objet, index).get());
        const std::optional<Ligne_Construite> ligne = calcul(reference);
        if (ligne) {
            Point& debut = platform::At(cible.LPoints, 0);
            debut.x = ligne->pied.x;
            debut.y = ligne->pied.y;
            Point& fin = platform::At(cible.LPoints, 1);
            fin.x = ligne->bout.x;
            fin.y = ligne->bout.y;
        }
        cible.Min_Max();
        cible.Dessine(g, doc.deltax, doc.deltay, doc.Coef_Zoom);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), where);
    }
}
