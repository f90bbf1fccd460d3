#include "ui/shell/page_garde.h"

#include <cstdio>
#include <string>

#include "acquisition/background_services.h"
#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "core/battery.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/startup.h"
#include "core/texts/shell_texts.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

const ElementBinding Page_Garde::kElements[4] = {
    Bind<&Page_Garde::grdPgGarde_>("grdPgGarde"),
    Bind<&Page_Garde::grdResistance_>("grdResistance"),
    Bind<&Page_Garde::grdPT100_>("grdPT100"),
    Bind<&Page_Garde::grdImprimante_>("grdImprimante"),
};

namespace {

// Children of "grdPgGarde" the page writes.
constexpr int kModelText = 7;
constexpr int kVersionText = 11;
constexpr int kSerialText = 13;
constexpr int kReportText = 14;
constexpr size_t kPrinterCaption = 2;  // of "grdImprimante"
constexpr int kInputsPerModule = 20;
constexpr float kCoverColumnTimeUs = 10000.0f;
constexpr int32_t kCoverTimeBaseIndex = 19;

constexpr const char* kWifiMarker = "\\flashdisk\\wifi.txt";
constexpr const char* kWebPage = "\\FlashDisk\\www\\index.html";

// Appends a part cut to 49 characters, on a line of its own after the parts
// before it.
void AppendPart(std::string* report, const char* part) {
  if (!report->empty()) report->push_back('\n');
  report->append(std::string(part).substr(0, 49));
}

}  // namespace

void Page_Garde::AttachHandlers() {
  AttachLoaded(grdPgGarde_.get(), &Page_Garde::OnNothing);
  AttachMouseDown(grdPgGarde_.get(), &Page_Garde::OnClickRestoreBacklight);
  AttachMouseUp(grdPgGarde_.get(), &Page_Garde::OnClickRestoreBacklight);
}

HRESULT Page_Garde::SetUp(HRESULT bound) {
  CoverPage = this;
  StopWindowTimer(kTimerCover);
  StartWindowTimer(kTimerCover, kCoverDelayMs, &Page_Garde::OnCoverTimer);
  ShowElement(grdResistance_.get(), 0);
  ShowElement(grdPT100_.get(), 0);
  char text[100];
  if (ModelFlag) {
    ShowElement(grdImprimante_.get(), 0);
  } else {
    std::snprintf(text, sizeof text, "%s %d", GetLangText(TxtCoverChannelCount), ModuleCount * kInputsPerModule);
    SetChildText(grdImprimante_.get(), kPrinterCaption, text);
  }
  char version[32] = "";
  FormatFirmwareVersion(version);
  std::snprintf(text, sizeof text, "%s : %s", GetLangText(TxtCoverVersion), version);
  SetChildText(grdPgGarde_.get(), kVersionText, text);
  std::snprintf(text, sizeof text, "%s %d", GetLangText(TxtCoverSerialNumber), AppConfig.SerialNumber);
  SetChildText(grdPgGarde_.get(), kSerialText, text);
  SetChildText(grdPgGarde_.get(), kModelText, ModelFlag ? "QAR710" : "QAR810");
  ShowStartupReport();
  return bound;
}

