// The setup block: the whole instrument configuration in one 34,008-byte raw
// little-endian image. The same bytes are the setup file (".cnf"), the block the
// remote link sends and receives whole, and the configuration copy of record files.
//
// Layout version 50. Fields marked "taken over from older images" are written only
// by the conversion of the older layouts; they keep their place so that images stay
// exchangeable. Per-channel arrays are indexed by the channel number (204 entries:
// inputs 0..203; 244 entries: inputs and function channels; 40 entries: function
// channel 204 + n).
//
// The one live instance is `Setup` (see setup_rules.h for the checks that every
// whole-image write ends with).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"

constexpr int16_t kSetupVersion = 50;
constexpr uint32_t kSetupBlockSize = 34008;

#pragma pack(push, 1)

// Grid layout of the chart (736 bytes, two instances in the block).
struct GridLayout {
  uint8_t GridCount;           // +0: 1..10 after a check
  uint8_t Reserved01[3];       // +1
  uint8_t ChannelGrid[244];    // +4: grid number (1-based) of each channel
  uint8_t LegacyGridF8[244];   // +0xf8: taken over from older images; not read
  uint8_t LegacyGrid1EC[244];  // +0x1ec: taken over from older images; not read
};
static_assert(sizeof(GridLayout) == 736);
QAR_FIELD_AT(GridLayout, GridCount, 0);
QAR_FIELD_AT(GridLayout, Reserved01, 1);
QAR_FIELD_AT(GridLayout, ChannelGrid, 4);
QAR_FIELD_AT(GridLayout, LegacyGridF8, 0xf8);
QAR_FIELD_AT(GridLayout, LegacyGrid1EC, 0x1ec);

// The network-analysis header (20 bytes at +0x5284).
struct NetworkSettings {
  uint8_t NetworkType;             // +0x0 (0x5284): 0 single-phase, 1 and 2 three-phase
  uint8_t DeltaFlag;               // +0x1: 0..2, default 2; 1 = three-phase with the delta parameter list
  uint8_t NetworkChannelCount;     // +0x2: number of power-analysis parameters, 1..61
  uint8_t NetworkReserved5287;     // +0x3
  uint8_t NetworkFrequency;        // +0x4: nominal network frequency in Hz, default 50
  uint8_t NetworkByte5289;         // +0x5: 1..5
  uint8_t HarmonicsDisplayOn;      // +0x6: 0..1, default 1
  uint8_t NetworkByte528B;         // +0x7: 0..1, default 1
  uint8_t NetworkByte528C;         // +0x8: 0..1, default 1
  uint8_t NetworkByte528D;         // +0x9: 0..1, default 1
  uint8_t HarmonicSource;          // +0xa: harmonics display setting
  uint8_t HarmonicsChannel;        // +0xb: analog channel of the harmonics display
  uint8_t HarmonicsRank;           // +0xc: 2..50, default 2
  uint8_t NetworkReserved5291[7];  // +0xd..+0x13
};
static_assert(sizeof(NetworkSettings) == 20);
QAR_FIELD_AT(NetworkSettings, NetworkType, 0x0);
QAR_FIELD_AT(NetworkSettings, DeltaFlag, 0x1);
QAR_FIELD_AT(NetworkSettings, NetworkChannelCount, 0x2);
QAR_FIELD_AT(NetworkSettings, NetworkReserved5287, 0x3);
QAR_FIELD_AT(NetworkSettings, NetworkFrequency, 0x4);
QAR_FIELD_AT(NetworkSettings, NetworkByte5289, 0x5);
QAR_FIELD_AT(NetworkSettings, HarmonicsDisplayOn, 0x6);
QAR_FIELD_AT(NetworkSettings, NetworkByte528B, 0x7);
QAR_FIELD_AT(NetworkSettings, NetworkByte528C, 0x8);
QAR_FIELD_AT(NetworkSettings, NetworkByte528D, 0x9);
QAR_FIELD_AT(NetworkSettings, HarmonicSource, 0xa);
QAR_FIELD_AT(NetworkSettings, HarmonicsChannel, 0xb);
QAR_FIELD_AT(NetworkSettings, HarmonicsRank, 0xc);
QAR_FIELD_AT(NetworkSettings, NetworkReserved5291, 0xd);

