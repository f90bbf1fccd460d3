// The frame FIFO as the tick drains it: one frame per millisecond for the
// scan plan in the slot registers, in the frame format, with the signals of
// the hardware file.
#include <cmath>
#include <map>

#include "platform/hw/signals.h"
#include "support/hw_test_support.h"

namespace hw_test {
namespace {

class FrameFifo : public Instrument {};

constexpr double kPi = 3.14159265358979323846;

TEST_F(FrameFifo, OneSecondDrainedEvery5msGives1000FramesOfTheConfiguredSignals) {
  PowerOn(
      "input.A1 = dc 1.5\n"
      "input.A6 = dc -0.3\n"
      "input.B6 = sine 4 3 phase 30\n"
      "input.C8 = thermocouple K 300\n"
      "input.A12 = square 2 10 offset 1 duty 25\n"
      "module.C.temperature = 25\n"
      "logic = counter 100\n");
  // Channels 0, 5, 25, 47, 11 on their ranges, 1 ms conversions.
  const std::map<int, int> range = {{0, 14}, {5, 10}, {25, 14}, {47, 7}, {11, 14}};
  std::vector<Slot> plan;
  for (const auto& [ch, r] : range) plan.push_back(Slot{WordA(ch), RangeSwitches(r), 0});
  WritePlan(win_, plan);
  const uint64_t t0 = plat::TickCount64();

  std::vector<Frame> frames;
  std::vector<uint64_t> times;
  for (int tick = 0; tick < 200; tick++) {
    plat::AdvanceClock(5);
    const std::vector<Frame> got = Drain(win_);
    EXPECT_EQ(got.size(), 5u) << "tick " << tick;
    for (size_t i = 0; i < got.size(); i++) times.push_back(plat::TickCount64() - got.size() + 1 + i);
    frames.insert(frames.end(), got.begin(), got.end());
  }
  ASSERT_EQ(frames.size(), 1000u);

  std::map<int, int> seen;
  for (size_t i = 0; i < frames.size(); i++) {
    const Frame& f = frames[i];
    ASSERT_TRUE(range.count(f.channel)) << f.channel;
    EXPECT_FALSE(f.a || f.b || f.c);
    EXPECT_EQ(f.range_code, 0);
    seen[f.channel]++;
    const double t = static_cast<double>(times[i] - t0) / 1000.0 + 0.0;
    // The signals run from power-on, which was at t0 - (plan writing took no time).
    double v = 0;
    switch (f.channel) {
      case 0: v = 1.5; break;
      case 5: v = -0.3; break;
      case 25: v = 4 * std::sin(2 * kPi * (3 * t + 30.0 / 360)); break;
      case 47: v = ThermocoupleEmf(1, 300) - ThermocoupleEmf(1, 25); break;
      case 11: v = 1 + (std::fmod(10 * t, 1.0) < 0.25 ? 2 : -2); break;
    }
    EXPECT_NEAR(f.word, ExpectedWord(v, range.at(f.channel)), 1) << "channel " << f.channel << " at " << t;
    EXPECT_EQ(f.logic, ((times[i] - t0) / 100) & 0xFFF);
  }
  for (const auto& [ch, n] : seen) EXPECT_EQ(n, 200) << ch;
}

TEST_F(FrameFifo, ConversionTimesSettlingAndLeadWordsShowInTheFlags) {
  PowerOn("input.A3 = dc 0.25\ninput.A4 = rtd pt100 100 wires 3 lead 0.5\n");
  const uint16_t rtd_b = static_cast<uint16_t>(RangeSwitches(11) | 0x2000 | 0x0400);
  const uint16_t a4 = static_cast<uint16_t>(WordA(3) | 0x8000);
  WritePlan(win_, {
                      Slot{WordA(2), static_cast<uint16_t>(RangeSwitches(10) | 0xC000), 3},  // settling: 1 ms
                      Slot{WordA(2), RangeSwitches(10), 3},                                  // 10 ms conversion
                      Slot{a4, static_cast<uint16_t>(rtd_b | 0x0200), 0},                    // lead word
                      Slot{a4, rtd_b, 0},                                                    // the probe
                  });
  plat::AdvanceClock(26);  // two scans of 13 ms
  const std::vector<Frame> f = Drain(win_);
  ASSERT_EQ(f.size(), 26u);
  for (int scan = 0; scan < 2; scan++) {
    const Frame* s = &f[static_cast<size_t>(scan) * 13];
    EXPECT_TRUE(s[0].b && !s[0].a && !s[0].c);
    for (int i = 1; i < 10; i++) EXPECT_TRUE(s[i].c && !s[i].a && !s[i].b) << i;
    EXPECT_FALSE(s[10].a || s[10].b || s[10].c);
    EXPECT_EQ(s[10].channel, 2);
    EXPECT_EQ(s[10].range_code, 3);
    EXPECT_NEAR(s[10].word, ExpectedWord(0.25, 10), 1);
    EXPECT_TRUE(s[11].a && !s[11].c);
    EXPECT_EQ(s[11].channel, 3);
    const double r = PlatinumResistance(100, 100);
    EXPECT_NEAR(s[11].word, ExpectedWord((r + 1.0) * 1e-3, 11), 1);  // probe and both leads
    EXPECT_FALSE(s[12].a || s[12].b || s[12].c);
    EXPECT_NEAR(s[12].word, ExpectedWord((r + 0.5) * 1e-3, 11), 1);  // probe and one lead
  }
}

TEST_F(FrameFifo, EveryRangeCodeDividesTheValueAndTheRemainderIsDropped) {
  PowerOn("input.A1 = dc 0.7\n");
  for (uint16_t code = 0; code < 10; code++) {
    WritePlan(win_, {Slot{WordA(0), RangeSwitches(11), code}});
    const int ms = code < 7 ? std::vector<int>{1, 2, 5, 10, 20, 50, 100}[code] : 1;
    plat::AdvanceClock(static_cast<uint64_t>(3 * ms));
    int values = 0;
    for (const Frame& f : Drain(win_)) {
      EXPECT_EQ(f.range_code, code);
      if (f.c) continue;
      values++;
      EXPECT_NEAR(f.word, ExpectedWord(0.7, 11), 1) << "code " << code;
    }
    EXPECT_EQ(values, 3) << "code " << code;
  }
}

TEST_F(FrameFifo, ResistanceRangesAndAnOpenInput) {
  PowerOn("input.A1 = resistance 470\ninput.A2 = rtd pt1000 200\ninput.A3 = open\nmodules = 1\n");
  const uint16_t normal = static_cast<uint16_t>(RangeSwitches(11) | 0x2000 | 0x0400);
  const uint16_t tenfold = static_cast<uint16_t>(RangeSwitches(11) | 0x2000 | 0x0800);
  WritePlan(win_, {Slot{static_cast<uint16_t>(WordA(0) | 0x8000), normal, 0},
                   Slot{static_cast<uint16_t>(WordA(1) | 0x8000), tenfold, 0}, Slot{WordA(2), RangeSwitches(14), 0},
                   Slot{WordA(30), RangeSwitches(14), 0}});
  plat::AdvanceClock(4);
  const std::vector<Frame> f = Drain(win_);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_NEAR(f[0].word, ExpectedWord(0.470, 11), 1);
  EXPECT_NEAR(f[1].word, ExpectedWord(PlatinumResistance(1000, 200) * 1e-4, 11), 1);
  EXPECT_EQ(f[2].word, 0xFFFF);  // open input
  EXPECT_EQ(f[3].channel, 30);
  EXPECT_EQ(f[3].word, 0xFFFF);  // module B is not fitted
}

TEST_F(FrameFifo, AnUndrainedFifoOverflowsAndTheResetClearsIt) {
  PowerOn("fifo_frames = 64\n");
  WritePlan(win_, {Slot{WordA(0), RangeSwitches(14), 0}});
  plat::AdvanceClock(63);
  EXPECT_EQ(win_.Read16(RegFifoStatus) & 0x7, 0);
  plat::AdvanceClock(1);
  EXPECT_EQ(win_.Read16(RegFifoStatus) & 0x7, kFifoStatusFull);
  plat::AdvanceClock(2000);
  EXPECT_EQ(win_.Read16(RegFifoStatus) & 0x7, kFifoStatusFull | kFifoStatusLost);
  EXPECT_EQ(GetFifoStats().frames_lost, 2000u);
  Frame f;
  EXPECT_EQ(ReadFrame(win_, &f), Read::Overflow);

  win_.Write16(RegFifoReset, 1);
  plat::AdvanceClock(3);  // held in reset: nothing is stored
  EXPECT_EQ(win_.Read16(RegFifoStatus), kFifoStatusEmpty);
  win_.Write16(RegFifoReset, 0);
  EXPECT_EQ(win_.Read16(RegFifoStatus), kFifoStatusEmpty);
  plat::AdvanceClock(5);
  EXPECT_EQ(win_.Read16(RegFifoStatus), 0);
  EXPECT_EQ(Drain(win_).size(), 5u);
  EXPECT_EQ(win_.Read16(RegFifoStatus), kFifoStatusEmpty);
}

TEST_F(FrameFifo, ModelStrapModelFramesDecodeAsModuleZero) {
  PowerOn("model = 710\nmodules = 2\ninput.A12 = dc 2\n");
  // The second ten-input card answers as inputs 11..20 of the first module.
  WritePlan(win_, {Slot{WordA(11), RangeSwitches(14), 0}});
  plat::AdvanceClock(2);
  const std::vector<Frame> f = Drain(win_, true);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].channel, 11);
  EXPECT_NEAR(f[0].word, ExpectedWord(2.0, 14), 1);
}

