/*
 * Keeps the handler in a function-local static. Report calls the handler when one is set, and
 * otherwise hands the error and its context text to Error_Crash::Crash; no count is kept here.
 */
#include "drawing/document/DrawingCrash.h"

#include "app/Error_Crash.h"

#include <utility>

namespace DrawingCrash {

namespace {

Handler& Current()
{
    static Handler handler;
    return handler;
}

} // namespace

void Report(const std::exception_ptr& err, const std::string& where)
{
    if (const Handler& handler = Current())
        handler(err, where);
    else
        Error_Crash::Crash(err, where);
}

Handler SetHandler(Handler handler)
{
    return std::exchange(Current(), std::move(handler));
}

} // namespace DrawingCrash
