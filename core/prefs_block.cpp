// The live preferences block.
#include "core/prefs_block.h"

PrefsBlock Prefs;
