// Page_Trigger: the acquisition page. Its load binds the layout, sets the
// captions, shows the meter control of the model, lays the groups out for
// the recording mode (mending the start and stop modes that the mode does
// not allow) and fills the groups, the condition summaries and the
// acquisition summary. Its keys store each setting at once through the
// locked setters and hand it to the engine (CommitConfig); the popups they
// open store their own settings, and the page shows them again when the
// popup closes (its closed-handler).
#include "ui/acquisition/page_trigger.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/trace_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/control.h"
#include "platform/xaml/toggle_button.h"
#include "recording/record_naming.h"
#include "recording/recording_services.h"
#include "settings/recording_capacity.h"
#include "settings/run_guards.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/system/wnd_fichier.h"

// Treats the shared Setup block as the one source of truth: a key handler checks its arguments,
// works out which key of its group was pressed, stores a field and runs again the Show methods
// that read it. Those Show methods are more than drawing, since several correct out-of-range
// settings and post a commit themselves, so their order in ShowAll matters. Popups run through
// result_, which routes the close to a handler that calls TakeResult before anything else.
// MinimumSamplingIndex is filled while the page is shown and later limits the file group's period
// steppers.
int32_t MinimumSamplingIndex = 0;

// Puts the limit back to 0, which is below the first sampling index, so the file steppers are then
// held by the fixed range alone until the page is shown again.
void ResetPageTriggerState() { MinimumSamplingIndex = 0; }

namespace {

// Has to agree with kLargestFileSamples: 1000 in millions mode is 1000 x 1,000,000 = 1,000,000,000
// samples, the value at which the keypad handler turns the maximum size on.
constexpr int kLargestFileSize = 1000;  // in millions of samples with the maximum size
// Shifting a 32-bit unsigned by 32 or more is undefined in C++, so ShowBlockCount tests the
// exponent against this before it shifts.
constexpr unsigned kBlockCountExponentLimit = 32;
constexpr size_t kTextSize = 300;
// The sampling settings are indexes into the list of periods, not times; a smaller index is a
// shorter period.
constexpr int32_t kFirstSamplingIndex = 19;   // 1 ms
constexpr int32_t kLastSamplingIndex = 38;    // 20 min
constexpr uint8_t kLargestBlockExponent = 7;  // 128 blocks
// The file size typed on the keypad, in samples.
constexpr double kSmallestFileSamples = 1e3;
constexpr double kLargestFileSamples = 1e9;
constexpr double kThousand = 1e3, kMillion = 1e6;
// The chosen record name: at most this many characters of the path's name,
// then the first 13 of them, made a 12-character stem.
constexpr size_t kChosenNameChars = 28;
// Thirteen characters plus the terminating NUL.
constexpr size_t kChosenStemBytes = 14;

// Positions of the children inside their grid, compared with what the index helpers return for a
// clicked key. Moving an element in the layout means changing these values too.
enum BlocsChild : int {
  kBlocsCount = 0,
  kBlocsFewer = 1,
  kBlocsMore = 2,
  kBlocsErase = 3,
  kBlocsPeriod = 4,
  kBlocsShorter = 5,
  kBlocsLonger = 6,
};
enum PapierChild : int { kPapierGraphic = 0, kPapierText = 1, kPapierSpeed = 2, kPapierSetup = 5 };
// Name and samples share position 3, so the last text written wins. ShowFileGroups therefore calls
// ShowRecordFileName first and writes the sample count after it.
enum FichierSupplChild : int {
  kSupplRealtime = 0,
  kSupplMaximum = 1,
  kSupplFolder = 2,
  kSupplName = 3,
  kSupplSamples = 3,
  kSupplSize = 4,
  kSupplPeriod = 5,
};
// The number at the end of an element's name is no guide to its position: the period label is
// written to btngrdFichier_5_, while the period position here is 6.
enum FichierChild : int {
  kFileFull = 0,
  kFileFolder = 1,
  kFileName = 2,
  kFileMaximum = 3,
  kFileSamples = 4,
  kFileSize = 5,
  kFilePeriod = 6,
  kFileShorter = 7,
  kFileLonger = 8,
};
// The first two values double as the stored RearmMode, so they cannot be renumbered without
// changing what the setup means.
enum SuiteChild : int { kSuiteStop = 0, kSuiteRearm = 1, kSuiteSave = 2, kSuiteFile = 3 };
constexpr int kConditionKey = 15;
constexpr int kTemplateChoose = 1, kTemplateEdit = 2;
constexpr int kCaptionOfLabelPanel = 1;

// Posts the call instead of making it, so the engine takes the setup over later and not inside the
// key handler. A setting has to be stored in Setup for the posted call to find it.
void Commit() { PostBackgroundCall(CommitConfig); }

// The index is taken as 64 bits so that the subtraction cannot wrap for either a signed or an
// unsigned setup field. An index outside the label list gives an empty caption instead of a read
// past the list.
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
  // strnlen stops at the field's size, so a field filled to its last byte without a NUL is still
  // read within its bounds.
  return std::string(field, strnlen(field, N));
}

