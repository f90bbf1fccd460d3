#include "settings/recording_capacity.h"

#include <cstdio>
#include <cstring>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/settings_texts.h"
#include "recording/realtime_file.h"
#include "recording/record_naming.h"
#include "settings/duration_text.h"
#include "settings/settings_services.h"

namespace {
constexpr int32_t kBlockLimitSpeedIndex = 16;
constexpr float kMaxSamplesPerBlock = 1000.0f;  // in the limit's unit (millions)
constexpr uint8_t kUnitMillions = 1;

uint8_t RecordChannelCount() {
  ChannelSelection set;
  return BuildRecordChannelSet(&set);
}

double RatePerSecond(uint32_t channels, float period_us) {
  return period_us > 0.0f ? static_cast<double>(channels) * 1e6 / period_us : 0.0;
}
}  // namespace

uint8_t GetRecordSaveState() {
  if (Setup.FileRecording != 1) return 0;
  if (Setup.MemorySamplingIndex > MinSamplingIndex || Shared(Setup.NetworkAnalysisMode) == 1) return 0;
  return Setup.RingSaveOn == 1 ? 2 : 1;
}

uint8_t IsBlockLimitReached() {
  if (Setup.DirectPlotOn != 0 || static_cast<int32_t>(Setup.PaperSpeedIndex) < kBlockLimitSpeedIndex) return 0;
  MenuAfterPaintHook = nullptr;
  return 1;
}

void FormatSamplesPerChannel(char* out) {
  // The setup names the two bytes by their file-length role: FileLengthUnit
  // (0x46d4) is the whole-memory flag, FileLengthMode (0x46d5) the limit's unit.
  const uint8_t whole_memory = Setup.FileLengthUnit;
  uint8_t unit = whole_memory == 1 ? kUnitMillions : Setup.FileLengthMode;
  out[0] = '\0';
  uint8_t n = RecordChannelCount();
  if (n == 0) n = 1;
  float v = GetPreTriggerLength();
  uint8_t k = kUnitMillions;
  if (whole_memory == 1) {
    v = kMaxSamplesPerBlock / n;
  } else {
    k = Setup.FileLengthMode;
    if (unit == kUnitMillions) {
      v = n * GetPreTriggerLength();
      if (v > kMaxSamplesPerBlock) {
        v = kMaxSamplesPerBlock;
        Setup.FileLength = static_cast<float>(1000 / n);
      }
      v = v / n;
    }
  }
  std::snprintf(out, 32, "%.3f", v);
  TrimDecimalZeros(out);
  // The unit list has two entries: thousands and millions.
  std::strcat(out, GetLangTextItem(TxtSampleUnits, k > kUnitMillions ? kUnitMillions : k));
  std::strcat(out, GetLangText(TxtPerChannelWord));
  if (Setup.MemorySpeedExt == 1) return;
  float t = v * 1000.0f;
  if (unit == kUnitMillions) t *= 1000.0f;
  // The duration at the sampling period in force, in the acquisition pages'
  // words ("2 j 8 h"): a compound "2.08J" would read as 2.08 days.
  char duration[64];
  FormatDuration(static_cast<double>(t) * GetSamplePeriod(ActivePeriodIndex()) / 1000.0, duration, sizeof duration);
  std::strcat(out, "  (");
  std::strcat(out, duration);
  std::strcat(out, ")");
}

void GetRecordedChannels(ChannelSelection* out, uint8_t* logic_on, uint32_t max_rate) {
  *logic_on = Setup.ValidChannels.LogicChannelsOn;
  *out = Setup.ValidChannels;
  int n = BuildRecordChannelSet(out);
  const float period = GetSamplePeriod(Setup.MemorySamplingIndex);
  if (RatePerSecond(n, period) <= max_rate) return;
  const int allowed = static_cast<int>(static_cast<double>(max_rate) * period / 1e6);
  if (*logic_on == 1) {
    *logic_on = 0;
    --n;
  }
  // Only inputs are taken out; with none left the reduction stops there.
  int ch = kInputChannelCount - 1;
  while (n > allowed && ch >= 0) {
    if (ChannelSetTest(out->Set, static_cast<uint8_t>(ch))) {
      ChannelSetRemove(out->Set, static_cast<uint8_t>(ch));
      --n;
    }
    --ch;
  }
}

uint8_t FitsRecordRate(uint8_t period_index, uint32_t max_rate) {
  return RatePerSecond(RecordChannelCount(), GetSamplePeriod(period_index)) <= max_rate ? 1 : 0;
}
