// The start-up runs in the instrument's fixed order: the entry's steps, the
// application start-up and the configuration, compared with the order the
// instrument must keep, in the variants that change it (power button held at
// power-on, marker files present, FPGA absent).
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "core/startup.h"
#include "platform/os/process.h"
#include "platform/os/thread.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"

namespace {

using qar_test::CallRecorder;
using qar_test::EngineHarness;
using qar_test::EngineOptions;
using Steps = std::vector<std::string>;

// The entry up to the application start-up.
Steps EntryBefore(bool render_plugin_swap) {
  // The list ends with InitApplication because the steps that function runs come next, in
  // kApplicationBefore. That list ends with InitSettings in the same way, followed by
  // Configuration().
  Steps s = {"CompleteUpdateInstall", "InitModuleKitLibraries", "InitRtcBus", "SetInstrumentPins", "ReadModelStrap"};
  if (render_plugin_swap) s.push_back("SwapRenderPlugin");
  for (const char* n : {"SamplePowerButton", "InitFpga", "SamplePowerButtonAgain", "ShowSplashWindow",
                        "RaiseUiPriority", "CreateLocks", "SelectUsbDrivers", "InitApplication"})
    s.push_back(n);
  return s;
}

// The application start-up up to the configuration.
const Steps kApplicationBefore = {"SetClockLimits",      "SetInitialValues",     "LoadProductName",
                                  "LoadNetworkSettings", "InitDisplayGeometry",  "InitPalette",
                                  "ParkMouseCursor",     "SetPowerOnStatus",     "StartBackgroundThread",
                                  "StartTickTimer",      "SetChannelByteLimits", "InitSettings"};

// The steps inside InitSettings. A factory reset replaces the single LoadConfigFiles with eight
// steps and adds one at the very end; the steps around them are the same in both cases.
Steps Configuration(bool factory_reset) {
  Steps s = {"SetSettingsStartValues", "LoadAppConfigFiles",   "LoadMathFile",         "LoadCalibrationFile",
             "ScanAcquisitionModules", "ReadBoardRevision",    "CheckCalibrationData", "CheckProductionTest",
             "LinkLogicInputWord",     "SetChannelByteLimits", "ReadRtcToClock",       "FormatCurrentDateTime",
             "LoadTestRecordFile",     "LoadPrinterFont",      "MeasureStatusBitmap",  "SelectRecordingContext"};
  if (factory_reset) {
    // The order protects the user's data: the language is kept before ClearPrefs and restored
    // before SaveConfigFiles writes the preferences, and the setup is copied before the factory
    // defaults are saved over it.
    for (const char* n : {"KeepLanguage", "SaveSetupErrorFile", "InitSetupDefaults", "ClearPrefs", "CheckSetup",
                          "RestoreLanguage", "SaveConfigFiles", "MarkFactoryReset"})
      s.push_back(n);
  } else {
    s.push_back("LoadConfigFiles");
  }
  for (const char* n : {"HideFtpTempFile", "InitModuleReadings", "InitPrinterDefaults", "ApplySetup",
                        "ShowRecordedView", "ApplyBacklightSettings", "ConfigureFtpServer"})
    s.push_back(n);
  // Must stay ahead of BuildVersionBanner, the first step of ApplicationAfter(), or the banner
  // would lack the suffix.
  if (factory_reset) s.push_back("AppendVersionSuffix");
  return s;
}

// The steps InitApplication still runs once InitSettings has returned.
Steps ApplicationAfter(bool wifi_reset) {
  Steps s = {
      "BuildVersionBanner", "ResetRunState",    "CheckCurrentFolders",   "StartModbusServer", "StartRemoteServer",
      "StartBatteryThread", "StartWatchdog",    "InitTouchPanel",        "ResetRawExtremes",  "BuildDefaultGroups",
      "StartHttpServer",    "SetupHttpdVroots", "StartLiveValuesServer", "SetupTaskbar",      "InitWlan",
      "InitNtpSync"};
  if (wifi_reset) s.push_back("ForgetWifiNetworks");
  return s;
}

// One start condition. markers stands for the USB disk and all the marker files together, and fpga
// is the state handed to the harness, where only "present" counts as a working FPGA.
struct Variant {
  const char* name;
  bool power_button_held;
  bool markers;
  const char* fpga;
};

class StartupOrder : public ::testing::TestWithParam<Variant> {};

TEST_P(StartupOrder, FollowsTheInstrumentsOrder) {
  const Variant& v = GetParam();
  EngineOptions o;
  o.power_button_held = v.power_button_held;
  o.fpga = v.fpga;
  o.usb_disk = v.markers;
  o.start = false;
  EngineHarness engine(o);
  if (v.markers) {
    engine.root().Write("flashdisk/System/xrrendererddraw.dll", "new plug-in");
    engine.root().Write("flashdisk/System/xamlrenderplugin.dll", "old plug-in");
    engine.root().Write("flashdisk/wifi.txt", "1");
    engine.root().Write("usbhd/prodqar810", "");
  }
  // Created after the files are in place and just before Start(), so that it covers the whole
  // start-up.
  CallRecorder rec;
  engine.Start();

  Steps expected = EntryBefore(v.markers);
  expected.insert(expected.end(), kApplicationBefore.begin(), kApplicationBefore.end());
  const Steps config = Configuration(v.power_button_held);
  expected.insert(expected.end(), config.begin(), config.end());
  const Steps after = ApplicationAfter(v.markers);
  expected.insert(expected.end(), after.begin(), after.end());
  // The named functions are opened up into their own steps, which gives one flat list. The plain
  // start has 13 + 12 + 24 + 16 = 65 steps; with the button held and the markers present it is 14
  // + 12 + 32 + 17 = 75.
  EXPECT_EQ(rec.Steps({"WinMain", "InitApplication", "InitSettings"}), expected);

  // The service threads, each with its priority, in the order they start.
  // Threads of neighbours that are not built yet are missing; the others
  // must come in this order.
  const std::vector<std::pair<std::string, int>> order = {
      {"BackgroundThread", 249},    {"TickThread", 50},        {"ModbusServerThread", 253}, {"RemoteAcceptThread", 252},
      {"RemoteReceiveThread", 252}, {"RemoteSendThread", 252}, {"BatteryThread", 253},      {"TouchIrqThread", 249},
      {"HttpServerThread", 254},    {"LiveValuesThread", 251}, {"NtpSyncThread", 253}};
  // Walks the table once and never goes back. If ModbusServerThread follows BackgroundThread, next
  // moves from 0 to 2 and TickThread is passed over; a TickThread started later would run next to
  // the end, 11, and fail. A repeated name right after itself still matches, because next stays on
  // the entry it found.
  size_t next = 0;
  std::vector<std::string> started;
  for (const auto& t : plat::ThreadLog()) {
    started.push_back(t.name);
    while (next < order.size() && order[next].first != t.name) next++;
    ASSERT_LT(next, order.size()) << t.name << " started out of order";
    EXPECT_EQ(t.priority, order[next].second) << t.name;
  }
  // The walk above accepts gaps, so these five are required by name.
  for (const char* own :
       {"BackgroundThread", "ModbusServerThread", "BatteryThread", "HttpServerThread", "LiveValuesThread"})
    EXPECT_NE(std::find(started.begin(), started.end(), own), started.end()) << own;
  EXPECT_EQ(plat::CurrentThreadPriority(), 251);

  // The watchdog is recorded by the process stand-in, never run.
  const auto processes = plat::ProcessLog();
  // An assertion, because the next line reads the first entry. It also shows that the plug-in
  // files of the marker variants start no process.
  ASSERT_EQ(processes.size(), 1u);
  EXPECT_EQ(processes[0].path, u"\\FlashDisk\\watchdog.exe");

  EXPECT_EQ(PowerButtonFlag, v.power_button_held ? 1 : 0);
  EXPECT_EQ(FactoryResetDone, v.power_button_held ? 1 : 0);
  EXPECT_EQ(ProductionTestFlag, v.markers ? 1 : 0);
  // "bad" is treated like "absent": both set FpgaMissingFlag and put the instrument in simulation
  // mode.
  const bool fpga_ok = std::string(v.fpga) == "present";
  EXPECT_EQ(FpgaMissingFlag, fpga_ok ? 0 : 1);
  EXPECT_EQ(SimulationMode, fpga_ok ? 0 : 1);
  EXPECT_EQ(QuitFlag, 0);
  EXPECT_EQ(HardwareEdition, 4);
  EXPECT_EQ(Prefs.FileContext, 1);
}

// Each condition is tried alone and then all at once, which shows that the optional steps do not
// disturb each other. The last argument turns the name field into the test's suffix, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Variants, StartupOrder,
                         ::testing::Values(Variant{"Plain", false, false, "present"},
                                           Variant{"PowerButtonHeld", true, false, "present"},
                                           Variant{"MarkerFiles", false, true, "present"},
                                           Variant{"FpgaAbsent", false, false, "absent"},
                                           Variant{"FpgaOutOfRange", false, false, "bad"},
                                           Variant{"EverythingAtOnce", true, true, "absent"}),
                         [](const auto& variant) { return std::string(variant.param.name); });

}  // namespace