// "Taille du fichier\n<n> M échantillons", n without trailing zeros.
void FileSizeText(char* out, size_t size) {
  char number[32];
  // Three decimals are printed so that a point is present before the zeros are trimmed. 2.5 goes
  // "2.500" to "2.5"; 1000 goes "1000.000" to "1000." to "1000", the point having shielded the
  // zeros of the whole number.
  std::snprintf(number, sizeof number, "%.3f", double(Setup.FileLength));
  TrimTrailingChar(number, '0');
  TrimTrailingChar(number, '.');
  std::snprintf(out, size, "%s\n%s %s %s", GetLangText(TxtFileSize), number,
                Shared(Setup.FileLengthMode) == 1 ? "M" : "k", GetLangText(TxtSamplesWord));
}

// The maximum file size: 1000 millions of samples.
void ForceLargestFile() {
  // Length and mode belong together: the same number means thousands of samples with mode 0 and
  // millions with mode 1, so both are stored before the commit is posted.
  SetConfigFloatFromIntLocked(&Setup.FileLength, kLargestFileSize);
  SetConfigByteLocked(&Setup.FileLengthMode, 1);
  Commit();
}

}  // namespace

using P = Page_Trigger;
// Ties each element name of the layout to the member that holds it. The names must match the
// layout exactly, and the array size must follow the list: a longer list does not compile, while a
// shorter one leaves empty entries at the end.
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

// Keys of one group mostly share a handler, which finds the pressed key from its position in the
// parent. OnBlocksClick and OnFileClick serve both plain buttons and repeat buttons, which is why
// they use the general GetIndexInParent and not a helper for one kind of button.
void Page_Trigger::AttachHandlers() {
  AttachClick(rbtngrdBlocs_1_.get(), &P::OnBlockCountClick);
  AttachClick(rbtngrdBlocs_2_.get(), &P::OnBlockCountClick);
  AttachClick(btngrdBlocs_3_.get(), &P::OnBlocksClick);
  AttachClick(btngrdBlocs_4_.get(), &P::OnBlocksClick);
  AttachClick(rbtngrdBlocs_5_.get(), &P::OnBlocksClick);
  AttachClick(rbtngrdBlocs_6_.get(), &P::OnBlocksClick);
  AttachClick(rbtgrdPapier_0_.get(), &P::OnPlotTypeClick);
  AttachClick(rbtgrdPapier_1_.get(), &P::OnPlotTypeClick);
  AttachClick(btngrdPapier_2_.get(), &P::OnChartClick);
  AttachClick(btngrdPapier_5_.get(), &P::OnChartClick);
  AttachClick(rbtngrdPapier_3_.get(), &P::OnChartStepClick);
  AttachClick(rbtngrdPapier_4_.get(), &P::OnChartStepClick);
  AttachClick(chkgrdFichierSuppl_0_.get(), &P::OnFileOptionClick);
  AttachClick(chkgrdFichierSuppl_1_.get(), &P::OnFileOptionClick);
  AttachClick(btngrdFichierSuppl_2_.get(), &P::OnFileSupplClick);
  AttachClick(btngrdFichierSuppl_4_.get(), &P::OnFileSupplClick);
  AttachClick(btngrdFichierSuppl_5_.get(), &P::OnFileSupplClick);
  AttachClick(btngrdFichier_1_.get(), &P::OnFileClick);
  AttachClick(btngrdFichier_2_.get(), &P::OnFileClick);
  AttachClick(btngrdFichier_4_.get(), &P::OnFileClick);
  AttachClick(btngrdFichier_5_.get(), &P::OnFileClick);
  AttachClick(rbtngrdFichier_6_.get(), &P::OnFileClick);
  AttachClick(rbtngrdFichier_7_.get(), &P::OnFileClick);
  AttachClick(chkgrdFichier_2_.get(), &P::OnFileMaximumClick);
  AttachClick(btngrdStart_15_.get(), &P::OnStartClick);
  AttachClick(btngrdArret_15_.get(), &P::OnStopClick);
  AttachClick(btngrdGabarit_1_.get(), &P::OnTemplateClick);
  AttachClick(btngrdGabarit_2_.get(), &P::OnTemplateClick);
  AttachClick(rbtgrdSuiteAcq_0_.get(), &P::OnAfterAcquisitionClick);
  AttachClick(rbtgrdSuiteAcq_1_.get(), &P::OnAfterAcquisitionClick);
  AttachClick(chkgrdSuiteAcq_2_.get(), &P::OnSaveToFileClick);
  AttachClick(btngrdSuiteAcq_3_.get(), &P::OnSaveFileClick);
  AttachLoaded(grdPgTrigger_.get(), &P::OnGridLoaded);
}

// Only checks its arguments; the page is filled by SetUp.
HRESULT Page_Trigger::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrOk : kHrInvalidArg;
}