void Page_Garde::ShowStartupReport() {
  const char* errors = GetLangText(TxtCoverErrors);
  char part[64];
  std::string report;
  if (AppConfig.SerialNumber == 65535) {
    std::snprintf(part, sizeof part, "%s %s", errors, GetLangText(TxtCoverSerialNumber));
    AppendPart(&report, part);
  }
  if (FpgaStartupErrorFlag) {
    std::snprintf(part, sizeof part, "%s %s #%d", errors, "Xilinx", FpgaStartupErrorFlag);
    AppendPart(&report, part);
  }
  if (PrinterFontError) {
    std::snprintf(part, sizeof part, "%s %s", errors, GetLangText(TxtCoverMissingFile));
    AppendPart(&report, part);
  }
  if (CalibrationError == 1) {
    // The failed checks, by the status bits: Pt100 (2), gain (0), offset (1),
    // factory file (3), and the modules whose EEPROM write failed (4..13).
    const uint16_t bits = CalibrationStatus;
    std::snprintf(part, sizeof part, "Error:%s%s%s%s%s", (bits & 0x4) ? "Pt " : "", (bits & 0x1) ? "G " : "",
                  (bits & 0x2) ? "O " : "", (bits & 0x8) ? "F " : "", (bits & 0x3FF0) ? "Ti " : "");
    AppendPart(&report, part);
  }
  if (BatteryFlagWasSet() == 1) {
    std::snprintf(part, sizeof part, "%s", GetLangText(TxtCoverLowBatteryStop));
    AppendPart(&report, part);
  }
  // An application file the start-up could not take: where the user's bytes went.
  struct AppFileReport {
    uint8_t state;
    const char* copy;
    const LangText& refused;
    const LangText& not_a_file;
  } const files[] = {
      {SetupFileStartState, RefusedSetupCopyName(), TxtCoverSetupRefused, TxtCoverSetupNotAFile},
      {PrefsFileStartState, RefusedPrefsCopyName(), TxtCoverPrefsRefused, TxtCoverPrefsNotAFile},
  };
  for (const AppFileReport& f : files) {
    if (f.state == kSetupFileRefused)
      std::snprintf(part, sizeof part, "%s %s", GetLangText(f.refused), f.copy);
    else if (f.state == kSetupFileNotAFile)
      std::snprintf(part, sizeof part, "%s", GetLangText(f.not_a_file));
    else
      continue;
    AppendPart(&report, part);
  }
  if (AppConfig.ForceSimulation == 1) {
    std::snprintf(part, sizeof part, "%s", GetLangText(TxtCoverDemoMode));
    AppendPart(&report, part);
  }
  if (report.size() > 511) report.resize(511);
  SetChildText(grdPgGarde_.get(), kReportText, report.c_str());
  ShowChild(grdPgGarde_.get(), kReportText, 1);
}

HRESULT Page_Garde::OnClickRestoreBacklight(Object*, MouseEventArgs*) {
  BacklightLevel = 0;  // the level last written: the preferences' brightness goes out again
  ApplyBacklightSettings();
  return kHrOk;
}

void Page_Garde::OnCoverTimer() {
  if (!CoverPage) return;
  StopWindowTimer(kTimerCover);
  CoverPage.reset();
  MemoryOutputActive = 0;
  RecordViewActive = 0;
  // The shell and the installer are the system image's: one that does not
  // start leaves the instrument as it is.
  static_cast<void>(plat::StartProcess(u"\\windows\\explorer.exe", u""));
  // The marker asks for one restart: one that cannot be deleted would ask
  // for it at every start, so the program then stays up.
  if (plat::FileExists(kWifiMarker) && plat::DeleteFile(std::string_view(kWifiMarker)))
    static_cast<void>(plat::PostMessage(MainWindow, plat::WM_CLOSE, 0, 0));  // a window gone is closed already
  if (!plat::FileExists(kWebPage))
    static_cast<void>(
        plat::StartProcess(u"\\Windows\\WCELOAD.EXE", u"/noui /noaskdest /nodelete \\FlashDisk\\SmartDeviceCab1.CAB"));
  uint32_t page = kPageFt;
  if (Shared(Setup.NetworkAnalysisMode)) {
    page = kPageVisualisationEPA;
  } else if (Shared(Setup.GraphType) == 0) {
    // The time-domain page starts on the slow time base of the first start
    // (the tick's columns follow it: changed under the set-up lock).
    CriticalSectionHold hold(ChannelSetupLock);
    ChartColumnTime = kCoverColumnTimeUs;
    TimeBaseIndex = kCoverTimeBaseIndex;
  } else if (Shared(Setup.GraphType) == 1) {
    page = kPageXY;
  } else if (Shared(Setup.GraphType) == 2) {
    page = kPageDMM810;
  }
  ShowPage(page);
}

QAR_USER_CONTROL_FACTORY(Page_Garde)
