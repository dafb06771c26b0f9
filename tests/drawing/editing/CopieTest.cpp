// Deep copy of drawing objects.
#include "drawing/editing/EditingFixture.h"

#include "drawing/base/TFleche.h"
#include "drawing/base/TPointille.h"
#include "drawing/objects/ObjetEssai.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/Objet_Texture.h"
#include "drawing/settings/WDModule1.h"
#include "platform/Picture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the copy tests: each test builds objects through the document's own commands, copies
// one with Clone_Objet and checks what the copy shares with its source and what it owns.
class Copie : public EditingFixture {
protected:
    // The copy of object index, which the call leaves last.
    template <class T>
    T& Clone(std::int64_t index)
    {
        // Clone_Objet appends exactly one object, so the copy is found at the new Dim_Liste; a
        // reference dynamic_cast throws std::bad_cast when the copy is not a T, which fails the
        // test.
        const auto before = doc->Dim_Liste;
        doc->Clone_Objet(index, false);
        EXPECT_EQ(doc->Dim_Liste, before + 1);
        return dynamic_cast<T&>(Obj(doc->Dim_Liste));
    }
};

// Sets fields on the source to sort them into those the copy carries (style, scale, arrow) and
// those it resets (edit state, box).
TEST_F(Copie, ALineCopyOwnsItsPointsPatternAndArrow)
{
    doc->Add_Line(1, 2, 30, 40, 2, 5, true, false);
    doc->Pointille_Object(6, 3, 1, 3);
    auto& source = dynamic_cast<Objet_Line&>(Obj(1));
    source.Fleche->Type = 2;
    source.Fleche->Angle = 25;
    source.Fleche->Longueur = 8;
    source.Ech_Obj = 75;
    source.Num_Layer = 0;
    source.Modif = true;
    source.x_modif = 1;
    source.y_modif = 0;
    // With points (1,2)-(30,40) the true Min_x is 1, so the copy's 1 shows its box is recomputed
    // from its points rather than taken from the source.
    source.Min_x = 500; // stale box
    auto& copie = Clone<Objet_Line>(1);
    // The source stays at index 1 and is not replaced by the copy.
    EXPECT_EQ(&Obj(1), &source);
    EXPECT_EQ(copie.LPoints, source.LPoints);
    EXPECT_EQ(copie.Min_x, 1);
    EXPECT_EQ(copie.Ep_Trait, 2);
    EXPECT_EQ(copie.CLine, source.CLine);
    EXPECT_EQ(copie.Ech_Obj, 75);
    // Edit state is not carried: Modif becomes false and both x_modif and y_modif become -1, even
    // though the source had 1 and 0.
    EXPECT_FALSE(copie.Modif);
    EXPECT_EQ(copie.x_modif, -1);
    EXPECT_EQ(copie.y_modif, -1);
    ASSERT_TRUE(copie.IsPointille && copie.SPointille && copie.Fleche);
    // Different pointers with the same pattern text mean the copy owns an equal pattern of its
    // own.
    EXPECT_NE(copie.SPointille, source.SPointille);
    EXPECT_EQ(copie.SPointille->Fichier_Texte(), source.SPointille->Fichier_Texte());
    EXPECT_NE(copie.Fleche, source.Fleche);
    EXPECT_EQ(copie.Fleche->Type, 2);
    EXPECT_EQ(copie.Fleche->Angle, 25);
    EXPECT_EQ(copie.Fleche->Longueur, 8);
    // A_gauche true and A_droite false come from Add_Line's last two arguments, true and false.
    EXPECT_TRUE(copie.Fleche->A_gauche);
    EXPECT_FALSE(copie.Fleche->A_droite);

    // Changing the copy's point, pattern and arrow must leave the source's 1, 6 and false
    // unchanged.
    copie.LPoints[0].x = 99;
    copie.SPointille->dl1 = 99;
    copie.Fleche->A_droite = true;
    EXPECT_EQ(source.LPoints[0].x, 1);
    EXPECT_EQ(source.SPointille->dl1, 6);
    EXPECT_FALSE(source.Fleche->A_droite);
    // Both boxes are recomputed before the invariant check, since the copy's first point moved and
    // the source's box was left stale on purpose.
    copie.Min_Max();
    source.Min_Max();
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, AnUndashedSourceGivesAnUndashedCopyAndNoArrowGivesNone)
{
    doc->Add_Line(1, 2, 30, 40, 1, 7, false, false);
    doc->Pointille_Object(6, 3, 1, 3);
    auto& source = dynamic_cast<Objet_Line&>(Obj(1));
    // The pattern object is still there; the copy follows the flag, not the pointer, and
    // Add_Line's false, false gives no arrow.
    source.IsPointille = false; // the pattern stays from the dashed state
    auto& copie = Clone<Objet_Line>(1);
    EXPECT_FALSE(copie.IsPointille);
    EXPECT_FALSE(copie.SPointille);
    EXPECT_FALSE(copie.Fleche);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, GroupNumbersFollowTheGroupFlag)
{
    Lines(2);
    // Object 1 is grouped under 5 and also given an extra number 8; the copy keeps only 5.
    Group(5, {1});
    Obj(1).Num_Group.push_back(8);
    // Object 2 has a group number but no group flag, so its copy gets 0 instead of 4.
    Obj(2).Num_Group[0] = 4; // a number, not grouped
    auto& groupee = Clone<Objet_Line>(1);
    EXPECT_TRUE(groupee.IsGrouped);
    EXPECT_THAT(groupee.Num_Group, ElementsAre(5));
    auto& seule = Clone<Objet_Line>(2);
    EXPECT_FALSE(seule.IsGrouped);
    EXPECT_THAT(seule.Num_Group, ElementsAre(0));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, ACopyOfASelectedObjectStaysOutOfTheSelection)
{
    // A copy flagged but not listed would break the list's agreement with
    // the flags, and a later deletion would renumber more objects than the
    // list has room for.
    Lines(3);
    doc->Selectionne_Objet(2, false);
    // The copy lands at index 4 and stays unselected even though its source is selected.
    doc->Clone_Objet(2, true);
    EXPECT_FALSE(Obj(4).Selected);
    EXPECT_THAT(Selection(), ElementsAre(2));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
    // Deleting object 1 renumbers the selected object 2 to 1, and the list stays consistent with
    // the flags.
    doc->Delete_Objet(1);
    EXPECT_THAT(Selection(), ElementsAre(1));
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, BoxesAndTextsCarryTheirOwnProperties)
{
    // Corner diameters 6 and 4, fill colour 9 and filled; the pattern is applied to this last
    // object.
    doc->Add_RRect(0, 0, 40, 30, 6, 4, 2, 3, 9, true);
    doc->Pointille_Object(4, 2, 4, 2);
    auto& rrect = Clone<Objet_RRect>(1);
    const auto& sourceRRect = dynamic_cast<const Objet_RRect&>(Obj(1));
    EXPECT_EQ(rrect.Diam1, 6);
    EXPECT_EQ(rrect.Diam2, 4);
    EXPECT_EQ(rrect.CFond, 9);
    EXPECT_TRUE(rrect.Rempli);
    EXPECT_NE(rrect.SPointille, sourceRRect.SPointille);

    doc->Add_String("Poteau P1", 10, 50, 12, 1, true, false, true, 3, 4, "Geneva", true, 30);
    const auto& texte = dynamic_cast<const Objet_String&>(Obj(doc->Dim_Liste));
    // Copies the text just added, the last object; each property must match the source's.
    auto& copie = Clone<Objet_String>(doc->Dim_Liste);
    EXPECT_EQ(copie.Texte, texte.Texte);
    EXPECT_EQ(copie.Font, texte.Font);
    EXPECT_EQ(copie.Ep_Trait, texte.Ep_Trait);
    EXPECT_EQ(copie.Option1, texte.Option1);
    EXPECT_EQ(copie.Option2, texte.Option2);
    // 30 is Add_String's last argument, the rotation.
    EXPECT_EQ(copie.RotAngle, 30);
    EXPECT_EQ(copie.Rempli, texte.Rempli);
    EXPECT_EQ(copie.Max_x, texte.Max_x);

    // The selection rectangle copies as a rectangle of the drawing.
    Obj(0).LPoints = {Point{5, 6}, Point{7, 8}};
    // Object 0 copies as an Objet_Rect; Max_y 8 is the larger y of its two points.
    auto& cadre = Clone<Objet_Rect>(0);
    EXPECT_THAT(cadre.LPoints, ElementsAre(Point{5, 6}, Point{7, 8}));
    EXPECT_EQ(cadre.Max_y, 8);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, PolygonAndSplineCopiesOwnTheirVertices)
{
    // Vertices (0,0), (20,0) and (20,20), so vertex 2 has x 20.
    doc->Add_Polygon(0, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(20, 0);
    doc->Add_PointToPolygon(20, 20);
    doc->Pointille_Object(6, 3, 1, 3);
    auto& polygone = Clone<Objet_Polygon>(1);
    const auto& source = dynamic_cast<const Objet_Polygon&>(Obj(1));
    EXPECT_EQ(polygone.LPoints, source.LPoints);
    EXPECT_NE(polygone.SPointille, source.SPointille);
    polygone.LPoints[2].x = 99;
    EXPECT_EQ(source.LPoints[2].x, 20);
    // The copy's box is recomputed after its vertex moved, ahead of the invariant check.
    polygone.Min_Max();

    // A source with no vertices gives a copy with none, not a failure.
    Obj(1).LPoints.clear();
    EXPECT_THAT(Clone<Objet_Polygon>(1).LPoints, IsEmpty());

    doc->Add_Spline(0, 0, 100, 0, 1, 7, 0, false);
    const auto index = doc->Dim_Liste;
    auto& spline = dynamic_cast<Objet_Spline&>(Obj(index));
    spline.LPoints = {Point{0, 0}, Point{30, 40}, Point{70, 40}, Point{100, 0}};
    spline.Min_Max();
    // The stale curve must not be copied: the copy's curve equals one computed afresh with
    // CalculSpline(1.0) from the same control points.
    spline.LocalPoints = {Point{1, 1}}; // stale curve
    auto& copie = Clone<Objet_Spline>(index);
    Objet_Spline attendu;
    attendu.LPoints = copie.LPoints;
    attendu.CalculSpline(1.0);
    EXPECT_EQ(copie.LocalPoints, attendu.LocalPoints);
    EXPECT_EQ(copie.LPoints, spline.LPoints);
    spline.Min_Max();
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, ArcAndTextureCopiesOwnTheirPointsArraysAndPattern)
{
    doc->Add_Arc(50, 50, 10, 30, 120, 2, 5, 9, true);
    doc->Pointille_Object(6, 3, 1, 3);
    auto& source_arc = dynamic_cast<Objet_Arc&>(Obj(doc->Dim_Liste));
    // Option1 set on the source is not carried: the copy's is 0.
    source_arc.Option1 = 4;
    const auto index_arc = doc->Dim_Liste;
    auto& arc = Clone<Objet_Arc>(index_arc);
    const auto& source = dynamic_cast<const Objet_Arc&>(Obj(index_arc));
    EXPECT_EQ(arc.LPoints, source.LPoints);
    EXPECT_EQ(arc.Option1, 0);
    EXPECT_EQ(arc.Ep_Trait, 2);
    EXPECT_TRUE(arc.Rempli);
    EXPECT_EQ(arc.CLine, 5);
    EXPECT_EQ(arc.CFond, 9);
    ASSERT_TRUE(arc.IsPointille && arc.SPointille);
    EXPECT_NE(arc.SPointille, source.SPointille);
    arc.LPoints[1].x = 99;
    EXPECT_EQ(source.LPoints[1].x, 10);

    // Add_Texture reads these global tables; the copy must own its own arrays, so writing Tabx[0]
    // leaves the source's 0.
    WDModule1::GTabx = {0, 10, 5, 5};
    WDModule1::GTaby = {0, 0, -5, 5};
    doc->Add_Texture();
    const auto index_texture = doc->Dim_Liste;
    auto& texture = Clone<Objet_Texture>(index_texture);
    const auto& source_texture = dynamic_cast<const Objet_Texture&>(Obj(index_texture));
    EXPECT_EQ(texture.Tabx, source_texture.Tabx);
    EXPECT_EQ(texture.Taby, source_texture.Taby);
    EXPECT_EQ(texture.CLine, source_texture.CLine);
    EXPECT_EQ(texture.Ep_Trait, source_texture.Ep_Trait);
    texture.Tabx[0] = 77;
    EXPECT_EQ(source_texture.Tabx[0], 0);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, APictureCopySharesItsImageOnly)
{
    auto image = std::make_shared<platform::Picture>(20, 10);
    doc->Add_Pict(image, 0, 0, 20, 10, "plan");
    doc->Add_Pict(nullptr, 0, 0, 20, 10, "vide");
    auto& copie = Clone<Objet_Picture>(1);
    // The image is shared by pointer while the points are the copy's own, so moving the copy's
    // corner to 50 leaves the source's 20.
    EXPECT_EQ(copie.MPict, image);
    EXPECT_EQ(copie.Texte, "plan");
    copie.LPoints[1].x = 50;
    EXPECT_EQ(Obj(1).LPoints[1].x, 20);
    copie.Min_Max();
    // A picture without an image copies as one without an image.
    EXPECT_FALSE(Clone<Objet_Picture>(2).MPict);
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

TEST_F(Copie, AnObjectOfNoKnownKindIsReportedAndNothingGrows)
{
    Lines(1);
    // An object of a kind Clone_Objet does not handle is pushed in directly, so Dim_Liste is set
    // by hand to include it.
    doc->Liste_Objet.push_back(std::make_shared<ObjetEssai>());
    doc->Dim_Liste = 2;
    doc->Clone_Objet(2, false);
    // Index 7 lies beyond the list; it and the unknown kind are each reported once and nothing is
    // appended.
    doc->Clone_Objet(7, false);
    EXPECT_EQ(doc->Dim_Liste, 2);
    EXPECT_THAT(crashes.Where(), ElementsAre("WDessin:Clone_Objet", "WDessin:Clone_Objet"));
}

} // namespace