// Fills the page whatever the binding result was and hands that result back unchanged. While
// loading_ is set, a reload request is only noted, and the page is then filled a second time.
// There is no third pass, so a setup that keeps asking for a reload cannot loop here.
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

// During SetUp a navigation to this same page would start a new load inside the current one, so
// the request is left as a flag for SetUp. At other times the page is simply shown again.
void Page_Trigger::RequestReload() {
  if (loading_)
    reload_pending_ = true;
  else
    ShowPage(kPageTrigger);
}

// The order counts. ShowModeLayout comes before the summaries and ShowAfterAcquisition because it
// may change the start or stop mode that they depend on. The acquisition summary comes last, when
// the other methods have made their corrections to the setup.
void Page_Trigger::ShowAll() {
  SetCaptions();
  const bool ten_inputs = ModelFlag != 0;
  // The two meter controls exclude each other: a non-zero ModelFlag shows the ten-channel one and
  // hides the other, zero does the reverse.
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ten_inputs ? 1 : 0);
  ShowBargraphDmm(usrBargraphTrigger_.get(), ten_inputs ? 0 : 1);
  ShowModeLayout();
  TakeMinimumSamplingIndex();
  ShowFileGroups();
  ShowAfterAcquisition();
  ShowStartSummary();
  ShowStopSummary();
  ShowAcquisitionSummary();
}

// Writes the captions that do not depend on a setting. Those that carry a value, such as the block
// count, the period and the file size, are written by the Show methods, which run again after a
// change.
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

// MemoryMode 0 shows the paper group and the supplementary file group and returns early, so that
// the memory layout below does not overwrite it. Otherwise FileRecording chooses between the block
// group with its supplementary file group (0) and the full file group (1).
void Page_Trigger::ShowModeLayout() {
  if (Setup.MemoryMode == 0) {
    ShowElement(grdPapier_.get(), 1);
    ShowElement(grdFichierSuppl_.get(), 1);
    ShowElement(grdBlocs_.get(), 0);
    ShowElement(grdGabarit_.get(), 0);
    ShowElement(grdFichier_.get(), 0);
    ShowChartGroup();
    ShowSamplingLabels();
    ShowFileSamplingLabels();
    // An automatic start is not kept without memory recording; it becomes manual, and the commit
    // is posted only when something was changed.
    if (Shared(Setup.StartCondition.Mode) == kRunModeAutomatic) {
      SetConfigByteLocked(&Setup.StartCondition.Mode, kRunModeManual);
      Commit();
    }
    return;
  }
  ShowElement(grdPapier_.get(), 0);
  ShowElement(grdBlocs_.get(), 1);
  if (Setup.FileRecording == 0) {
    ShowElement(grdBlocs_.get(), 1);
    ShowElement(grdFichierSuppl_.get(), 1);
    ShowElement(grdFichier_.get(), 0);
    ShowBlockCount();
    // With GoNoGoMode 1 the template group takes the place of the stop group; with 0 the stop
    // group is shown and the template group hidden.
    if (Setup.GoNoGoMode == 0) {
      ShowElement(grdGabarit_.get(), 0);
      ShowElement(grdArret_.get(), 1);
    } else if (Setup.GoNoGoMode == 1) {
      ShowElement(grdGabarit_.get(), 1);
      ShowElement(grdArret_.get(), 0);
      ShowTemplateSummary();
    }
  } else if (Setup.FileRecording == 1) {
    ShowElement(grdBlocs_.get(), 0);
    ShowElement(grdFichierSuppl_.get(), 0);
    ShowElement(grdGabarit_.get(), 0);
    ShowElement(grdFichier_.get(), 1);
  }
  ShowSamplingLabels();
  ShowFileSamplingLabels();
  // Memory recording does not keep a manual or timed stop: either becomes automatic here, before
  // ShowStopSummary reads the mode. Other stop modes are left as they are.
  const uint8_t stop = Shared(Setup.StopCondition.Mode);
  if (stop == kRunModeManual || stop == kRunModeTime) {
    SetConfigByteLocked(&Setup.StopCondition.Mode, kRunModeAutomatic);
    Commit();
  }
}

// Must run before the file steppers are used, as StepFileSamplingIndex compares against the stored
// result and does not work the limit out again.
void Page_Trigger::TakeMinimumSamplingIndex() { MinimumSamplingIndex = FindSamplingPeriodIndex(); }

// The setup keeps the number of blocks as a power of two: exponent 3 shows 1 << 3 = 8 blocks. An
// exponent of 32 or more shows 0 instead of shifting too far.
void Page_Trigger::ShowBlockCount() {
  const unsigned exponent = Shared(Setup.MemoryBlockMode);
  const unsigned count = exponent < kBlockCountExponentLimit ? 1u << exponent : 0u;
  char text[kTextSize];
  std::snprintf(text, sizeof text, "%s %u", GetLangText(TxtBlockCount), count);
  SetChildText(grdBlocs_.get(), kBlocsCount, text);
}

