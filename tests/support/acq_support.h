// Shared fixtures of the acquisition-control tests: every run variable back
// to its start value, and a main window that keeps what was posted to it.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/buzzer.h"
#include "acquisition/channel_engine.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_init.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/pulse_decoder.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_key.h"
#include "acquisition/scan_plan.h"
#include "acquisition/tick.h"
#include "acquisition/trigger_condition.h"
#include "acquisition/value_arrays.h"
#include "chart/chart_services.h"
#include "chart/print_state.h"
#include "chart/trace_history.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/text_export.h"
#include "platform/hw/sample_memory.h"
#include "platform/os/window.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "remote/remote_status.h"
#include "support/message_log.h"
#include "support/recording_reset.h"
#include "ui/shell/app_shell.h"

namespace acq_test {

inline void ResetAcquisitionControl() {
  ResetSetupBlock();
  ResetPrefsBlock();
  AllocateFpgaStatusBlock();
  AllocateFpgaMemPort();
  // The image's own words: no simulated sample memory an earlier engine
  // attached goes on serving the port and the status words.
  plat::hw::DetachAcquisitionBlocks();
  ResetFrameInputState();
  ResetValueArraysState();
  ResetTraceHistoryState();
  ResetTriggerConditionState();
  ResetRunConditionsState();
  ResetPulseDecoderState();
  ResetFpgaPortState();
  SamplingIndex = 19;  // the runs of these tests sample every millisecond
  ResetFpgaInitState();
  ResetBuzzerState();
  PrintLineCount = 0;
  ResetBackgroundServicesState();
  ResetRemoteStatus();
  qar_test::ResetRecordingState();
}

// A main window that keeps every application message posted to it, with the
// text of the text messages.
using PostedMessages = qar_test::MessageLog;

// A channel set of the given channels.
inline ChannelSelection Channels(std::initializer_list<int> channels) {
  ChannelSelection s = {};
  for (int c : channels) s.Set.Words[c / 32] |= 1u << (c % 32);
  return s;
}

}  // namespace acq_test
