// From a channel's measured word to its channel word, by the input type:
// voltage and current keep the hardware word (low-pass filtered when asked);
// probes, thermocouples and resistances are linearised into a physical value
// (degrees or ohms), filtered, and mapped back onto a word through the
// channel's word scale. Also the test signals of simulation mode. Tick thread.
#pragma once
#include <cstdint>

#include "acquisition/frame_chain.h"

// Last filtered physical value of a temperature or resistance channel.
extern float ChannelPhysical[204];

// Thermocouple temperature in the channel's unit, with the cold junction of
// its module.
float ConvertThermocoupleValue(uint8_t channel, uint16_t word);
// The cold junction of a module: its measured terminal temperature plus the
// correction word of its EEPROM (hundredths of a degree).
float ColdJunctionTemperature(uint8_t channel);
// value / ChannelWordGain + ChannelWordOffset.
float ApplyChannelGainOffset(uint8_t channel, float value);
