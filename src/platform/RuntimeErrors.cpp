/*
 * Names the kind of a captured exception by rethrowing it and catching it, from the most derived
 * kind outward.
 */
#include "platform/RuntimeErrors.h"

#include <typeinfo>

namespace platform {

std::string RuntimeErrorName(const std::exception_ptr& err)
{
    // Tested from the most special kind to the most general.
    try {
        // A null pointer is not rethrown and falls through to "UnknownException" at the end.
        if (err)
            std::rethrow_exception(err);
    } catch (const NilObjectException&) {
        return "NilObjectException";
    } catch (const IllegalCastException&) {
        return "IllegalCastException";
    } catch (const std::bad_cast&) {
        // The standard library's bad_cast and out_of_range are reported under the framework's cast
        // and bounds names.
        return "IllegalCastException";
    } catch (const StackOverflowException&) {
        return "stackOverflowException";
    } catch (const TypeMismatchException&) {
        return "typeMismatchException";
    } catch (const OutOfBoundsException&) {
        return "OutOfBoundsException";
    } catch (const std::out_of_range&) {
        return "OutOfBoundsException";
    } catch (const EndException&) {
        return "EndException";
    } catch (const std::exception&) {
        return "RuntimeException";
    } catch (...) {
        return "UnknownException";
    }
    return "UnknownException";
}

} // namespace platform
