// The selection converted to polygons: closed shapes in place, chains of
// lines whose ends meet joined into new polygons.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TPointille.h"
#include "drawing/editing/Selection_Jonction.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Line.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

Objet_Dessin& Objet(const WDessin& doc, std::int64_t index)
{
    return platform::Deref(platform::At(doc.Liste_Objet, index).get());
}

// The chains of one joining: each built from the selection model, the
// joined lines noted to be taken out of the document at the end.
class Jonction {
public:
    explicit Jonction(WDessin& doc) : doc_(doc), selection_(doc) {}

    // Pass 2: the objects that meet no selected line leave the selection,
    // walking down from the last position. A grouped one takes its group
    // with it, so the walk goes on from the new last position.
    void Retire_Isoles()
    {
        for (std::int64_t n = selection_.Nb(); n >= 1; --n) {
            n = std::min(n, selection_.Nb());
            if (n >= 1 && selection_.NbSommetsCommuns(n) == 0)
                selection_.Deselectionne(n);
        }
    }

    // Pass 3: scans until the selection is empty. A scan that only took
    // objects other than lines out may leave a line free to start a chain,
    // so only a scan that changes nothing (a line left hanging where three
    // lines met, the others gone) ends the joining: scanning again would
    // find the same, for ever.
    void Joint()
    {
        while (selection_.Nb() > 0 && Scan()) {
        }
    }

    // The joined lines leave the document together, once nothing is
    // selected, so that the removal renumbers nothing.
    void Retire_Jointes() { doc_.Delete_Objets(std::move(jointes_)); }

private:
    // Whether the scan changed the selection: built a chain or took an
    // object out.
    bool Scan()
    {
        bool change = false;
        for (std::int64_t i = 1; i <= selection_.Nb(); ++i) {
            // The lines passed before it do nothing, but the last position
            // may act on a line touched at both ends.
            i = std::min(selection_.Prochaine(i), selection_.Nb());
            if (!selection_.Est_Ligne(i)) {
                // The object moving down into position i waits for the next
                // scan.
                selection_.Deselectionne(i);
                change = true;
                continue;
            }
            const std::int64_t code = selection_.NbSommetsCommuns(i);
            if (code == 10 || code == 11 || (code == 2 && i == selection_.Nb())) {
                Chaine(i, code);
                return true;
            }
        }
        return change;
    }

    const Objet_Line& Ligne(std::int64_t position) const
    {
        const auto* ligne = dynamic_cast<const Objet_Line*>(&Objet(doc_, selection_.Index(position)));
        return platform::Deref(ligne);
    }

    // The chain from the line at position: it starts at the line's free end
    // (its first end when both are touched) and follows, from the end it has
    // reached, the first selected line there, until the line just followed
    // touches no selected line or none touches the end reached.
    void Chaine(std::int64_t position, std::int64_t code)
    {
        const Objet_Line& premiere = Ligne(position);
        const std::size_t s = code == 10 ? 1 : 0;
        const Point debut = platform::At(premiere.LPoints, s);
        Point fin = platform::At(premiere.LPoints, 1 - s);
        const std::int64_t avant = doc_.Dim_Liste;
        doc_.Add_Polygon(debut.x, debut.y, premiere.Ep_Trait, premiere.CLine, 0, false);
        if (doc_.Dim_Liste != avant + 1)
            throw platform::RuntimeException("the polygon of a chain could not be made");
        Objet_Dessin& polygone = Objet(doc_, doc_.Dim_Liste);
        if (premiere.IsPointille) {
            const TPointille& motif = platform::Deref(premiere.SPointille.get());
            polygone.AISPointille(true, motif.dl1, motif.de1, motif.dl2, motif.de2);
        }
        polygone.LPoints.push_back(fin);
        Joint(position);
        for (;;) {
            const std::int64_t j = selection_.Ligne_En(fin);
            if (j == 0)
                break;
            const Objet_Line& suivante = Ligne(j);
            fin = Geometrie::Points_egal(platform::At(suivante.LPoints, 0), fin) ? platform::At(suivante.LPoints, 1)
                                                                                  : platform::At(suivante.LPoints, 0);
            polygone.LPoints.push_back(fin);
            const std::int64_t suite = selection_.NbSommetsCommuns(j);
            Joint(j);
            if (suite == 0)
                break;
        }
        polygone.Min_Max();
    }

    void Joint(std::int64_t position)
    {
        jointes_.push_back(selection_.Index(position));
        selection_.Retire_Jointe(position);
    }

    WDessin& doc_;
    Selection_Jonction selection_;
    std::vector<std::int64_t> jointes_;
};

} // namespace

void WDessin::DoConvertObjectToPolygon(std::int64_t index)
{
    try {
        if (index < 1 || index > Dim_Liste)
            return;
        const std::string type = Return_Type_Objet(&Objet(*this, index));
        if (type == "O_Rect")
            DoConvertRectToPolygon(index);
        else if (type == "O_RRect")
            DoConvertRRectToPolygon(index);
        else if (type == "O_Oval")
            DoConvertOvalToPolygon(index);
        else if (type == "O_Arc")
            DoConvertArcToPolygon(index);
        else if (type == "O_Spline")
            DoConvertSplineToPolygon(index);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoConvertObjectToPolygon");
    }
}

std::int64_t WDessin::NbSommetsCommuns(std::int64_t position)
{
    try {
        const Objet_Dessin& objet = Objet(*this, platform::At(Liste_Selected, position));
        // An object short of points (a polygon holding its first vertex
        // only) has the ends it has: the joining must not end the program
        // over one.
        const auto touche = [&](std::size_t k, const Point& l0, const Point& l1) {
            return k < objet.LPoints.size() &&
                   (Geometrie::Points_egal(objet.LPoints[k], l0) || Geometrie::Points_egal(objet.LPoints[k], l1));
        };
        std::int64_t code = 0;
        for (std::int64_t i = 1; i <= NbSelected; ++i) {
            if (i == position)
                continue;
            const Objet_Dessin& ligne = Objet(*this, platform::At(Liste_Selected, i));
            if (ligne.Type_Objet() != "O_Line")
                continue;
            const Point& l0 = platform::At(ligne.LPoints, 0);
            const Point& l1 = platform::At(ligne.LPoints, 1);
            if (touche(0, l0, l1)) {
                if (code != 0)
                    return 2;
                code = 10;
            }
            if (touche(1, l0, l1)) {
                if (code != 0)
                    return 2;
                code = 11;
            }
        }
        return code;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:NbSommetsCommuns");
        return 0;
    }
}

std::int64_t WDessin::LineInSelection(std::int64_t start)
{
    try {
        for (std::int64_t i = std::max<std::int64_t>(start, 1); i <= NbSelected; ++i)
            if (Objet(*this, platform::At(Liste_Selected, i)).Type_Objet() == "O_Line")
                return i;
        return 0;
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:LineInSelection");
        return 0;
    }
}

void WDessin::DoConverttoPolygon()
{
    try {
        for (std::int64_t n = NbSelected; n >= 1; --n)
            DoConvertObjectToPolygon(platform::At(Liste_Selected, n));
        Jonction jonction(*this);
        jonction.Retire_Isoles();
        jonction.Joint();
        for (std::int64_t k = 1; k <= Dim_Liste; ++k)
            Objet(*this, k).Selected = false;
        NbSelected = 0;
        Liste_Selected.resize(1);
        jonction.Retire_Jointes();
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoConverttoPolygon");
    }
}
