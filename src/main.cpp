/*
 * Starts the toolkit runtime, then runs the application with Poteaux::Instance() as its default
 * window.
 */
#include "app/Pilarix.h"
#include "column/Poteaux.h"
#include "platform/GuiRuntime.h"

int main(int argc, char** argv)
{
    platform::GuiRuntime runtime(argc, argv);
    auto app = Pilarix::Create();
    return app->Run([] { Poteaux::Instance(); });
}
