// The legacy menu state the run control reads and refreshes.
//
// Stand-in: the legacy menu engine owns OpenMenuScreen (run_menu_seam.cpp goes
// when it is built).
#pragma once
#include <cstdint>

#include "settings/recording_capacity.h"  // GetRecordSaveState
#include "settings/settings_services.h"   // DrawModeBanner, ReleaseFileLists, LegacyScreenMode

// Resets the legacy menu screen (screen id 0, legacy screen mode 2).
void OpenMenuScreen();
