// Inside the simulated instrument: the state of every device, guarded by one
// recursive lock. Only platform/hw's own sources include this.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/hw/fpga_window.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/hw/printer.h"
#include "platform/hw/registers.h"
#include "platform/os/wlan.h"

namespace plat {
class Event;
}

namespace plat::hw::detail {

std::recursive_mutex& Mu();
using Lock = std::lock_guard<std::recursive_mutex>;

// A bounded log: keeps the last N entries.
template <typename T, size_t N>
class Ring {
 public:
  void Push(const T& v) {
    if (items_.size() < N) {
      items_.push_back(v);
    } else {
      items_[next_] = v;
      next_ = (next_ + 1) % N;
    }
  }
  std::vector<T> Items() const {
    std::vector<T> out(items_.begin() + static_cast<long>(next_), items_.end());
    out.insert(out.end(), items_.begin(), items_.begin() + static_cast<long>(next_));
    return out;
  }
  void Clear() {
    items_.clear();
    next_ = 0;
  }

 private:
  std::vector<T> items_;
  size_t next_ = 0;
};

// An ASCII lower-case copy, for the words of the hardware file.
std::string Lower(std::string_view s);

// ---- signal sources ----
struct Signal {
  enum Kind : uint8_t { Dc, Sine, Square, Triangle, Noise, Thermocouple, Rtd, Resistance, Open };
  Kind kind = Dc;
  double amp = 0, freq = 0, offset = 0, phase = 0 /* cycles */, duty = 0.5;
  int tc_type = 1;  // index into "JKTSBENCLR"
  double celsius = 0;
  double r0 = 100;  // probes
  double ohms = 0;  // resistances
  int wires = 2;
  double lead = 0;  // ohms per lead
  bool Resistive() const { return kind == Rtd || kind == Resistance; }
};
bool ParseSignal(std::string_view spec, Signal* out, std::string* err);
// Voltage the source presents at t seconds (ms: the frame's millisecond, for
// noise), against module terminals at cold_junction degC.
double SignalVolts(const Signal& s, double t, uint64_t ms, uint32_t seed, double cold_junction);
double SignalOhms(const Signal& s);

// Edge source of a special input: a pulse train.
struct Pulse {
  enum Kind : uint8_t { Train, Low, High };
  Kind kind = Train;
  double freq = 50, duty = 0.5, phase = 0;
};
bool ParsePulse(std::string_view spec, Pulse* out, std::string* err);
// Rising edges in (0, t] and the time of the last one (t_last < 0: none).
uint64_t PulseEdges(const Pulse& p, double t, double* t_last);
// Low-level time in (0, t], seconds.
double PulseLowTime(const Pulse& p, double t);

struct LogicSpec {
  enum Kind : uint8_t { Counter, Fixed };
  Kind kind = Counter;
  uint32_t period_ms = 500;
  uint16_t fixed = 0;
  struct Bit {
    int mode = -1;  // -1 from the word, 0 low, 1 high, 2 square
    double period_ms = 1000, duty = 0.5;
  };
  Bit bits[12];
};
bool ParseLogicWord(std::string_view spec, LogicSpec* out, std::string* err);
bool ParseLogicBit(std::string_view spec, LogicSpec::Bit* out, std::string* err);
uint16_t LogicWord(const LogicSpec& l, uint64_t ms);

// ---- configuration ----
enum class FpgaKind { Present, Blank, Bad, Absent };
struct Config {
  int model = 810;
  int modules = 3;
  FpgaKind fpga = FpgaKind::Present;
  int fpga_version = -1;                                      // -1: 80, or 60 for a bad design
  std::vector<std::pair<uint64_t, int>> battery{{0, 12600}};  // (ms since power-on, mV)
  int touch = 0;
  int touch_x_range = 4095, touch_y_range = 4095;  // 0: a faulty controller reporting no range
  bool clock_chip = true;                          // false: nothing answers at 0xD0 / 0xD1
  bool board_option = false;
  int fifo_frames = 512;
  int eeprom_busy_polls = 3;
  uint16_t weld_number = 1234;
  double external_clock_hz = 0;            // pulses of the external sampling clock; 0 = none
  uint16_t serial = kDefaultSerialNumber;  // the factory's "ConfApp.bin"
  bool calibrated = true;                  // false: the factory wrote no calibration files
  bool printer = false;                    // `printer = present`: the print head and paper drive
  double module_temp[10];
  Signal inputs[200];
  Signal calibration[10];
  Pulse special[4];
  LogicSpec logic;
  plat::wlan::Config network;  // the Ethernet and Wi-Fi adapters, the networks in the air
  Config();
};
// Parses the hardware file's text over cfg; false with "hardware.ini:N: ..." in err.
bool ParseHardwareText(std::string_view text, Config* cfg, std::string* err);
FpgaKind ParseFpgaKind(std::string_view s, bool* ok);
// A new unit's service files in the flash disk (see instrument.h); each only
// when it does not exist.
void WriteFactoryFiles(const Config& cfg);
// The program's own files in the flash disk that the program is installed
// with (the printer font), each copied from the resources when missing.
void InstallProgramFiles();
// Writes a whole file through a temporary one and a rename.
bool WriteFileAtomic(const std::string& path, const uint8_t* data, size_t len);

// ---- two-wire bus ----
class TwoWireSlave {
 public:
  virtual ~TwoWireSlave() = default;
  int SdaDrive() const { return drive_; }
  // One change of the lines (only one of the two changes per call).
  void OnLines(int scl0, int sda0, int scl1, int sda1);
  void ResetProtocol() {
    st_ = kIdle;
    drive_ = 1;
  }

