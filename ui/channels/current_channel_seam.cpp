// Stand-in until the channel pages are built.
#include "ui/channels/current_channel.h"

uint8_t CurrentChannel = 0;
