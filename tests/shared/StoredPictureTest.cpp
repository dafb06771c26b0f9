/*
 * Tests StoredPicture, which loads a named picture through a loader and keeps it once loaded. Each
 * of the three stored pictures comes back as one shared object, and a load that gives nothing is
 * tried again at the next Get.
 */
#include "shared/StoredPicture.h"

#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredPictures, TheThreePicturesLoadOnceAndAreShared)
{
    const struct {
        std::shared_ptr<platform::Picture> (*accessor)();
        const char* name;
    } cases[] = {{&Logo_png, "logo"}, {&Marque_png, "mark"}, {&Fleche_png, "arrow"}};
    for (const auto& c : cases) {
        auto first = c.accessor();
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_GT(first->Width(), 0);
        EXPECT_EQ(c.accessor(), first) << c.name << " is one object wherever it is used";
    }
    // The mark's place in the windows is 18 x 10 and the arrow's 21 x 48.
    EXPECT_EQ(Marque_png()->Width(), 18);
    EXPECT_EQ(Marque_png()->Height(), 10);
    EXPECT_EQ(Fleche_png()->Width(), 21);
    EXPECT_EQ(Fleche_png()->Height(), 48);
}

TEST(StoredPictures, AMissingPictureGivesNothingAndIsTriedAgain)
{
    int loads = 0;
    std::shared_ptr<platform::Picture> available;
    // The loader counts its calls and returns whatever available holds, which is null at first.
    StoredPicture picture("Later.png", [&](const std::string&) {
        ++loads;
        return available;
    });
    EXPECT_EQ(picture.Get(), nullptr);
    EXPECT_EQ(picture.Get(), nullptr);
    EXPECT_EQ(loads, 2);

    available = std::make_shared<platform::Picture>(4, 4);
    EXPECT_EQ(picture.Get(), available);
    EXPECT_EQ(picture.Get(), available);
    // Two null loads plus one successful load make three; the fourth Get uses the kept picture.
    EXPECT_EQ(loads, 3) << "a loaded picture is kept";
}

TEST(StoredPictures, AnUnknownResourceIsNothing)
{
    StoredPicture picture("NoSuchPicture.png");
    EXPECT_EQ(picture.Get(), nullptr);
}

} // namespace
