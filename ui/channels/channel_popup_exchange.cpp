#include "ui/channels/channel_popup_exchange.h"

uint32_t PendingSensorChoice = kSensorNone;
int32_t SelectedGroupSlot = -1;

void ResetChannelPopupExchange() {
  PendingSensorChoice = kSensorNone;
  SelectedGroupSlot = -1;
}
