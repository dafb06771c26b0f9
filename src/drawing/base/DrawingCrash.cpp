/*
 * Counts each report, then passes it to the handler kept in a function-local static when one is
 * set; with no handler, the count is the only trace.
 */
#include "drawing/base/DrawingCrash.h"

#include <utility>

namespace DrawingCrash {

namespace {

Handler& Current()
{
    static Handler handler;
    return handler;
}

unsigned long long reports = 0;

} // namespace

void Report(const std::exception_ptr& err, const std::string& where)
{
    ++reports;
    if (const Handler& handler = Current())
        handler(err, where);
}

unsigned long long Reports()
{
    return reports;
}

Handler SetHandler(Handler handler)
{
    return std::exchange(Current(), std::move(handler));
}

} // namespace DrawingCrash
