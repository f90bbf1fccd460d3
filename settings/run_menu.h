// The legacy menu state the run control reads and refreshes.
//
// Stand-in: the setting handlers own these names (run_menu_seam.cpp goes when
// they are built).
#pragma once
#include <cstdint>

#include "settings/settings_services.h"  // DrawModeBanner, ReleaseFileLists, LegacyScreenMode

// How the record file of the coming run is written: 0 no file (or a period
// above the real-time saving's, or power-network analysis), 1 the record
// file, 2 the record file and the disk ring.
uint8_t GetRecordSaveState();
// Resets the legacy menu screen (screen id 0, legacy screen mode 2).
void OpenMenuScreen();

