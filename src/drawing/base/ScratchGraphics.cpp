/*
 * Keeps the provider in a function-local static. Measure hands use to that provider when one is
 * set, and otherwise to the graphics of a 100 by 100 picture that lives only for that call.
 */
#include "drawing/base/ScratchGraphics.h"

#include "platform/Picture.h"

#include <utility>

namespace ScratchGraphics {

namespace {

Provider& Current()
{
    static Provider provider;
    return provider;
}

} // namespace

void Measure(const Use& use)
{
    if (const Provider& provider = Current()) {
        provider(use);
        return;
    }
    platform::Picture scratch(100, 100);
    use(scratch.graphics());
}

Provider SetProvider(Provider provider)
{
    return std::exchange(Current(), std::move(provider));
}

} // namespace ScratchGraphics
