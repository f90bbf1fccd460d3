// Stand-in storage of the replay check request until the service step reads it.
#include "recording/replay_check.h"

volatile uint8_t ReplayCheckRequest = 0;
