// Power-analysis parameters: default lists, factory defaults, parameter colours
// and the guard against network changes during a run.
#include "analysis/network_defaults.h"

#include <cstring>

#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "core/channel_set.h"
#include "core/measure_text.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "settings/run_guards.h"

namespace {

// Builds the default parameter words of each network type and writes the power-analysis factory
// values into Setup. The network type and delta flag choose one of four constant word lists;
// ApplyDefaultParameterList copies that list and gives its entries a colour, whole-range limits
// and a place in the shown set. The channel set and the list both depend on the network type, so a
// full reset writes the type first. Voltage and current colours come from NetworkColours, so
// SetNetworkAnalysisDefaults has to fill that table before the list is applied.
constexpr uint32_t P(uint32_t quantity, uint32_t form, uint32_t phase) {
  return MakeEpaParamWord(quantity, form, phase);
}

constexpr uint32_t kSinglePhaseList[] = {
    P(kEpaVoltage, kEpaRms, 0),   P(kEpaCurrent, kEpaRms, 0), P(kEpaPower, kEpaActive, 0), P(kEpaPowerFactor, 0, 0),
    P(kEpaVoltage, kEpaCrest, 0), P(kEpaCurrent, kEpaThd, 0), P(kEpaCurrent, kEpaDc, 0),   P(kEpaFrequency, 0, 0),
};
constexpr uint32_t kTwoInputList[] = {
    P(kEpaVoltage, kEpaRms, 0),          P(kEpaVoltage, kEpaRms, 1),       P(kEpaCurrent, kEpaRms, 0),
    P(kEpaCurrent, kEpaRms, 1),          P(kEpaVoltage, kEpaCrest, 0),     P(kEpaCurrent, kEpaThd, 0),
    P(kEpaCurrent, kEpaThd, 1),          P(kEpaPower, kEpaActive, 0),      P(kEpaPower, kEpaActive, 1),
    P(kEpaPower, kEpaActive, kEpaTotal), P(kEpaPowerFactor, 0, kEpaTotal), P(kEpaFrequency, 0, 0),
};
constexpr uint32_t kThreePhaseList[] = {
    P(kEpaVoltage, kEpaRms, 0),   P(kEpaVoltage, kEpaRms, 1),          P(kEpaVoltage, kEpaRms, 2),
    P(kEpaCurrent, kEpaRms, 0),   P(kEpaCurrent, kEpaRms, 1),          P(kEpaCurrent, kEpaRms, 2),
    P(kEpaVoltage, kEpaCrest, 0), P(kEpaCurrent, kEpaThd, 0),          P(kEpaCurrent, kEpaThd, 1),
    P(kEpaCurrent, kEpaThd, 2),   P(kEpaPower, kEpaActive, 0),         P(kEpaPower, kEpaActive, 1),
    P(kEpaPower, kEpaActive, 2),  P(kEpaPower, kEpaActive, kEpaTotal), P(kEpaPowerFactor, 0, kEpaTotal),
    P(kEpaFrequency, 0, 0),
};
constexpr uint32_t kDeltaList[] = {
    P(kEpaVoltage, kEpaRms, 0),
    P(kEpaVoltage, kEpaRms, 1),
    P(kEpaVoltage, kEpaRms, 2),
    P(kEpaCurrent, kEpaRms, 0),
    P(kEpaCurrent, kEpaRms, 1),
    P(kEpaCurrent, kEpaRms, 2),
    P(kEpaFrequency, 0, 0),
    P(kEpaPower, kEpaActive, kEpaTotal),
    P(kEpaPower, kEpaReactive, kEpaTotal),
    P(kEpaPower, kEpaApparent, kEpaTotal),
    P(kEpaPowerFactor, 0, 0),
};

struct ParameterList {
  const uint32_t* words;
  uint8_t count;
};
// The count follows the array length, so a list can grow without a second edit, as long as it
// stays within the 61 parameter slots.
template <size_t N>
constexpr ParameterList ListOf(const uint32_t (&words)[N]) {
  return {words, static_cast<uint8_t>(N)};
}

// Type 0 gives 8 entries and type 1 gives 12; any other type gives 16, or 11 when the delta flag
// is 1. The flag has no effect on types 0 and 1.
ParameterList DefaultListOfNetwork() {
  switch (Shared(Setup.NetworkSettings.NetworkType)) {
    case 0: return ListOf(kSinglePhaseList);
    case 1: return ListOf(kTwoInputList);
    default: return Setup.NetworkSettings.DeltaFlag == 1 ? ListOf(kDeltaList) : ListOf(kThreePhaseList);
  }
}

// Red sits in the low byte: Rgb(127, 255, 255) is 0xFFFF7F.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

}  // namespace

uint32_t EpaParamColour(uint8_t n) {
  if (n == 0) return Setup.EpaParamColour0;
  return n < 61 ? Setup.EpaParamColours[n] : 0;
}

void SetEpaParamColour(uint8_t n, uint32_t colour) {
  if (uint32_t* slot = EpaParamColourSlot(n)) *slot = colour;
}

// Beyond 60 the null makes SetEpaParamColour drop the write, while EpaParamColour reads 0 there.
uint32_t* EpaParamColourSlot(uint8_t n) {
  if (n == 0) return &Setup.EpaParamColour0;
  return n < 61 ? &Setup.EpaParamColours[n] : nullptr;
}

