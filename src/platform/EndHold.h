#pragma once
// Holds the program's end back while the object lives (Application::HoldEnd):
// a sequence of steps that must all run once begun (a print, a drawing with
// its file and its take-off row) keeps going when a quit is answered in the
// middle, and the quit ends the program once the last hold is let go. Holds
// nest.
namespace platform {

class Application;

class EndHold {
public:
    EndHold();
    // Lets the hold go: a quit answered meanwhile ends the program here,
    // unless an outer hold is still kept.
    ~EndHold();
    EndHold(const EndHold&) = delete;
    EndHold& operator=(const EndHold&) = delete;

private:
    Application* holder_ = nullptr;
};

} // namespace platform
