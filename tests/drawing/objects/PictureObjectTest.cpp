// The picture object: drawn stretched over its box at unrounded device
// coordinates, hit on its box, snapped to its corners, never turned.
#include "drawing/DocumentFixture.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/objects/Objet_Picture.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class PictureObject : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc = NewDocument();
    }

    Objet_Picture& Ajoute(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        doc->Add_Pict(image, x1, y1, x2, y2, "plan");
        return dynamic_cast<Objet_Picture&>(*doc->Liste_Objet.back());
    }

    const Strings& Draw(Objet_Picture& p, double zoom)
    {
        g.Clear();
        p.Dessine(g, 0, 0, zoom);
        return g.Log();
    }

    std::shared_ptr<WDessin> doc;
    std::shared_ptr<platform::Picture> image = std::make_shared<platform::Picture>(200, 100);
    platform::RecordingGraphics g;
};

TEST_F(PictureObject, TheWholePictureIsStretchedOverTheBoxUnrounded)
{
    Objet_Picture& p = Ajoute(10, 20, 110, 70);
    EXPECT_EQ(Draw(p, 1), (Strings{"picture 200x100 at 10,20 size 100x50"}));
    EXPECT_EQ(Draw(p, 300.0 / 72), (Strings{"picture 200x100 at 41.6667,83.3333 size 416.667x208.333"}));
    // Given in reverse, the same box.
    Objet_Picture& q = Ajoute(110, 70, 10, 20);
    EXPECT_EQ(Draw(q, 1), (Strings{"picture 200x100 at 10,20 size 100x50"}));
    EXPECT_EQ(q.MPict, image); // the picture handed over, not a copy
    // The context's colour and pen are not touched.
    EXPECT_EQ(g.PenSize(), 1);
}

TEST_F(PictureObject, TurnsLeaveItAndMirrorsMoveItsBoxNotItsImage)
{
    Objet_Picture& p = Ajoute(10, 20, 110, 70);
    p.Rotate(0, 0, 1.2);
    EXPECT_EQ(Draw(p, 1), (Strings{"picture 200x100 at 10,20 size 100x50"}));
    p.MirrorH(0);
    EXPECT_EQ(Draw(p, 1), (Strings{"picture 200x100 at -110,20 size 100x50"}));
    EXPECT_FALSE(p.RIsPointille());
    EXPECT_EQ(p.RSPointille(), nullptr);
}

TEST_F(PictureObject, HitOnItsGrownBoxSnappedToItsCorners)
{
    Objet_Picture& p = Ajoute(10, 20, 110, 70);
    EXPECT_TRUE(p.Clic_On(112, 45, 2));
    EXPECT_FALSE(p.Clic_On(112.001, 45, 2));
    EXPECT_TRUE(p.Clic_On(60, 45, 0)); // the pixels are not looked at

    // Corner (P1.x, P0.y) held by a handle: never a snap target.
    p.Modif = true;
    p.x_modif = 1;
    p.y_modif = 0;
    Geometrie::M_x = 111;
    Geometrie::M_y = 21;
    EXPECT_FALSE(p.Extremite_Near(4));
    Geometrie::M_x = 11;
    Geometrie::M_y = 21;
    EXPECT_TRUE(p.Extremite_Near(2));
    EXPECT_EQ(Geometrie::M_x, 10);
    EXPECT_EQ(Geometrie::M_y, 20);
}

TEST_F(PictureObject, APictureObjectWithoutAPictureIsReported)
{
    Objet_Picture p;
    p.LPoints = {Point{0, 0}, Point{10, 10}};
    p.Min_Max();
    EXPECT_TRUE(Draw(p, 1).empty());
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Picture:Dessine"}));
    crashes.Clear();
    p.LPoints.resize(1);
    EXPECT_FALSE(p.Extremite_Near(1e9));
    EXPECT_TRUE(p.Clic_On(0, 0, 1)); // the box alone: no point is read
    EXPECT_EQ(crashes.Where(), (std::vector<std::string>{"Objet_Picture:Extremite_Near"}));
}

} // namespace
