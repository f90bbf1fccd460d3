// What the recorder-key commands share with the display commands.
#pragma once
#include <cstdint>

#include "settings/settings_services.h"  // LegacyScreenId, kLegacyTraceScreen

// 1 while a remote command holds the keyboard locked (the status bar shows it;
// going to local state leaves it).
extern uint8_t RemoteKeyLock;
// Locks the keyboard (the lock window opens) or unlocks it (the top popup
// closes); a lock already in the requested state changes nothing.
void SetRemoteKeyboardLock(bool on);
