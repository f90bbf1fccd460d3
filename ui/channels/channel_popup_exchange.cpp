/*
 * Holds the shared choices as globals; the reset must repeat their initial values.
 */
#include "ui/channels/channel_popup_exchange.h"

uint32_t PendingSensorChoice = kSensorNone;
int32_t SelectedGroupSlot = -1;
uint8_t TemplateChannelPick = 0;

void ResetChannelPopupExchange() {
  PendingSensorChoice = kSensorNone;
  SelectedGroupSlot = -1;
  TemplateChannelPick = 0;
}
