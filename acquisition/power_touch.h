// The power-button interrupt thread and the touch panel.
#pragma once
#include "acquisition/power_button.h"
#include "acquisition/touch_panel.h"