 protected:
  virtual bool OnAddress(uint8_t byte) = 0;  // true = acknowledge
  virtual bool OnWrite(uint8_t byte) = 0;
  virtual uint8_t OnRead() = 0;
  virtual void OnStart() {}
  virtual void OnStop() {}

 private:
  void SendNext();  // the next byte for the master, its first bit on the line
  enum State { kIdle, kRecvAddr, kRecvData, kAckOut, kSend, kAckIn, kIgnore };
  State st_ = kIdle;
  int bits_ = 0;
  uint8_t shift_ = 0;
  uint8_t cur_ = 0;
  bool reading_ = false;
  bool master_ack_ = false;
  int drive_ = 1;
};

class TwoWireBus {
 public:
  void Attach(TwoWireSlave* s) { slaves_.push_back(s); }
  void Clear() { slaves_.clear(); }
  // The master's drive of each line (1 = released).
  void SetMaster(int scl, int sda);
  int Scl() const { return master_scl_; }
  int Sda() const;

 private:
  void Settle(int scl0, int sda0);
  std::vector<TwoWireSlave*> slaves_;
  int master_scl_ = 1, master_sda_ = 1;
};

// A 4 KB serial EEPROM at 0xA0 (two address bytes, 32-byte pages, a write
// cycle during which it does not acknowledge its address).
class Eeprom : public TwoWireSlave {
 public:
  uint8_t mem[kEepromBytes];
  int busy_polls = 3;
  std::function<void()> on_commit;

 protected:
  bool OnAddress(uint8_t byte) override;
  bool OnWrite(uint8_t byte) override;
  uint8_t OnRead() override;
  void OnStart() override { page_.clear(); }
  void OnStop() override;

 private:
  uint16_t ptr_ = 0;
  int phase_ = 0;
  int busy_left_ = 0;
  std::vector<std::pair<uint16_t, uint8_t>> page_;
};

// The clock chip at 0xD0 / 0xD1: BCD time registers 0x00..0x06 backed by the
// instrument clock, control and status 0x0E, 0x0F, RAM up to 0x12.
class ClockChip : public TwoWireSlave {
 public:
  uint8_t regs[0x13] = {};

 protected:
  bool OnAddress(uint8_t byte) override;
  bool OnWrite(uint8_t byte) override;
  uint8_t OnRead() override;
  void OnStart() override { ApplyTime(); }
  void OnStop() override { ApplyTime(); }

