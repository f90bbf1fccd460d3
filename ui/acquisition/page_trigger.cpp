// Page_Trigger: the acquisition page. Its load binds the layout, sets the
// captions, shows the meter control of the model, lays the groups out for
// the recording mode (mending the start and stop modes that the mode does
// not allow) and fills the groups, the condition summaries and the
// acquisition summary.
#include "ui/acquisition/page_trigger.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/scan_plan.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/trace_texts.h"
#include "platform/os/codepage.h"
#include "recording/record_naming.h"
#include "settings/recording_capacity.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/status.h"
#include "ui/shell/user_control_classes.h"

int32_t MinimumSamplingIndex = 0;

namespace {

constexpr uint8_t kStartManual = 0, kStartAutomatic = 3;
constexpr uint8_t kStopManual = 0, kStopWait = 2, kStopAutomatic = 3;
constexpr int kLargestFileSize = 1000;  // in millions of samples with the maximum size
constexpr unsigned kBlockCountExponentLimit = 32;
constexpr size_t kTextSize = 300;

enum BlocsChild : int { kBlocsCount = 0, kBlocsErase = 3 };
enum PapierChild : int { kPapierGraphic = 0, kPapierText = 1, kPapierSetup = 5 };
enum FichierSupplChild : int {
  kSupplRealtime = 0,
  kSupplMaximum = 1,
  kSupplFolder = 2,
  kSupplName = 3,
  kSupplSamples = 3,
  kSupplSize = 4,
  kSupplPeriod = 5,
};
enum FichierChild : int { kFileFull = 0, kFileFolder = 1, kFileName = 2, kFileMaximum = 3, kFileSamples = 4, kFileSize = 5 };
enum SuiteChild : int { kSuiteStop = 0, kSuiteRearm = 1, kSuiteSave = 2, kSuiteFile = 3 };
constexpr int kConditionKey = 15;
constexpr int kTemplateChoose = 1, kTemplateEdit = 2;
constexpr int kCaptionOfLabelPanel = 1;

void Commit() { PostBackgroundCall(CommitConfig); }

const char* PeriodLabelOf(int64_t index) {
  const int64_t entry = index - kPeriodLabelFirstIndex;
  return entry >= 0 && entry < kPeriodLabelCount ? GetLangTextItem(TxtPeriodLabels, uint8_t(entry)) : "";
}
const char* PaperLabelOf(const LangText& list, uint32_t index) {
  return index < kPaperLabelCount ? GetLangTextItem(list, uint8_t(index)) : "";
}

// A fixed-size setup text as a C string (its NUL within the field).
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// "Taille du fichier\n<n> M échantillons", n without trailing zeros.
void FileSizeText(char* out, size_t size) {
  char number[32];
  std::snprintf(number, sizeof number, "%.3f", double(Setup.FileLength));
  TrimTrailingChar(number, '0');
  TrimTrailingChar(number, '.');
  std::snprintf(out, size, "%s\n%s %s %s", GetLangText(TxtFileSize), number, Setup.FileLengthMode == 1 ? "M" : "k",
                GetLangText(TxtSamplesWord));
}

// The maximum file size: 1000 millions of samples.
void ForceLargestFile() {
  SetConfigFloatFromIntLocked(&Setup.FileLength, kLargestFileSize);
  SetConfigByteLocked(&Setup.FileLengthMode, 1);
  Commit();
}

}  // namespace

