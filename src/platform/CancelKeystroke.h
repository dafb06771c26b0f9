#pragma once
// The keystroke that asks a long operation (printing) to stop: Control and
// the full stop (Command and the full stop on a Mac keyboard), or Escape.
// A watch is kept while the object lives; the operation asks Typed() between
// its steps, after yielding to the event loop so that the keystroke can
// arrive.
//
// The keystroke is the operation's only where it is typed in a window that
// was on the screen when the watch began (its progress, the windows behind
// it). A window opened since (a question, a message) asked for the key
// itself: there Escape is its way back, and it keeps it.
//
// While a watch is kept, a quit holds back the program's end until the
// watch ends: the operation runs whole, or until its own keystroke stops
// it, and what it writes is complete before the program ends.
#include <memory>

namespace platform {

class CancelKeystroke {
public:
    // Starts watching: keystrokes typed earlier do not count.
    CancelKeystroke();
    // Ends the watch, and with it a quit held back meanwhile.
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