 private:
  void LatchTime();
  void ApplyTime();
  uint8_t ptr_ = 0;
  bool pointer_next_ = false;
  uint8_t written_ = 0;  // bit n: time register n written
  uint8_t time_[7] = {};
};

// ---- I2C devices ----
class I2cDevice {
 public:
  virtual ~I2cDevice() = default;
  virtual bool Write(int reg, const uint8_t* data, uint32_t n) = 0;
  virtual bool Read(int reg, uint8_t* data, uint32_t n) = 0;
};
// A touch controller: turns the pointer state into its reports and its pen line.
class TouchController : public I2cDevice {
 public:
  enum Event { kPress, kMove, kRelease };
  virtual void OnTouch(Event e, int x, int y) = 0;
  virtual int PenLevel(bool pressed) const = 0;
  // The processor has read the pen line; true when its level changes with that.
  virtual bool PenSampled() { return false; }
};
std::unique_ptr<TouchController> MakeTouchController(int variant, int x_range, int y_range);
uint8_t TouchAddress(int variant);

// What a slot measures, everything but the instant: its signal (null: no
// value, the word reads 0xFFFF), its range and the excitation's share.
struct SlotMeasure {
  const Signal* sig = nullptr;
  uint32_t seed = 0;
  double cold_junction = 0;
  int range = 16;
  double excitation_volts = 0;
};

// The sample memory and the run the FPGA paces (sample_memory.cpp).
struct SampleRun {
  FpgaStatusBlock* image = nullptr;  // the engine's blocks, once attached
  FpgaMemPort* port = nullptr;
  std::vector<uint16_t> mem;  // kSampleMemoryWords, made on first use
  // port
  uint32_t read_address = 0, write_address = 0;
  uint16_t latch = 0;
  bool primed = true;
  // run
  uint16_t control = 0;  // word 29 as last stored
  bool running = false, triggered = false;
  uint16_t mode = 0;
  bool external = false;
  double period_ns = 0;  // 0: no pace
  uint64_t t0_ns = 0;
  uint64_t scans = 0, made = 0;
  uint32_t area_start = 0, area_scans = 1, wps = 1;
  uint64_t post = 0, trigger_scan = 0;
  bool armed = false;
  uint64_t armed_from = 0;
  std::vector<int> channels;       // of the scan plan, ascending
  std::vector<SlotMeasure> slots;  // what measures each of them
  bool logic = false;
  // threshold unit: last word of each watched channel
  int prev_words[4] = {-1, -1, -1, -1};
  // memory read request
  bool read_pending = false;
  uint64_t scans_at_request = 0;
};

// ---- the FPGA ----
struct Fpga {
  FpgaKind kind = FpgaKind::Present;
  bool configured = false;
  uint16_t version = 80;
  bool init_b = true;
  bool init_stuck = false;
  bool receiving = false;       // cleared and ready for a bitstream
  std::vector<uint8_t> stream;  // header bytes seen so far
  uint64_t data_left = 0;       // configuration bytes still expected
  bool in_data = false;
  uint32_t sync_shift = 0;
  bool sync_seen = false;
  int prog_b = 1;

  uint16_t regs[0x80] = {};  // last stored value by offset / 2
  Ring<FpgaWrite, 8192> log;

  // scan
  ScanSlotWords slots[512];
  uint16_t scan_length = 0;  // RegScanLength
  int cur_slot = 0;
  int elapsed = 0;  // ms spent in the current slot
  // FIFO
  std::vector<uint16_t> fifo;  // ring of capacity words
  size_t head = 0, count = 0;
  bool full_flag = false, lost_flag = false, reset_held = false;
  uint64_t made = 0, lost = 0;
  uint64_t last_ms = 0;  // frames made up to this program millisecond
  uint32_t rng = 0x12345678u;
  bool pwm_marked[4] = {};
  // module bus
  int bus_segment = -1;
  // module temperature reading
  uint16_t read_a = 0, read_b = 0;
  uint64_t read_ready_ms = 0;
  bool read_pending = false;
  SampleRun sampler;
};

// ---- the printer (printer.cpp) ----
struct Printer {
  uint16_t words[6] = {};  // 63..68 as last stored
  bool running = false;
  uint16_t line[kPrintLineWords] = {};
  int line_fill = 0;                           // data words of the line being received
  std::vector<uint16_t> strip;                 // the run's lines, kPrintLineWords words each
  std::vector<std::vector<uint16_t>> pending;  // finished strips not saved yet
  uint8_t position = 0;
  uint64_t lines = 0;
  uint64_t dropped = 0;
  std::vector<std::string> saved;
  Ring<std::pair<int, uint16_t>, 1024> control_log;
};

// ---- the whole instrument ----
struct GpioState {
  int fn = kPlainGpio;
  bool plain = true;
  int dir = kDirInput;
  int latch = 0;
  int pull = 0;
  int pad = -1;
  int edge = kEdgeNone;
  int level = 0;
  uint32_t writes = 0;
};

struct SysIntr {
  uint32_t irq = 0;
  plat::Event* event = nullptr;
  bool in_service = false;
  bool pending = false;
  int periodic = 0;
};

struct Model {
  Config cfg;
  uint64_t power_on_ms = 0;

