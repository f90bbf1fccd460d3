// Texts of the recorded block shown in the status zone and the record
// header: block number, sampling clock, trigger time and length in points
// per channel.
#pragma once
#include <cstdint>

// "n/2^k" (ActiveBlockExponent); empty in power-network analysis.
void FormatMemoryBlockNumber(char* text, uint8_t number);
// The start date and time of CurrentBlock: "time date".
void FormatRunStartTime(char* text, uint8_t date_format);
// " ", the duration text of the sampling period (or the current-language
// "Externe" for period 0), " ".
void FormatSamplingClockText(char* text, float period_us);
// Lines 0 and 1 of StatusLines (core/main_window.h) while the recorder is
// idle: the block or record, its clock and trigger time, and with
// with_length 1 the points per channel.
void FormatAcquisitionInfo(uint8_t with_length);
