// The program module's string resources.
#pragma once
#include <cstdint>

constexpr uint32_t kStringWindowTitle = 1;

// Copies string resource id into buffer (at most size - 1 characters, always
// terminated); returns the number of characters, 0 for an unknown id.
int LoadStringResource(void* module, uint32_t id, char16_t* buffer, int size);
