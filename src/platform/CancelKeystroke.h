#pragma once
// The keystroke that asks a long operation (printing) to stop: Control and
// the full stop (Command and the full stop on a Mac keyboard), or Escape.
// A watch is kept while the object lives; the operation asks Typed() between
// its steps, after yielding to the event loop so that the keystroke can
// arrive.
#include <memory>

namespace platform {

class CancelKeystroke {
public:
    // Starts watching: keystrokes typed earlier do not count.
    CancelKeystroke();
    ~CancelKeystroke();
    CancelKeystroke(const CancelKeystroke&) = delete;
    CancelKeystroke& operator=(const CancelKeystroke&) = delete;

    // Whether the keystroke has been typed since the watch began; once it
    // has, the answer stays true. In tests TestHooks::TypeCancelKeystroke
    // counts as typing it.
    bool Typed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
