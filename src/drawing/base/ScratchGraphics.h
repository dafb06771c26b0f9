#pragma once
// The drawing context in which the engine measures texts: that of a new
// 100 by 100 picture, dropped once the measure is taken. Tests put a context
// with fixed metrics in its place, so that text boxes do not depend on the
// fonts installed.
#include <functional>

namespace platform {
class Graphics;
}

namespace ScratchGraphics {

using Use = std::function<void(platform::Graphics&)>;
using Provider = std::function<void(const Use&)>;

// Runs use on a fresh measuring context.
void Measure(const Use& use);

// Puts provider in place and returns the one it replaces; an empty provider
// brings the scratch picture back.
Provider SetProvider(Provider provider);

} // namespace ScratchGraphics