TEST_F(FrameFifo, ModuleTemperatureCountsFollowTheModuleAndTheInputGoesOn) {
  PowerOn("module.B.temperature = 31.5\ninput.B1 = sine 2 5\n");
  // The module readings switch the first planned slot of the module to its
  // temperature sensor (bits 10 and 11) and strobe the reading.
  WritePlan(win_, {Slot{static_cast<uint16_t>(WordA(20) | 0x0C00), RangeSwitches(14), 0}});
  const uint64_t t0 = plat::TickCount64();
  win_.Write16(RegModuleReadStrobe, 1);
  win_.Write16(RegModuleReadStrobe, 0);
  EXPECT_EQ(win_.Read16(RegModuleReadA), 0);  // not ready yet
  plat::AdvanceClock(500);
  const double a = win_.Read16(RegModuleReadA), b = win_.Read16(RegModuleReadB);
  ASSERT_GE(a, 10000);
  ASSERT_GE(b, 10000);
  EXPECT_NEAR(421.0 - 751.0 * a / b, 31.5, 0.05);
  // The temperature is measured beside the input: the slot's every frame
  // still carries the input's value, the sine at its own millisecond.
  const std::vector<Frame> frames = Drain(win_);
  ASSERT_EQ(frames.size(), 500u);
  for (size_t i = 0; i < frames.size(); i++) {
    const Frame& f = frames[i];
    ASSERT_EQ(f.channel, 20);
    EXPECT_FALSE(f.c) << i;
    const double t = static_cast<double>(plat::TickCount64() - frames.size() + 1 + i - t0) / 1000.0;
    EXPECT_NEAR(f.word, ExpectedWord(2 * std::sin(2 * kPi * 5 * t), 14), 3) << i;
  }
}