void Page_Trigger::ShowChartGroup() {
  // DirectPlotOn is also used as the index of the radio key to check, so a value other than 0 or 1
  // is first put back to 0, the graphic plot.
  if (Shared(Setup.DirectPlotOn) > 1) {
    SetConfigByteLocked(&Setup.DirectPlotOn, 0);
    Commit();
  }
  SetChildChecked(grdPapier_.get(), Shared(Setup.DirectPlotOn), 1);
  std::string caption;
  // The same key shows two different settings: for a graphic plot the paper speed with its scale
  // on a second line, for a text plot the period from TextSpeedIndex.
  if (Shared(Setup.DirectPlotOn) == 0) {
    caption = std::string(PaperLabelOf(TxtPaperSpeedLabels, Setup.PaperSpeedIndex)) + "\n" +
              PaperLabelOf(TxtPaperScaleLabels, Setup.PaperSpeedIndex);
  } else {
    caption = PeriodLabelOf(Setup.TextSpeedIndex);
  }
  SetContentText(btngrdPapier_2_.get(), plat::Cp1252ToUtf16(caption.c_str()).c_str());
  UpdateStatusModeIcons(usrStatusTrigger_.get());
  UpdateStatusIcons(usrStatusTrigger_.get());
}

// Refreshes the period in all three groups, as the block group and both file groups show the one
// MemorySamplingIndex.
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
  // Joined without a separator, so the folder field has to end with its own "\". OnSaveFileChosen
  // keeps that last "\" when it cuts the folder out of a path.
  const std::string full = folder + name;
  SetChildText(grdFichier_.get(), kFileFull, full.c_str());
  SetChildText(grdFichier_.get(), kFileFolder, folder.c_str());
  SetChildText(grdFichier_.get(), kFileName, name.c_str());
  SetChildText(grdFichierSuppl_.get(), kSupplFolder, folder.c_str());
  SetChildText(grdFichierSuppl_.get(), kSupplName, name.c_str());
  SetChildText(grdSuiteAcq_.get(), kSuiteFile, folder.c_str());
}

// Shows either the supplementary group or the full file group, depending on FileRecording, and
// settles the file size on the way. It is called after nearly every change to a file setting, so
// it must give the same result when run again on an unchanged setup.
void Page_Trigger::ShowFileGroups() {
  SetSamplingIndex(Setup.MemorySamplingIndex);
  plat::xaml::Grid* suppl = grdFichierSuppl_.get();
  // Written again on each run because the branch for a refused recording below puts another text
  // on this same box.
  SetChildText(suppl, kSupplRealtime, GetLangText(TxtRealtimeSave));
  ShowRecordFileName();
  char size_text[kTextSize], samples[kTextSize];
  if (Setup.FileRecording == 0) {
    ShowChild(suppl, kSupplRealtime, 1);
    if (Shared(Setup.SaveToFileOn) != 1) {
      SetChildChecked(suppl, kSupplRealtime, 0);
      for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 0);
      return;
    }
    SetChildChecked(suppl, kSupplRealtime, 1);
    // Results of 2 and above replace the caption with the "impossible" text and hide the details.
    // A result of 1 still shows the details here, although ShowAfterAcquisition asks for exactly 0
    // before it drops its own save option.
    if (CheckFileRecordAllowed() >= 2) {
      SetChildText(suppl, kSupplRealtime, GetLangText(TxtSaveImpossible));
      for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 0);
      return;
    }
    for (int i = kSupplMaximum; i <= kSupplPeriod; ++i) ShowChild(suppl, i, 1);
    // Despite its name, FileLengthUnit is the flag for the maximum size; the choice between
    // thousands and millions is in FileLengthMode. The size is forced before FileSizeText runs, so
    // the key shows 1000 M and not the former size.
    if (Shared(Setup.FileLengthUnit) == 1) {
      SetChildChecked(suppl, kSupplMaximum, 1);
      ForceLargestFile();
    } else {
      SetChildChecked(suppl, kSupplMaximum, 0);
    }
    FileSizeText(size_text, sizeof size_text);
    SetChildText(suppl, kSupplSize, size_text);
    FormatSamplesPerChannel(samples);
    SetChildText(suppl, kSupplSamples, samples);
    // Takes back part of the loop above: in memory mode the block group already has a period key,
    // so this one is left visible only for MemoryMode 0.
    ShowChild(suppl, kSupplPeriod, Setup.MemoryMode == 0 ? 1 : 0);
    return;
  }
  if (Setup.FileRecording == 1) {
    plat::xaml::Grid* file = grdFichier_.get();
    FormatSamplesPerChannel(samples);
    SetChildText(file, kFileSamples, samples);
    if (Shared(Setup.FileLengthUnit) == 1) {
      SetChildChecked(file, kFileMaximum, 1);
      SetConfigFloatFromIntLocked(&Setup.FileLength, kLargestFileSize);
      SetConfigByteLocked(&Setup.FileLengthMode, 1);
    } else {
      SetChildChecked(file, kFileMaximum, 0);
    }
    // Posted even when the size was not forced. StepFileSamplingIndex stores a new period without
    // a commit of its own and depends on this one to pass it to the engine.
    Commit();
    FileSizeText(size_text, sizeof size_text);
    SetChildText(file, kFileSize, size_text);
  }
}

