#include "platform/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

// The program started as from a console, with nothing of the test's
// environment but the variables given: no display, no offscreen platform, the
// test's private home. A start that waits for a window is stopped after a
// minute.
ProgramRun StartProgram(const std::string& variables)
{
    const std::string command = "timeout -k 5 60 env -i HOME='" + platform::TestEnvironment::Home() +
                                "' PATH=/usr/bin:/bin " + variables + " '" PILARIX_PROGRAM "' 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    run.status = ::pclose(pipe);
    return run;
}

TEST(StartWithoutDisplay, SaysInOneLineThatAGraphicalSessionIsNeededAndEndsWithoutACrash)
{
    // No display named; the X11 platform asked for by name; a display named
    // that no server answers, as a stale remote session leaves it.
    for (const char* variables : {"", "QT_QPA_PLATFORM=xcb", "DISPLAY=:65000"}) {
        SCOPED_TRACE(variables);
        const ProgramRun run = StartProgram(variables);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << "124: still running after a minute; 134: aborted\n" << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find("besoin d'une session graphique"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("needs a graphical session"), std::string::npos) << run.output;
    }
}

} // namespace
