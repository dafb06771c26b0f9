#pragma once
// The desktop framework's process-wide set-up, made first thing in main().
namespace platform {

class GuiRuntime {
public:
    GuiRuntime(int& argc, char** argv);
    ~GuiRuntime();
    GuiRuntime(const GuiRuntime&) = delete;
    GuiRuntime& operator=(const GuiRuntime&) = delete;

private:
    struct Impl;
    Impl* d;
};

} // namespace platform
