#pragma once
// Run-time error kinds of the framework. Checked accessors throw them; the
// drawing engine catches them per operation and hands them to the crash report.
#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message = "run-time error")
        : std::runtime_error(message) {}
};

// Use of a missing object.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& message = "missing object")
        : RuntimeException(message) {}
};

// Failed conversion of an object to a class.
class IllegalCastException : public RuntimeException {
public:
    explicit IllegalCastException(const std::string& message = "illegal cast")
        : RuntimeException(message) {}
};

class StackOverflowException : public RuntimeException {
public:
    explicit StackOverflowException(const std::string& message = "stack overflow")
        : RuntimeException(message) {}
};

// A value of the wrong type.
class TypeMismatchException : public RuntimeException {
public:
    explicit TypeMismatchException(const std::string& message = "type mismatch")
        : RuntimeException(message) {}
};

class OutOfBoundsException : public RuntimeException {
public:
    explicit OutOfBoundsException(const std::string& message = "index out of bounds")
        : RuntimeException(message) {}
};

// Raised when the program is told to end.
class EndException : public RuntimeException {
public:
    explicit EndException(const std::string& message = "end")
        : RuntimeException(message) {}
};

// The framework's name for the kind of error held by err, as the crash
// report writes it: "NilObjectException", "OutOfBoundsException", ...
std::string RuntimeErrorName(const std::exception_ptr& err);

// Dereference that reports a missing object as the framework does.
template <class T>
T& Deref(T* object, const char* what = "missing object")
{
    if (!object)
        throw NilObjectException(what);
    return *object;
}

// Bounds-checked element access for the engine's arrays.
template <class Container>
auto& At(Container& c, long long index)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= c.size())
        throw OutOfBoundsException("index " + std::to_string(index) + " out of bounds");
    return c[static_cast<size_t>(index)];
}

} // namespace platform
