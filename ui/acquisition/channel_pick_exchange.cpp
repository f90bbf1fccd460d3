#include "ui/acquisition/channel_pick_exchange.h"

uint8_t ValidationFromXyPage = 0;
uint8_t ValidationMemoryOutput = 0;
ChannelPickRecord ChannelPickExchange = {};
ChannelPickRecord ChannelPickExchange10 = {};
uint32_t ChannelPickPage = 0;
uint32_t ChannelPickPage10 = 0;
int32_t SingleChannelInitial = -1;
int32_t SingleChannelResult = -1;
uint32_t SingleChannelPage = 0;

void ResetChannelPickState() {
  ValidationFromXyPage = 0;
  ValidationMemoryOutput = 0;
  ChannelPickExchange = {};
  ChannelPickExchange10 = {};
  ChannelPickPage = 0;
  ChannelPickPage10 = 0;
  SingleChannelInitial = -1;
  SingleChannelResult = -1;
  SingleChannelPage = 0;
}