using P = Page_Trigger;
const std::array<ElementBinding, 46> Page_Trigger::kBindings = {
    Bind<&P::grdPgTrigger_>("grdPgTrigger"),
    Bind<&P::grdBlocs_>("grdBlocs"),
    Bind<&P::rbtngrdBlocs_1_>("rbtngrdBlocs_1"),
    Bind<&P::rbtngrdBlocs_2_>("rbtngrdBlocs_2"),
    Bind<&P::btngrdBlocs_3_>("btngrdBlocs_3"),
    Bind<&P::btngrdBlocs_4_>("btngrdBlocs_4"),
    Bind<&P::rbtngrdBlocs_5_>("rbtngrdBlocs_5"),
    Bind<&P::rbtngrdBlocs_6_>("rbtngrdBlocs_6"),
    Bind<&P::grdPapier_>("grdPapier"),
    Bind<&P::rbtgrdPapier_0_>("rbtgrdPapier_0"),
    Bind<&P::rbtgrdPapier_1_>("rbtgrdPapier_1"),
    Bind<&P::btngrdPapier_2_>("btngrdPapier_2"),
    Bind<&P::rbtngrdPapier_3_>("rbtngrdPapier_3"),
    Bind<&P::rbtngrdPapier_4_>("rbtngrdPapier_4"),
    Bind<&P::btngrdPapier_5_>("btngrdPapier_5"),
    Bind<&P::grdFichierSuppl_>("grdFichierSuppl"),
    Bind<&P::chkgrdFichierSuppl_0_>("chkgrdFichierSuppl_0"),
    Bind<&P::chkgrdFichierSuppl_1_>("chkgrdFichierSuppl_1"),
    Bind<&P::btngrdFichierSuppl_2_>("btngrdFichierSuppl_2"),
    Bind<&P::btngrdFichierSuppl_4_>("btngrdFichierSuppl_4"),
    Bind<&P::btngrdFichierSuppl_5_>("btngrdFichierSuppl_5"),
    Bind<&P::grdFichier_>("grdFichier"),
    Bind<&P::btngrdFichier_1_>("btngrdFichier_1"),
    Bind<&P::btngrdFichier_2_>("btngrdFichier_2"),
    Bind<&P::chkgrdFichier_2_>("chkgrdFichier_2"),
    Bind<&P::btngrdFichier_4_>("btngrdFichier_4"),
    Bind<&P::btngrdFichier_5_>("btngrdFichier_5"),
    Bind<&P::rbtngrdFichier_6_>("rbtngrdFichier_6"),
    Bind<&P::rbtngrdFichier_7_>("rbtngrdFichier_7"),
    Bind<&P::grdStart_>("grdStart"),
    Bind<&P::btngrdStart_15_>("btngrdStart_15"),
    Bind<&P::grdArret_>("grdArret"),
    Bind<&P::btngrdArret_15_>("btngrdArret_15"),
    Bind<&P::grdGabarit_>("grdGabarit"),
    Bind<&P::btngrdGabarit_1_>("btngrdGabarit_1"),
    Bind<&P::btngrdGabarit_2_>("btngrdGabarit_2"),
    Bind<&P::grdSuiteAcq_>("grdSuiteAcq"),
    Bind<&P::rbtgrdSuiteAcq_0_>("rbtgrdSuiteAcq_0"),
    Bind<&P::rbtgrdSuiteAcq_1_>("rbtgrdSuiteAcq_1"),
    Bind<&P::chkgrdSuiteAcq_2_>("chkgrdSuiteAcq_2"),
    Bind<&P::btngrdSuiteAcq_3_>("btngrdSuiteAcq_3"),
    Bind<&P::grdEtiquetteSuiteAcq_>("grdEtiquetteSuiteAcq"),
    Bind<&P::grdAcquisition_>("grdAcquisition"),
    Bind<&P::usrBargraphTrigger_>("usrBargraphTrigger"),
    Bind<&P::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&P::usrStatusTrigger_>("usrStatusTrigger"),
};

std::span<const ElementBinding> Page_Trigger::Bindings() const { return kBindings; }

void Page_Trigger::AttachHandlers() { AttachLoaded(grdPgTrigger_.get(), &P::OnGridLoaded); }

HRESULT Page_Trigger::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrOk : kHrInvalidArg;
}

HRESULT Page_Trigger::SetUp(HRESULT bound) {
  loading_ = true;
  ShowAll();
  if (reload_pending_) {
    // The summary repaired the setup: once more, as a new page would.
    reload_pending_ = false;
    ShowAll();
  }
  loading_ = false;
  return bound;
}

void Page_Trigger::RequestReload() {
  if (loading_)
    reload_pending_ = true;
  else
    ShowPage(kPageTrigger);
}

void Page_Trigger::ShowAll() {
  SetCaptions();
  const bool ten_inputs = ModelFlag != 0;
  ShowElementPtr(usrBargraph10ChannelsConfig_.get(), ten_inputs ? 1 : 0);
  ShowElementPtr(usrBargraphTrigger_.get(), ten_inputs ? 0 : 1);
  ShowModeLayout();
  TakeMinimumSamplingIndex();
  ShowFileGroups();
  ShowAfterAcquisition();
  ShowStartSummary();
  ShowStopSummary();
  ShowAcquisitionSummary();
}

