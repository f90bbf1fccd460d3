// The buzzer's tone sequences.
#include "acquisition/buzzer.h"

#include <atomic>

#include "acquisition/fpga.h"

// Plays tables of frequency and duration steps one tick at a time. A request number waits in
// PendingToneSequence until StartToneSequence turns it into a table, rewinds the position and sets
// ToneActive. StepToneSequence then walks that table until its zero-duration entry, where it
// writes the silence value. Stepping does nothing while ToneActive is 0, so a start has to come
// first.
std::atomic<uint8_t> PendingToneSequence = 0;
std::atomic<uint8_t> ToneActive = 0;
const ToneStep* ToneTable = nullptr;
int8_t ToneIndex = -1;
uint16_t ToneTicks = 0;

namespace {

constexpr ToneStep kTone1[] = {{1000, 50}, {1500, 50}, {2000, 50}, {0, 0}};
constexpr ToneStep kTone2[] = {{500, 50}, {1000, 50}, {1500, 50}, {2000, 50}, {2500, 50}, {3000, 50}, {0, 0}};
constexpr ToneStep kTone3[] = {{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100}, {350, 100}, {0, 0}};
constexpr ToneStep kTone4[] = {{1000, 200}, {1500, 200}, {2000, 1000}, {0, 0}};
constexpr ToneStep kTone5[] = {{100, 200}, {2000, 200}, {0, 0}};
// 6 / 10 is 0 waiting ticks, so this tone sounds for a single tick.
constexpr ToneStep kTone6[] = {{200, 6}, {0, 0}};
constexpr ToneStep kTone7[] = {{2000, 200}, {100, 200}, {0, 0}};
constexpr ToneStep kTone8[] = {{1000, 500}, {0, 0}};
constexpr ToneStep kTone9[] = {{500, 10},  {1000, 10}, {1500, 10}, {2000, 10}, {2500, 10},
                               {3000, 10}, {4000, 10}, {5000, 10}, {0, 0}};
constexpr ToneStep kTone10[] = {{5000, 10}, {4000, 10}, {3000, 10}, {2000, 10}, {1000, 10},
                                {500, 10},  {200, 10},  {100, 10},  {0, 0}};
constexpr ToneStep kTone11[] = {{500, 3000}, {500, 3000}, {500, 3000}, {500, 3000}, {500, 3000},
                                {500, 3000}, {500, 3000}, {500, 3000}, {500, 3000}, {0, 0}};

// Sequence n sits at index n - 1, so the order here fixes the numbers callers use.
constexpr const ToneStep* kSequences[kToneSequenceCount] = {kTone1, kTone2, kTone3, kTone4,  kTone5, kTone6,
                                                            kTone7, kTone8, kTone9, kTone10, kTone11};

}  // namespace

const ToneStep* ToneSequenceTable(uint8_t sequence) {
  return sequence >= 2 && sequence <= kToneSequenceCount ? kSequences[sequence - 1] : kTone1;
}

uint16_t ToneDivider(int16_t frequency) {
  // 1000 Hz gives 500000 / 2000 = 250; a frequency of 0 would divide by zero and gives 500
  // instead.
  const int32_t twice = frequency == 0 ? 1000 : 2 * static_cast<int32_t>(frequency);
  return static_cast<uint16_t>(500000 / twice);
}

void StartToneSequence() {
  const uint8_t pending = PendingToneSequence;
  if (pending == 0) return;
  ToneTable = ToneSequenceTable(pending);
  ToneTicks = 0;
  // The step increments the index before reading, hence -1. With ToneTicks at 0 the first entry
  // sounds on the next step, even if another sequence was still playing.
  ToneIndex = -1;
  ToneActive = 1;
  PendingToneSequence = 0;
}

void StepToneSequence() {
  if (ToneActive == 0) return;
  if (ToneTicks != 0) {
    --ToneTicks;
    return;
  }
  const ToneStep* table = ToneTable;
  if (table == nullptr) {
    SilenceBuzzer();
    return;
  }
  ++ToneIndex;
  const ToneStep& step = table[ToneIndex];
  if (step.duration != 0) {
    WriteFpgaRegister(RegBuzzerDivider, ToneDivider(step.frequency));
    ToneTicks = static_cast<uint16_t>(step.duration / 10);
  } else {
    ToneActive = 0;
    WriteFpgaRegister(RegBuzzerDivider, kBuzzerSilence);
  }
}

void SilenceBuzzer() {
  // A request still pending is kept and can start later.
  ToneActive = 0;
  WriteFpgaRegister(RegBuzzerDivider, kBuzzerSilence);
}

void ResetBuzzerState() { PendingToneSequence = 0; }