// Corrects RearmMode, decides whether the group is visible at all, then whether it offers to save.
// With MemoryMode 1 the group is shown; otherwise it needs both a start and a stop that are not
// manual. It ends with a commit, so callers such as StepSamplingIndex have their own change passed
// on too.
void Page_Trigger::ShowAfterAcquisition() {
  if (Shared(Setup.RearmMode) > 1) SetConfigByteLocked(&Setup.RearmMode, 0);
  SetChildChecked(grdSuiteAcq_.get(), Shared(Setup.RearmMode), 1);
  SetSamplingIndex(Setup.MemorySamplingIndex);
  plat::xaml::Grid* suite = grdSuiteAcq_.get();
  if (Setup.MemoryMode == 1)
    ShowElement(suite, 1);
  else
    ShowElement(
        suite, Shared(Setup.StartCondition.Mode) != kRunModeManual && Shared(Setup.StopCondition.Mode) != kRunModeManual
                   ? 1
                   : 0);
  // Both are hidden first and shown again only if the conditions below hold, so a change of mode
  // leaves no old save key behind.
  ShowChild(suite, kSuiteSave, 0);
  ShowChild(suite, kSuiteFile, 0);
  // Saving afterwards is offered only for memory recording without direct file recording, and only
  // while real-time saving is off or not allowed. With SaveToFileOn at 1 and a check result of 0,
  // the record is already being saved, so the option stays hidden.
  if (Setup.MemoryMode == 1 && Setup.FileRecording == 0 &&
      !(Shared(Setup.SaveToFileOn) == 1 && CheckFileRecordAllowed() == 0)) {
    ShowChild(suite, kSuiteSave, 1);
    SetChildChecked(suite, kSuiteSave, Shared(Setup.SaveAfterAcquisition) == 1 ? 1 : 0);
    ShowChild(suite, kSuiteFile, Shared(Setup.SaveAfterAcquisition) == 1 ? 1 : 0);
  }
  Commit();
}

// ---- the keys ----

namespace {

// A sender that is not a toggle button counts as unchecked.
uint8_t CheckedFlag(plat::xaml::Object* sender) {
  auto* box = dynamic_cast<plat::xaml::ToggleButton*>(sender);
  return box && box->GetIsChecked() ? 1 : 0;
}
bool RecorderIdle() { return Shared(Prefs.RecorderState) == kRecorderIdle; }
// Does no range check of its own; the two steppers test the limits before they call it.
void StoreSamplingIndex(int32_t index) { SetConfigRaw32Locked(&Setup.MemorySamplingIndex, uint32_t(index)); }

}  // namespace

// Moves the exponent by one, so each press doubles or halves the number of blocks: from 2 to 3 the
// caption goes from 4 to 8. At either end of 0..7 it returns without a commit or a redraw.
HRESULT Page_Trigger::OnBlockCountClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t exponent = Shared(Setup.MemoryBlockMode);
  const int child = GetRepeatButtonIndexInParent(sender);
  if (child == kBlocsFewer && exponent > 0)
    SetConfigByteLocked(&Setup.MemoryBlockMode, exponent - 1);
  else if (child == kBlocsMore && exponent < kLargestBlockExponent)
    SetConfigByteLocked(&Setup.MemoryBlockMode, exponent + 1);
  else
    return kHrOk;
  Commit();
  ShowBlockCount();
  ShowAcquisitionSummary();
  return kHrOk;
}

HRESULT Page_Trigger::OnBlocksClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetIndexInParent(sender)) {
    case kBlocsErase:
      // The answer handler is attached only if the question really opened and is the top popup.
      // Otherwise PopupControls[PopupDepth] could be another window, whose closing would be taken
      // for an answer.
      if (ShowAttention(GetLangText(TxtEraseBlocksQuestion)) == kHrOk && PopupWindowIdAt(PopupDepth) == kWndAttention) {
        result_.Attach(this, PopupControls[PopupDepth].get(), &P::OnEraseAnswer);
      }
      break;
    case kBlocsPeriod: OpenWithResult(kWndPeriode, &P::OnPeriodClosed); break;
    case kBlocsShorter: StepSamplingIndex(-1); break;
    case kBlocsLonger: StepSamplingIndex(+1); break;
    default: break;
  }
  Commit();
  return kHrOk;
}

// The memory-block steppers: within 19..38, nothing else asked.
void Page_Trigger::StepSamplingIndex(int step) {
  const int32_t index = Setup.MemorySamplingIndex;
  // Only the limit in the direction of the step is tested. At 19 a shorter step does nothing, and
  // at 20 it gives 19; an index that is already beyond 38 can still be stepped down.
  if (step < 0 ? index <= kFirstSamplingIndex : index >= kLastSamplingIndex) return;
  StoreSamplingIndex(index + step);
  ShowSamplingLabels();
  ShowAfterAcquisition();
  ShowFileGroups();
  ShowAcquisitionSummary();
  UpdateStatusIcons(usrStatusTrigger_.get());
}

