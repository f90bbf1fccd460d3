// Power-analysis parameters: the default parameter lists of the network types,
// the factory defaults of the network settings, and the colour of a parameter.
#pragma once
#include <cstdint>

// The EpaParamWord fields: quantity (bits 0-3), form (4-7), phase (8-9, 3 = the
// whole network), input channel (10-16), harmonic rank (19-24) and series (25-27).
enum EpaQuantity : uint32_t {
  kEpaVoltage = 0,
  kEpaCurrent = 1,
  kEpaPower = 2,
  kEpaEnergy = 3,
  kEpaPowerFactor = 4,
  kEpaFrequency = 5,
  kEpaHarmonic = 6,
  kEpaInputChannel = 7,
  kEpaLogicInputs = 8,
};
enum EpaForm : uint32_t {
  kEpaRms = 0,
  kEpaDc = 1,
  kEpaPeak = 2,
  kEpaCrest = 3,
  kEpaThd = 4,
  kEpaDistortion = 5,
  kEpaFundamental = 6
};
enum EpaPowerForm : uint32_t { kEpaActive = 0, kEpaReactive = 1, kEpaApparent = 2 };
constexpr uint32_t kEpaTotal = 3;  // the phase field of the whole network

constexpr uint32_t EpaQuantityOf(uint32_t w) { return w & 0xF; }
constexpr uint32_t EpaFormOf(uint32_t w) { return (w >> 4) & 0xF; }
constexpr uint32_t EpaPhaseOf(uint32_t w) { return (w >> 8) & 0x3; }
constexpr uint32_t EpaInputOf(uint32_t w) { return (w >> 10) & 0x7F; }
constexpr uint32_t EpaRankOf(uint32_t w) { return (w >> 19) & 0x3F; }
constexpr uint32_t EpaSeriesOf(uint32_t w) { return (w >> 25) & 0x7; }
constexpr uint32_t MakeEpaParamWord(uint32_t quantity, uint32_t form, uint32_t phase) {
  return (quantity & 0xF) | (form & 0xF) << 4 | (phase & 0x3) << 8;
}

// The colour of parameter n (0..60). Parameter 0 keeps its colour in the setup's
// EpaParamColour0, since the word that is entry 0 of EpaParamColours is the
// Modbus port: every read and write of a parameter colour goes through these two.
uint32_t EpaParamColour(uint8_t n);
void SetEpaParamColour(uint8_t n, uint32_t colour);
// The setup word that holds the colour of parameter n (0..60; null beyond),
// for the locked setters.
uint32_t* EpaParamColourSlot(uint8_t n);
// The 61 parameter colours as one table (for a drawing that takes a colour
// table), refreshed through EpaParamColour at each call.
const uint32_t* EpaParamColourTable();

// The colour a default list gives to its entry w: a voltage or current its
// phase's network colour, any other the default trace colour of its place
// among the other entries (other_index counting them from 0).
uint32_t DefaultParameterColour(uint32_t w, unsigned other_index);

// Clears the network type and delta bytes, writes the defaults and the default
// parameter list of the single-phase network.
void ResetNetworkAnalysisSettings();
// Writes the network-analysis defaults into the setup.
void SetNetworkAnalysisDefaults();
// The default parameter list of the current network type and delta byte, with
// its colours, whole-range limits and shown set.
void ApplyDefaultParameterList();
// The network-settings normalisation, the direct chart recording mode, then the
// setup applied.
void ApplyNetworkAnalysisSettings();
// SetNetworkAnalysisDefaults, then ApplyNetworkAnalysisSettings (run on the
// background thread when the user confirms a reset of the network settings).
void ResetAndApplyNetworkSettings();
