#include "platform/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Built before gtest parses arguments and kept alive through every test.
    platform::TestEnvironment environment(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
