#pragma once
// While alive, the engine measures texts in a recording context with fixed
// metrics (width 0.6 of the size per character, ascent 0.8 and line height
// 1.2 of the size), whatever fonts the machine has.
#include "drawing/base/ScratchGraphics.h"
#include "platform/RecordingGraphics.h"

class PinnedTextMetrics {
public:
    PinnedTextMetrics()
    {
        previous_ = ScratchGraphics::SetProvider([](const ScratchGraphics::Use& use) {
            platform::RecordingGraphics g(100, 100);
            use(g);
        });
    }
    ~PinnedTextMetrics() { ScratchGraphics::SetProvider(previous_); }
    PinnedTextMetrics(const PinnedTextMetrics&) = delete;
    PinnedTextMetrics& operator=(const PinnedTextMetrics&) = delete;

private:
    ScratchGraphics::Provider previous_;
};