// The file group's steppers: only while idle, and never below the shortest
// period the acquired inputs allow.
bool Page_Trigger::StepFileSamplingIndex(int step) {
  const int32_t index = Setup.MemorySamplingIndex;
  if (!RecorderIdle()) return false;
  // MinimumSamplingIndex joins only the downward test. With a minimum of 22, a shorter step from
  // 23 gives 22 and the next one is refused with false; longer steps depend on the upper limit
  // alone.
  if (step < 0 ? index <= kFirstSamplingIndex || index <= MinimumSamplingIndex : index >= kLastSamplingIndex)
    return false;
  StoreSamplingIndex(index + step);
  ShowFileSamplingLabels();
  ShowFileGroups();
  ShowAcquisitionSummary();
  UpdateStatusIcons(usrStatusTrigger_.get());
  return true;
}

HRESULT Page_Trigger::OnPlotTypeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetRadioIndexInParent(sender);
  if (child != kPapierGraphic && child != kPapierText) return kHrOk;
  // The child position is itself the stored value, 0 for graphic and 1 for text, which is why
  // other positions are turned away above.
  SetConfigByteLocked(&Setup.DirectPlotOn, child);
  ShowChartGroup();
  ShowAcquisitionSummary();
  Commit();
  return kHrOk;
}

// The speed key opens the window for the current plot type, each with its own closed-handler,
// because only a new paper speed has to be passed on to the engine from here.
HRESULT Page_Trigger::OnChartClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetButtonIndexInParent(sender);
  if (child == kPapierSpeed) {
    if (Shared(Setup.DirectPlotOn) == 0)
      OpenWithResult(kWndVitessePapier, &P::OnPaperSpeedClosed);
    else if (Shared(Setup.DirectPlotOn) == 1)
      OpenWithResult(kWndVitesseTexte, &P::OnTextSpeedClosed);
  } else if (child == kPapierSetup) {
    OpenWithResult(kWndPapier, &P::OnPaperSetupClosed);
  }
  return kHrOk;
}

HRESULT Page_Trigger::OnChartStepClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Commit();
  PostBackgroundCall(DeferredSetSpeedIndex);
  return kHrOk;
}

HRESULT Page_Trigger::OnFileOptionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetCheckBoxIndexInParent(sender);
  if (child == kSupplRealtime) {
    // Switching real-time saving also changes whether the after-acquisition group offers its own
    // save, so that group is redrawn along with the file group.
    SetConfigByteLocked(&Setup.SaveToFileOn, CheckedFlag(sender));
    ShowFileGroups();
    ShowAfterAcquisition();
    ShowSamplingLabels();
    ShowAcquisitionSummary();
  } else if (child == kSupplMaximum) {
    SetConfigByteLocked(&Setup.FileLengthUnit, CheckedFlag(sender));
    ShowFileGroups();
    ShowSamplingLabels();
  } else {
    return kHrOk;
  }
  Commit();
  UpdateStatusIcons(usrStatusTrigger_.get());
  return kHrOk;
}

HRESULT Page_Trigger::OnFileSupplClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kSupplFolder: OpenRecordFolderWindow(false, &P::OnFileChosen); break;
    case kSupplSize: OpenFileSizeKeypad(false); break;
    case kSupplPeriod: OpenWithResult(kWndPeriode, &P::OnPeriodClosed); break;
    default: break;
  }
  return kHrOk;
}

// The steppers check for an idle recorder themselves, while the period window has to be held back
// here. The folder and name keys open the same window and differ in which of its lists takes
// input.
HRESULT Page_Trigger::OnFileClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetIndexInParent(sender)) {
    case kFileFolder: OpenRecordFolderWindow(false, &P::OnFileChosen); break;
    case kFileName: OpenRecordFolderWindow(true, &P::OnFileChosen); break;
    case kFileSize: OpenFileSizeKeypad(true); break;
    case kFilePeriod:
      if (RecorderIdle()) OpenWithResult(kWndPeriode, &P::OnPeriodClosed);
      break;
    case kFileShorter: StepFileSamplingIndex(-1); break;
    case kFileLonger: StepFileSamplingIndex(+1); break;
    default: break;
  }
  return kHrOk;
}

HRESULT Page_Trigger::OnFileMaximumClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Clearing the box clears only the flag. The length stays at 1000 millions until another size is
  // typed on the keypad.
  SetConfigByteLocked(&Setup.FileLengthUnit, CheckedFlag(sender));
  ShowFileGroups();
  Commit();
  return kHrOk;
}

HRESULT Page_Trigger::OnStartClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  OpenWithResult(kWndStart, &P::OnConditionClosed);
  return kHrOk;
}

HRESULT Page_Trigger::OnStopClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  OpenWithResult(kWndStop, &P::OnConditionClosed);
  return kHrOk;
}

