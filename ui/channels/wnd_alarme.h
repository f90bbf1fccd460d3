// The alarm window (window kWndAlarme): what drives alarm output EditedAlarm
// (ui/acquisition/condition_editing.h).
#pragma once
#include <cstdint>

// The tab of the combination table: 0..19 ten inputs each (10 x tab ..
// 10 x tab + 9), 20 the special inputs K1..K4, 21..30 the four function
// channels of module tab - 21. 0 at every opening of the window; kept while
// it is open, also while the table is hidden. User-interface thread only.
extern int32_t AlarmTableTab;
constexpr int32_t kAlarmTabSpecialInputs = 20;
constexpr int32_t kAlarmTabLast = 30;
