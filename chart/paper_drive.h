// The paper drive and the print head: the paper speed index and its tables,
// the motor and head control words of the FPGA register image, the head
// timing from the head thermistor, the start and stop of the drive, the
// printer font, and the per-line period counters and composer.
//
// The drive's words are stored into the register image (words 63..68); with a
// printer fitted the FPGA passes them to the head, which prints a dot line
// for every 52 data words. Without a printer the words stay in the image and
// the composer is never run (the frame chain asks IsPrinterUnavailable).
//
// Threads: SelectPaperSpeed and StopPaperDrive run on the UI and background
// threads (setting handlers, the run key, remote handlers) and, through the
// periodic value print and the end of the paper feed, on the tick thread;
// ComposePrintLineStep runs on the tick thread for every frame while the
// drive runs. PaperDriveRunning hands the drive over: the composer starts
// only once the head is enabled.
#pragma once
#include <atomic>
#include <cstdint>

#include "chart/chart_services.h"  // PaperSpeedIndex, PrintLineCount, the period counters
#include "chart/paper_path.h"      // PaperDriveRunning, StopPaperDrive, SelectPaperSpeed

// ---- speed tables (indexes 0..18) ----
constexpr int kPaperSpeedCount = 19;
constexpr uint8_t kExternalClockSpeedIndex = 128;  // the external paper clock (ResetRunFlags)
struct PaperSpeedEntry {
  uint16_t speed_ticks;  // SpeedTickTable: 20 x the entry = 5 ms ticks per mm (indexes 0..9)
  uint32_t line_ticks;   // LineTickTable: composer calls per dot line period
  uint8_t step_mode;     // bits 4..6 of PaperMotorControl
  uint8_t motor_drive;   // PaperMotorDrive
  uint8_t head_low;      // PrintHeadControl2 bits 0..3
  uint8_t head_high;     // PrintHeadControl2 bits 4..5
  uint8_t continuous;    // MotorContinuousFlag
  uint8_t high_speed;    // HeadHighSpeedFlag
};
extern const PaperSpeedEntry PaperSpeedTable[kPaperSpeedCount];
// 5 ms ticks per millimetre for indexes 10..18.
extern const float FastSpeedTickTable[9];
// The entry of an index; an index outside 0..18 (the external clock's 128)
// takes the defaults of the slow indexes and the line period of index 18.
const PaperSpeedEntry& PaperSpeedOf(uint8_t index);

// ---- register image words (plat::hw::kStatusPaperMotorControl ...) ----
constexpr uint16_t kMotorOn = 0x0007;          // bits 0..2
constexpr uint16_t kMotorContinuous = 0x0008;  // bit 3
constexpr uint16_t kHeadEnable = 0x0001;
constexpr uint16_t kHeadStrobes = 0x0006;  // bits 1 and 2
constexpr uint16_t kHeadHighSpeed = 0x0008;

// Shadows of the control words, the head timing, the flags.
extern uint16_t MotorControlShadow;
extern uint16_t HeadControlShadow;
extern uint16_t HeadControl2Shadow;
extern uint16_t HeadTimingValue;
extern uint8_t HeadHighSpeedFlag;
extern uint8_t MotorContinuousFlag;
// Set only by RequestPaperSpeedChange (which nothing calls).
extern std::atomic<uint8_t> PaperSpeedChangePending;
// The head thermistor reading ("Valeur thermistance"); nothing samples it, so
// ComputeMotorTiming clamps it to 300.
extern uint16_t HeadThermistorValue;
// The setup's screen-time option of the memory plot (no setup field holds it
// yet: off).
extern uint8_t MemoryPlotScreenTime;
// The redraw-request byte of the legacy screens: a pending speed change waits for it.
extern uint8_t LegacyRedrawRequest;
// Set by ResetRunFlags at each run start: the composer's first line follows.
extern uint8_t PrintFirstLineFlag;

// ---- period counters ----
extern std::atomic<uint32_t> PeriodCountdown;
extern uint8_t LineNumberDigitCounter;  // 0..79
extern uint64_t MemoryPlotSamplePosition;
// Paper position pulses in external-clock mode.
extern uint8_t PaperStartPosition;
extern uint32_t PaperPulseCount;
extern uint32_t PrintedLineCount;
extern float PaperPulseRatio;
// External paper clock: the line period of SelectPaperSpeed and its countdown.
extern uint16_t ExternalLinePeriod;
extern uint16_t ExternalLineCountdown;

// ---- the lines ----
constexpr int kPrintLineWords32 = 26;                // 832 dots
extern uint32_t PrintLine[kPrintLineWords32];        // the composition line
extern uint32_t PrintLineBuffer[kPrintLineWords32];  // the line handed to the head
extern uint32_t PreviousPrintLine[kPrintLineWords32];
extern uint32_t GridPatternWord;
extern uint32_t TracePatternWord;
// 1: the next period makes a new line; 0: it repeats the last one.
extern uint8_t PrintLinePhase;

// ---- printer font ("police.bin") ----
constexpr int kGlyphWords = 16;  // dot columns; bit r of a word is dot row r
constexpr uint8_t kFirstGlyphCode = 32;
// Glyph column k of character c; 0 (blank) for c below 32, k outside 0..15,
// or a glyph past the end of the loaded font.
uint32_t GlyphColumn(uint8_t c, int k);
// The loaded font (nullptr when none) and its size in bytes.
const uint8_t* PrinterFontData();
uint32_t PrinterFontSize();

// ---- operations ----
void ResetPaperCounters();
void ClearPrintHeadControl();
void DisablePaperMotorAndHead();
void EnablePrintHead();
uint16_t ComputeMotorTiming(uint8_t index);
void ApplyMotorTiming();
// Once per acquisition frame while the drive runs and no speed change is pending.
void ComposePrintLineStep();
void SendPrintLine();
void ThinDenseLine();
void ClearGhostDots();
// PrintLine into PrintLineBuffer, as the head takes it.
void ComposePrintDotLine();
// The end of the paper feed: after 2000 composer calls PaperFeedEnding is
// cleared, the drive stopped and service request 2 raised.
void CountPaperStopTicks();
// At the start of a print block.
void ResetPrintLineState();
void CountPaperPositionPulses();
void StepExternalPaperClock();
void DeriveHeadThermistorValue(uint16_t printer_volts, uint16_t head_temperature);
void RequestPaperSpeedChange();

// The paper drive as at power-on (tests).
void ResetPaperDriveState();