// ---- special inputs ----

// The edge-count words give back the input's frequency from the 4 us phase of
// the edges.
TEST_F(FrameFifo, FrequencyAndCounterWordsCarryTheEdges) {
  PowerOn("special.K1 = pulse 50 phase 36\nspecial.K2 = pulse 733.3\nspecial.K3 = low\n");
  win_.Write16(RegSpecialInputMode + 0, 2);
  win_.Write16(RegSpecialInputMode + 2, 2);
  win_.Write16(RegSpecialInputMode + 4, 0);  // counter
  WritePlan(win_, {Slot{WordA(0), RangeSwitches(14), 0}});
  std::vector<Frame> frames;
  for (int i = 0; i < 400; i++) {
    plat::AdvanceClock(5);
    for (const Frame& f : Drain(win_)) frames.push_back(f);
  }
  for (int input = 0; input < 2; input++) {
    const double expect = input == 0 ? 50.0 : 733.3;
    // (frame, phase, count) at each change of the word.
    double first_t = -1, last_t = 0;
    int edges = 0;
    uint16_t prev = 0;
    for (size_t k = 0; k < frames.size(); k++) {
      const uint16_t w = frames[k].special[input];
      if (w == prev) continue;
      const int d = ((w & 0xFF) - (prev & 0xFF)) & 0xFF;
      prev = w;
      const double t = static_cast<double>(k) * 1000.0 + (w >> 8) * 4.0;  // us
      if (first_t < 0) {
        first_t = t;
      } else {
        edges += d;
        last_t = t;
      }
    }
    EXPECT_NEAR(1e6 * edges / (last_t - first_t), expect, expect * 1e-3) << input;
  }
  EXPECT_EQ(frames.back().special[2], 0);
  // Counter mode counts every rising edge, wrapping at 65536.
  win_.Write16(RegSpecialInputMode + 0, 0);
  plat::AdvanceClock(1);
  uint16_t c0 = Drain(win_).back().special[0];
  uint16_t c1 = c0;
  for (int i = 0; i < 200; i++) {
    plat::AdvanceClock(5);
    c1 = Drain(win_).back().special[0];
  }
  EXPECT_EQ(static_cast<uint16_t>(c1 - c0), 50);
}

