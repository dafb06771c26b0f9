#pragma once
#include <string>

namespace platform {

// Sets a test process up so that nothing it does is seen or kept outside it:
// the offscreen platform, a private temporary home (preferences, documents and
// data folders all below it), the test hooks that answer every modal dialog,
// and the Qt application object. Removed with the object.
class TestEnvironment {
public:
    TestEnvironment(int& argc, char** argv);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The temporary folder that stands for the user's home.
    static const std::string& Home();

private:
    struct Impl;
    Impl* d;
};

} // namespace platform