HRESULT Page_Trigger::OnTemplateClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetButtonIndexInParent(sender);
  if (child == kTemplateChoose) {
    // Set before the window opens, so that the window finds the choice in place from its start.
    TemplateChannelPick = 1;
    OpenWithResult(kWndCopieVoie, &P::OnTemplateChannelsClosed);
  } else if (child == kTemplateEdit) {
    MemoryOutputActive = 0;
    TemplateEditMode = 1;
    RecordViewActive = 0;
    // Without a loaded record there is nothing to edit on the other page, so an information window
    // is shown and the user stays here. The three view flags above have been set by then in either
    // case.
    if (RecordLoaded == 0) {
      InfoWindowClosable = 1;
      ShowInfo(GetLangText(TxtNoRecordedChannel));
    } else {
      ShowPage(kPageFtSecondMode);
    }
  }
  return kHrOk;
}

HRESULT Page_Trigger::OnAfterAcquisitionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetRadioIndexInParent(sender);
  if (child != kSuiteStop && child != kSuiteRearm) return kHrOk;
  SetConfigByteLocked(&Setup.RearmMode, child);
  Commit();
  return kHrOk;
}

HRESULT Page_Trigger::OnSaveToFileClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Stores SaveAfterAcquisition, the save made at the end of an acquisition, and not SaveToFileOn,
  // which is the real-time save.
  SetConfigByteLocked(&Setup.SaveAfterAcquisition, CheckedFlag(sender));
  ShowFileGroups();
  ShowAfterAcquisition();
  ShowAcquisitionSummary();
  Commit();
  UpdateStatusIcons(usrStatusTrigger_.get());
  return kHrOk;
}

HRESULT Page_Trigger::OnSaveFileClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Uses its own closed-handler: OnSaveFileChosen takes the returned path apart and stores it,
  // whereas OnFileChosen only shows again what the setup holds.
  OpenRecordFolderWindow(true, &P::OnSaveFileChosen);
  return kHrOk;
}

// The file window in the recording-folder context, its folder list or its
// file list taking input.
void Page_Trigger::OpenRecordFolderWindow(bool file_list, ClosedHandler handler) {
  Shared(Prefs.FileContext) = 1;
  FolderListEnabled = file_list ? 0 : 1;
  FileListEnabled = file_list ? 1 : 0;
  OpenWithResult(kWndFichier, handler);
}

// The largest record file, in samples per channel, on the keypad with the
// "k" and "M" keys; from the real-time save group without a decimal key.
void Page_Trigger::OpenFileSizeKeypad(bool decimal_key) {
  // Must come first, as the keypad record is shared and would otherwise keep fields from its last
  // use that are not set below.
  ResetNumPadExchange();
  NumPadExchangeRecord& pad = NumPadExchange;
  std::snprintf(pad.legend, sizeof pad.legend, "%s", GetLangText(TxtMaxSamplesLegend));
  std::snprintf(pad.unitText, sizeof pad.unitText, "%s", GetLangText(TxtSamplesWord));
  pad.unitGiven = 1;
  // The keypad works in plain samples, so the stored pair is multiplied out: 2.5 in millions mode
  // is given as 2,500,000. OnFileSizeEntered does the reverse.
  pad.value = double(Setup.FileLength) * (Shared(Setup.FileLengthMode) == 1 ? kMillion : kThousand);
  pad.unsignedEntry = 1;
  pad.kiloMegaPrefixes = 1;
  pad.integerEntry = decimal_key ? 0 : 1;
  OpenWithResult(kWndNum, &P::OnFileSizeEntered);
}

// ---- what the popups hand back ----

bool Page_Trigger::OpenWithResult(uint32_t window_id, ClosedHandler handler) {
  return result_.Open(this, window_id, handler);
}

// Has to be the first call in a closed-handler; on any result but kHrOk the handler returns that
// result and changes nothing.
HRESULT Page_Trigger::TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }

HRESULT Page_Trigger::OnEraseAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // Blocks are erased only for the answer 1; closing the question in another way leaves them
  // alone.
  if (AttentionAnswer == 1) ResetBlocksIfIdle();
  return kHrOk;
}

HRESULT Page_Trigger::OnPeriodClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowFileSamplingLabels();
  ShowSamplingLabels();
  ShowFileGroups();
  ShowAcquisitionSummary();
  UpdateStatusIcons(usrStatusTrigger_.get());
  return kHrOk;
}

// The new speed needs the second posted call as well as the commit. OnTextSpeedClosed has no such
// step and only refreshes the group.
HRESULT Page_Trigger::OnPaperSpeedClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowChartGroup();
  Commit();
  PostBackgroundCall(DeferredSetSpeedIndex);
  return kHrOk;
}

HRESULT Page_Trigger::OnTextSpeedClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowChartGroup();
  return kHrOk;
}

HRESULT Page_Trigger::OnPaperSetupClosed(Object* sender, BoolChangedEventArgs* args) {
  return TakeResult(sender, args);
}

