/*
 * Defines the values that pickers and their openers exchange, along with their start-up state, and
 * picks the right set for the running model. An opener presets a record, opens the window named by
 * RunningModelPickWindow and reads the answer from the same record. ModelFlag 0 selects the
 * 20-input variant and any other value the 10-input twin.
 */
#include "ui/acquisition/channel_pick_exchange.h"

#include "core/startup.h"
#include "ui/shell/user_control_classes.h"

uint8_t ValidationFromXyPage = 0;
uint8_t ValidationMemoryOutput = 0;
ChannelPickRecord ChannelPickExchange = {};
ChannelPickRecord ChannelPickExchange10 = {};
uint32_t ChannelPickPage = 0;
uint32_t ChannelPickPage10 = 0;
// -1 stands for no channel, since 0 is a real one.
int32_t SingleChannelInitial = -1;
int32_t SingleChannelResult = -1;
uint32_t SourceChoiceTarget = 0;
uint32_t SingleChannelPage = 0;
uint32_t AcquisitionGroupPage = 0;
uint32_t AcquisitionGroupPage10 = 0;
uint8_t AcquisitionRestrictToBlock = 0;
uint8_t AcquisitionRestrictToBlock10 = 0;
ChannelGroupTable CustomGroupWorkTable = {};
ChannelGroupTable CustomGroupWorkTable10 = {};
uint32_t CustomGroupEdited = 0;
uint32_t CustomGroupEdited10 = 0;
uint32_t CustomGroupLast = 0;
uint32_t CustomGroupLast10 = 0;
uint32_t CustomGroupPage = 0;
uint32_t CustomGroupPage10 = 0;
uint8_t CustomGroupMode = 0;
ChannelSelection CopyTargetSelection = {};
ChannelSelection CopyTargetSelection10 = {};
uint32_t CopyTargetPage = 0;
uint32_t CopyTargetPage10 = 0;

// Repeats each initial value above; a variable added there must be added here too.
void ResetChannelPickState() {
  ValidationFromXyPage = 0;
  ValidationMemoryOutput = 0;
  ChannelPickExchange = {};
  ChannelPickExchange10 = {};
  ChannelPickPage = 0;
  ChannelPickPage10 = 0;
  SingleChannelInitial = -1;
  SingleChannelResult = -1;
  SourceChoiceTarget = 0;
  SingleChannelPage = 0;
  AcquisitionGroupPage = AcquisitionGroupPage10 = 0;
  AcquisitionRestrictToBlock = AcquisitionRestrictToBlock10 = 0;
  CustomGroupWorkTable = CustomGroupWorkTable10 = {};
  CustomGroupEdited = CustomGroupEdited10 = 0;
  CustomGroupLast = CustomGroupLast10 = 0;
  CustomGroupPage = CustomGroupPage10 = 0;
  CustomGroupMode = 0;
  CopyTargetSelection = CopyTargetSelection10 = {};
  CopyTargetPage = CopyTargetPage10 = 0;
}

// Has to branch on ModelFlag exactly as RunningModelPickWindow does, or the window would use one
// record and its opener the other.
ChannelPickRecord& RunningModelPickExchange() { return ModelFlag == 0 ? ChannelPickExchange : ChannelPickExchange10; }

uint32_t RunningModelPickWindow() {
  return ModelFlag == 0 ? kWndValidationVoieSingleAndFunction : kWndValidationVoieSingleAndFunction10Channels;
}

void PresetRunningModelPicker(int16_t channel) {
  ChannelPickRecord& exchange = RunningModelPickExchange();
  exchange.FunctionOption = 1;
  // Result starts equal to Initial: preset with 12 and left without a choice, the picker still
  // answers 12.
  exchange.Result = exchange.Initial = channel;
}
