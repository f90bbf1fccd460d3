// The engine without the user interface, for tests: a fresh data root, the
// program clock in virtual time, the simulated instrument configured, then
// the entry's start-up up to and including InitApplication (no UI loop).
// A test window stands in for MainWindow and keeps the messages posted to
// it; the test steps time, the tick and the background cycle by hand.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_init.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/scan_plan.h"
#include "acquisition/tick.h"
#include "core/background.h"
#include "core/battery.h"
#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/startup.h"
#include "platform/hw/adc.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/hw/sample_memory.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "platform/os/thread.h"
#include "platform/os/window.h"
#include "remote/network_servers.h"
#include "remote/remote_link.h"
#include "remote/version_banner.h"
#include "settings/settings_services.h"
#include "support/recording_reset.h"
#include "support/shell_test_support.h"
#include "support/temp_root.h"
#include "ui/shell/app_shell.h"

namespace qar_test {

struct EngineOptions {
  bool power_button_held = false;
  int model = 810;
  std::string fpga = "present";  // present | blank | bad | absent
  int battery_mv = 12600;
  bool usb_disk = false;
  AppConfigBlock app_config = {12345, 0, 0, 1, 0};  // "ConfApp.bin"; battery measured
  // Set: the data root's hardware file, and the instrument is configured from
  // it as the program does, so a new unit's factory files are written (and
  // app_config is not).
  std::optional<std::string> hardware_file;
  bool start = true;  // false: the test calls RunEngineStartup itself
  // false: the frame input stays off after the start-up (no frames, so no 5 ms
  // chain: the test steps the tick by hand); true: the tick thread reads the
  // FIFO or simulates frames as on the instrument.
  bool frames = false;
};

// Powers the simulated instrument on afresh (defaults, no hardware file; or,
// from_data_root, as the program does: the data root's hardware file, and a
// new unit's factory files); releasing the power latch then only counts
// instead of ending the process.
inline void PowerOnInstrument(const plat::hw::InstrumentOptions& options = {}, bool power_button_held = false,
                              bool from_data_root = false) {
  std::string error;
  EXPECT_TRUE(from_data_root ? plat::hw::Configure(options, &error) : plat::hw::ConfigureFromText("", options, &error))
      << error;
  plat::hw::SetPowerButtonHeld(power_button_held);
  plat::hw::SetPowerOffHandler([] {});
}

// Puts the program's own state back to its start values between tests.
inline void ResetEngineState() {
  ResetStartupState();
  BuildVersionBanner();
  SetCurrentLanguage(kLangFrench);
  // Each module's own reset: among them the special inputs (a frequency
  // measured by an earlier test is not held into this one), the setup files
  // (a refused file of an earlier test blocks no save) and the recording with
  // the frame chain's step counters.
  for (void (*reset)() :
       {ResetFpgaInitState, ResetFrameInputState, ResetBatteryState, ResetBackgroundServicesState, ResetMainWindowState,
        ResetBackgroundState, ResetScanPlanState, ResetBuzzerState, ResetLegacyMenuState, ResetServiceFilesState,
        ResetModuleBusState, ResetSpecialInputs, ResetChannelGroupsState, ResetSetupFileState,
        qar_test::ResetRecordingState, ResetPrefsBlock, ResetSetupBlock})
    reset();
  // The register window as the bring-up maps it, for tests that skip it.
  MapFpgaRegisterWindow();
  ResetShellStandIn();
  plat::ClearProcessLog();
  plat::ClearThreadLog();
}

class EngineHarness {
 public:
  struct Posted {
    uint32_t msg;
    uintptr_t wparam;
  };

  explicit EngineHarness(EngineOptions o = {}) : root_(o.usb_disk), clock_(1000) {
    plat::hw::InstrumentOptions instrument;
    instrument.model = o.model;
    instrument.fpga = o.fpga;
    instrument.battery_mv = o.battery_mv;
    if (o.hardware_file) root_.Write(plat::hw::kHardwareFileName, *o.hardware_file);
    PowerOnInstrument(instrument, o.power_button_held, o.hardware_file.has_value());
    ResetEngineState();
    if (!o.hardware_file) {
      AppConfig = o.app_config;
      root_.Write("flashdisk/ConfApp.bin",
                  std::string(reinterpret_cast<const char*>(&o.app_config), sizeof o.app_config));
    }
    window_ =
        plat::Window::Create("test main window", [this](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t) {
          posted_.push_back(Posted{msg, wp});
          return intptr_t{0};
        });
    MainWindow = window_.get();
    frames_ = o.frames;
    if (o.start) Start();
  }
  ~EngineHarness() {
    Stop();
    plat::hw::DetachAcquisitionBlocks();  // the FPGA no longer answers through the engine's blocks
    MainWindow = nullptr;
    window_.reset();
    // The instrument as fitted without a hardware file: a printer or inputs
    // the test fitted leave with it.
    std::string error;
    EXPECT_TRUE(plat::hw::ConfigureFromText("", {}, &error)) << error;
    ResetEngineState();  // the next test starts from the same state, harness or not
  }
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  void Start() {
    SetRemoteInstrumentPort(0);  // the command port on a free port, not 23
    UseFreeServerPorts(true);    // the REST, snapshot and Modbus servers too
    RunEngineStartup(nullptr, 5);
    if (!frames_) AcquisitionEnabled = 0;
  }

  // Ends the service loops and waits for the background and battery threads.
  void Stop() {
    QuitFlag = 1;
    StopRemoteServer();
    StopNetworkServers();
    for (auto* t : {&BackgroundThreadHandle, &BatteryThreadHandle, &TickThreadHandle}) {
      if (*t) {
        EXPECT_TRUE((*t)->Join(2000)) << (*t)->Name() << " did not end";
        t->reset();
      }
    }
    StopTickTimer();
  }

  // Advances the program clock; every platform thread has run its share.
  void AdvanceMs(uint64_t ms) {
    plat::AdvanceClock(ms);
    // A thread still busy after the wait makes its step late, which the
    // test's own checks see.
    static_cast<void>(plat::WaitUntilQuiet());
  }
  // Dispatches what was posted to the main window; returns it (and keeps it).
  const std::vector<Posted>& Pump() {
    plat::PumpMessages();
    return posted_;
  }
  bool WasPosted(uint32_t msg, uintptr_t wparam = 0) {
    Pump();
    for (const Posted& p : posted_)
      if (p.msg == msg && (msg != plat::WM_USER || p.wparam == wparam)) return true;
    return false;
  }
  void ClearPosted() {
    Pump();
    posted_.clear();
  }

  // One pass of the background cycle and one 5 ms tick, on the test thread.
  void BackgroundPass() { BackgroundCycle(); }
  void Tick() { OnTick5ms(); }

  TempRoot& root() { return root_; }

 private:
  TempRoot root_;
  VirtualClock clock_;
  bool frames_ = false;
  std::unique_ptr<plat::Window> window_;
  std::vector<Posted> posted_;
};

}  // namespace qar_test
