/*
 * Checks that platform::SameTextIgnoringCase treats texts as equal regardless of letter case,
 * accented letters included, while a trailing space, another character or emptiness makes them
 * differ.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, SameTextIgnoringCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"P1", "p1", true},
        {"Poteau é", "POTEAU É", true},
        {"", "", true},
        {"P1", "P1 ", false},
        {"P1", "P2", false},
        {"", "P1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

} // namespace
