// Objects broken up into separate lines.
#include "drawing/document/WDessin.h"

#include "drawing/base/DrawingCrash.h"
#include "drawing/base/TPointille.h"
#include "drawing/geometry/Sommets_Formes.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_Texture.h"
#include "platform/RuntimeErrors.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Segments = std::vector<std::pair<Point, Point>>;

// What the lines of a conversion take from their source.
struct Trait {
    double epaisseur = 0;
    std::int64_t couleur = 0;
    std::optional<TPointille> motif;
};

template <class T>
Trait Trait_De(const Objet_Dessin& objet)
{
    const auto* source = dynamic_cast<const T*>(&objet);
    const T& s = platform::Deref(source, "the object converted is not of the class of its kind");
    Trait trait{s.Ep_Trait, s.CLine, std::nullopt};
    if (s.IsPointille)
        trait.motif = platform::Deref(s.SPointille.get());
    return trait;
}

// The edges of a chain of vertices, in order.
Segments Aretes(const std::vector<Point>& sommets)
{
    Segments segments;
    for (std::size_t k = 1; k < sommets.size(); ++k)
        segments.emplace_back(sommets[k - 1], sommets[k]);
    return segments;
}

// A texture's whole segments: an unpaired last entry, or entries of one
// array beyond the other's, make no line.
Segments Segments_Texture(const Objet_Texture& texture)
{
    Segments segments;
    const std::size_t n = std::min(texture.Tabx.size(), texture.Taby.size()) / 2 * 2;
    for (std::size_t k = 0; k < n; k += 2)
        segments.push_back({{texture.Tabx[k], texture.Taby[k]}, {texture.Tabx[k + 1], texture.Taby[k + 1]}});
    return segments;
}

// The lines tracing objet, of kind tag, and their style; nothing for a
// kind without lines.
std::optional<std::pair<Segments, Trait>> Lignes_De(Objet_Dessin& objet, const std::string& tag)
{
    const auto point = [&](std::size_t k) { return platform::At(objet.LPoints, static_cast<long long>(k)); };
    if (tag == "O_Rect")
        return std::pair{Aretes(Geometrie::Sommets_Rect(point(0), point(1))), Trait_De<Objet_Rect>(objet)};
    if (tag == "O_Oval") {
        // 63 chords, whatever the oval's size.
        return std::pair{Aretes(Geometrie::Sommets_Oval(point(0), point(1), 63)), Trait_De<Objet_Oval>(objet)};
    }
    if (tag == "O_RRect") {
        // The rounded corners are not followed: the sides of the box.
        return std::pair{Aretes(Geometrie::Sommets_Rect(point(0), point(1))), Trait_De<Objet_RRect>(objet)};
    }
    if (tag == "O_Polygon") {
        // No closing edge: a closed polygon is closed by its own last edge.
        return std::pair{Aretes(objet.LPoints), Trait_De<Objet_Polygon>(objet)};
    }
    if (tag == "O_Spline") {
        auto& spline = dynamic_cast<Objet_Spline&>(objet);
        spline.CalculSpline(1.0);
        return std::pair{Aretes(spline.LocalPoints), Trait_De<Objet_Spline>(objet)};
    }
    if (tag == "O_Arc") {
        // Only the curve: a pie's radii and fill are lost.
        const Point& rayon = point(1);
        return std::pair{Aretes(Geometrie::Sommets_Arc(point(0), rayon.x, rayon.y, point(2).x)),
                         Trait_De<Objet_Arc>(objet)};
    }
    if (tag == "O_Texture")
        return std::pair{Segments_Texture(dynamic_cast<const Objet_Texture&>(objet)), Trait_De<Objet_Texture>(objet)};
    return std::nullopt;
}

// Appends the lines tracing object index of doc, on its layer, in its
// colour, group and dashes, and says whether it did: an index outside the
// drawing or a kind without lines is left alone. The object stays, for the
// caller to remove.
bool Ajoute_Lignes(WDessin& doc, std::int64_t index)
{
    if (index < 1 || index > doc.Dim_Liste)
        return false;
    Objet_Dessin& source = platform::Deref(platform::At(doc.Liste_Objet, index).get());
    auto lignes = Lignes_De(source, WDessin::Return_Type_Objet(&source));
    if (!lignes)
        return false;
    const auto& [segments, trait] = *lignes;
    const std::int64_t calque = source.Num_Layer;
    const bool groupe = source.IsGrouped;
    const std::int64_t numGroupe = groupe ? platform::At(source.Num_Group, 0) : 0;
    for (const auto& [a, b] : segments) {
        const std::int64_t avant = doc.Dim_Liste;
        doc.Add_Line(a.x, a.y, b.x, b.y, trait.epaisseur, trait.couleur, false, false);
        if (doc.Dim_Liste != avant + 1)
            throw platform::RuntimeException("a line of the conversion could not be made");
        Objet_Dessin& ligne = platform::Deref(platform::At(doc.Liste_Objet, doc.Dim_Liste).get());
        // On the source's layer and in its colour, whatever the active
        // layer imposes.
        ligne.Num_Layer = calque;
        ligne.ACLine(trait.couleur);
        if (groupe) {
            ligne.IsGrouped = true;
            ligne.Num_Group = {numGroupe};
        }
        if (trait.motif)
            ligne.AISPointille(true, trait.motif->dl1, trait.motif->de1, trait.motif->dl2, trait.motif->de2);
    }
    return true;
}

