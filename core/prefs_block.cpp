// The live preferences block.
#include "core/prefs_block.h"

#include <cstring>

PrefsBlock Prefs;

void ResetPrefsBlock() { std::memset(&Prefs, 0, sizeof Prefs); }
