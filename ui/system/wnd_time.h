// The 12-hour form of the clock texts of the date window, the configuration
// page and the status bar.
#pragma once

// The hour on the 12-hour dial with "AM" (0..11) or "PM" (12..23) copied into
// suffix (3 characters with the end): 12 for midnight and noon, as the
// engine's clock texts show them.
int Format12HourSuffix(int hour, char16_t* suffix);
