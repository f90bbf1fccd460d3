// The setting handlers on the factory setup: the recording fixture's data
// root, setup and main window, the calls the stand-ins receive, and the
// handlers' own state back at its start values.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/record_run_state.h"
#include "settings/channel_handlers.h"
#include "settings/config_handlers.h"
#include "settings/display_handlers.h"
#include "support/call_recorder.h"
#include "support/recording_fixture.h"
#include "ui/channels/current_channel.h"

namespace qar_test {

class SettingsFixture : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    ResetChannelHandlersState();
    ResetDisplayHandlersState();
    ResetConfigHandlersState();
    CurrentChannel = 0;
    PaperDriveRunning = 0;
    ChartSubMode = 0;
    messages_.Clear();
    calls_.Clear();
  }
  // The texts of the error windows posted to the main window.
  std::vector<std::string> PostedErrors() { return messages_.Errors(); }
  int Calls(const char* name) const { return calls_.Count(name); }

  CallRecorder calls_;
};

}  // namespace qar_test
