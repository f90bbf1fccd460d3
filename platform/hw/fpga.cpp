// The FPGA: configuration over SPI (PROG_B, INIT_B, DONE), the register
// window, the scan sequencer and its frame FIFO, the module bus port and the
// module temperature reading.
//
// Frames are made lazily: whenever the window is touched, the FPGA catches up
// with the program clock and makes one frame for every millisecond since the
// last one, so virtual time needs no thread.
#include <algorithm>
#include <cmath>

#include "platform/hw/detail/model.h"
#include "platform/hw/signals.h"
#include "platform/os/clock.h"

namespace plat::hw::detail {
namespace {

// Control enters through the register window (FpgaRead, FpgaWrite16) and through the configuration
// pins (FpgaProgB, FpgaSpiWord). Catchup turns elapsed milliseconds into frames: MakeFrame
// measures the current slot and pushes nine words into a ring, which the FIFO data register hands
// out one by one. A stored register triggers that catch-up before it takes effect, so frames
// already due still see the old settings. Configuration bytes run through FeedByte until
// ConfigDone accepts or refuses them. All state sits in the shared model, so its lock must be held
// throughout.
constexpr uint8_t kPreamble[13] = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};
constexpr uint32_t kSyncWord = 0xAA995566u;

// Range switch patterns (word B bits 0..8) of the hardware ranges 1..17.
constexpr uint16_t kRangeSwitches[18] = {0xFFFF, 0x1F9, 0x0F9, 0x069, 0x1F5, 0x0F5, 0x065, 0x1F1, 0x0F1,
                                         0x061,  0x021, 0x011, 0x0F0, 0x004, 0x030, 0x010, 0x000, 0x002};

// A pattern missing from the table counts as range 16, whose own pattern is 0. Entry 0 is a filler
// that the search skips.
int DecodeRange(uint16_t switches) {
  for (int i = 1; i <= 17; i++)
    if (kRangeSwitches[i] == switches) return i;
  return 16;
}

Fpga& F() { return M().fpga; }
// Offsets are in bytes, two per register. The mask keeps the index inside the array but would fold
// 0x100 onto register 0, so FpgaWrite16 refuses such offsets first.
uint16_t& Reg(uint32_t offset) { return F().regs[(offset >> 1) & 0x7F]; }

// Xorshift generator: its state must never be zero, or it would yield zeros for good. ResetFpga
// restores the seed, so the noise repeats after a reset.
uint32_t Rand() {
  uint32_t& x = F().rng;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

// The result is at least 1 ms. Skip relies on that for a non-zero scan period, and codes 8 to 15,
// which lie outside the table, also take 1 ms.
int SlotMs(const ScanSlotWords& s) {
  if (s.b & kWordBSettle) return 1;
  const unsigned code = s.c & 0x0F;
  const int ms = code < 8 ? kConversionMs[code] : 1;
  return ms < 1 ? 1 : ms;
}

size_t CapacityWords() { return F().fifo.size(); }

// ---- measured values ----
uint16_t MeasureSlot(const ScanSlotWords& s, uint64_t ms) {
  return MeasureSlotWord(s, static_cast<double>(ms - M().power_on_ms) / 1000.0, ms);
}

// Edges and low time are worked out from power-on each time, not accumulated, so skipped frames
// lose no counts. Only the pulse-width mark depends on the previous frame.
uint16_t SpecialWord(int n, uint64_t ms) {
  Model& m = M();
  const Pulse& p = m.cfg.special[n];
  const uint16_t mode = Reg(RegSpecialInputMode + 2 * static_cast<uint32_t>(n));
  const double t_end = static_cast<double>(ms - m.power_on_ms) / 1000.0;
  double last = -1;
  const uint64_t edges = PulseEdges(p, t_end, &last);
  if (mode == 0) return static_cast<uint16_t>(edges);  // counter
  if (mode == 2) {                                     // frequency: edge count, 4 us phase of the last edge
    if (edges == 0) return 0;
    // The small subtraction keeps an edge that falls exactly on a millisecond boundary in the
    // frame it ends. An edge at 20.51 ms belongs to frame 21, 510 us into it, which gives phase
    // 127.
    const double frame = std::ceil(last * 1000.0 - 1e-9);  // frame k covers (k - 1, k] ms
    int h = static_cast<int>(std::floor((last - (frame - 1) / 1000.0) * 1e6 / 4.0));
    // An edge at the very end of a frame would give 250, and rounding could give -1.
    h = std::clamp(h, 0, 249);
    return static_cast<uint16_t>((h << 8) | (edges & 0xFF));
  }
  if (mode == 1) {  // pulse width: low-level time, period marks
    const double t_start = t_end - 0.001;
    double unused;
    // Low time in 4 us units; the small addition stops an exact multiple from rounding down to the
    // unit below.
    const auto units = [](double s) { return static_cast<int64_t>(std::floor(s / 4e-6 + 1e-6)); };
    const int64_t lo_end = units(PulseLowTime(p, t_end));
    const int64_t d_low = lo_end - units(PulseLowTime(p, t_start));
    const bool edge = edges > PulseEdges(p, t_start, &unused);
    // A frame that follows a marked one is never marked, even if it holds an edge.
    const bool mark = edge && !F().pwm_marked[n];
    F().pwm_marked[n] = mark;
    // A marked frame carries 250 less its low units, so 400 us low (100 units) gives 150. The
    // value 255 lies outside 0..250 and means no mark.
    const int low_byte = mark ? 250 - static_cast<int>(std::min<int64_t>(d_low, 250)) : 255;
    return static_cast<uint16_t>(((lo_end & 0xFF) << 8) | low_byte);
  }
  return 0;
}

// Does not check for room; Catchup makes sure a whole frame fits before MakeFrame runs.
void Push(uint16_t w) {
  Fpga& f = F();
  f.fifo[(f.head + f.count) % f.fifo.size()] = w;
  f.count++;
}

void MakeFrame(uint64_t ms) {
  Fpga& f = F();
  ScanSlotWords s = f.slots[f.cur_slot];
  // The module temperature is measured beside the inputs (its two counts are
  // words 33 and 34): the slot the readings switch to the sensor still
  // measures its input at every scan.
  s.a = static_cast<uint16_t>(s.a & ~(kWordATempSensorA | kWordATempSensorB));
  // Counted before the test, so a 1 ms slot delivers its value in its first frame, while a 4 ms
  // slot sends three frames flagged C and then the value.
  f.elapsed++;
  const bool done = f.elapsed >= SlotMs(s);
  uint16_t header = static_cast<uint16_t>((s.a & (kWordAModuleMask | kWordAInputMask)) | ((s.c & 0x0F) << 9));
  const bool no_value = !done || s.a == 0;
  if (no_value)
    header |= kHeaderFlagC;
  else if (s.b & kWordBSettle)
    header |= kHeaderFlagB;
  else if (s.b & kWordBLeadWord)
    header |= kHeaderFlagA;
  uint32_t value = 0;
  if (!no_value) {
    const uint32_t inv = MeasureSlot(s, ms) ^ 0xFFFFu;
    const uint32_t div = RangeDivisor(s.c & 0x0F);
    // The noise stays below the divisor, so dividing the value by it gives the inverted word back:
    // with a divisor of 4, 1000 becomes 4000 to 4003. Without a divisor the word fills the low
    // half and the high half is noise.
    value = div > 1 ? inv * div + Rand() % div : inv | (Rand() & 0xFFFF0000u);
  }
  if (done) {
    // scan_length is the index of the last slot, not the number of slots.
    f.cur_slot = (f.cur_slot + 1) % (f.scan_length + 1);
    f.elapsed = 0;
  }
  f.made++;
  Push(kFrameSync);
  Push(header);
  Push(static_cast<uint16_t>(value));
  Push(static_cast<uint16_t>(value >> 16));
  Push(LogicWord(M().cfg.logic, ms - M().power_on_ms));
  for (int n = 0; n < 4; n++) Push(SpecialWord(n, ms));
}

// Advances the sequencer by n milliseconds without keeping frames.
void Skip(uint64_t n) {
  Fpga& f = F();
  uint64_t period = 0;
  for (int i = 0; i <= f.scan_length; i++) period += static_cast<uint64_t>(SlotMs(f.slots[i]));
  // Whole scans bring the sequencer back to the same place, so long gaps need not be walked: with
  // a 10 ms scan, 1003 ms becomes 13 steps. One full scan is kept so that at least one step is
  // taken even when the remainder is 0.
  if (n > period) n = period + n % period;
  for (; n > 0; n--) {
    f.elapsed++;
    if (f.elapsed >= SlotMs(f.slots[f.cur_slot])) {
      f.cur_slot = (f.cur_slot + 1) % (f.scan_length + 1);
      f.elapsed = 0;
    }
  }
  for (bool& b : f.pwm_marked) b = false;
}

void Catchup() {
  Fpga& f = F();
  const uint64_t now = plat::TickCount64();
  // Time that passes without a configuration makes no frames, and a clock that has not advanced
  // changes nothing.
  if (!f.configured || now <= f.last_ms) {
    if (now > f.last_ms) f.last_ms = now;
    return;
  }
  uint64_t n = now - f.last_ms;
  uint64_t ms = f.last_ms;
  while (n > 0) {
    // Frames due during a held reset count as made but not as lost; the sequencer keeps moving.
    if (f.reset_held) {
      f.made += n;
      Skip(n);
      break;
    }
    // Nothing reads the FIFO inside this loop, so once a frame does not fit, none of the remaining
    // ones can. They are dropped together while the scan position still advances.
    if (f.count + kFrameWords > CapacityWords()) {
      f.full_flag = true;
      f.lost_flag = true;
      f.lost += n;
      f.made += n;
      Skip(n);
      break;
    }
    // Each frame is measured at its own millisecond, not at the time of the register access that
    // caused it.
    MakeFrame(++ms);
    n--;
    // Full is raised before anything is lost: with room for 512 frames, the 512th sets it and the
    // 513th sets lost.
    if (f.count + kFrameWords > CapacityWords()) f.full_flag = true;
  }
  f.last_ms = now;
}

// Reading words out does not lower the full and lost flags; they stay until the FIFO is cleared
// here or the FPGA is reset.
void ClearFifo() {
  Fpga& f = F();
  f.head = f.count = 0;
  f.full_flag = f.lost_flag = false;
}

void ConfigDone(bool ok) {
  Fpga& f = F();
  f.receiving = false;
  f.in_data = false;
  f.stream.clear();
  f.stream.shrink_to_fit();
  if (ok) {
    f.configured = true;
    // A completed load reports 80 unless the hardware file names a version, even on a unit that
    // started with a bad design reporting 60.
    f.version = static_cast<uint16_t>(M().cfg.fpga_version >= 0 ? M().cfg.fpga_version : 80);
    // Restarts the frame clock, so the time spent loading yields no frames.
    f.last_ms = plat::TickCount64();
    ClearFifo();
  } else {
    f.init_b = false;  // INIT_B low: configuration error
  }
  RefreshPin(kPinFpgaDone);
  RefreshPin(kPinFpgaInitB);
}

// Bytes pass through three stages: the fixed preamble, the header fields, then the counted data.
// The caller must stop once receiving goes false.
void FeedByte(uint8_t b) {
  Fpga& f = F();
  if (f.in_data) {
    f.sync_shift = (f.sync_shift << 8) | b;
    // The shift register holds the last four data bytes, so the sync word is found at any byte
    // position.
    if (f.sync_shift == kSyncWord) f.sync_seen = true;
    if (--f.data_left == 0) ConfigDone(f.sync_seen);
    return;
  }
  f.stream.push_back(b);
  const size_t size = f.stream.size();
  if (size <= sizeof(kPreamble)) {
    if (b != kPreamble[size - 1]) ConfigDone(false);
    return;
  }
  if (size > 4096) return ConfigDone(false);
  // Header fields: 'a'..'d' with a 16-bit length, then 'e' with a 32-bit length.
  size_t pos = sizeof(kPreamble);
  // The header is parsed again from the start at each byte, returning while a field is incomplete.
  // A field 'a' of length 10 moves pos on by 13. As bytes arrive singly, the 'e' field completes
  // exactly at the end of the stream and no data byte is mixed in.
  while (pos < size) {
    const uint8_t key = f.stream[pos];
    if (key >= 'a' && key <= 'd') {
      if (pos + 3 > size) return;
      pos += 3 + ((static_cast<size_t>(f.stream[pos + 1]) << 8) | f.stream[pos + 2]);
    } else if (key == 'e') {
      if (pos + 5 > size) return;
      const uint32_t len = (static_cast<uint32_t>(f.stream[pos + 1]) << 24) | (f.stream[pos + 2] << 16) |
                           (f.stream[pos + 3] << 8) | f.stream[pos + 4];
      f.in_data = true;
      f.data_left = len;
      f.sync_shift = 0;
      f.sync_seen = false;
      // Must be refused here: the data stage decrements before testing for zero, so a length of 0
      // would wrap round.
      if (len == 0) ConfigDone(false);
      return;
    } else {
      return ConfigDone(false);
    }
  }
}

void ApplyPort(uint16_t port) {
  Model& m = M();
  Fpga& f = m.fpga;
  int seg = -1;
  if ((port & kPortBusEnable) && (port & kPortModuleMask) >= 1 && (port & kPortModuleMask) <= 10)
    seg = (port & kPortModuleMask) - 1;
  // Releases both lines of the segment being left, so its slaves do not keep seeing a line held
  // low.
  if (f.bus_segment >= 0 && f.bus_segment != seg) m.module_bus[f.bus_segment].SetMaster(1, 1);
  f.bus_segment = seg;
  if (seg < 0) return;
  const int scl = (port & kPortClockHigh) ? 1 : 0;
  // Release wins over low when both bits are set; with neither, the line also floats high.
  const int sda = (port & kPortDataRelease) ? 1 : (port & kPortDataLow) ? 0 : 1;
  m.module_bus[seg].SetMaster(scl, sda);
}

void StartTemperatureReading() {
  Model& m = M();
  Fpga& f = m.fpga;
  f.read_pending = false;
  f.read_a = f.read_b = 0;
  for (int i = 0; i <= f.scan_length; i++) {
    const ScanSlotWords& s = f.slots[i];
    // Only the first slot with both sensor bits set is used. If its module is not fitted, no
    // reading is started and both counts read 0.
    if ((s.a & (kWordATempSensorA | kWordATempSensorB)) != (kWordATempSensorA | kWordATempSensorB)) continue;
    const int mod = (s.a & kWordAModuleMask) - 1;
    if (mod < 0 || mod >= 10 || mod >= m.cfg.modules) return;
    const double t = m.cfg.module_temp[mod];
    f.read_b = 40000;
    // The temperature is carried by the ratio of the counts: 25 degC gives 396 * 40000 / 751 =
    // 21092, and 421 - 751 * 21092 / 40000 is 25 again.
    f.read_a = static_cast<uint16_t>(std::clamp(std::lround((421.0 - t) * 40000.0 / 751.0), 0L, 65535L));
    f.read_ready_ms = plat::TickCount64() + 20;
    f.read_pending = true;
    return;
  }
}

// The module's input row a slot's input field selects: fields 1..10 count rows 9..0, fields 11..20
// rows 10..19, and field 0 is row 10; any other field (the calibration source included) is -1.
int SlotInputRow(int field) {
  if (field >= 1 && field <= 10) return 10 - field;
  if (field >= 11 && field <= 20) return field - 1;
  if (field == 0) return 10;
  return -1;
}

}  // namespace

// The result points at a signal inside the model's configuration, so it must not be kept once that
// configuration is replaced. A null signal makes MeasurePrepared return 0xFFFF.
SlotMeasure PrepareSlotMeasure(const ScanSlotWords& s) {
  Model& m = M();
  SlotMeasure p;
  const int mf = s.a & kWordAModuleMask;
  const int field = (s.a & kWordAInputMask) >> 4;
  if (mf < 1 || mf > 10) return p;
  const bool calib = field == 21;
  const int r = SlotInputRow(field);
  if (r < 0 && !calib) return p;
  const bool small = m.cfg.model == 710;
  const int ch = 20 * (mf - 1) + (r < 0 ? 0 : r);
  // On model 710 a card holds ten channels, so channel 25 is on card 2; otherwise twenty, so it is
  // on card 1.
  const int card = small ? ch / 10 : mf - 1;
  if (card >= m.cfg.modules) return p;
  const Signal& sig = calib ? m.cfg.calibration[mf - 1] : m.cfg.inputs[ch];
  if (sig.kind == Signal::Open) return p;
  p.sig = &sig;
  // The shift of 1000 keeps the calibration source's noise apart from that of input channels 0 to
  // 199.
  p.seed = static_cast<uint32_t>(ch + (calib ? 1000 : 0));
  p.cold_junction = m.cfg.module_temp[card];
  p.range = DecodeRange(s.b & kWordBRangeMask);
  if (s.b & kWordBExcitation) {
    const bool tenfold = (s.b & kWordBCurrentTenfold) != 0;
    double ohms = 0;
    if (sig.Resistive()) {
      ohms = SignalOhms(sig);
      // The lead word sees both leads, the main word of a three-wire probe just one. With 100 ohms
      // and 0.5 ohm per lead they read 101 and 100.5, and the difference is the lead to subtract.
      if (s.b & kWordBLeadWord) {
        ohms += 2 * sig.lead;
      } else {
        ohms += (sig.wires == 3 ? 1 : 2) * sig.lead;
        // The option board's three-wire input reads a PT100 0.2 ohm low.
        if (m.cfg.board_option && sig.wires == 3 && !tenfold) ohms -= 0.2;
      }
    }
    p.excitation_volts = ohms * kExcitationAmps / (tenfold ? 10.0 : 1.0);
  }
  return p;
}

uint16_t MeasurePrepared(const SlotMeasure& p, double t, uint64_t ms) {
  if (!p.sig || p.sig->kind == Signal::Open) return 0xFFFF;
  return NominalVoltageWord(p.range, SignalVolts(*p.sig, t, ms, p.seed, p.cold_junction) + p.excitation_volts);
}

uint16_t MeasureSlotWord(const ScanSlotWords& s, double t, uint64_t ms) {
  return MeasurePrepared(PrepareSlotMeasure(s), t, ms);
}

// Does not check that the module is fitted. Module 2 with input field 3 is row 7, hence channel
// 27; the calibration field gives -1.
int SlotChannel(const ScanSlotWords& s) {
  if (s.a == 0 || (s.b & (kWordBSettle | kWordBLeadWord))) return -1;
  const int mf = s.a & kWordAModuleMask;
  if (mf < 1 || mf > 10) return -1;
  const int r = SlotInputRow((s.a & kWordAInputMask) >> 4);
  return r < 0 ? -1 : 20 * (mf - 1) + r;
}

int FpgaDonePin() { return M().fpga.configured ? 1 : 0; }
int FpgaInitPin() { return M().fpga.init_b ? 1 : 0; }

void ResetFpga(Model& m) {
  Fpga& f = m.fpga;
  f = Fpga();
  f.kind = m.cfg.fpga;
  // The ring must have its size before any frame is made, since Push and the FIFO read take
  // positions modulo that size.
  f.fifo.assign(static_cast<size_t>(m.cfg.fifo_frames) * kFrameWords, 0);
  f.regs[RegBuzzerDivider / 2] = kBuzzerSilence;
  f.last_ms = plat::TickCount64();
  switch (f.kind) {
    case FpgaKind::Present:
    case FpgaKind::Bad:
      f.configured = true;
      f.version =
          static_cast<uint16_t>(m.cfg.fpga_version >= 0 ? m.cfg.fpga_version : (f.kind == FpgaKind::Bad ? 60 : 80));
      break;
    // A blank part accepts a bitstream at once, without a PROG_B pulse first.
    case FpgaKind::Blank: f.receiving = true; break;
    case FpgaKind::Absent: break;
  }
}

// Acts on level changes only. Going low drops the configuration but keeps the registers and slots;
// going high opens the part for a new bitstream, unless INIT_B is stuck low.
void FpgaProgB(int level) {
  Fpga& f = F();
  if (f.kind == FpgaKind::Absent || level == f.prog_b) return;
  f.prog_b = level;
  if (level == 0) {  // clears the configuration
    f.configured = false;
    f.receiving = false;
    f.init_b = false;
    f.in_data = false;
    f.stream.clear();
  } else {
    f.init_b = !f.init_stuck;
    f.receiving = !f.init_stuck;
  }
  RefreshPin(kPinFpgaDone);
  RefreshPin(kPinFpgaInitB);
}

void FpgaSpiWord(uint32_t word, int bits) {
  Fpga& f = F();
  // Sends the most significant byte first and stops as soon as a load ends or fails.
  for (int shift = bits - 8; shift >= 0 && f.receiving; shift -= 8) FeedByte(static_cast<uint8_t>(word >> shift));
}

uint16_t FpgaRead(uint32_t offset) {
  Model& m = M();
  Fpga& f = m.fpga;
  // An unconfigured part reads as all ones. Once configured, registers without a case below read
  // 0; stored values are not read back.
  if (!f.configured) return 0xFFFF;
  switch (offset) {
    case RegVersion: return f.version;
    case RegModuleReadA:
    case RegModuleReadB: {
      // The counts stay readable until the next strobe starts another reading.
      const bool ready = f.read_pending && plat::TickCount64() >= f.read_ready_ms;
      if (!ready) return 0;
      return offset == RegModuleReadA ? f.read_a : f.read_b;
    }
    case RegFifoData: {
      // The frames due are made when the reader finds the FIFO empty (or
      // reads the status): a word already waiting needs no clock.
      if (f.count == 0) Catchup();
      if (f.count == 0) return 0;
      const uint16_t w = f.fifo[f.head];
      f.head = (f.head + 1) % f.fifo.size();
      f.count--;
      return w;
    }
    case RegFifoStatus: {
      Catchup();
      uint16_t s = f.count == 0 ? kFifoStatusEmpty : 0;
      if (f.full_flag) s |= kFifoStatusFull;
      if (f.lost_flag) s |= kFifoStatusLost;
      return s;
    }
    case RegInputBits: {
      // With no segment selected the data line reads high, as on a released bus.
      const int sda = f.bus_segment >= 0 ? m.module_bus[f.bus_segment].Sda() : 1;
      return static_cast<uint16_t>((sda ? 1 : 0) | (m.cfg.board_option ? 0 : 2));
    }
    default: return 0;
  }
}

void FpgaWrite16(uint32_t offset, uint16_t value) {
  Fpga& f = F();
  if (!f.configured || offset >= 0x100) return;
  // Must come before the register changes, or frames already due would be made with the new
  // setting.
  Catchup();
  const uint16_t before = Reg(offset);
  Reg(offset) = value;
  f.log.Push(FpgaWrite{plat::TickCount64(), static_cast<uint16_t>(offset), value});
  switch (offset) {
    case RegModuleConfigStrobe:
      // Acts only on a change from zero to non-zero, so the strobe must be cleared between slots.
      // The slot number and the three words must be stored beforehand.
      if (value && !before && Reg(RegSequenceSlot) < 512)
        f.slots[Reg(RegSequenceSlot)] = ScanSlotWords{Reg(RegModulePort), Reg(RegModuleConfigB), Reg(RegModuleConfigC)};
      break;
    case RegScanLength:
      f.scan_length = std::min<uint16_t>(value, 511);
      // A shorter scan could leave the sequencer beyond its last slot, so it starts over.
      if (f.cur_slot > f.scan_length) f.cur_slot = 0, f.elapsed = 0;
      break;
    case RegFifoReset:
      f.reset_held = value != 0;
      if (value) ClearFifo();
      break;
    case RegScanRestartB:
      if (value == kScanRestartPulse) f.cur_slot = 0, f.elapsed = 0;
      break;
    case RegModuleBusEnable:
      if (!value) ApplyPort(0);
      break;
    case RegModuleBusStrobe:
      // Unlike the slot strobe, each non-zero store applies the port again, with no need to clear
      // it in between.
      if (value && Reg(RegModuleBusEnable)) ApplyPort(Reg(RegModulePort));
      break;
    case RegModuleReadStrobe:
      if (value && !before) StartTemperatureReading();
      break;
    default: break;
  }
}

}  // namespace plat::hw::detail

namespace plat::hw::detail {
void FpgaCatchup() { Catchup(); }
}  // namespace plat::hw::detail
