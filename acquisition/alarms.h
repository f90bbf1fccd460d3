// The alarms' share of the tick chain.
#pragma once

// Every 5 ms: the four alarm conditions and their outputs.
void PollAlarms();
