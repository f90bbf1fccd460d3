// The legacy menu state the run control reads and refreshes.

#pragma once
#include <cstdint>

#include "settings/recording_capacity.h"  // GetRecordSaveState
#include "settings/settings_services.h"   // DrawModeBanner, ReleaseFileLists, LegacyInputMode