struct alignas(8) SetupBlock {
  // +0x0 layout version; 50 for this layout (a file of this size with another value is not taken);
  // written 50 by every check
  int16_t SetupVersion;
  uint8_t SetupReserved02;  // +0x2 written 0 by every check
  // +0x3 edition letter written by every check: 'E' (the system's hardware edition 4)
  uint8_t EditionLetter;
  // +0x4 "QAR810" + "_" + serial number as "%05d", NUL-terminated; written by every check
  char InstrumentIdText[15];
  uint8_t SavedModuleCount;  // +0x13 number of acquisition modules at the last check
  // +0x14 1 when the Modbus server was switched on in the Modbus settings window, 0 when switched
  // off; cleared by every check; not read
  uint8_t ModbusServerOn;
  // +0x15 1 when the instrument is the 10-inputs-per-module model at the last check
  uint8_t SavedModelFlag;
  uint8_t SetupReserved16[13];  // +0x16 cleared by every check (+0x16..+0x22)
  // +0x23 first 32 characters of the firmware version text; its last byte (+0x42) forced 0
  char SavedVersionText[32];
  // +0x43 1 = go/no-go template recording (recording mode GONOgo of the remote command MODE); forced
  // 0 by every check
  uint8_t GoNoGoMode;
  uint8_t SaveOnRunKey;  // +0x44 0..1, default 0 (remote command SAVE)
  // +0x45 0 direct chart recording, 1 memory acquisition; default 1; forced 1 by every check, also
  // right after the recording-mode operation has set it
  uint8_t MemoryMode;
  // +0x46 1 record to file; default 1; forced 1 by every check, also right after the recording-mode
  // operation has set it
  uint8_t FileRecording;
  // +0x47 peak-detect recording at acquisition start, 0..1; cleared at the start of every check
  uint8_t PeakDetectOn;
  uint8_t LegacyBytes48[2];    // +0x48 taken over from 74,600-byte images; not read
  uint8_t SetupReserved4A[2];  // +0x4a not used
  // +0x4c channels acquired and recorded: ChannelSet +0x4c..+0x6b; +0x6c function channels on (0..1,
  // default 0); +0x6d logic channels on (0..1, default 0); +0x6e number of logic channels (1..16,
  // default 4); +0x6f spare; default {channel 0}
  ChannelSelection ValidChannels;
  // +0x70 four channel selections taken over from older images; not read
  ChannelSelection SavedChannelSelections[4];
  // +0x100 input type: 0 voltage, 1 current (shunt), 2 PT100, 3 thermocouple, 4 frequency, 6
  // counter, 7 PT1000, 8 resistance, 9 PWM (5 is selected by no input); 4, 6 and 9 only for
  // 200..203; default 0, and 4, 6, 6, 4 for 200..203
  uint8_t ChannelType[204];
  // +0x1cc option byte: 0 normal, 1 symmetric 1-2-5 range, 2 rate (unit volts per second), 3
  // integral (unit volt-seconds), 2 and 3 for voltage inputs only; every channel check
  // (CheckChannelSetup) sets it to 0
  uint8_t ChannelOption[204];
  uint8_t ChannelRange[204];  // +0x298 hardware range index 0..18, default 9
  // +0x364 shunt resistance in ohms of current inputs (remote command SHUNT); the input gain is
  // divided by it
  float ChannelShunt[204];
  // +0x694 RTD wiring: 0 two-wire (uses ChannelLeadResistance), non-zero three-wire; 0..2, default 0
  uint8_t ChannelRtdWiring[204];
  // +0x760 thermocouple type 0..9 = J, K, T, S, B, E, N, C, L, R; default 0
  uint8_t ChannelThermoType[204];
  uint8_t ChannelColdJunction[204];  // +0x82c 0 compensated, 1 not compensated; default 0
  // +0x8f8 temperature unit: 0 degree C, 1 degree F, 2 K; default 0
  uint8_t ChannelTempUnit[204];
  uint8_t ChannelFilterOn[204];  // +0x9c4 low-pass filter on, 0..1, default 0
  // +0xa90 per-channel float copied with the channel settings (the 6,900-byte conversion sets it to
  // the filter cut-off)
  float ChannelFloatA90[204];
  // +0xdc0 low-pass filter cut-off in Hz, 0.01..10 (below 0.01 -> 1.0)
  float ChannelFilterCutoff[204];
  // +0x10f0 transfer function code 0..8 (0 none, 1 two-point line, 2 Ax+B, 3 A abs(x)+B, 4
  // Ax^2+Bx+C, 5 A ln(abs(x))+B, 6 A sqrt(abs(Dx+C))+B, 7 A exp(Cx)+B, 8 A/x+B), default 0
  uint8_t ChannelFunction[204];
  // +0x11bc displayed span over the full trace height, default 10.0
  float ChannelDisplaySpan[244];
  // +0x158c physical value shown at the channel's screen position, default 0; non-finite becomes 0.0
  float ChannelDisplayLevel[244];
  float ChannelCoeffA[244];  // +0x195c coefficient of the transfer function, default 1.0
  float ChannelCoeffB[244];  // +0x1d2c coefficient, default 0
  float ChannelCoeffC[244];  // +0x20fc coefficient, default 0
  float ChannelCoeffD[244];  // +0x24cc coefficient, default 1.0
  // +0x289c screen position of the display level, -100 (bottom) .. 100 (top); default 0, special
  // inputs -100
  int8_t ChannelScreenPosition[244];
  // +0x2990 grid of the channel on paper, 1..8, default 1 (remote command GRID:CHannel)
  uint8_t ChannelGridIndex[244];
  // +0x2a84 trace colour word; default trace palette entry ch mod 16
  uint32_t ChannelColour[244];
  // +0x2e54 per-channel byte copied with the channel settings; a channel page writes 254 minus a
  // width value (at least 4) into it
  uint8_t ChannelByte2E54[244];
  // +0x2f48 per-channel byte taken over from 74,600-byte images; not read
  uint8_t ChannelByte2F48[244];
  // +0x303c conversion-time index 0..7 of each input: 1, 2, 5, 10, 20, 50, 100 ms, and 0 for 7
  uint8_t ChannelSamplePeriod[204];
  uint8_t ChannelFlag3108[204];  // +0x3108 0..1, default 0
  // +0x31d4 offset in tenths of a volt, -999..999; for the special inputs 200..203 the detection
  // level
  int16_t ChannelOffset[204];
  // +0x336c per-channel word taken over from older images; not read
  int16_t ChannelWord336C[244];
  // +0x3554 resistance of one RTD lead in hundredths of an ohm (inputs 0..199): above 0, at most
  // 3,000 (else 0 / 3,000)
  float ChannelLeadResistance[204];
  // +0x3884 per-channel byte taken over from 74,600-byte images; not read
  uint8_t ChannelByte3884[244];
  // +0x3978 per-channel byte taken over from 74,600-byte images; not read
  uint8_t ChannelByte3978[244];
  // +0x3a6c number format choice 0..2, default 0: 0 SI prefixes, 1 and 2 other formats
  uint8_t ChannelScaleMode[244];
  // +0x3b60 thresholds S1 and S2 per channel, default 0.5 and -0.5
  float ChannelThresholds[244][2];
  uint8_t ChannelThresholdFlags[244][2];  // +0x4300 threshold S1 / S2 on, 0..1
  uint8_t FunctionSourceA[40];            // +0x44e8 first source channel of function channel 204+n
  uint8_t FunctionSourceB[40];            // +0x4510 second source channel of function channel 204+n
  // +0x4538 operator of function channel 204+n: 0 add, 1 subtract, 2 multiply, 3 divide, F = A x X
  // op C x Y + B with A, B, C the coefficients of channel 204+n
  uint8_t FunctionOperator[40];
  // +0x4560 start condition (RunCondition): Mode 0..3 (0 manual, 1 trigger, 2 time, 3 automatic;
  // default 3), TimeKind 0..1, ConditionSamplingIndex (+0x4564, i32, 22..39), Trigger (+0x4568,
  // TriggerCondition), Second, Minute, Hour, Day (1..31), Month (1..12, January = 1), Year (years
  // since 2000) at +0x4608..+0x460d
  RunCondition StartCondition;
  // +0x4610 stop condition (RunCondition): Mode 0..3 (3 = length; default 0), TimeKind 0..1,
  // LengthCount 1..50 (default 1), Trigger (+0x4618), date and time at +0x46b8..+0x46bd as in
  // StartCondition
  RunCondition StopCondition;
  uint8_t RearmMode;      // +0x46c0 after-end action 0..2 (remote command REARm)
  uint8_t SaveMemoryOn;   // +0x46c1 0..1 (remote command SAVE:MEM)
  uint8_t SetupByte46C2;  // +0x46c2 taken over from 74,600-byte images; not read
  uint8_t PeriodicOn;     // +0x46c3 0..1
  // +0x46c4 taken over with the periodic fields from 74,600-byte images
  uint8_t SetupByte46C4;
  uint8_t PeriodicMinute;  // +0x46c5 0..59
  uint8_t PeriodicHour;    // +0x46c6 0..23
  uint8_t PeriodicDay;     // +0x46c7 0..31
  // +0x46c8 taken over with the periodic fields from 74,600-byte images
  uint8_t SetupBytes46C8[4];
  uint8_t SaveToFileOn;          // +0x46cc 0..1 (remote command SAVE)
  uint8_t SetupReserved46CD[3];  // +0x46cd not used
  float FileLength;              // +0x46d0 record file length (remote command FILE:LENGth)
  uint8_t FileLengthUnit;        // +0x46d4 0..1, default 1 (remote command FILE:LENGth)
  uint8_t FileLengthMode;        // +0x46d5 0..2, default 1 (remote command FILE:LENGth)
  // +0x46d6 0..1 (remote command DIRECTPLOT); forced 0 by every check
  uint8_t DirectPlotOn;
  uint8_t SetupReserved46D7;  // +0x46d7 not used
  uint32_t BaseSpeed;         // +0x46d8 remote command BASESPeed:SPEed; default 13
  uint32_t PaperSpeedIndex;   // +0x46dc chart (paper) speed index; default 12
  // +0x46e0 0..1 (remote command SPEed:EXT); forced 0 by every check
  uint8_t ExternalSpeedOn;
  // +0x46e1 0..1 (remote command MEMSpeed:EXT): 1 = external sampling clock
  uint8_t MemorySpeedExt;
  uint8_t SetupReserved46E2[2];  // +0x46e2 not used
  // +0x46e4 28..39, default 28 (remote command TEXTSpeed; periodic value print-out)
  int32_t TextSpeedIndex;
  // +0x46e8 sampling index of memory acquisition, 19..38, default 19
  int32_t MemorySamplingIndex;
  uint32_t SetupWord46EC;  // +0x46ec taken over from 74,600-byte images; not read
  // +0x46f0 block-count exponent k: the sample memory is split into 2^k blocks; 0..7 (remote command
  // MEMBloc); forced 0 by every check
  uint8_t MemoryBlockMode;
  // +0x46f1 pre-trigger share of a memory block in percent, -99..99, default 10 (remote command
  // POSTrig)
  int8_t PreTriggerSetting;
  uint8_t SaveAfterAcquisition;  // +0x46f2 0..1 (remote command MEM:CONT)
  uint8_t ShowRecordAfterEndOn;  // +0x46f3 0..1 (remote command MEM:CONT)
  uint8_t OutputRecordMode;      // +0x46f4 0..12 (remote command OUTREC; memory plot output)
  // +0x46f5 0..5; every measurement refresh, and so every check, writes 0
  uint8_t XyOutput;
  uint8_t XyFormat;  // +0x46f6 0..3, default 1 (remote command GRID:XY)
  // +0x46f7 X channel of XY graphs (channel-index rule), default 0
  uint8_t XyChannelX;
  uint8_t XyFlag;  // +0x46f8 0..1
  // +0x46f9 Y channel of XY graphs (channel-index rule), default 1
  uint8_t XyChannelY;
  uint8_t GraticuleMode;  // +0x46fa 0..3, default 2 (remote command GRATicule)
  // +0x46fb 0..1, default 1 (remote commands GRATicule and GRID)
  uint8_t GraticuleOn;
  // +0x46fc grid layout: +0 u8 grid count (1..10 after a check), +1 3 bytes, +4 u8[244] grid of each
  // channel, +0xf8 u8[244] and +0x1ec u8[244] taken over from older images (not read)
  ::GridLayout GridLayout;
  // +0x49dc paper print-out options shown by the paper options window (+0x49dd a radio choice,
  // +0x49de an annotation mode; 3 shows PaperSpacingMm)
  uint8_t PaperOptions49DC[3];
  // +0x49df paper print-out option 1..7, default 1 (the paper options window shows further choices
  // when it is not 0)
  uint8_t PaperOption49DF;
  // +0x49e0 paper annotation spacing in millimetres, 10..50, default 20 (used as value x 80 paper
  // lines)
  uint8_t PaperSpacingMm;
  uint8_t BinaryReadOption;   // +0x49e1 0..1, default 1 (remote command RDCBINary:TYpe)
  uint8_t BinaryReadOption2;  // +0x49e2 0..1 (remote command RDCBINary:TYpe)
  uint8_t ChartBoundaryOn;    // +0x49e3 0..1 (remote command CHART:BOUndary)
  // +0x49e4 0..1 (remote command CHART:DATe); 1 = the elapsed h:m:s clock is counted during a direct
  // recording
  uint8_t ChartDateOn;
  uint8_t BinaryReadType;        // +0x49e5 0..4 (remote command RDCBINary:TYpe)
  uint8_t SetupReserved49E6[2];  // +0x49e6 not used
  uint32_t ScreenSpeedIndex;     // +0x49e8 time-base (screen speed) index 25..38, default 25
  uint8_t SetupByte49EC;         // +0x49ec 0..1
  // +0x49ed 0..1, default 1 (remote command SCREen:FT; parameter tables of the F(t) page)
  uint8_t ParameterTablesShown;
  uint8_t ScaleLabelsShown;  // +0x49ee 0..1, default 1
  uint8_t RunDisplayMode;    // +0x49ef 0..1, default 1
  uint8_t RunDisplayModeB;   // +0x49f0 0..1
  uint8_t SetupByte49F1;     // +0x49f1 taken over from 74,600-byte images; not read
  // +0x49f2 analog channel of the display trigger (channel-index rule)
  uint8_t DisplayTriggerChannel;
  int8_t DisplayTriggerLevel;      // +0x49f3 level percent -99..99, default 0
  uint8_t DisplayTriggerEdge;      // +0x49f4 0..1
  uint8_t DisplayTriggerPosition;  // +0x49f5 0..10
  uint16_t LogicTraceHeight;       // +0x49f6 logic trace spacing, 3..250, default 50
  uint8_t LogicGridOn;             // +0x49f8 0..1 (remote command GRID:LOG)
  // +0x49f9 mode of the memory-trigger condition 0..2, default 2 (remote command SAVE:MEM)
  uint8_t MemoryTriggerMode;
  uint8_t SetupReserved49FA[2];             // +0x49fa not used
  TriggerCondition MemoryTriggerCondition;  // +0x49fc memory-trigger condition record
  // +0x4a9c alarm A..D mode 0..3: 0 none, 1 threshold condition, 2 acquisition trigger, 3 paper
  // error
  uint8_t AlarmMode[4];
  uint8_t AlarmModeReserved[4];         // +0x4aa0 not used (cleared with the alarm area)
  TriggerCondition AlarmConditions[6];  // +0x4aa4 six alarm condition records
  // +0x4e64 one byte per alarm, taken over from 74,600-byte images; not read
  uint8_t AlarmBytes4E64[4];
  // +0x4e68 colour of power-analysis parameter 0 (the word of EpaParamColours[0] is ModbusPort);
  // read and written only through EpaParamColour / SetEpaParamColour
  uint32_t EpaParamColour0;
  // +0x4e6c when not 0, the main window's measurement-panel message refreshes the measurement texts
  // of the trace page; nothing in the program writes it
  uint8_t MeasurementPanelOn;
  uint8_t SetupReserved4E6D[3];  // +0x4e6d not used
  uint32_t BackgroundColour;     // +0x4e70 chart background colour, default black
  uint32_t GridColour;           // +0x4e74 grid colour, default white
  uint32_t CursorColour;         // +0x4e78 cursor colour, default cyan
  // +0x4e7c chart colour word, default blue plus two thirds of green
  uint32_t ChartColour4E7C;
  uint8_t TimeAxisMode;   // +0x4e80 0..1
  uint8_t SetupByte4E81;  // +0x4e81 0..3, default 1
  // +0x4e82 date order: 0 day month year, 1 month day year, 2 year month day; other values give no
  // date text
  uint8_t DateFormat;
  uint8_t FileNameMode;  // +0x4e83 0..2 (remote command FILE:NAMe)
  // +0x4e84 storage volume of recordings: 0 SD card, 1 USB disk
  uint8_t RecordingVolume;
  uint8_t ScreenshotFormat;  // +0x4e85 0..1 (remote command RDCBINary:BMP)
  uint8_t SetupByte4E86;     // +0x4e86 taken over from 74,600-byte images; not read
  uint8_t SetupByte4E87;     // +0x4e87 0..1
  // +0x4e88 sampling-period index 17..28 (low byte), default 17; a remote command stores the first
  // period of the sampling-period table at or above the given value
  uint32_t PeriodIndex4E88;
  // +0x4e8c external paper pulses per mm in tenths, 160..50000, default 160
  uint16_t PulsesPerMmTenths;
  // +0x4e8e 1 = fill the pre-trigger part before the start condition is evaluated; 0..1, default 1
  // (remote command POSTrig)
  uint8_t FillPreTriggerFirst;
  // +0x4e8f 0..1 (chart time-base display) (remote command SCREen:TIMEBase)
  uint8_t SetupByte4E8F;
  // +0x4e90 bench mode: 0 normal, non-zero bench mode (2 = every channel shows its user unit);
  // forced 0 by every check, also right after the bench-mode operation has set it (that operation
  // ends with the check)
  uint8_t BenchMode;
  uint8_t SetupByte4E91;         // +0x4e91 taken over from older images; not read
  uint8_t SetupReserved4E92[2];  // +0x4e92 not used
  uint32_t FilePreTrigger;       // +0x4e94 pre-trigger of file recording in seconds, 0..100
  uint32_t SetupWord4E98;        // +0x4e98 0..100 (low half)
  // +0x4e9c channel selection; default = ValidChannels at defaults
  ChannelSelection ChannelSelection4E9C;
  // +0x4ec0 colour of each logic trace; entries 0..15 default to trace palette entries 0..15
  uint32_t LogicColours[32];
  uint8_t SetupByte4F40;      // +0x4f40 0..1, default 1
  uint8_t SetupByte4F41;      // +0x4f41 0..1; forced 0 by every check
  uint8_t SetupByte4F42;      // +0x4f42 taken over from older images; not read
  uint8_t SetupReserved4F43;  // +0x4f43 not used
  // +0x4f44 channels of the disk recording ring; default = ValidChannels at defaults
  ChannelSelection RingChannels;
  // +0x4f68 sampling-period index of the disk recording ring frames
  uint32_t RingPeriodIndex;
  // +0x4f6c 1 = a file recording goes through the disk recording ring
  uint8_t RingSaveOn;
  uint8_t SetupByte4F6D;  // +0x4f6d taken over from 74,600-byte images; not read
  // +0x4f6e 1 = the harmonics are also exported to a text file named after the record file; 0..1,
  // default 1
  uint8_t HarmonicsExportOn;
  uint8_t SetupByte4F6F;         // +0x4f6f 0..1
  uint8_t SetupByte4F70;         // +0x4f70 0..1
  uint8_t SetupByte4F71;         // +0x4f71 taken over from older images; not read
  uint8_t SetupReserved4F72[2];  // +0x4f72 not used
  // +0x4f74 1 = the voltage transformer ratio NetworkRatio x 10^e applies; [0] default 0; entries
  // are network setting sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte
  // conversion
  uint8_t NetworkVoltageRatioOn[4];
  // +0x4f78 current sensor mode 0, 1 (current ratio 1) or 2; 2 becomes 0 when NetworkType is 0; [0]
  // default 0; entries are network setting sets 0..3: only [0] is read, [1] and [2] are written by
  // the 6,900-byte conversion
  uint8_t NetworkCurrentSensorMode[4];
  // +0x4f7c index 0..4 into the exponents -3, -1, 0, 1, 3 of the voltage transformer ratio; entries
  // are network setting sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte
  // conversion
  uint8_t NetworkVoltageRatioExponent[4];
  // +0x4f80 unit step of NetworkNominalVoltage: factor 1000^(value - 1); entries are network setting
  // sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte conversion
  uint8_t NetworkVoltageUnit[4];
  // +0x4f84 unit step of NetworkNominalCurrent: factor 1000^(value - 1); entries are network setting
  // sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte conversion
  uint8_t NetworkCurrentUnit[4];
  // +0x4f88 power of 1000 of the current sensor output rating PrimaryCurrent; entries are network
  // setting sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte conversion
  uint8_t NetworkSensorExponentOut[4];
  // +0x4f8c power of 1000 of the current sensor input rating SecondaryValue; entries are network
  // setting sets 0..3: only [0] is read, [1] and [2] are written by the 6,900-byte conversion
  uint8_t NetworkSensorExponentIn[4];
  // +0x4f90 [0]: voltage transformer ratio, default 1.0; [1..3] only written by the 6,900-byte
  // conversion
  float NetworkRatio[4];
  // +0x4fa0 [0]: nominal voltage in steps of NetworkVoltageUnit, default 240.0; [1..3] as
  // NetworkRatio
  float NetworkNominalVoltage[4];
  // +0x4fb0 [0]: nominal current in steps of NetworkCurrentUnit, default 100.0; [1..3] as
  // NetworkRatio
  float NetworkNominalCurrent[4];
  // +0x4fc0 [0]: primary current, the current sensor output rating, numerator of the current
  // ratio, default 1.0; [1..3] as NetworkRatio
  float PrimaryCurrent[4];
  // +0x4fd0 [0]: secondary value, the current sensor input rating, denominator of the current
  // ratio, default 1.0; every measurement refresh, and so every check, writes 0.0 into [0]; [1..3]
  // as NetworkRatio
  float SecondaryValue[4];
  float NetworkFloat4FE0[4];  // +0x4fe0 [0] default 1.0
  uint8_t SetupByte4FF0;      // +0x4ff0 taken over from 74,600-byte images; not read
  // +0x4ff1 five 124-byte texts taken over from 74,600-byte images; not read
  char SetupTexts4FF1[5][124];
  uint8_t SetupReserved525D[3];  // +0x525d not used
  // +0x5260 colour words; [0] = text-marker colour, default green
  uint32_t MarkerColour[5];
  uint8_t SetupByte5274;     // +0x5274 taken over from older images; not read
  uint8_t MeasurementCount;  // +0x5275 number of automatic measurements 0..5
  // +0x5276 {channel 0..244, kind 0..19} per measurement; five used, default {i, i}
  uint8_t MeasurementSlots[6][2];
  // +0x5282 power-network analysis active; forced 0 by every check
  uint8_t NetworkAnalysisMode;
  uint8_t SetupReserved5283;  // +0x5283 not used
  // +0x5284 network-analysis settings: +0 NetworkType (0 single-phase, 1 and 2 three-phase; every
  // measurement refresh, and so every check, writes 0), +1 DeltaFlag (0..2, default 2; every
  // refresh writes 1), +2 NetworkChannelCount (1..61; rule default 4, the network-analysis reset
  // then sets the length of the default parameter list of network type 0, 8), +4 NetworkFrequency
  // (default 50), +5 1..5, +6 HarmonicsDisplayOn, +7..+9 0..1, +0xa, +0xb HarmonicsChannel, +0xc
  // HarmonicsRank 2..50
  ::NetworkSettings NetworkSettings;
  // +0x5298 descriptor word of each power-analysis quantity (kind in bits 0..3); rewritten from the
  // normalised live words by the measurement refresh in network-analysis mode
  uint32_t EpaParamWords[61];
  // +0x538c display minimum of each quantity, default 0; the measurement refresh makes it finite,
  // keeps it in 0..9999 and below the maximum
  float EpaParamMin[61];
  // +0x5480 display maximum of each quantity, default 10000; the measurement refresh makes it finite
  // and keeps it in 1..10000
  float EpaParamMax[61];
  ::GridLayout NetworkGridLayout;  // +0x5574 grid layout used in network-analysis mode
  // +0x5854 network-analysis byte taken over from 74,600-byte images
  uint8_t SetupByte5854;
  uint8_t SetupReserved5855[3];  // +0x5855 not used
  // +0x5858 network-analysis fields taken over from 74,600-byte images (+0x5858..+0x585a u8, +0x585c
  // u32, +0x5860 u32, +0x5864..+0x586a u8, +0x586c u32, +0x5870..+0x5871 u8); not read
  uint8_t NetworkFields5858[26];
  // +0x5872 text taken over from older images; sanitised only in the OEM edition, which this system
  // never is; not read otherwise
  char OemText[256];
  uint8_t SetupBytes5972[3];     // +0x5972 taken over from older images; not read
  uint8_t NetworkModeRequest;    // +0x5975 0..1: 1 = the chart runs as network sweeps
  uint8_t SetupReserved5976[5];  // +0x5976 not used
  uint8_t SetupBytes597B[2];     // +0x597b taken over from 74,600-byte images; not read
  uint8_t SetupReserved597D[3];  // +0x597d not used
  // +0x5980 network-analysis colour words (defaults set by the network-analysis defaults)
  uint32_t NetworkColours[36];
  // +0x5a10 set of shown power-analysis traces (indexes of the power-analysis parameters); the
  // network-analysis reset fills it with 0 .. number of parameters - 1
  ChannelSelection NetworkShownSet;
  // +0x5a34 network-analysis channel selection (network-analysis defaults: {0, 1}, plus 2 and 3 when
  // the network type is not 0)
  ChannelSelection NetworkChannelSet;
  ChannelSelection ChannelSelection5A58;  // +0x5a58 taken over from 74,600-byte images; not read
  // +0x5a7c colour word per power-analysis parameter 1..60; entry 0 is ModbusPort (the colour of
  // parameter 0 is EpaParamColour0)
  union {
    uint32_t EpaParamColours[61];
    uint32_t ModbusPort;  // the same word as EpaParamColours[0]
  };
  uint8_t SetupByte5B70;         // +0x5b70 taken over from 74,600-byte images; not read
  uint8_t SetupReserved5B71[3];  // +0x5b71 not used
  ChannelSelection XyChannels;   // +0x5b74 channels of the XY page
  uint8_t RearmSetupCount;       // +0x5b98 1..15, default 1 (remote command REARm:SETup)
  // +0x5b99 0 F(t), 1 XY, 2 multimeter page, 3 and 4 network-analysis graphs; the page shown follows
  // it
  uint8_t GraphType;
  // +0x5b9a 0..1: 1 = the function channel is not computed from its sources (its own word is only
  // re-quantised), 0 = computed
  uint8_t FunctionChannelOn[40];
  // +0x5bc2 0..2: unit shown for function channel 204+n when its FunctionChannelOn is 1: 1 = "Hz", 0
  // or 2 = the unit of its source FunctionSourceA[n]
  uint8_t FunctionUnitMode[40];
  uint16_t SetupWords5BEA[4];  // +0x5bea taken over from 74,600-byte images; not read
  uint8_t SetupBytes5BF2[2];   // +0x5bf2 taken over from 74,600-byte images; not read
  ChannelGroup CustomGroup1;   // +0x5bf4 custom display group "Perso. 1"
  ChannelGroup CustomGroup2;   // +0x5cfc custom display group "Perso. 2"
  // +0x5e04 chart title (remote command CHART:TITle), at most 124 characters, ended by
  // ChartTitleTerminator
  char ChartTitle[124];
  uint8_t ChartTitleTerminator;   // +0x5e80 always 0 after a check
  uint8_t SetupReserved5E81;      // +0x5e81 not used
  char ChannelNames[244][27];     // +0x5e82 user name of each channel, 26 characters and NUL
  char ChannelUserUnits[244][7];  // +0x783e user unit of each channel, 6 characters and NUL
  // +0x7eea name of each logic channel, 19 characters and NUL; entries 0..15 are used (initialised
  // by to "Vlog " with the number 1..16 right-aligned in two characters, sanitised); entries 16..31
  // are only written by the 74,600-byte conversion
  char LogicChannelNames[32][20];
  char SetupText816A[27];  // +0x816a text taken over from 74,600-byte images; not read
  // +0x8185 name of a picture file without its ".bmp" extension, 26 characters and NUL; a setting
  // menu shows PictureFolder + this name + ".bmp", cut with "/../" when too long
  char PictureFileName[27];
  // +0x81a0 stem of ring-record files: 12 characters and NUL after a check (ring files are named
  // stem + four-digit counter + ".rec"); the factory image holds 12 '_' characters after its check;
  // bytes +13..+23 not used
  char RingFileStem[24];
  // +0x81b8 stem of record file names, 12 characters, default "File_Record_"
  char RecordFileStem[13];
  uint8_t RecordFileStemLength;  // +0x81c5 12
  // +0x81c6 not used (+0x81c3, +0x81c4 inside RecordFileStem's tail are used by the record
  // numbering)
  uint8_t SetupReserved81C6[10];
  char SetupText81D0[124];       // +0x81d0 text taken over from 74,600-byte images; not read
  uint8_t SetupReserved824C[2];  // +0x824c not used
  // +0x824e recording folder of record files, default "\FolderREC\"
  char RecordFolder[256];
  // +0x834e folder of the picture file named by PictureFileName; also taken over from 74,600-byte
  // images
  char PictureFolder[256];
  uint8_t Clock12Hour;             // +0x844e 1 = 12-hour time text with AM or PM
  uint8_t SetupReserved844F[137];  // +0x844f not used
};

