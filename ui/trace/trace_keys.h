// The keys of the trace pages' bars (the toolbars and the replay position
// bar) that the pages turn off while they cannot act: a key turned off is
// drawn dimmed, the way the channel pickers show the keys out of reach.
#pragma once
#include <cstdint>

namespace plat::xaml {
class Control;
class Panel;
}  // namespace plat::xaml

// The opacity of a key turned off.
inline constexpr float kTraceKeyOffOpacity = 0.3f;

// Turns a key (or slider) on at full opacity, or off and dimmed.
void EnableTraceKey(plat::xaml::Control* key, uint8_t enabled);
// The same for the child i of a bar.
void EnableTraceBarKey(plat::xaml::Panel* bar, int i, uint8_t enabled);
