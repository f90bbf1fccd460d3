// A recording on a fresh data root, driven by hand: the factory setup (a
// memory run recorded to a file on the SD card, in "\FolderREC\"), the
// program clock in virtual time, a main window that keeps what is posted to
// it, and the steps of the tick thread (a frame of the real-time saving) and
// of the background thread (the record writer, the end of acquisition) called
// one by one.
#pragma once
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/palette.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/os/window.h"
#include "recording/end_of_acquisition.h"
#include "recording/realtime_file.h"
#include "recording/record_reader.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "recording/storage_volumes.h"
#include "support/message_log.h"
#include "support/recording_reset.h"
#include "support/temp_root.h"
#include "ui/shell/app_shell.h"

namespace qar_test {

inline ChannelSelection ChannelsOf(std::initializer_list<int> channels, uint8_t logic_count = 0) {
  ChannelSelection s = {};
  for (int c : channels) s.Set.Words[c / 32] |= 1u << (c % 32);
  s.LogicChannelsOn = logic_count ? 1 : 0;
  s.LogicChannelCount = logic_count ? logic_count : 4;
  return s;
}

class RecordingFixture : public ::testing::Test {
 protected:
  static constexpr const char* kFirstRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";

  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    std::memset(&Prefs, 0, sizeof Prefs);
    std::memset(RawChannelWords, 0, sizeof RawChannelWords);
    AllocateFpgaStatusBlock();  // the register image and the memory port at their start values
    AllocateFpgaMemPort();
    AppConfig = {123, 0, 0, 1, 0};
    ModuleCount = 3;
    AnalogChannelCount = 204;
    ModelFlag = 0;
    HardwareEdition = 4;
    SdCardPresent = 1;
    InitColourMasks();
    InitPalette();
    SetChannelByteLimits();
    SetCurrentLanguage(kLangFrench);
    ResetRecordingState();
    InitSetupDefaults();  // also makes "\SD card\FolderREC"
    messages_.Clear();    // the setup check's time-base caption
    SamplingIndex = 19;
    MinSamplingIndex = 19;
    Prefs.RecorderState = 0;
    ::Setup.RearmMode = 0;  // a run that ends stays ended
    RunAbortRequested = 0;
    StoppedBeforeTrigger = 0;
    SampleWritingEnabled = 0;
  }
  void TearDown() override {
    ResetRecordingState();
    SetCurrentLanguage(kLangFrench);  // the next test finds the default language
  }

  // The channels to record (and the logic inputs), at a sampling index.
  void Record(std::initializer_list<int> channels, uint8_t logic_count = 0, int32_t index = 19) {
    ::Setup.ValidChannels = ChannelsOf(channels, logic_count);
    ::Setup.MemorySamplingIndex = index;
    SamplingIndex = index;
  }
  // What the run start does for a file recording: the file, then the run
  // prepared (one sample per frames_per_sample frames).
  void StartRun(uint32_t frames_per_sample = 1) {
    Prefs.FileContext = 1;
    StartFileRecordingChecked();
    StartFileRecording();
    SampleWritingEnabled = 1;
    SampleDividerCount = 1;
    SampleDividerReload = frames_per_sample;
    Prefs.RecorderState = 1;
  }
  // The trigger of the run (the tick thread fixes the pre-trigger part).
  void Trigger() {
    Prefs.RecorderState = 3;
    ComputeFileTriggerPosition();
  }
  // One frame: the raw words from value(channel, frame), then the real-time saving.
  void Frame() {
    for (int ch = 0; ch < 204; ++ch) RawChannelWords[ch] = value(ch, frame_);
    LogicInputWord = static_cast<uint16_t>(frame_ & 0xFFF);
    ++frame_;
    RealtimeSaveTick();
  }
  void Frames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) Frame();
  }
  // The record writer's share of a background pass.
  void Flush() { WriteRecordData(); }
  // The run ended by the user: the 5 ms step's 4 -> 0, then the end steps.
  void StopRun() {
    RunAbortRequested = 1;
    Prefs.RecorderState = 0;
    EndOfAcquisitionState = 1;
    for (int i = 0; i < 5 && EndOfAcquisitionState != 0; ++i) StepEndOfAcquisition();
  }
  // An export of the shown data to path: channels 0 and 3 with two logic
  // inputs, one scan per second.
  void ExportTo(const char* path) {
    std::strcpy(PathBuffer, path);
    Prefs.FileContext = 2;
    CurrentBlock.BlockChannels = ChannelsOf({0, 3}, 2);
    ::Setup.ValidChannels = CurrentBlock.BlockChannels;
    CurrentBlock.BlockSamplePeriod = 1000.0f;
  }
  std::string Host(const char* path) const { return plat::HostPath(std::string_view(path)).value_or(""); }
  uint64_t SizeOf(const char* path) const {
    const plat::FileHandle h = plat::OpenFile(std::string_view(path), plat::OpenMode::ReadShared);
    if (h == plat::kInvalidFile) return 0;
    const int64_t n = plat::FileSize(h);
    EXPECT_TRUE(plat::CloseFile(h));
    return n < 0 ? 0 : static_cast<uint64_t>(n);
  }

  // Channel ch of frame n: a pattern a reader can check.
  std::function<uint16_t(int, uint64_t)> value = [](int ch, uint64_t n) {
    return static_cast<uint16_t>(n * 7 + ch * 1000);
  };
  uint64_t frame_ = 0;
  VirtualClock clock_;
  TempRoot root_;
  MessageLog messages_;
};

}  // namespace qar_test