// The table is static: the pointer stays valid, but the next call rewrites what it points to.
const uint32_t* EpaParamColourTable() {
  static uint32_t table[61];
  for (uint8_t n = 0; n < 61; ++n) table[n] = EpaParamColour(n);
  return table;
}

void SetNetworkAnalysisDefaults() {
  Setup.NetworkVoltageRatioOn[0] = 0;
  Setup.NetworkCurrentSensorMode[0] = 0;
  Setup.NetworkRatio[0] = 1.0f;
  Setup.NetworkNominalVoltage[0] = 240.0f;
  Setup.NetworkNominalCurrent[0] = 100.0f;
  Setup.PrimaryCurrent[0] = 1.0f;
  Setup.SecondaryValue[0] = 1.0f;
  // The values above are volts and amperes: their unit steps say so (a step
  // left at 0 would make them millivolts and milliamperes).
  Setup.NetworkVoltageUnit[0] = Setup.NetworkCurrentUnit[0] = 1;
  Setup.NetworkSensorExponentOut[0] = Setup.NetworkSensorExponentIn[0] = 1;
  // The nominal frequency and the remaining bytes of the network page.
  Setup.NetworkSettings.NetworkFrequency = 50;
  Setup.NetworkSettings.NetworkByte5289 = 2;
  Setup.NetworkFloat4FE0[0] = 1.0f;
  // ChannelSetAdd only adds members, so the set is emptied first; otherwise channels 2 and 3 would
  // survive a change back to network type 0.
  std::memset(&Setup.NetworkChannelSet, 0, sizeof Setup.NetworkChannelSet);
  ChannelSetAdd(Setup.NetworkChannelSet.Set, 0);
  ChannelSetAdd(Setup.NetworkChannelSet.Set, 1);
  if (Shared(Setup.NetworkSettings.NetworkType) != 0) {
    ChannelSetAdd(Setup.NetworkChannelSet.Set, 2);
    ChannelSetAdd(Setup.NetworkChannelSet.Set, 3);
  }
  constexpr uint32_t kFull = 255, kTwoThirds = 255 * 2 / 3, kHalf = 255 / 2;
  uint32_t* c = Setup.NetworkColours;
  c[0] = Rgb(kFull, kFull, kFull);
  c[1] = Rgb(kTwoThirds, kTwoThirds, kTwoThirds);
  c[2] = Rgb(0, kFull, kFull);
  c[3] = Rgb(kHalf, kFull, kFull);
  c[4] = Rgb(0, kFull, 0);
  c[5] = Rgb(kHalf, kFull, kHalf);
  c[6] = Rgb(kFull, kFull, kFull);
}

// Network colours lie in voltage/current pairs per phase: a current of phase 1 takes entry 1 * 2 +
// 1 = 3. The other entries wrap around the trace palette when they outnumber it.
uint32_t DefaultParameterColour(uint32_t w, unsigned other_index) {
  const uint32_t quantity = EpaQuantityOf(w);
  if (quantity == kEpaVoltage || quantity == kEpaCurrent) return Setup.NetworkColours[EpaPhaseOf(w) * 2 + quantity];
  return TracePalette[other_index % kTracePaletteSize];
}

void ApplyDefaultParameterList() {
  const ParameterList list = DefaultListOfNetwork();
  Shared(Setup.NetworkSettings.NetworkChannelCount) = list.count;
  std::memset(&Setup.NetworkShownSet, 0, sizeof Setup.NetworkShownSet);
  unsigned other = 0;  // the entries that are neither a voltage nor a current
  // Only the first list.count slots are rewritten; words, colours and limits above them keep their
  // earlier contents.
  for (uint8_t i = 0; i < list.count; ++i) {
    const uint32_t w = list.words[i];
    Setup.EpaParamWords[i] = w;
    const uint32_t quantity = EpaQuantityOf(w);
    // The colour is taken before the counter moves on, so in the single-phase list active power,
    // power factor and frequency get palette places 0, 1 and 2.
    SetEpaParamColour(i, DefaultParameterColour(w, other));
    if (quantity != kEpaVoltage && quantity != kEpaCurrent) ++other;
    Setup.EpaParamMin[i] = 0.0f;
    Setup.EpaParamMax[i] = 10000.0f;
    ChannelSetAdd(Setup.NetworkShownSet.Set, i);
  }
}

void ResetNetworkAnalysisSettings() {
  // The type goes to 0 before the two calls below read it: the channel set then holds only 0 and
  // 1, and the 8-entry list is chosen.
  Shared(Setup.NetworkSettings.NetworkType) = 0;
  Setup.NetworkSettings.DeltaFlag = 0;
  SetNetworkAnalysisDefaults();
  Shared(Setup.NetworkSettings.NetworkChannelCount) = 14;
  ApplyDefaultParameterList();
}

void ApplyNetworkAnalysisSettings() {
  BuildMeasureDisplayText();
  // Set before ApplySetup, so that the recording mode is part of the setup being applied.
  Setup.MemoryMode = 0;
  ApplySetup();
}

void ResetAndApplyNetworkSettings() {
  SetNetworkAnalysisDefaults();
  ApplyNetworkAnalysisSettings();
}

// Changes are held back only while the analysis mode is on. A result of 1 also clears PlotRunning,
// yet is still returned, so the caller refuses this change.
uint8_t IsNetworkChangeBlocked() {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return 0;
  const uint8_t busy = PostWarnIfRunning();
  if (busy == 1) PlotRunning = 0;
  return busy;
}