// The typed size within 1,000 .. 1,000,000,000 samples, kept in millions
// above a million, else in thousands; exactly the largest size is the
// maximum size. A cancelled keypad changes nothing.
HRESULT Page_Trigger::OnFileSizeEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1) return kHrOk;
  double samples = NumPadExchange.value;
  // Written as a negated comparison so that a value that is not a number, for which every
  // comparison is false, also ends up at the smallest size.
  if (!(samples >= kSmallestFileSamples)) samples = kSmallestFileSamples;
  if (samples > kLargestFileSamples) samples = kLargestFileSamples;
  // Strictly above a million: 1,000,000 is kept as 1000 thousands, 2,500,000 as 2.5 millions. An
  // entry of 250 is first raised to 1,000 and kept as 1 thousand.
  const bool millions = samples > kMillion;
  SetConfigByteLocked(&Setup.FileLengthMode, millions ? 1 : 0);
  SetConfigFloatLocked(&Setup.FileLength, samples / (millions ? kMillion : kThousand));
  // The exact comparison holds because a larger entry was replaced by this very constant. It must
  // be stored before ShowFileGroups, which forces the size again if the flag is still 1 from
  // before.
  SetConfigByteLocked(&Setup.FileLengthUnit, samples == kLargestFileSamples ? 1 : 0);
  Commit();
  ShowFileGroups();
  return kHrOk;
}

HRESULT Page_Trigger::OnFileChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowRecordFileName();
  ShowFileGroups();
  return kHrOk;
}

// The path the file window hands back (volume root, folder, name) taken
// apart: the name after its last " : " and its last "\", made a 12-character
// stem; the folder before the name, from its second "\" on (empty with fewer
// than two). Each field is written within its own size; an empty path
// changes nothing.
HRESULT Page_Trigger::OnSaveFileChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // Tested after TakeResult, so the popup's result has been taken even when no path was chosen.
  if (FilePathExchange[0] == u'\0') return kHrOk;
  const std::string path =
      plat::Utf16ToCp1252(std::u16string_view(FilePathExchange, std::char_traits<char16_t>::length(FilePathExchange)));
  char after_colon[kFilePathExchangeChars];
  ExtractAfterColonW(FilePathExchange, after_colon, sizeof after_colon);
  char name[kFilePathExchangeChars];
  PathTailA(after_colon, name, sizeof name);
  // The folder part stands before the name: inside the text after " : "
  // when that holds a "\", else in the text before it.
  const std::string_view after(after_colon);
  // The name is the tail of this text, so the subtraction cannot go below zero. From "X :
  // \A\B\rec" the text is "\A\B\rec", the name "rec" and what stands before it "\A\B\".
  std::string before(after.substr(0, after.size() - std::strlen(name)));
  if (before.empty() && path.size() > after.size()) {
    before = path.substr(0, path.size() - after.size());
    if (before.size() >= 3 && before.compare(before.size() - 3, 3, " : ") == 0) before.resize(before.size() - 3);
  }
  const size_t first = before.find('\\');
  // The first folder level is dropped: in "\A\B\" the second "\" is at position 2, so the stored
  // folder is "\B\". With fewer than two the folder stays empty, as the buffer starts zeroed.
  const size_t second = first == std::string::npos ? std::string::npos : before.find('\\', first + 1);
  char folder[sizeof Setup.RecordFolder] = {};
  if (second != std::string::npos) std::snprintf(folder, sizeof folder, "%s", before.c_str() + second);
  char stem[kChosenStemBytes] = {};
  const std::string_view chosen = std::string_view(name).substr(0, kChosenNameChars);
  // Copies at most 13 bytes into the zeroed 14, so the stem ends with a NUL before SanitiseName12
  // works on it.
  std::memcpy(stem, chosen.data(), std::min(chosen.size(), sizeof stem - 1));
  SanitiseName12(stem);
  // CopyConfigLocked is given the size of the setup field, so the local buffer must be at least
  // that large or the copy would read past its end.
  static_assert(sizeof Setup.RecordFileStem <= sizeof stem);
  CopyConfigLocked(Setup.RecordFileStem, stem, sizeof Setup.RecordFileStem);
  CopyConfigLocked(Setup.RecordFolder, folder, sizeof Setup.RecordFolder);
  ShowRecordFileName();
  ShowFileGroups();
  Commit();
  return kHrOk;
}

HRESULT Page_Trigger::OnConditionClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  RefreshAfterConditions();
  return kHrOk;
}

// A new start or stop condition can change more than its own summary: outside memory mode it also
// decides whether the after-acquisition group is visible. ShowAfterAcquisition comes last and
// posts the commit for the whole refresh.
void Page_Trigger::RefreshAfterConditions() {
  ShowSamplingLabels();
  ShowStartSummary();
  ShowStopSummary();
  ShowAcquisitionSummary();
  ShowAfterAcquisition();
}

HRESULT Page_Trigger::OnTemplateChannelsClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowTemplateSummary();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_Trigger)
