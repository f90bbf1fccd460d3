// The acquisition modules: the two-wire bus the FPGA exposes as a port word,
// the module scan, and the module temperature readings.
//
// The bus is driven bit by bit: each line change is a new port word written
// to the FPGA (register word 17) and strobed into the bus (word 22) while the
// bus mode (word 21) is on; the data line is read back in bit 0 of +0x4c.
// The EEPROM of every module sits at 0xA0 on that module's own segment of the
// bus (see module_eeprom.h).
#pragma once
#include <atomic>
#include <cstdint>

constexpr uint8_t kMaxModules = 10;

// ---- what the scan found ----
extern uint8_t ModuleCount;         // modules found by the scan (1..10 after it)
extern uint8_t FittedChannelCount;  // ModuleCount x 20 (x 10 on the QAR710)
extern uint8_t ShownChannelCount;   // the same, read by the pages
// Analog channel count of the channel numbering: 204 once the module scan has run.
extern uint8_t AnalogChannelCount;
// Data words 0..3 of each module's EEPROM: word 0 the cold-junction correction
// (signed, hundredths of a degree), word 1 the weld number (module 0), words 2
// and 3 the 32-bit adjustment date (word 2 the low half).
extern uint16_t ModuleEepromImage[kMaxModules][4];

// Counts the fitted modules (up to 10 tries each, stopping at the first
// silent one), takes the weld number from module 0 (or "NumSoudure.bin"),
// sets the channel counts and computes the module scan plan.
void ScanAcquisitionModules();
// Back to the state before any scan: no module, no bus transfer under way.
void ResetModuleBusState();

// ---- the bus, bit by bit ----
// Port word bits: 0..3 selected module + 1; 12 the selected module's bus
// enabled; 13 data line driven low; 14 clock line high; 15 data line released.
constexpr uint16_t kModulePortSelectMask = 0x000F;
constexpr uint16_t kModulePortBusEnable = 0x1000;
constexpr uint16_t kModulePortDataLow = 0x2000;
constexpr uint16_t kModulePortClockHigh = 0x4000;
constexpr uint16_t kModulePortDataRelease = 0x8000;

extern uint16_t ModulePortWord;      // image of the port register
extern uint8_t ModuleBusNoAck;       // set when a written byte was not acknowledged
extern uint8_t ModuleBusAfterWrite;  // 1 after a byte write: the next read sends no acknowledge first

void PulseModuleBusStrobe();
void ModuleBusClockHigh();
void ModuleBusClockLow();
void ModuleBusDataHigh();
void ModuleBusDataLow();
void ModuleBusSetBothDataBits();
uint8_t ModuleBusReadBit();
void ModuleBusStart();
void ModuleBusRestart();
void ModuleBusStop();
void ModuleBusWriteByte(uint8_t value);
uint8_t ModuleBusReadByte();
uint16_t ModuleBusReadWord();  // high byte first
// The ten deselect steps before a transfer: each module number alone on the
// port, bus mode on, strobed.
void DeselectModuleBus();

// ---- module temperatures (the cold junction of the thermocouple inputs) ----
extern float ModuleTemperature[kMaxModules];      // degC, 23.0 until measured
extern float ModuleTemperatureSum[kMaxModules];   // 32 x the running mean; -50.0 = no value yet
extern float ModuleTemperatureLast[kMaxModules];  // last accepted reading
extern int16_t ModuleTemperatureJumps[kMaxModules];
extern uint8_t ModuleReadingState;   // 0 idle, 1..7
extern uint8_t ModuleReadingModule;  // module being measured
// Counted down by one every 5 ms by the tick chain while non-zero.
extern std::atomic<uint16_t> ModuleReadingTicks;
extern int32_t ModuleReadingRetries;

// The temperature of a reading's two counts: 421 - 751 a / b, or 70.0 when
// either count is below 10000.
float ModuleTemperatureFromCounts(uint16_t a, uint16_t b);

// Start values of the readings (start-up).
void InitModuleReadings();
// Each acquisition configuration: the cycle restarts at the measuring step.
void ResetModuleReadings();
// One step of the module temperature cycle (background services).
void CycleModuleReadings();