// The walk of the selection that converts it, down from its last position
// and again until a walk converts nothing. Each conversion removing its
// source at once would renumber the selection from every flag, in painting
// order, making the walk cost the drawing's size per object converted. The
// sources stay instead, to be removed together at the end, and the walk
// reads the list as those removals would have left it: in the order of
// selection until a conversion, then the selected objects still there in
// painting order; an entry converted leaves a hole at its position, which
// only positions the walk has passed move down into, filled in before the
// next walk.
class Marche_Lignes {
public:
    explicit Marche_Lignes(const WDessin& doc) : doc_(doc), liste_(doc.Liste_Selected), nb_(doc.NbSelected) {}

    // Walks with convertit, which says whether it converted the object at
    // an index; sources gets the objects converted, in turn.
    template <class Convertit>
    void Parcourt(Convertit&& convertit, std::vector<std::int64_t>& sources)
    {
        bool converti = true;
        while (converti) {
            converti = false;
            Bouche_Trous();
            for (std::int64_t n = nb_; n >= 1; --n) {
                if (n > nb_)
                    continue;
                const std::int64_t index = platform::At(liste_, n);
                if (!convertit(index))
                    continue;
                converti = true;
                sources.push_back(index);
                Retire(n, index);
            }
        }
    }

private:
    // What the removal of the object at index, listed at position n, does
    // to the list.
    void Retire(std::int64_t n, std::int64_t index)
    {
        if (static_cast<std::size_t>(index) >= retires_.size())
            retires_.resize(static_cast<std::size_t>(index) + 1);
        retires_[static_cast<std::size_t>(index)] = true;
        const bool selected = platform::Deref(platform::At(doc_.Liste_Objet, index).get()).Selected;
        if (nb_ - (selected ? 1 : 0) <= 0) {
            liste_.resize(1);
            nb_ = 0;
            parDrapeaux_ = false;
        } else if (parDrapeaux_) {
            // Listed from the flags, it was flagged: the others keep their
            // order, and those below n their positions.
            liste_[static_cast<std::size_t>(n)] = 0;
            nb_ = nb_ - 1;
            trous_ = true;
        } else {
            Des_Drapeaux();
        }
    }

    // The flagged objects not removed, in painting order.
    void Des_Drapeaux()
    {
        liste_.resize(1);
        for (std::int64_t k = 1; k <= doc_.Dim_Liste; ++k) {
            const bool retire = static_cast<std::size_t>(k) < retires_.size() && retires_[static_cast<std::size_t>(k)];
            if (!retire && platform::Deref(platform::At(doc_.Liste_Objet, k).get()).Selected)
                liste_.push_back(k);
        }
        nb_ = static_cast<std::int64_t>(liste_.size()) - 1;
        parDrapeaux_ = true;
    }

    void Bouche_Trous()
    {
        if (!trous_)
            return;
        liste_.erase(std::remove(liste_.begin() + 1, liste_.end(), 0), liste_.end());
        trous_ = false;
    }

    const WDessin& doc_;
    std::vector<std::int64_t> liste_;
    std::int64_t nb_ = 0;
    bool parDrapeaux_ = false;
    bool trous_ = false;
    std::vector<bool> retires_;
};

} // namespace

void WDessin::DoConvertObjectToLines(std::int64_t index)
{
    try {
        if (Ajoute_Lignes(*this, index))
            Delete_Objet(index);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoConvertObjectToLines");
    }
}

void WDessin::DoConverttoLines()
{
    try {
        // Each conversion renumbers the selection in painting order, so a
        // walk down the list taken in selection order can pass over an
        // object that moved below the walk: the walk is run again until it
        // converts nothing.
        // An error in a conversion is reported as that conversion's.
        const auto Convertit = [this](std::int64_t index) {
            try {
                return Ajoute_Lignes(*this, index);
            } catch (const std::exception&) {
                DrawingCrash::Report(std::current_exception(), "WDessin:DoConvertObjectToLines");
                return false;
            }
        };
        std::vector<std::int64_t> sources;
        try {
            Marche_Lignes(*this).Parcourt(Convertit, sources);
        } catch (const std::exception&) {
            // The objects converted before the error go all the same.
            Delete_Objets(std::move(sources));
            throw;
        }
        Delete_Objets(std::move(sources));
        for (std::int64_t k = 1; k <= Dim_Liste; ++k)
            platform::Deref(platform::At(Liste_Objet, k).get()).Selected = false;
        NbSelected = 0;
        Liste_Selected.resize(1);
    } catch (const std::exception&) {
        DrawingCrash::Report(std::current_exception(), "WDessin:DoConverttoLines");
    }
}
