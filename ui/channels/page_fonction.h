// The function channels page (page kPageFonction): the four function
// channels of one acquisition module at a time.
#pragma once
#include <cstdint>

#include "ui/channels/current_channel.h"

// The module whose function channels the page shows, 0..ModuleCount - 1: row
// r shows channel 204 + 4 x FunctionPageModule + r. Kept while the page is
// away; every load of the page starts again at module A.
extern uint32_t FunctionPageModule;
constexpr int kFunctionPageRows = 4;
