#include "core/startup.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "acquisition/auto_adjust.h"
#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/clock_chip.h"
#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "acquisition/power_touch.h"
#include "acquisition/tick.h"
#include "analysis/analysis_services.h"
#include "chart/chart_services.h"
#include "core/background.h"
#include "core/battery.h"
#include "core/call_trace.h"
#include "core/channel_groups.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "core/step_sequence.h"
#include "platform/hw/adc.h"
#include "platform/hw/gpio.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "platform/os/thread.h"
#include "recording/recording_services.h"
#include "recording/update_package.h"
#include "remote/remote_services.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> PowerButtonFlag = 0;
uint32_t ModelFlag = 0;
char BasePath[16] = "\\FlashDisk\\";
std::atomic<uint8_t> QuitFlag = 0;
uint8_t FactoryResetDone = 0;
uint8_t ProductionTestFlag = 0;
char VersionSuffixText[32] = "";
char FirmwareVersionText[16] = " 2.10(HW2.4)";
char MakerNameText[16] = "VELQOR";
char ModelNameText[10] = "QAR810";
char ProductBannerText[32] = "VELQOR QAR810 version ";
uint8_t HardwareEdition = 0;
uint16_t BoardRevision = 0;
uint8_t PrinterFontError = 0;
const uint16_t* LogicInputWordPtr = nullptr;
uint16_t TraceColumnCount = 1000;
double RecordLength = 1.0e9;
GridLayout* CurrentGridLayout = nullptr;