void Page_Trigger::SetCaptions() {
  plat::xaml::Grid* label = grdEtiquetteSuiteAcq_.get();
  SetChildText(label, kCaptionOfLabelPanel, GetLangText(TxtAfterAcquisition));
  SetChildText(grdPapier_.get(), kPapierGraphic, GetLangText(TxtGraphicPlot));
  SetChildText(grdPapier_.get(), kPapierText, GetLangText(TxtTextPlot));
  SetChildText(grdPapier_.get(), kPapierSetup, GetLangText(TxtPlotSetup));
  SetChildText(grdBlocs_.get(), kBlocsErase, GetLangText(TxtEraseBlocks));
  SetChildText(grdStart_.get(), kConditionKey, GetLangText(TxtStartKey));
  SetChildText(grdArret_.get(), kConditionKey, GetLangText(TxtStopKey));
  SetChildText(grdGabarit_.get(), kTemplateChoose, GetLangText(TxtFtTemplateChannel));
  SetChildText(grdGabarit_.get(), kTemplateEdit, GetLangText(TxtEditTemplate));
  SetChildText(grdFichierSuppl_.get(), kSupplRealtime, GetLangText(TxtRealtimeSave));
  SetChildText(grdFichierSuppl_.get(), kSupplMaximum, GetLangText(TxtMaximumSize));
  SetChildText(grdSuiteAcq_.get(), kSuiteSave, GetLangText(TxtSaveInFile));
  SetChildText(grdSuiteAcq_.get(), kSuiteStop, GetLangText(TxtStopKey));
  SetChildText(grdSuiteAcq_.get(), kSuiteRearm, GetLangTextItem(TxtAfterAcquisitionNames, 1));
  SetChildText(grdFichier_.get(), kFileMaximum, GetLangText(TxtMaximumSize));
}

void Page_Trigger::ShowModeLayout() {
  if (Setup.MemoryMode == 0) {
    ShowElementPtr(grdPapier_.get(), 1);
    ShowElementPtr(grdFichierSuppl_.get(), 1);
    ShowElementPtr(grdBlocs_.get(), 0);
    ShowElementPtr(grdGabarit_.get(), 0);
    ShowElementPtr(grdFichier_.get(), 0);
    ShowChartGroup();
    ShowSamplingLabels();
    ShowFileSamplingLabels();
    if (Setup.StartCondition.Mode == kStartAutomatic) {
      SetConfigByteLocked(&Setup.StartCondition.Mode, kStartManual);
      Commit();
    }
    return;
  }
  ShowElementPtr(grdPapier_.get(), 0);
  ShowElementPtr(grdBlocs_.get(), 1);
  if (Setup.FileRecording == 0) {
    ShowElementPtr(grdBlocs_.get(), 1);
    ShowElementPtr(grdFichierSuppl_.get(), 1);
    ShowElementPtr(grdFichier_.get(), 0);
    ShowBlockCount();
    if (Setup.GoNoGoMode == 0) {
      ShowElementPtr(grdGabarit_.get(), 0);
      ShowElementPtr(grdArret_.get(), 1);
    } else if (Setup.GoNoGoMode == 1) {
      ShowElementPtr(grdGabarit_.get(), 1);
      ShowElementPtr(grdArret_.get(), 0);
      ShowTemplateSummary();
    }
  } else if (Setup.FileRecording == 1) {
    ShowElementPtr(grdBlocs_.get(), 0);
    ShowElementPtr(grdFichierSuppl_.get(), 0);
    ShowElementPtr(grdGabarit_.get(), 0);
    ShowElementPtr(grdFichier_.get(), 1);
  }
  ShowSamplingLabels();
  ShowFileSamplingLabels();
  const uint8_t stop = Setup.StopCondition.Mode;
  if (stop == kStopManual || stop == kStopWait) {
    SetConfigByteLocked(&Setup.StopCondition.Mode, kStopAutomatic);
    Commit();
  }
}

void Page_Trigger::TakeMinimumSamplingIndex() { MinimumSamplingIndex = FindSamplingPeriodIndex(); }

void Page_Trigger::ShowBlockCount() {
  const unsigned exponent = Setup.MemoryBlockMode;
  const unsigned count = exponent < kBlockCountExponentLimit ? 1u << exponent : 0u;
  char text[kTextSize];
  std::snprintf(text, sizeof text, "%s %u", GetLangText(TxtBlockCount), count);
  SetChildText(grdBlocs_.get(), kBlocsCount, text);
}

void Page_Trigger::ShowChartGroup() {
  if (Setup.DirectPlotOn > 1) {
    SetConfigByteLocked(&Setup.DirectPlotOn, 0);
    Commit();
  }
  SetChildChecked(grdPapier_.get(), Setup.DirectPlotOn, 1);
  std::string caption;
  if (Setup.DirectPlotOn == 0) {
    caption = std::string(PaperLabelOf(TxtPaperSpeedLabels, Setup.PaperSpeedIndex)) + "\n" +
              PaperLabelOf(TxtPaperScaleLabels, Setup.PaperSpeedIndex);
  } else {
    caption = PeriodLabelOf(Setup.TextSpeedIndex);
  }
  SetContentText(btngrdPapier_2_.get(), plat::Cp1252ToUtf16(caption.c_str()).c_str());
  UpdateStatusModeIcons(usrStatusTrigger_.get());
  UpdateStatusIcons(usrStatusTrigger_.get());
}

