#pragma once
// Internal to the platform layer.
namespace platform {

// The windows' layouts are fixed rectangles sized for one font: pin it, so
// every caption fits whatever the desktop's theme would choose.
void ApplySystemFont();

} // namespace platform