namespace {

namespace hw = plat::hw;

// Files and markers of the start-up and the shutdown.
constexpr const char* kRenderPluginDir = "\\flashdisk\\System\\";
constexpr const char* kWifiResetMarker = "\\flashdisk\\wifi.txt";
constexpr const char* kProductionMarker = "/usb hd/prodqar810";
constexpr const char* kKeepPowerMarker = "/usb hd/autorun/win.lnk";
constexpr const char* kSetupErrorTemp = "\\SD card\\SETUP_ERROR.tmp";
constexpr const char* kFtpTempFile = "\\SD card\\ftpd.tmp";
constexpr const char* kSplashBitmap = "\\FLASHDISK\\Pictures\\fonddepart.bmp";

std::unique_ptr<plat::Window> g_splash;
void* g_instance = nullptr;
int g_show_command = 0;
std::shared_ptr<plat::Thread> g_http_thread;
std::shared_ptr<plat::Thread> g_live_values_thread;
uint8_t g_kept_language = 0;

std::string AppFile(const char* name) { return std::string(BasePath) + name; }

bool CanOpenForReading(const char* path) {
  const plat::FileHandle h = plat::OpenFile(path, plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return false;
  static_cast<void>(plat::CloseFile(h));  // opened to look: nothing to lose
  return true;
}

// ---- the entry (phase 1) ----

// The libraries and pins are the board's own: these calls fail only for a pin
// it does not have, so their results are not looked at.
void InitModuleKitLibraries() {
  static_cast<void>(hw::InitGpioLib());
  static_cast<void>(hw::InitAdcLib());
}

void SetInstrumentPins() {
  static_cast<void>(hw::SetGpioAltFn(153, 2, 1));
  for (int pin : {34, hw::kPinPowerLatch, 79}) {
    static_cast<void>(hw::SetPinAltFn(pin, hw::kPlainGpio, hw::kDirOutput));
    static_cast<void>(hw::SetPinLevel(pin, 1));
  }
  static_cast<void>(hw::SetPinAltFn(hw::kPinPowerButton, hw::kPlainGpio, hw::kDirInput));
  static_cast<void>(hw::SetPinAltFn(hw::kPinModelStrap, hw::kPlainGpio, hw::kDirInput));
  static_cast<void>(hw::SetPadConfig(188, 1));
}

void ReadModelStrap() { ModelFlag = hw::GetPinLevel(hw::kPinModelStrap) == 1 ? 1 : 0; }

bool RenderPluginSwapPending() {
  return CanOpenForReading((std::string(kRenderPluginDir) + "xrrendererddraw.dll").c_str());
}

// The plug-in files are only renamed (used from the next boot on); nothing
// is loaded or run. Failures are ignored.
void SwapRenderPlugin() {
  const std::string dir = kRenderPluginDir;
  static_cast<void>(plat::MoveFile(dir + "xamlrenderplugin.dll", dir + "xamlrenderpluginEx.dll"));
  static_cast<void>(plat::MoveFile(dir + "xrrendererddraw.dll", dir + "xamlrenderplugin.dll"));
}

void SamplePowerButton() {
  if (hw::GetPinLevel(hw::kPinPowerButton) == 0) PowerButtonFlag = 1;
}

void SamplePowerButtonAndSettle() {
  SamplePowerButton();
  plat::Sleep(100);
  Shared(Prefs.Brightness) = 31;
}

void ShowSplash() { ShowSplashWindow(g_instance, g_show_command); }

void RaiseUiPriority() { static_cast<void>(plat::SetCurrentThreadPriority(251)); }  // in 0..255: always taken

// The locks are static objects (engine_locks.h) and exist from the
// program's start; this step keeps their place in the order.
void CreateLocks() {}

void StartUserInterface() {
  CreateApp(g_instance);
  StartAppHost();
}

void DestroySplash() { g_splash.reset(); }

// The legacy drawing layer measures texts on the main window's surface.
void TakeLegacyDrawingDc() { SetLegacyDrawingDc(MainWindowTextSurface()); }

void RunUserInterface() { RunApp(); }

constexpr SequenceStep kEntrySteps[] = {
    // An update install cut by a power loss or a kill is ended before any
    // file of the application folder is read: the old files or the new ones,
    // never a mix of both.
    {"CompleteUpdateInstall", CompleteInterruptedUpdate},
    {"InitModuleKitLibraries", InitModuleKitLibraries},
    {"InitRtcBus", InitRtcBus},
    {"SetInstrumentPins", SetInstrumentPins},
    {"ReadModelStrap", ReadModelStrap},
    {"SwapRenderPlugin", SwapRenderPlugin, RenderPluginSwapPending},
    {"SamplePowerButton", SamplePowerButtonAndSettle},
    {"InitFpga", InitFpga},
    {"SamplePowerButtonAgain", SamplePowerButton},
    {"ShowSplashWindow", ShowSplash},
    {"RaiseUiPriority", RaiseUiPriority},
    {"CreateLocks", CreateLocks},
    {"SelectUsbDrivers", SelectUsbDrivers},
    {"InitApplication", InitApplication},
};

constexpr SequenceStep kUserInterfaceSteps[] = {
    {"CreateApp", StartUserInterface},      {"StartPowerButtonThread", StartPowerButtonThread},
    {"DestroySplashWindow", DestroySplash}, {"TakeLegacyDrawingDc", TakeLegacyDrawingDc},
    {"RunApp", RunUserInterface},
};

// ---- InitApplication (phase 2) ----

// The instrument sets its processor's frequency-scaling targets here; the
// host's processor is left alone.
void SetClockLimits() {}

void SetInitialValues() {
  CurrentGridLayout = &Setup.GridLayout;
  TraceColumnCount = 1000;
  SdCardPresent = 1;
  std::snprintf(BasePath, sizeof BasePath, "%s", "\\FlashDisk\\");
}

// The instrument parks its mouse cursor off the screen; there is none here.
void ParkMouseCursor() {}

void SetPowerOnStatus() {
  QuitFlag = 0;
  SetEventStatusBits(128);
}

void StartBackground() { StartBackgroundThread(); }

void ResetRunState() {
  CriticalSectionHold hold(ChannelSetupLock);
  Shared(Prefs.RecorderState) = 0;
  Shared(Prefs.RunTraceState) = 0;
  Shared(Prefs.KeyboardLock) = 0;
  RecordLength = 1.0e9;
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = 1.0e9;
}

void CheckCurrentFolders() {
  for (uint8_t context : {0, 2, 1}) {
    Shared(Prefs.FileContext) = context;
    EnsureCurrentFolder();
  }
}

void StartModbus() { StartModbusServer(); }

void StartTouchPanel() { InitTouchPanel(); }

void BuildGroups() { BuildDefaultGroups(ModelFlag == 1, ModuleCount); }

void StartHttpServer() {
  if (HttpListen(8080) != 0) return;
  g_http_thread = plat::Thread::Create("HttpServerThread", HttpServerThread, true);
  static_cast<void>(g_http_thread->SetPriority(254));  // in 0..255: always taken
  g_http_thread->Resume();
}

void SetupVroots() { SetupHttpdVroots(); }

void StartLiveValuesServer() {
  if (LiveValuesListen(8181) != 0) return;
  g_live_values_thread = plat::Thread::Create("LiveValuesThread", LiveValuesThread, true);
  static_cast<void>(g_live_values_thread->SetPriority(251));  // in 0..255: always taken
  g_live_values_thread->Resume();
}

void Taskbar() { SetupTaskbar(); }

void StartWlan() { InitWlan(); }
void ForgetWifi() { ForgetWifiNetworks(); }

bool WifiResetPending() { return CanOpenForReading(kWifiResetMarker); }

constexpr SequenceStep kInitApplicationSteps[] = {
    {"SetClockLimits", SetClockLimits},
    {"SetInitialValues", SetInitialValues},
    {"LoadProductName", LoadProductName},
    {"LoadNetworkSettings", LoadNetworkSettings},
    {"InitDisplayGeometry", InitDisplayGeometry},
    {"InitPalette", InitPalette},
    {"ParkMouseCursor", ParkMouseCursor},
    {"SetPowerOnStatus", SetPowerOnStatus},
    {"StartBackgroundThread", StartBackground},
    {"StartTickTimer", StartTickTimer},
    {"SetChannelByteLimits", SetChannelByteLimits},
    {"InitSettings", InitSettings},
    {"BuildVersionBanner", BuildVersionBanner},
    {"ResetRunState", ResetRunState},
    {"CheckCurrentFolders", CheckCurrentFolders},
    {"StartModbusServer", StartModbus},
    {"StartRemoteServer", StartRemoteServer},
    {"StartBatteryThread", StartBatteryThread},
    {"StartWatchdog", StartWatchdog},
    {"InitTouchPanel", StartTouchPanel},
    {"ResetRawExtremes", StartRawExtremes},
    {"BuildDefaultGroups", BuildGroups},
    {"StartHttpServer", StartHttpServer},
    {"SetupHttpdVroots", SetupVroots},
    {"StartLiveValuesServer", StartLiveValuesServer},
    {"SetupTaskbar", Taskbar},
    {"InitWlan", StartWlan},
    {"InitNtpSync", InitNtpSync},
    {"ForgetWifiNetworks", ForgetWifi, WifiResetPending},
};

// ---- InitSettings ----

void SetSettingsStartValues() {
  AutoAdjustStep = 255;
  TraceColumnCount = 1000;
  HardwareEdition = 4;
}

bool SimulationForced() { return AppConfig.ForceSimulation == 1; }
void ForceSimulation() { SimulationMode = 1; }

void LoadUserCalibration() { LoadCalibrationFile(0); }

void ReadBoardRevision() { BoardRevision = (ReadFpgaRegister(RegInputBits) & 0x2) == 0 ? 1 : 0; }

void CheckCalibrationReplacing() { CheckCalibrationData(1); }

void CheckProductionTest() { ProductionTestFlag = FileMissing(kProductionMarker) == 0 ? 1 : 0; }

void LinkLogicInputWord() { LogicInputWordPtr = &RawChannelWords[244]; }

void LoadFont() { PrinterFontError = LoadPrinterFont(); }

void SelectRecordingContext() { Shared(Prefs.FileContext) = 1; }

bool PowerButtonHeld() { return PowerButtonFlag == 1; }
bool PowerButtonNotHeld() { return PowerButtonFlag != 1; }

// The language to keep: the one of the preferences file (the preferences
// have not been loaded when the reset runs), else the byte in memory.
void KeepLanguage() {
  g_kept_language = Prefs.Language;
  const plat::FileHandle h = plat::OpenFile(AppFile(kPrefsFileName), plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return;
  uint8_t language = 0;
  uint32_t got = 0;
  if (plat::FileSize(h) == kPrefsBlockSize && plat::ReadFile(h, &language, 1, &got) && got == 1 &&
      language < kLanguageCount)
    g_kept_language = language;
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
}

// The copy of the user's setup before the factory reset: the setup file
// itself, byte for byte (no setup has been loaded into SetupBlock yet, so
// the block holds nothing of the user's). Written to a temporary file first,
// so an existing copy is replaced only by a whole one. Without a setup file
// there is nothing to keep and an older copy stays.
void SaveSetupErrorCopy() {
  const std::string setup = AppFile(kSetupFileName);
  if (!plat::FileExists(setup)) return;
  // The temporary file and the old copy may well be absent: their deletes are
  // not looked at. A move that fails leaves the whole copy in the temporary
  // file, and the start-up goes on as after any failed copy.
  static_cast<void>(plat::DeleteFile(std::string_view(kSetupErrorTemp)));
  if (!plat::CopyFile(setup, kSetupErrorTemp, false)) {
    static_cast<void>(plat::DeleteFile(std::string_view(kSetupErrorTemp)));
    return;
  }
  static_cast<void>(plat::DeleteFile(std::string_view(kSetupErrorPath)));
  static_cast<void>(plat::MoveFile(std::string_view(kSetupErrorTemp), std::string_view(kSetupErrorPath)));
}

void ClearPrefs() {
  ResetPrefsBlock();
  Shared(Prefs.Brightness) = 31;
}

void RestoreLanguage() { Prefs.Language = g_kept_language; }
void SaveFactoryFiles() { SaveConfigFiles(); }
void MarkFactoryReset() { FactoryResetDone = 1; }

void HideFtpTempFile() {
  if (plat::GetFileAttributes(std::string_view(kFtpTempFile)) != plat::kAttrInvalid)
    static_cast<void>(plat::SetFileAttributes(kFtpTempFile, plat::kAttrHidden));  // shown is harmless
}

void ShowRecordedView() { RecordViewActive = 1; }

bool FactoryResetWasDone() { return FactoryResetDone == 1; }
void AppendFtpFlashSuffix() {
  std::strncat(VersionSuffixText, "_FTP_Flash", sizeof VersionSuffixText - std::strlen(VersionSuffixText) - 1);
}

constexpr SequenceStep kInitSettingsSteps[] = {
    {"SetSettingsStartValues", SetSettingsStartValues},
    {"LoadAppConfigFiles", LoadAppConfigFiles},
    {"LoadMathFile", LoadMathFile},
    {"ForceSimulation", ForceSimulation, SimulationForced},
    {"LoadCalibrationFile", LoadUserCalibration},
    {"ScanAcquisitionModules", ScanAcquisitionModules},
    {"ReadBoardRevision", ReadBoardRevision},
    {"CheckCalibrationData", CheckCalibrationReplacing},
    {"CheckProductionTest", CheckProductionTest},
    {"LinkLogicInputWord", LinkLogicInputWord},
    {"SetChannelByteLimits", SetChannelByteLimits},
    {"ReadRtcToClock", ReadRtcToClock},
    {"FormatCurrentDateTime", [] { FormatCurrentDateTime(); }},
    {"LoadTestRecordFile", LoadTestRecordFile},
    {"LoadPrinterFont", LoadFont},
    {"MeasureStatusBitmap", MeasureStatusBitmap},
    {"SelectRecordingContext", SelectRecordingContext},
    // The factory reset when the power button was held at power-on.
    {"KeepLanguage", KeepLanguage, PowerButtonHeld},
    {"SaveSetupErrorFile", SaveSetupErrorCopy, PowerButtonHeld},
    {"InitSetupDefaults", InitSetupDefaults, PowerButtonHeld},
    {"ClearPrefs", ClearPrefs, PowerButtonHeld},
    {"CheckSetup", CheckSetup, PowerButtonHeld},
    {"RestoreLanguage", RestoreLanguage, PowerButtonHeld},
    {"SaveConfigFiles", SaveFactoryFiles, PowerButtonHeld},
    {"MarkFactoryReset", MarkFactoryReset, PowerButtonHeld},
    // Otherwise the setup and preferences files.
    {"LoadConfigFiles", LoadConfigFiles, PowerButtonNotHeld},
    {"HideFtpTempFile", HideFtpTempFile},
    {"InitModuleReadings", InitModuleReadings},
    {"InitPrinterDefaults", InitPrinterDefaults},
    {"ApplySetup", ApplySetup},
    {"ShowRecordedView", ShowRecordedView},
    {"ApplyBacklightSettings", ApplyBacklightSettings},
    {"ConfigureFtpServer", ConfigureFtpServer},
    {"AppendVersionSuffix", AppendFtpFlashSuffix, FactoryResetWasDone},
};

// ---- shutdown ----

void SetQuitFlag() { QuitFlag = 1; }
void SaveOnExit() { SaveSettingsOnExit(); }
void HandOverToServiceLoops() { plat::Sleep(1000); }

constexpr SequenceStep kShutdownSteps[] = {
    {"SetQuitFlag", SetQuitFlag},
    {"SilenceBuzzer", SilenceBuzzer},
    {"SaveSettingsOnExit", SaveOnExit},
    {"NetworkCleanup", NetworkCleanup},
    {"HandOverToServiceLoops", HandOverToServiceLoops},
};

// Registry helpers of the web server and taskbar set-ups.
namespace reg = plat::registry;
constexpr reg::Root kLm = reg::Root::LocalMachine;
constexpr const char* kVroots = "\\Comm\\HTTPD\\VROOTS";
constexpr const char* kShell = "\\SOFTWARE\\Microsoft\\Shell";

std::string SubKey(const char* key, const char* sub) { return std::string(key) + "\\" + sub; }

}  // namespace

// ---- the phases ----

void RunEngineStartup(void* instance, int show_command) {
  g_instance = instance;
  g_show_command = show_command;
  RunSequence("WinMain", kEntrySteps);
}

int WinMain(void* instance, void*, const char16_t*, int show_command) {
  RunEngineStartup(instance, show_command);
  RunSequence("WinMain", kUserInterfaceSteps);
  return 0;
}

void InitApplication() { RunSequence("InitApplication", kInitApplicationSteps); }

// The tick and background threads run already: they wait for the whole set-up.
void InitSettings() {
  CriticalSectionHold hold(ChannelSetupLock);
  RunSequence("InitSettings", kInitSettingsSteps);
}

// ---- operations of the start-up ----

plat::WindowHandle ShowSplashWindow(void*, int) {
  g_splash = plat::Window::Create("wait... ", nullptr);
  // The splash bitmap is only looked for: the host window shows the cover
  // page as soon as the user interface runs.
  (void)plat::FileExists(kSplashBitmap);
  return g_splash.get();
}

void StartWatchdog() {
  const std::u16string path = plat::Cp1252ToUtf16(AppFile("watchdog.exe"));
  // Without the watchdog the program runs unwatched, as on a host.
  static_cast<void>(plat::StartProcess(path, u""));
}

namespace {
// One virtual root: its folder ("Default"), its user list and its "a" value
// (the name's case as the web server's set-up writes it).
int SetVirtualRoot(const std::string& key, std::u16string_view folder, const char* a_name) {
  static_cast<void>(reg::CreateKey(kLm, key));
  static_cast<void>(reg::SetString(kLm, key, "Default", folder));
  static_cast<void>(reg::SetString(kLm, key, "UserList", u"ADMIN"));
  return reg::SetDword(kLm, key, a_name, 0);
}
}  // namespace

// Only the opens of the roots key and the last value are checked.
int SetupHttpdVroots() {
  if (!reg::KeyExists(kLm, kVroots)) return 1;
  SetVirtualRoot(kVroots, u"\\FlashDisk\\www\\index.html", "a");

  const std::string root = SubKey(kVroots, "/");
  static_cast<void>(reg::CreateKey(kLm, root));
  static_cast<void>(reg::SetString(kLm, root, "Default", u"$REDIRECT"));
  static_cast<void>(reg::SetString(kLm, root, "Redirect", u"\\WebService\\index.html"));
  static_cast<void>(reg::SetDword(kLm, root, "a", 1));

  if (!reg::KeyExists(kLm, kVroots)) return 1;
  SetVirtualRoot(SubKey(kVroots, "/FileSystem"), u"\\SD Card\\", "a");
  if (!reg::KeyExists(kLm, kVroots)) return 1;
  return SetVirtualRoot(SubKey(kVroots, "/WebService"), u"\\FlashDisk\\www\\", "A") == 0 ? 0 : 1;
}

int SetupTaskbar() {
  if (!reg::KeyExists(kLm, kShell)) return 2;
  const std::string auto_hide = SubKey(kShell, "AutoHide");
  // As for the roots: only the key's presence and the last value are checked.
  static_cast<void>(reg::CreateKey(kLm, auto_hide));
  static_cast<void>(reg::SetDword(kLm, auto_hide, "Default", 1));
  if (!reg::KeyExists(kLm, kShell)) return 2;
  const std::string on_top = SubKey(kShell, "OnTop");
  if (const int err = reg::CreateKey(kLm, on_top)) return err;
  return reg::SetDword(kLm, on_top, "Default", 0);
}

void LoadProductName() {
  std::memset(MakerNameText, 0, sizeof MakerNameText);
  std::memset(ProductBannerText, 0, sizeof ProductBannerText);
  uint32_t handle = kInvalidFileHandle;
  if (FileOpen(AppFile("name.dat").c_str(), 0, &handle) != 0) {
    // The built-in texts stay.
    std::snprintf(MakerNameText, sizeof MakerNameText, "%s", "VELQOR");
    std::snprintf(ProductBannerText, sizeof ProductBannerText, "%s", "VELQOR QAR810 version ");
    return;
  }
  static char scratch[5000];
  uint32_t count = 0;
  FileRead(handle, scratch, sizeof scratch, &count);
  FileClose(&handle);
  VersionSuffixText[0] = '\0';
  std::snprintf(MakerNameText, sizeof MakerNameText, "%s", "VELQOR");
  std::snprintf(ModelNameText, sizeof ModelNameText, "%s", ModelFlag == 1 ? "QAR710" : "QAR810");
  const std::string banner = std::string(MakerNameText) + " " + ModelNameText + " version:";
  std::snprintf(ProductBannerText, sizeof ProductBannerText, "%s", banner.c_str());
}

int FormatFirmwareVersion(char* dst) {
  int n = std::snprintf(dst, 51, "%.50s", FirmwareVersionText);
  if (ProductionTestFlag == 1) n += std::sprintf(dst + n, "%s", " TST_PROD");
  if (VersionSuffixText[0] != '\0') n += std::sprintf(dst + n, "%s", VersionSuffixText);
  return n;
}

uint32_t GetOwnThreadId() { return plat::CurrentThreadId(); }

// ---- shutdown ----

void ShutdownServices() { RunSequence("ShutdownServices", kShutdownSteps); }

uint32_t SaveSettingsOnExit() { return SaveConfigFiles(); }

bool ReleasePowerLatch() {
  if (FileMissing(kKeepPowerMarker) != 1 || FpgaMissingFlag != 0) return false;
  NoteCall("Shutdown", "ReleasePowerLatch");
  // The falling level switches the instrument off (the simulated instrument
  // then ends the host process with code 0).
  static_cast<void>(hw::SetPinAltFn(hw::kPinPowerLatch, hw::kPlainGpio, hw::kDirOutput));
  static_cast<void>(hw::SetPinLevel(hw::kPinPowerLatch, 1));
  static_cast<void>(hw::SetPinLevel(hw::kPinPowerLatch, 0));
  return true;
}

void ShutdownAndExit() {
  ShutdownServices();
  ReleasePowerLatch();
  plat::ExitProcess(0);
}

void ResetStartupState() {
  QuitFlag = 0;
  PowerButtonFlag = 0;
  ModelFlag = 0;
  // The product as named before the configuration is read.
  VersionSuffixText[0] = '\0';
  std::strcpy(MakerNameText, "VELQOR");
  std::strcpy(ModelNameText, "QAR810");
  std::strcpy(ProductBannerText, "VELQOR QAR810 version ");
  // What the start-up found.
  FactoryResetDone = 0;
  ProductionTestFlag = 0;
  PrinterFontError = 0;
}