void Page_Trigger::ShowSamplingLabels() {
  SetContentText(btngrdBlocs_4_.get(), plat::Cp1252ToUtf16(PeriodLabelOf(Setup.MemorySamplingIndex)).c_str());
  ShowFileSamplingLabels();
}

void Page_Trigger::ShowFileSamplingLabels() {
  const std::u16string label = plat::Cp1252ToUtf16(PeriodLabelOf(Setup.MemorySamplingIndex));
  SetContentText(btngrdFichier_5_.get(), label.c_str());
  SetContentText(btngrdFichierSuppl_5_.get(), label.c_str());
}

void Page_Trigger::ShowRecordFileName() {
  const std::string folder = FieldText(Setup.RecordFolder), name = FieldText(Setup.RecordFileStem);
  const std::string full = folder + name;
  SetChildText(grdFichier_.get(), kFileFull, full.c_str());
  SetChildText(grdFichier_.get(), kFileFolder, folder.c_str());
  SetChildText(grdFichier_.get(), kFileName, name.c_str());
  SetChildText(grdFichierSuppl_.get(), kSupplFolder, folder.c_str());
  SetChildText(grdFichierSuppl_.get(), kSupplName, name.c_str());
  SetChildText(grdSuiteAcq_.get(), kSuiteFile, folder.c_str());
}

void Page_Trigger::ShowFileGroups() {
  SetSamplingIndex(Setup.MemorySamplingIndex);
  plat::xaml::Grid* suppl = grdFichierSuppl_.get();
  SetChildText(suppl, kSupplRealtime, GetLangText(TxtRealtimeSave));
  ShowRecordFileName();
  char size_text[kTextSize], samples[kTextSize];
  if (Setup.FileRecording == 0) {
    ShowChild(suppl, kSupplRealtime, 1);
    if (Setup.SaveToFileOn != 1) {
      SetChildChecked(suppl, kSupplRealtime, 0);
      for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 0);
      return;
    }
    SetChildChecked(suppl, kSupplRealtime, 1);
    if (CheckFileRecordAllowed() >= 2) {
      SetChildText(suppl, kSupplRealtime, GetLangText(TxtSaveImpossible));
      for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 0);
      return;
    }
    for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 1);
    if (Setup.FileLengthUnit == 1) {
      SetChildChecked(suppl, kSupplMaximum, 1);
      ForceLargestFile();
    } else {
      SetChildChecked(suppl, kSupplMaximum, 0);
    }
    FileSizeText(size_text, sizeof size_text);
    SetChildText(suppl, kSupplSize, size_text);
    FormatSamplesPerChannel(samples);
    SetChildText(suppl, kSupplSamples, samples);
    ShowChild(suppl, kSupplPeriod, Setup.MemoryMode == 0 ? 1 : 0);
    return;
  }
  if (Setup.FileRecording == 1) {
    plat::xaml::Grid* file = grdFichier_.get();
    FormatSamplesPerChannel(samples);
    SetChildText(file, kFileSamples, samples);
    if (Setup.FileLengthUnit == 1) {
      SetChildChecked(file, kFileMaximum, 1);
      SetConfigFloatFromIntLocked(&Setup.FileLength, kLargestFileSize);
      SetConfigByteLocked(&Setup.FileLengthMode, 1);
    } else {
      SetChildChecked(file, kFileMaximum, 0);
    }
    Commit();
    FileSizeText(size_text, sizeof size_text);
    SetChildText(file, kFileSize, size_text);
  }
}

void Page_Trigger::ShowAfterAcquisition() {
  if (Setup.RearmMode > 1) SetConfigByteLocked(&Setup.RearmMode, 0);
  SetChildChecked(grdSuiteAcq_.get(), Setup.RearmMode, 1);
  SetSamplingIndex(Setup.MemorySamplingIndex);
  plat::xaml::Grid* suite = grdSuiteAcq_.get();
  if (Setup.MemoryMode == 1)
    ShowElementPtr(suite, 1);
  else
    ShowElementPtr(suite, Setup.StartCondition.Mode != 0 && Setup.StopCondition.Mode != 0 ? 1 : 0);
  ShowChild(suite, kSuiteSave, 0);
  ShowChild(suite, kSuiteFile, 0);
  if (Setup.MemoryMode == 1 && Setup.FileRecording == 0 &&
      !(Setup.SaveToFileOn == 1 && CheckFileRecordAllowed() == 0)) {
    ShowChild(suite, kSuiteSave, 1);
    SetChildChecked(suite, kSuiteSave, Setup.SaveAfterAcquisition == 1 ? 1 : 0);
    ShowChild(suite, kSuiteFile, Setup.SaveAfterAcquisition == 1 ? 1 : 0);
  }
  Commit();
}

QAR_USER_CONTROL_FACTORY(Page_Trigger)