  bool gpio_lib = false;
  GpioState gpio[kGpioCount];
  Ring<PinEvent, 4096> pin_log;
  std::unordered_map<uint32_t, SysIntr> sysintr;
  uint32_t next_sysintr = 1;

  bool button = false;
  uint32_t power_off_count = 0;
  int latch_driven = -1;

  bool adc_lib = false, adc_fail = false;
  int battery_override = -1;

  bool spi_init[8] = {};

  struct Word {
    uint32_t value = 0, writes = 0;
  };
  std::unordered_map<uint32_t, Word> memory;

  std::unordered_map<int, uint32_t> periph_clock;
  int dfs_state = 0;
  double dfs_target[4] = {};
  // The processor's diagnostic temperatures, degC: zone 1 the system, zone 2
  // the CPU; unavailable: the diagnostic call is missing.
  int processor_temperature[3] = {0, 38, 41};
  bool processor_temperature_available = true;

  Fpga fpga;
  Printer printer;
  TwoWireBus rtc_bus;
  ClockChip rtc;
  TwoWireBus module_bus[10];
  Eeprom eeprom[10];

  bool i2c_open = false;
  int i2c_speed = 0, i2c_bus = 0;
  uint32_t i2c_owed_us = 0;
  std::unique_ptr<TouchController> touch;
  bool touch_pressed = false;
  int touch_x = 0, touch_y = 0;

  explicit Model(const Config& c);
};

// The instrument; configured with the defaults on first use. Mu() must be held.
Model& M();
void Rebuild(const Config& cfg);
// Program milliseconds since power-on.
uint64_t NowMs();

// gpio.cpp
void InitGpioStates(Model& m);
// Re-reads the lines the board drives (after a device changed them).
void RefreshPin(int gpio);
void FireIrq(uint32_t irq);
void StopAllInterrupts();
// Runs a power-off found while the lock was held (call without the lock).
void RunPendingPowerOff();

// fpga.cpp
uint16_t FpgaRead(uint32_t offset);
void FpgaWrite16(uint32_t offset, uint16_t value);
void FpgaProgB(int level);
void FpgaSpiWord(uint32_t word, int bits);
void ResetFpga(Model& m);
// Makes the frames due up to now (before a change that affects later frames).
void FpgaCatchup();
int FpgaDonePin();
int FpgaInitPin();
// The measured word of a slot's input at t seconds since power-on (ms: the
// millisecond, for noise and the frames' converter noise is not added).
uint16_t MeasureSlotWord(const ScanSlotWords& s, double t, uint64_t ms);
SlotMeasure PrepareSlotMeasure(const ScanSlotWords& s);
uint16_t MeasurePrepared(const SlotMeasure& p, double t, uint64_t ms);
// The channel a slot measures (its conversion word, not a settling or lead
// word; also while the slot is switched to its module's temperature sensor);
// -1 for none.
int SlotChannel(const ScanSlotWords& s);

// printer.cpp: a run's last lines saved (call without the lock).
void SavePendingStrips();

// instrument.cpp
void PersistEeprom(int module);
void LoadEeproms(Model& m);

}  // namespace plat::hw::detail
