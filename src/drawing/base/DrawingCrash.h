#pragma once
// Where the drawing engine hands an unexpected run-time error. The
// application puts its crash report, which ends the program, in place at
// start-up; until then, and in tests, the error is only counted and the
// operation returns with its neutral result. Tests put a handler of their own
// in place to see which operation failed (its context text,
// "WDessin:Add_Line") without the process ending.
#include <exception>
#include <functional>
#include <string>

namespace DrawingCrash {

using Handler = std::function<void(const std::exception_ptr& err, const std::string& where)>;

// Hands err, caught in the operation named by where, to the current handler.
void Report(const std::exception_ptr& err, const std::string& where);

// How many errors have been handed on since the program started: an
// operation that must not finish after an error in one of its parts (the
// drawing-file writer) compares it before and after.
unsigned long long Reports();

// Puts handler in place and returns the one it replaces; an empty handler
// brings back the default, which only counts.
Handler SetHandler(Handler handler);

} // namespace DrawingCrash