#pragma pack(pop)

static_assert(sizeof(SetupBlock) == kSetupBlockSize);
QAR_FIELD_AT(SetupBlock, SetupVersion, 0x0);
QAR_FIELD_AT(SetupBlock, SetupReserved02, 0x2);
QAR_FIELD_AT(SetupBlock, EditionLetter, 0x3);
QAR_FIELD_AT(SetupBlock, InstrumentIdText, 0x4);
QAR_FIELD_AT(SetupBlock, SavedModuleCount, 0x13);
QAR_FIELD_AT(SetupBlock, ModbusServerOn, 0x14);
QAR_FIELD_AT(SetupBlock, SavedModelFlag, 0x15);
QAR_FIELD_AT(SetupBlock, SetupReserved16, 0x16);
QAR_FIELD_AT(SetupBlock, SavedVersionText, 0x23);
QAR_FIELD_AT(SetupBlock, GoNoGoMode, 0x43);
QAR_FIELD_AT(SetupBlock, SaveOnRunKey, 0x44);
QAR_FIELD_AT(SetupBlock, MemoryMode, 0x45);
QAR_FIELD_AT(SetupBlock, FileRecording, 0x46);
QAR_FIELD_AT(SetupBlock, PeakDetectOn, 0x47);
QAR_FIELD_AT(SetupBlock, LegacyBytes48, 0x48);
QAR_FIELD_AT(SetupBlock, SetupReserved4A, 0x4a);
QAR_FIELD_AT(SetupBlock, ValidChannels, 0x4c);
QAR_FIELD_AT(SetupBlock, SavedChannelSelections, 0x70);
QAR_FIELD_AT(SetupBlock, ChannelType, 0x100);
QAR_FIELD_AT(SetupBlock, ChannelOption, 0x1cc);
QAR_FIELD_AT(SetupBlock, ChannelRange, 0x298);
QAR_FIELD_AT(SetupBlock, ChannelShunt, 0x364);
QAR_FIELD_AT(SetupBlock, ChannelRtdWiring, 0x694);
QAR_FIELD_AT(SetupBlock, ChannelThermoType, 0x760);
QAR_FIELD_AT(SetupBlock, ChannelColdJunction, 0x82c);
QAR_FIELD_AT(SetupBlock, ChannelTempUnit, 0x8f8);
QAR_FIELD_AT(SetupBlock, ChannelFilterOn, 0x9c4);
QAR_FIELD_AT(SetupBlock, ChannelFloatA90, 0xa90);
QAR_FIELD_AT(SetupBlock, ChannelFilterCutoff, 0xdc0);
QAR_FIELD_AT(SetupBlock, ChannelFunction, 0x10f0);
QAR_FIELD_AT(SetupBlock, ChannelDisplaySpan, 0x11bc);
QAR_FIELD_AT(SetupBlock, ChannelDisplayLevel, 0x158c);
QAR_FIELD_AT(SetupBlock, ChannelCoeffA, 0x195c);
QAR_FIELD_AT(SetupBlock, ChannelCoeffB, 0x1d2c);
QAR_FIELD_AT(SetupBlock, ChannelCoeffC, 0x20fc);
QAR_FIELD_AT(SetupBlock, ChannelCoeffD, 0x24cc);
QAR_FIELD_AT(SetupBlock, ChannelScreenPosition, 0x289c);
QAR_FIELD_AT(SetupBlock, ChannelGridIndex, 0x2990);
QAR_FIELD_AT(SetupBlock, ChannelColour, 0x2a84);
QAR_FIELD_AT(SetupBlock, ChannelByte2E54, 0x2e54);
QAR_FIELD_AT(SetupBlock, ChannelByte2F48, 0x2f48);
QAR_FIELD_AT(SetupBlock, ChannelSamplePeriod, 0x303c);
QAR_FIELD_AT(SetupBlock, ChannelFlag3108, 0x3108);
QAR_FIELD_AT(SetupBlock, ChannelOffset, 0x31d4);
QAR_FIELD_AT(SetupBlock, ChannelWord336C, 0x336c);
QAR_FIELD_AT(SetupBlock, ChannelLeadResistance, 0x3554);
QAR_FIELD_AT(SetupBlock, ChannelByte3884, 0x3884);
QAR_FIELD_AT(SetupBlock, ChannelByte3978, 0x3978);
QAR_FIELD_AT(SetupBlock, ChannelScaleMode, 0x3a6c);
QAR_FIELD_AT(SetupBlock, ChannelThresholds, 0x3b60);
QAR_FIELD_AT(SetupBlock, ChannelThresholdFlags, 0x4300);
QAR_FIELD_AT(SetupBlock, FunctionSourceA, 0x44e8);
QAR_FIELD_AT(SetupBlock, FunctionSourceB, 0x4510);
QAR_FIELD_AT(SetupBlock, FunctionOperator, 0x4538);
QAR_FIELD_AT(SetupBlock, StartCondition, 0x4560);
QAR_FIELD_AT(SetupBlock, StopCondition, 0x4610);
QAR_FIELD_AT(SetupBlock, RearmMode, 0x46c0);
QAR_FIELD_AT(SetupBlock, SaveMemoryOn, 0x46c1);
QAR_FIELD_AT(SetupBlock, SetupByte46C2, 0x46c2);
QAR_FIELD_AT(SetupBlock, PeriodicOn, 0x46c3);
QAR_FIELD_AT(SetupBlock, SetupByte46C4, 0x46c4);
QAR_FIELD_AT(SetupBlock, PeriodicMinute, 0x46c5);
QAR_FIELD_AT(SetupBlock, PeriodicHour, 0x46c6);
QAR_FIELD_AT(SetupBlock, PeriodicDay, 0x46c7);
QAR_FIELD_AT(SetupBlock, SetupBytes46C8, 0x46c8);
QAR_FIELD_AT(SetupBlock, SaveToFileOn, 0x46cc);
QAR_FIELD_AT(SetupBlock, SetupReserved46CD, 0x46cd);
QAR_FIELD_AT(SetupBlock, FileLength, 0x46d0);
QAR_FIELD_AT(SetupBlock, FileLengthUnit, 0x46d4);
QAR_FIELD_AT(SetupBlock, FileLengthMode, 0x46d5);
QAR_FIELD_AT(SetupBlock, DirectPlotOn, 0x46d6);
QAR_FIELD_AT(SetupBlock, SetupReserved46D7, 0x46d7);
QAR_FIELD_AT(SetupBlock, BaseSpeed, 0x46d8);
QAR_FIELD_AT(SetupBlock, PaperSpeedIndex, 0x46dc);
QAR_FIELD_AT(SetupBlock, ExternalSpeedOn, 0x46e0);
QAR_FIELD_AT(SetupBlock, MemorySpeedExt, 0x46e1);
QAR_FIELD_AT(SetupBlock, SetupReserved46E2, 0x46e2);
QAR_FIELD_AT(SetupBlock, TextSpeedIndex, 0x46e4);
QAR_FIELD_AT(SetupBlock, MemorySamplingIndex, 0x46e8);
QAR_FIELD_AT(SetupBlock, SetupWord46EC, 0x46ec);
QAR_FIELD_AT(SetupBlock, MemoryBlockMode, 0x46f0);
QAR_FIELD_AT(SetupBlock, PreTriggerSetting, 0x46f1);
QAR_FIELD_AT(SetupBlock, SaveAfterAcquisition, 0x46f2);
QAR_FIELD_AT(SetupBlock, ShowRecordAfterEndOn, 0x46f3);
QAR_FIELD_AT(SetupBlock, OutputRecordMode, 0x46f4);
QAR_FIELD_AT(SetupBlock, XyOutput, 0x46f5);
QAR_FIELD_AT(SetupBlock, XyFormat, 0x46f6);
QAR_FIELD_AT(SetupBlock, XyChannelX, 0x46f7);
QAR_FIELD_AT(SetupBlock, XyFlag, 0x46f8);
QAR_FIELD_AT(SetupBlock, XyChannelY, 0x46f9);
QAR_FIELD_AT(SetupBlock, GraticuleMode, 0x46fa);
QAR_FIELD_AT(SetupBlock, GraticuleOn, 0x46fb);
QAR_FIELD_AT(SetupBlock, GridLayout, 0x46fc);
QAR_FIELD_AT(SetupBlock, PaperOptions49DC, 0x49dc);
QAR_FIELD_AT(SetupBlock, PaperOption49DF, 0x49df);
QAR_FIELD_AT(SetupBlock, PaperSpacingMm, 0x49e0);
QAR_FIELD_AT(SetupBlock, BinaryReadOption, 0x49e1);
QAR_FIELD_AT(SetupBlock, BinaryReadOption2, 0x49e2);
QAR_FIELD_AT(SetupBlock, ChartBoundaryOn, 0x49e3);
QAR_FIELD_AT(SetupBlock, ChartDateOn, 0x49e4);
QAR_FIELD_AT(SetupBlock, BinaryReadType, 0x49e5);
QAR_FIELD_AT(SetupBlock, SetupReserved49E6, 0x49e6);
QAR_FIELD_AT(SetupBlock, ScreenSpeedIndex, 0x49e8);
QAR_FIELD_AT(SetupBlock, SetupByte49EC, 0x49ec);
QAR_FIELD_AT(SetupBlock, ParameterTablesShown, 0x49ed);
QAR_FIELD_AT(SetupBlock, ScaleLabelsShown, 0x49ee);
QAR_FIELD_AT(SetupBlock, RunDisplayMode, 0x49ef);
QAR_FIELD_AT(SetupBlock, RunDisplayModeB, 0x49f0);
QAR_FIELD_AT(SetupBlock, SetupByte49F1, 0x49f1);
QAR_FIELD_AT(SetupBlock, DisplayTriggerChannel, 0x49f2);
QAR_FIELD_AT(SetupBlock, DisplayTriggerLevel, 0x49f3);
QAR_FIELD_AT(SetupBlock, DisplayTriggerEdge, 0x49f4);
QAR_FIELD_AT(SetupBlock, DisplayTriggerPosition, 0x49f5);
QAR_FIELD_AT(SetupBlock, LogicTraceHeight, 0x49f6);
QAR_FIELD_AT(SetupBlock, LogicGridOn, 0x49f8);
QAR_FIELD_AT(SetupBlock, MemoryTriggerMode, 0x49f9);
QAR_FIELD_AT(SetupBlock, SetupReserved49FA, 0x49fa);
QAR_FIELD_AT(SetupBlock, MemoryTriggerCondition, 0x49fc);
QAR_FIELD_AT(SetupBlock, AlarmMode, 0x4a9c);
QAR_FIELD_AT(SetupBlock, AlarmModeReserved, 0x4aa0);
QAR_FIELD_AT(SetupBlock, AlarmConditions, 0x4aa4);
QAR_FIELD_AT(SetupBlock, AlarmBytes4E64, 0x4e64);
QAR_FIELD_AT(SetupBlock, EpaParamColour0, 0x4e68);
QAR_FIELD_AT(SetupBlock, MeasurementPanelOn, 0x4e6c);
QAR_FIELD_AT(SetupBlock, SetupReserved4E6D, 0x4e6d);
QAR_FIELD_AT(SetupBlock, BackgroundColour, 0x4e70);
QAR_FIELD_AT(SetupBlock, GridColour, 0x4e74);
QAR_FIELD_AT(SetupBlock, CursorColour, 0x4e78);
QAR_FIELD_AT(SetupBlock, ChartColour4E7C, 0x4e7c);
QAR_FIELD_AT(SetupBlock, TimeAxisMode, 0x4e80);
QAR_FIELD_AT(SetupBlock, SetupByte4E81, 0x4e81);
QAR_FIELD_AT(SetupBlock, DateFormat, 0x4e82);
QAR_FIELD_AT(SetupBlock, FileNameMode, 0x4e83);
QAR_FIELD_AT(SetupBlock, RecordingVolume, 0x4e84);
QAR_FIELD_AT(SetupBlock, ScreenshotFormat, 0x4e85);
QAR_FIELD_AT(SetupBlock, SetupByte4E86, 0x4e86);
QAR_FIELD_AT(SetupBlock, SetupByte4E87, 0x4e87);
QAR_FIELD_AT(SetupBlock, PeriodIndex4E88, 0x4e88);
QAR_FIELD_AT(SetupBlock, PulsesPerMmTenths, 0x4e8c);
QAR_FIELD_AT(SetupBlock, FillPreTriggerFirst, 0x4e8e);
QAR_FIELD_AT(SetupBlock, SetupByte4E8F, 0x4e8f);
QAR_FIELD_AT(SetupBlock, BenchMode, 0x4e90);
QAR_FIELD_AT(SetupBlock, SetupByte4E91, 0x4e91);
QAR_FIELD_AT(SetupBlock, SetupReserved4E92, 0x4e92);
QAR_FIELD_AT(SetupBlock, FilePreTrigger, 0x4e94);
QAR_FIELD_AT(SetupBlock, SetupWord4E98, 0x4e98);
QAR_FIELD_AT(SetupBlock, ChannelSelection4E9C, 0x4e9c);
QAR_FIELD_AT(SetupBlock, LogicColours, 0x4ec0);
QAR_FIELD_AT(SetupBlock, SetupByte4F40, 0x4f40);
QAR_FIELD_AT(SetupBlock, SetupByte4F41, 0x4f41);
QAR_FIELD_AT(SetupBlock, SetupByte4F42, 0x4f42);
QAR_FIELD_AT(SetupBlock, SetupReserved4F43, 0x4f43);
QAR_FIELD_AT(SetupBlock, RingChannels, 0x4f44);
QAR_FIELD_AT(SetupBlock, RingPeriodIndex, 0x4f68);
QAR_FIELD_AT(SetupBlock, RingSaveOn, 0x4f6c);
QAR_FIELD_AT(SetupBlock, SetupByte4F6D, 0x4f6d);
QAR_FIELD_AT(SetupBlock, HarmonicsExportOn, 0x4f6e);
QAR_FIELD_AT(SetupBlock, SetupByte4F6F, 0x4f6f);
QAR_FIELD_AT(SetupBlock, SetupByte4F70, 0x4f70);
QAR_FIELD_AT(SetupBlock, SetupByte4F71, 0x4f71);
QAR_FIELD_AT(SetupBlock, SetupReserved4F72, 0x4f72);
QAR_FIELD_AT(SetupBlock, NetworkVoltageRatioOn, 0x4f74);
QAR_FIELD_AT(SetupBlock, NetworkCurrentSensorMode, 0x4f78);
QAR_FIELD_AT(SetupBlock, NetworkVoltageRatioExponent, 0x4f7c);
QAR_FIELD_AT(SetupBlock, NetworkVoltageUnit, 0x4f80);
QAR_FIELD_AT(SetupBlock, NetworkCurrentUnit, 0x4f84);
QAR_FIELD_AT(SetupBlock, NetworkSensorExponentOut, 0x4f88);
QAR_FIELD_AT(SetupBlock, NetworkSensorExponentIn, 0x4f8c);
QAR_FIELD_AT(SetupBlock, NetworkRatio, 0x4f90);
QAR_FIELD_AT(SetupBlock, NetworkNominalVoltage, 0x4fa0);
QAR_FIELD_AT(SetupBlock, NetworkNominalCurrent, 0x4fb0);
QAR_FIELD_AT(SetupBlock, PrimaryCurrent, 0x4fc0);
QAR_FIELD_AT(SetupBlock, SecondaryValue, 0x4fd0);
QAR_FIELD_AT(SetupBlock, NetworkFloat4FE0, 0x4fe0);
QAR_FIELD_AT(SetupBlock, SetupByte4FF0, 0x4ff0);
QAR_FIELD_AT(SetupBlock, SetupTexts4FF1, 0x4ff1);
QAR_FIELD_AT(SetupBlock, SetupReserved525D, 0x525d);
QAR_FIELD_AT(SetupBlock, MarkerColour, 0x5260);
QAR_FIELD_AT(SetupBlock, SetupByte5274, 0x5274);
QAR_FIELD_AT(SetupBlock, MeasurementCount, 0x5275);
QAR_FIELD_AT(SetupBlock, MeasurementSlots, 0x5276);
QAR_FIELD_AT(SetupBlock, NetworkAnalysisMode, 0x5282);
QAR_FIELD_AT(SetupBlock, SetupReserved5283, 0x5283);
QAR_FIELD_AT(SetupBlock, NetworkSettings, 0x5284);
QAR_FIELD_AT(SetupBlock, EpaParamWords, 0x5298);
QAR_FIELD_AT(SetupBlock, EpaParamMin, 0x538c);
QAR_FIELD_AT(SetupBlock, EpaParamMax, 0x5480);
QAR_FIELD_AT(SetupBlock, NetworkGridLayout, 0x5574);
QAR_FIELD_AT(SetupBlock, SetupByte5854, 0x5854);
QAR_FIELD_AT(SetupBlock, SetupReserved5855, 0x5855);
QAR_FIELD_AT(SetupBlock, NetworkFields5858, 0x5858);
QAR_FIELD_AT(SetupBlock, OemText, 0x5872);
QAR_FIELD_AT(SetupBlock, SetupBytes5972, 0x5972);
QAR_FIELD_AT(SetupBlock, NetworkModeRequest, 0x5975);
QAR_FIELD_AT(SetupBlock, SetupReserved5976, 0x5976);
QAR_FIELD_AT(SetupBlock, SetupBytes597B, 0x597b);
QAR_FIELD_AT(SetupBlock, SetupReserved597D, 0x597d);
QAR_FIELD_AT(SetupBlock, NetworkColours, 0x5980);
QAR_FIELD_AT(SetupBlock, NetworkShownSet, 0x5a10);
QAR_FIELD_AT(SetupBlock, NetworkChannelSet, 0x5a34);
QAR_FIELD_AT(SetupBlock, ChannelSelection5A58, 0x5a58);
QAR_FIELD_AT(SetupBlock, EpaParamColours, 0x5a7c);
QAR_FIELD_AT(SetupBlock, SetupByte5B70, 0x5b70);
QAR_FIELD_AT(SetupBlock, SetupReserved5B71, 0x5b71);
QAR_FIELD_AT(SetupBlock, XyChannels, 0x5b74);
QAR_FIELD_AT(SetupBlock, RearmSetupCount, 0x5b98);
QAR_FIELD_AT(SetupBlock, GraphType, 0x5b99);
QAR_FIELD_AT(SetupBlock, FunctionChannelOn, 0x5b9a);
QAR_FIELD_AT(SetupBlock, FunctionUnitMode, 0x5bc2);
QAR_FIELD_AT(SetupBlock, SetupWords5BEA, 0x5bea);
QAR_FIELD_AT(SetupBlock, SetupBytes5BF2, 0x5bf2);
QAR_FIELD_AT(SetupBlock, CustomGroup1, 0x5bf4);
QAR_FIELD_AT(SetupBlock, CustomGroup2, 0x5cfc);
QAR_FIELD_AT(SetupBlock, ChartTitle, 0x5e04);
QAR_FIELD_AT(SetupBlock, ChartTitleTerminator, 0x5e80);
QAR_FIELD_AT(SetupBlock, SetupReserved5E81, 0x5e81);
QAR_FIELD_AT(SetupBlock, ChannelNames, 0x5e82);
QAR_FIELD_AT(SetupBlock, ChannelUserUnits, 0x783e);
QAR_FIELD_AT(SetupBlock, LogicChannelNames, 0x7eea);
QAR_FIELD_AT(SetupBlock, SetupText816A, 0x816a);
QAR_FIELD_AT(SetupBlock, PictureFileName, 0x8185);
QAR_FIELD_AT(SetupBlock, RingFileStem, 0x81a0);
QAR_FIELD_AT(SetupBlock, RecordFileStem, 0x81b8);
QAR_FIELD_AT(SetupBlock, RecordFileStemLength, 0x81c5);
QAR_FIELD_AT(SetupBlock, SetupReserved81C6, 0x81c6);
QAR_FIELD_AT(SetupBlock, SetupText81D0, 0x81d0);
QAR_FIELD_AT(SetupBlock, SetupReserved824C, 0x824c);
QAR_FIELD_AT(SetupBlock, RecordFolder, 0x824e);
QAR_FIELD_AT(SetupBlock, PictureFolder, 0x834e);
QAR_FIELD_AT(SetupBlock, Clock12Hour, 0x844e);
QAR_FIELD_AT(SetupBlock, SetupReserved844F, 0x844f);
QAR_FIELD_AT(SetupBlock, ModbusPort, 0x5a7c);
// Fields inside the embedded records that other parts reach by their block offset.
QAR_FIELD_AT(SetupBlock, ValidChannels.FunctionChannelsOn, 0x6c);
QAR_FIELD_AT(SetupBlock, ValidChannels.LogicChannelsOn, 0x6d);
QAR_FIELD_AT(SetupBlock, ValidChannels.LogicChannelCount, 0x6e);
QAR_FIELD_AT(SetupBlock, StartCondition.ConditionSamplingIndex, 0x4564);
QAR_FIELD_AT(SetupBlock, StartCondition.Trigger, 0x4568);
QAR_FIELD_AT(SetupBlock, StartCondition.Second, 0x4608);
QAR_FIELD_AT(SetupBlock, StartCondition.Month, 0x460c);
QAR_FIELD_AT(SetupBlock, StopCondition.LengthCount, 0x4612);
QAR_FIELD_AT(SetupBlock, StopCondition.Trigger, 0x4618);
QAR_FIELD_AT(SetupBlock, StopCondition.Second, 0x46b8);
QAR_FIELD_AT(SetupBlock, StopCondition.Month, 0x46bc);
QAR_FIELD_AT(SetupBlock, GridLayout.ChannelGrid, 0x4700);
QAR_FIELD_AT(SetupBlock, NetworkSettings.DeltaFlag, 0x5285);
QAR_FIELD_AT(SetupBlock, NetworkSettings.NetworkChannelCount, 0x5286);
QAR_FIELD_AT(SetupBlock, NetworkSettings.NetworkFrequency, 0x5288);
QAR_FIELD_AT(SetupBlock, NetworkSettings.NetworkByte5289, 0x5289);
QAR_FIELD_AT(SetupBlock, NetworkSettings.HarmonicsDisplayOn, 0x528a);
QAR_FIELD_AT(SetupBlock, NetworkSettings.NetworkByte528D, 0x528d);
QAR_FIELD_AT(SetupBlock, NetworkSettings.HarmonicsChannel, 0x528f);
QAR_FIELD_AT(SetupBlock, NetworkSettings.HarmonicsRank, 0x5290);
QAR_FIELD_AT(SetupBlock, ChannelThresholdFlags[0][1], 0x4301);
QAR_FIELD_AT(SetupBlock, MeasurementSlots[5][1], 0x5281);

// The live setup, alive for the whole run (zero until the start-up load).
extern SetupBlock Setup;
// Every field of Setup zero, as before anything is read into it.
void ResetSetupBlock();