// The pulse-width words as the PWM measurement reads them: windows of at
// least 20 frames closed on a period boundary found in the low byte.
struct PwmMeter {
  int32_t time = 0, low = 0;
  int frames = 0, phase = 0;
  uint16_t prev_word = 0;
  int cur_d = 0, cur_l = 0, prev_d = 0, prev_l = 0, saved_cur_d = 0, saved_cur_l = 0, saved_prev_l = 0;
  double value = -1;
  void Step(uint16_t w) {
    const int d = ((w >> 8) - (prev_word >> 8)) & 0xFF;
    cur_d = d;
    cur_l = w & 0xFF;
    time += 250;
    low += d;
    frames++;
    if (frames >= 20) {
      if (phase == 0 && cur_l > 251)
        phase = 1;
      else if (phase == 1 && cur_l < 251)
        phase = 2;
      if (phase == 2) {
        time += prev_l - saved_prev_l;
        low += (saved_cur_d + saved_cur_l) - (cur_d + cur_l);
        if (time < 1) time = 250;
        value = 100.0 - low * 100.0 / time;
        time = low = frames = 0;
        saved_cur_d = cur_d;
        saved_cur_l = cur_l;
        saved_prev_l = prev_l;
        phase = 0;
      }
    }
    if (frames >= 41) {
      frames = 0;
      value = d == 0 ? 100.0 : 0.0;
    }
    prev_d = cur_d;
    prev_l = cur_l;
    prev_word = w;
  }
};

TEST_F(FrameFifo, PulseWidthWordsGiveTheDuty) {
  struct Case {
    const char* spec;
    double duty, tolerance;
  };
  // Whole-millisecond periods give the duty exactly; other periods close
  // their windows up to a millisecond off the period.
  const Case cases[] = {{"pulse 100 duty 25 phase 20", 25, 0.5},
                        {"pulse 50 duty 50", 50, 0.5},
                        {"pulse 40 duty 75 phase 100", 75, 0.5},
                        {"pulse 1000 duty 30 phase 40", 30, 0.5},
                        {"pulse 333 duty 60 phase 10", 60, 3.0},
                        {"high", 100, 0},
                        {"low", 0, 0}};
  PowerOn();
  WritePlan(win_, {Slot{WordA(0), RangeSwitches(14), 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    ASSERT_TRUE(SetSpecialInput(3, c.spec));
    win_.Write16(RegSpecialInputMode + 6, 1);
    Drain(win_);
    PwmMeter meter;
    for (int i = 0; i < 600; i++) {
      plat::AdvanceClock(5);
      for (const Frame& f : Drain(win_)) meter.Step(f.special[3]);
    }
    EXPECT_NEAR(meter.value, c.duty, c.tolerance);
  }
}

}  // namespace
}  // namespace hw_test
