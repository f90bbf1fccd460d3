// The FPGA's sample memory, the run it paces and its status words (see
// sample_memory.h). Scans are made lazily, when the engine next touches the
// image or the port, from the program clock.
#include "platform/hw/sample_memory.h"

#include <algorithm>
#include <cmath>

#include "platform/hw/detail/model.h"
#include "platform/os/clock.h"

namespace plat::hw {
namespace detail {
namespace {

// Simulates sampling on demand, without a thread: Catchup works out from the clock how many scans
// are due, looks for the trigger among them and writes them into a ring area of the sample memory.
// A rising run bit makes StartRun copy timing, area and channel plan from the register image into
// the shared SampleRun. Image stores and status reads then bring the run up to date before they
// act. The port functions move words in and out through their own addresses. The helpers take no
// lock; the public functions hold it around them.
constexpr uint32_t kAddressMask = kSampleMemoryWords - 1;
// Address & mask wraps like a modulo only for a power of two.
static_assert((kSampleMemoryWords & kAddressMask) == 0, "the memory size is a power of two");

// Bits of the control word 29 and of the status word 90.
constexpr uint16_t kControlRun = 0x01;
constexpr uint16_t kControlTrigger = 0x02;
constexpr uint16_t kControlReadRequest = 0x10;
constexpr uint16_t kControlRestart = 0x40;
constexpr uint16_t kStatusRunning = 0x01;
constexpr uint16_t kStatusTriggered = 0x02;
constexpr uint16_t kStatusWrapped = 0x04;
constexpr uint16_t kStatusBusy = 0x10;
// Bits of a trigger unit's control word.
constexpr uint16_t kUnitArmed = 0x01;
constexpr uint16_t kUnitThreshold = 0x02;
constexpr uint16_t kUnitLogic = 0x04;
constexpr uint16_t kUnitLevel = 0x08;

// The FPGA's pace by sampling index 0..18, in nanoseconds.
constexpr uint64_t kPeriodNs[19] = {100,  1,    2,    5,     10,    20,    50,     100,    200,   500,
                                    1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};

SampleRun& S() { return M().fpga.sampler; }
bool Serving(const void* image) { return image && S().image == image && M().fpga.configured; }
bool ServingPort(const void* port) { return port && S().port == port && M().fpga.configured; }

uint16_t Stored(int n) { return S().image->words[n]; }
// The low half comes first: 0x5678 in word n and 0x1234 in word n + 1 make 0x12345678.
uint32_t Stored32(int n) { return Stored(n) | (static_cast<uint32_t>(Stored(n + 1)) << 16); }

// The clock moves in whole milliseconds, so scans fall due in batches: at a 10 µs period, 100 per
// tick.
uint64_t NowNs() { return plat::TickCount64() * 1000000ull; }

void EnsureMemory() {
  SampleRun& r = S();
  // Filled once and kept between runs, so samples of an earlier run stay readable until
  // overwritten.
  if (r.mem.empty()) r.mem.assign(kSampleMemoryWords, 0);
}

// Scans due by now: scan k is taken at t0 + k periods.
uint64_t ScansDue(const SampleRun& r) {
  // A period of 0, an external clock without a rate, never makes a scan due.
  if (!r.running || r.period_ns <= 0) return r.scans;
  const uint64_t now = NowNs();
  if (now < r.t0_ns) return r.scans;
  // The + 1 counts scan 0, taken at t0 itself: 1 ms into a run with a 10 µs period, 101 scans are
  // due.
  const uint64_t due = static_cast<uint64_t>(std::floor(static_cast<double>(now - r.t0_ns) / r.period_ns)) + 1;
  return std::max(due, r.scans);
}

// Multiplying from t0 keeps a fractional period from piling up rounding errors over a long run.
double ScanNs(const SampleRun& r, uint64_t k) {
  return static_cast<double>(r.t0_ns) + static_cast<double>(k) * r.period_ns;
}

// The instant of scan k: seconds since power-on, and its millisecond.
struct ScanInstant {
  double t;
  uint64_t ms;
};
// The seconds count from power-on, while the millisecond stays on the program clock.
ScanInstant InstantOf(const SampleRun& r, uint64_t k) {
  const double ns = ScanNs(r, k);
  return {ns / 1e9 - static_cast<double>(M().power_on_ms) / 1000.0, static_cast<uint64_t>(ns / 1e6)};
}

uint16_t ChannelWordAt(const SampleRun& r, size_t i, uint64_t k) {
  const ScanInstant at = InstantOf(r, k);
  return MeasurePrepared(r.slots[i], at.t, at.ms);
}

uint16_t LogicAt(const SampleRun& r, uint64_t k) {
  const uint64_t ms = static_cast<uint64_t>(ScanNs(r, k) / 1e6);
  return LogicWord(M().cfg.logic, ms - M().power_on_ms);
}

// The binary search needs the channels in ascending order, as StartRun leaves them. Returns -1 for
// a channel outside the plan.
int IndexOfChannel(const SampleRun& r, int ch) {
  const auto it = std::lower_bound(r.channels.begin(), r.channels.end(), ch);
  return it != r.channels.end() && *it == ch ? static_cast<int>(it - r.channels.begin()) : -1;
}

// Scan k goes to slot k % area_scans of the ring. With the area at 1000, 100 scans long and 4
// words a scan, scan 205 starts at 1000 + 5 * 4 = 1020. Channels beyond the words of a scan are
// left out.
void WriteScan(SampleRun& r, uint64_t k) {
  uint32_t a = r.area_start + static_cast<uint32_t>(k % r.area_scans) * r.wps;
  const size_t n = r.channels.size();
  uint32_t w = 0;
  const ScanInstant at = InstantOf(r, k);
  for (size_t i = 0; i < n && w < r.wps; ++i, ++w)
    r.mem[(a++) & kAddressMask] = MeasurePrepared(r.slots[i], at.t, at.ms);
  // Words the plan has no channel for (special inputs), then the logic word.
  const uint32_t logic = r.logic ? 1 : 0;
  // The logic word stays last: 4 channels in a 6-word scan give four readings, a 0 and the logic
  // word.
  for (; w + logic < r.wps; ++w) r.mem[(a++) & kAddressMask] = 0;
  if (logic && w < r.wps) r.mem[a & kAddressMask] = LogicAt(r, k);
}

// Whether the start unit's condition holds at scan k.
bool UnitMet(const SampleRun& r, uint16_t control, uint64_t k) {
  const bool level = (control & kUnitLevel) != 0;
  if (control & kUnitLogic) {
    const uint32_t pattern = Stored32(kStatusLogicPattern0);
    const uint32_t ignored = Stored32(kStatusLogicPattern0 + 2);
    const bool any = (control & kUnitThreshold) != 0;
    auto met = [&](uint64_t scan) {
      const uint32_t word = LogicAt(r, scan);
      bool all_match = true, some_match = false;
      for (int b = 0; b < 12; ++b) {
        // Ignored bits take no part. If all 12 are ignored, the all-bits condition holds at every
        // scan and the any-bit condition at none.
        if (ignored & (1u << b)) continue;
        const bool match = ((word >> b) & 1u) == ((pattern >> b) & 1u);
        all_match = all_match && match;
        some_match = some_match || match;
      }
      return any ? some_match : all_match;
    };
    if (level) return met(k);
    // Without the level bit the pattern must have just begun to match; scan 0 has no predecessor,
    // so a match there counts.
    return met(k) && (k == 0 || !met(k - 1));
  }
  if (!(control & kUnitThreshold)) return false;
  // Each channel has two limits with their own masks: for channel 3, limit 1 is at threshold base
  // + 7. The first one met is enough.
  for (int s = 0; s < 2; ++s) {
    const uint16_t mask = Stored(kStatusChannelMaskBase + 2 * s);
    const uint16_t falling = Stored(kStatusFallingMaskBase + 2 * s);
    for (int ch = 0; ch < 16; ++ch) {
      if (!(mask & (1u << ch))) continue;
      const int i = IndexOfChannel(r, ch);
      // A watched channel that the plan does not measure cannot trigger.
      if (i < 0) continue;
      const uint16_t threshold = Stored(kStatusThresholdBase + 2 * ch + s);
      const bool down = (falling & (1u << ch)) != 0;
      const uint16_t w = ChannelWordAt(r, static_cast<size_t>(i), k);
      if (level) {
        if (down ? w <= threshold : w >= threshold) return true;
        continue;
      }
      // Unlike the logic pattern, a threshold crossing needs an earlier reading, so scan 0 cannot
      // trigger.
      if (k == 0) continue;
      const uint16_t p = ChannelWordAt(r, static_cast<size_t>(i), k - 1);
      // Reaching the threshold counts, staying on it does not: with 500, rising 498 to 500
      // triggers, but 500 to 502 does not.
      if (down ? (p > threshold && w <= threshold) : (p < threshold && w >= threshold)) return true;
    }
  }
  return false;
}

// In mode 3 a run ends by itself after its post-trigger scans; in other modes it goes on until the
// control word stops it.
bool MemoryRun(const SampleRun& r) { return r.mode == 3; }

// Makes the scans due by now.
void Catchup() {
  SampleRun& r = S();
  if (!r.running) return;
  uint64_t due = ScansDue(r);
  // The trigger scan is the first of the post-trigger scans: a trigger at 50 with 20 to follow
  // ends the run at 70 scans, the last being scan 69.
  if (MemoryRun(r) && r.triggered) due = std::min(due, r.trigger_scan + r.post);
  const uint16_t control = Stored(kStatusTriggerControl);
  const bool watching = (control & kUnitLogic) || Stored(kStatusChannelMaskBase) || Stored(kStatusChannelMaskBase + 2);
  if (!r.triggered && r.armed && watching && due > r.scans) {
    // Begins at the later of the first unmade scan and the arming point, so scans from before
    // arming cannot trigger.
    for (uint64_t k = std::max(r.scans, r.armed_from); k < due; ++k) {
      if (!UnitMet(r, control, k)) continue;
      r.triggered = true;
      r.trigger_scan = k;
      if (MemoryRun(r)) due = std::min(due, k + r.post);
      break;
    }
  }
  if (due > r.scans) {
    // Only the scans the run's area still holds are written.
    const uint64_t first = due - r.scans > r.area_scans ? due - r.area_scans : r.scans;
    for (uint64_t k = first; k < due; ++k) WriteScan(r, k);
    r.made += due - first;
    r.scans = due;
  }
  if (MemoryRun(r) && r.triggered && r.scans >= r.trigger_scan + r.post) r.running = false;
}

void StartRun() {
  SampleRun& r = S();
  Model& m = M();
  EnsureMemory();
  r.mode = Stored(kStatusAcqMode);
  const uint16_t index = Stored(kStatusSamplingIndex);
  r.external = index >= kExternalClockIndexBase;
  if (r.external) {
    // With no external rate the period is 0: the run counts as running but makes no scans.
    r.period_ns = m.cfg.external_clock_hz > 0 ? 1e9 / m.cfg.external_clock_hz : 0;
  } else {
    r.period_ns = static_cast<double>(std::max(kFastestSamplePeriodNs, kPeriodNs[index]));
  }
  r.area_start = Stored32(kStatusBlockStart) & kAddressMask;
  // At least 1, because the ring arithmetic divides by it.
  r.area_scans = std::max<uint32_t>(1, Stored32(kStatusScansPerBlock));
  // Words per scan follow from the block size: 2 pages and 512 bytes are 2560 bytes or 1280 words,
  // so 256 scans get 5 words each.
  const uint32_t bytes = static_cast<uint32_t>(Stored(kStatusWholePages)) * 1024 + Stored(kStatusLastPageBytes);
  r.wps = std::max<uint32_t>(1, bytes / 2 / r.area_scans);
  // Shortens the ring when it would run past the end of the memory.
  if (static_cast<uint64_t>(r.area_start) + static_cast<uint64_t>(r.area_scans) * r.wps > kSampleMemoryWords)
    r.area_scans = std::max<uint32_t>(1, (kSampleMemoryWords - r.area_start) / r.wps);
  r.post = Stored32(kStatusPostTrigger);
  // The plan's channels, ascending, each with the slot that measures it.
  std::vector<std::pair<int, int>> planned;  // (channel, slot)
  // The bound is inclusive: a scan_length of 4 covers slots 0 to 4.
  for (int i = 0; i <= m.fpga.scan_length; ++i) {
    const int ch = SlotChannel(m.fpga.slots[i]);
    if (ch >= 0) planned.emplace_back(ch, i);
  }
  // Sorting by channel, then slot, puts duplicates side by side with the lowest slot first, so
  // (3,5) and (3,1) leave slot 1 for channel 3.
  std::sort(planned.begin(), planned.end());
  r.channels.clear();
  r.slots.clear();
  for (const auto& [ch, slot] : planned) {
    if (!r.channels.empty() && r.channels.back() == ch) continue;  // its first slot measures it
    // The fast sampling reads the input itself, also while the slow side has
    // the slot switched to the module's temperature sensor.
    ScanSlotWords words = m.fpga.slots[slot];
    words.a = static_cast<uint16_t>(words.a & ~(kWordATempSensorA | kWordATempSensorB));
    r.channels.push_back(ch);
    r.slots.push_back(PrepareSlotMeasure(words));
  }
  // A scan carries a logic word only if it has more words than channels.
  r.logic = r.wps > r.channels.size();
  r.t0_ns = NowNs();
  r.scans = r.made = 0;
  r.triggered = false;
  r.trigger_scan = 0;
  const uint16_t unit = Stored(kStatusTriggerControl);
  // The armed bit alone is not enough; a threshold or logic condition must be chosen too.
  r.armed = (unit & kUnitArmed) && (unit & (kUnitThreshold | kUnitLogic));
  r.armed_from = 0;
  r.read_pending = false;
  r.running = true;
}

void OnControl(uint16_t value) {
  SampleRun& r = S();
  // Commands act on bit changes: going from 0x01 to 0x03 raises only the trigger bit and leaves
  // the run alone.
  const uint16_t rising = static_cast<uint16_t>(value & ~r.control);
  const uint16_t falling = static_cast<uint16_t>(r.control & ~value);
  r.control = value;
  // Scans due up to this store belong to the old state, so they are made before the run is
  // stopped, reset or triggered.
  Catchup();
  // Restart is handled before run, so a store raising both clears the counters and starts afresh.
  // Raised alone it stops the run, and the run bit must then fall and rise again to start one.
  if (rising & kControlRestart) {
    r.running = false;
    r.scans = r.made = 0;
    r.triggered = false;
  }
  if (falling & kControlRun) r.running = false;
  if (rising & kControlRun) StartRun();
  // Comes after StartRun, so one store can start and trigger a run, at scan 0. Otherwise the next
  // scan to be made becomes the trigger scan.
  if ((rising & kControlTrigger) && r.running && !r.triggered) {
    r.triggered = true;
    r.trigger_scan = r.scans;
  }
  if (rising & kControlReadRequest) {
    r.read_pending = true;
    r.scans_at_request = r.scans;
  }
}

void OnStore(int n, uint16_t value) {
  SampleRun& r = S();
  if (n == kStatusAcqControl) return OnControl(value);
  Catchup();  // the scans due were taken with the words as they stood
  if (n == kStatusTriggerControl) {
    const bool armed = (value & kUnitArmed) && (value & (kUnitThreshold | kUnitLogic));
    // Only a change to armed moves the starting point; storing an armed word again keeps the
    // earlier one.
    if (armed && !r.armed) r.armed_from = r.scans;
    r.armed = armed;
  }
}

// Where the next scan will go, counted in words from the start of the memory.
uint32_t WritePointer(const SampleRun& r) {
  return r.area_start + static_cast<uint32_t>(r.scans % r.area_scans) * r.wps;
}

uint16_t StatusWord(int n) {
  SampleRun& r = S();
  Catchup();
  switch (n) {
    case kStatusAcqStatus: {
      uint16_t s = 0;
      if (r.running) s |= kStatusRunning;
      if (r.triggered) s |= kStatusTriggered;
      // Exactly filling the area is not a wrap; the first overwritten scan is.
      if (r.scans > r.area_scans) s |= kStatusWrapped;
      // Busy shows if scans were made since the read request. The request is used up by this read,
      // so the next one reports busy only after a new request.
      if (r.read_pending && r.scans != r.scans_at_request) s |= kStatusBusy;
      r.read_pending = false;
      return s;
    }
    case kStatusTriggerPosition:
    case kStatusTriggerPosition + 1: {
      // Counted in scans within the ring, not in words, and 0 until the trigger.
      const uint32_t scan = r.triggered ? static_cast<uint32_t>(r.trigger_scan % r.area_scans) : 0;
      return static_cast<uint16_t>(n == kStatusTriggerPosition ? scan : scan >> 16);
    }
    default: {
      const uint32_t p = WritePointer(r);
      return static_cast<uint16_t>(n == kStatusWritePointer ? p : p >> 16);
    }
  }
}

bool IsStatusWord(int n) {
  return n == kStatusAcqStatus || n == kStatusTriggerPosition || n == kStatusTriggerPosition + 1 ||
         n == kStatusWritePointer || n == kStatusWritePointer + 1;
}

// Each read returns the word fetched by the read before. After setting address 10, the first read
// gives the old latch, the second the word at 10 and the third that at 11, so a reader must
// discard the first.
uint16_t NextReadWord(SampleRun& r) {
  EnsureMemory();
  const uint16_t out = r.latch;
  r.latch = r.mem[r.read_address & kAddressMask];
  r.read_address = (r.read_address + 1) & kAddressMask;
  r.primed = true;
  return out;
}

}  // namespace
}  // namespace detail

using detail::Lock;
using detail::M;
using detail::Mu;

// Only the pointers are kept: the blocks stay the caller's and must outlive the attachment.
void AttachAcquisitionBlocks(FpgaStatusBlock* image, FpgaMemPort* port) {
  Lock lk(Mu());
  detail::SampleRun& r = M().fpga.sampler;
  r.image = image;
  r.port = port;
}

void DetachAcquisitionBlocks() { AttachAcquisitionBlocks(nullptr, nullptr); }

bool AcquisitionBlocksAttached() {
  Lock lk(Mu());
  return M().fpga.sampler.image != nullptr;
}

uint16_t LoadImageWord(const FpgaStatusBlock& image, int n) {
  Lock lk(Mu());
  if (detail::Serving(&image) && detail::IsStatusWord(n)) return detail::StatusWord(n);
  return image.words[n];
}

void StoreImageWord(FpgaStatusBlock& image, int n, uint16_t value) {
  Lock lk(Mu());
  image.words[n] = value;
  if (detail::Serving(&image)) detail::OnStore(n, value);
}

void StorePortReadAddress(FpgaMemPort& port, uint32_t address) {
  Lock lk(Mu());
  port.read_address = address;
  if (!detail::ServingPort(&port)) return;
  detail::SampleRun& r = M().fpga.sampler;
  r.read_address = address & detail::kAddressMask;
  r.primed = false;
}

void StorePortWriteAddress(FpgaMemPort& port, uint32_t address) {
  Lock lk(Mu());
  port.write_address = address;
  if (detail::ServingPort(&port)) M().fpga.sampler.write_address = address & detail::kAddressMask;
}

// Unlike reading, writing does not advance the address, so a second store without a new address
// replaces the first.
void StorePortWriteData(FpgaMemPort& port, uint16_t value) {
  Lock lk(Mu());
  port.write_data = value;
  if (!detail::ServingPort(&port)) return;
  detail::EnsureMemory();
  detail::SampleRun& r = M().fpga.sampler;
  r.mem[r.write_address] = value;
}

uint16_t LoadPortReadData(FpgaMemPort& port) {
  Lock lk(Mu());
  if (!detail::ServingPort(&port)) return port.read_data;
  return detail::NextReadWord(M().fpga.sampler);
}

void LoadPortReadBurst(FpgaMemPort& port, uint16_t* out, uint32_t n) {
  Lock lk(Mu());
  if (!detail::ServingPort(&port)) {
    std::fill(out, out + n, port.read_data);
    return;
  }
  detail::SampleRun& r = M().fpga.sampler;
  // Same as n single reads, including the one-word delay, but under one lock.
  for (uint32_t i = 0; i < n; ++i) out[i] = detail::NextReadWord(r);
}

SampleMemoryStats SampleMemoryState() {
  Lock lk(Mu());
  detail::Catchup();
  const detail::SampleRun& r = M().fpga.sampler;
  SampleMemoryStats s;
  s.running = r.running;
  s.triggered = r.triggered;
  s.scans = r.scans;
  s.scans_made = r.made;
  s.trigger_scan = r.trigger_scan;
  s.words_per_scan = r.wps;
  s.channels = static_cast<uint32_t>(r.channels.size());
  s.period_us = r.period_ns / 1000.0;
  return s;
}

uint16_t SampleMemoryWord(uint32_t address) {
  Lock lk(Mu());
  detail::Catchup();
  detail::EnsureMemory();
  return M().fpga.sampler.mem[address & detail::kAddressMask];
}

void SetExternalClock(double hz) {
  Lock lk(Mu());
  M().cfg.external_clock_hz = hz > 0 ? hz : 0;  // from the next run on
}

}  // namespace plat::hw
