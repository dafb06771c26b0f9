// The kind tags of the drawing objects.
#include "drawing/editing/EditingFixture.h"

#include "drawing/objects/ObjetEssai.h"
#include "drawing/objects/Objet_4Poignees.h"
#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_BasePolygon.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/Objet_Texture.h"
#include "platform/RuntimeErrors.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TypeObjet = EditingFixture;

// The bases shared by several kinds, and a class derived from one kind.
class Base4Poignees : public Objet_4Poignees {};
class BasePolygone : public Objet_BasePolygon {};
class SplineDerivee : public Objet_Spline {};

// Pairs an object with the tag it must report; an empty tag marks a class of no drawing kind,
// whose Clone must throw.
struct Case {
    std::shared_ptr<Objet_Dessin> objet;
    std::string tag;
};

// Builds fresh objects on each call, so the two tests never share or alter the same instances.
std::vector<Case> Cases()
{
    return {
        {std::make_shared<Objet_Line>(), "O_Line"},       {std::make_shared<Objet_Rect>(), "O_Rect"},
        {std::make_shared<Objet_Oval>(), "O_Oval"},       {std::make_shared<Objet_RRect>(), "O_RRect"},
        {std::make_shared<Objet_String>(), "O_String"},   {std::make_shared<Objet_Arc>(), "O_Arc"},
        {std::make_shared<Objet_Polygon>(), "O_Polygon"}, {std::make_shared<Objet_Spline>(), "O_Spline"},
        {std::make_shared<Objet_Picture>(), "O_Picture"}, {std::make_shared<Objet_Texture>(), "O_Texture"},
        // A class derived from a kind is of that kind.
        {std::make_shared<SplineDerivee>(), "O_Spline"},
        // Only the ten drawing classes have a tag.
        {std::make_shared<ObjetEssai>(), ""},             {std::make_shared<Base4Poignees>(), ""},
        {std::make_shared<BasePolygone>(), ""},
    };
}

TEST_F(TypeObjet, EachClassGetsItsOwnTagWhateverItsSharedBase)
{
    for (const Case& c : Cases()) {
        EXPECT_EQ(c.objet->Type_Objet(), c.tag) << c.tag;
        // The static lookup must agree with the object's own Type_Objet for every case, untagged
        // ones included.
        EXPECT_EQ(WDessin::Return_Type_Objet(c.objet.get()), c.tag) << c.tag;
        // The same pointer asked a second time must give the same tag.
        EXPECT_EQ(WDessin::Return_Type_Objet(c.objet.get()), c.tag) << "asked twice";
    }
    // A null object has no kind and gets the empty tag rather than a failure.
    EXPECT_EQ(WDessin::Return_Type_Objet(nullptr), "");
}

TEST_F(TypeObjet, EachKindCopiesIntoItsOwnKindAndNoOtherHasACopy)
{
    for (const Case& c : Cases()) {
        // Untagged classes have no copy: Clone throws platform::RuntimeException and the loop
        // moves on to the next case.
        if (c.tag.empty()) {
            EXPECT_THROW(c.objet->Clone(), platform::RuntimeException);
            continue;
        }
        const auto copie = c.objet->Clone();
        ASSERT_TRUE(copie) << c.tag;
        // The copy is a distinct object, not the same shared pointer handed back.
        EXPECT_NE(copie, c.objet) << c.tag;
        EXPECT_EQ(copie->Type_Objet(), c.tag);
    }
}

TEST_F(TypeObjet, TheDocumentsObjectsAreTaggedWithoutChange)
{
    // The rounded rectangle is read back at Liste_Objet[1] and the spline at Liste_Objet[2].
    doc->Add_RRect(0, 0, 50, 20, 5, 5, 1, 7, 0, false);
    doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    // Selecting object 1 first lets the checks below show that asking the tags leaves the
    // selection count, the selected flag, the crash reports and the document's invariants as they
    // were.
    doc->Selectionne_Objet(1, false);
    EXPECT_EQ(WDessin::Return_Type_Objet(doc->Liste_Objet[1].get()), "O_RRect");
    EXPECT_EQ(WDessin::Return_Type_Objet(doc->Liste_Objet[2].get()), "O_Spline");
    EXPECT_EQ(doc->NbSelected, 1);
    EXPECT_TRUE(Obj(1).Selected);
    EXPECT_TRUE(crashes.Reports().empty());
    EXPECT_TRUE(DocumentInvariants::Check(*doc));
}

} // namespace
