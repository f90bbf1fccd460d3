// Wnd_BlocFichier: what the trace pages show or keep (window
// kWndBlocFichier). Children of "grdBlocFichier": 0 read the chosen memory
// block, 1 its number ("Numéro de bloc 2"), 2 and 3 the number down and up,
// 4 read a record file (the file window opens it for viewing), 5 write the
// data shown into a record file (the file window asks for its name), 6 the
// exit key, which closes the window with the result signal. The block row
// is there only once a memory acquisition made blocks, the write key too,
// or while a record file is replayed. The window stays open under the file
// window and the replace question.
#include <cstdio>
#include <cstring>

#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/text_export.h"
#include "core/texts/setup_texts.h"
#include "core/texts/trace_popup_texts.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/wnd_fichier.h"

namespace {

using plat::xaml::Grid;

// Children of grdBlocFichier.
enum : int {
  kReadBlockKey = 0,
  kBlockNumberText = 1,
  kBlockDown = 2,
  kBlockUp = 3,
  kReadFileKey = 4,
  kWriteFileKey = 5,
  kExitKey = 6,
};

constexpr uint8_t kRecordFileContext = 2;   // the file window in the record files
constexpr uint8_t kReplayedFileSource = 2;  // SampleSource while a record file is replayed
constexpr size_t kTextSize = 100;

}  // namespace

class Wnd_BlocFichier final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto* key : {btngrdBlocFichier_0_.get(), btngrdBlocFichier_4_.get(), btngrdBlocFichier_5_.get(),
                      btngrdBlocFichier_6_.get()})
      AttachClick(key, &Wnd_BlocFichier::OnButtonClick);
    AttachClick(rbtngrdBlocFichier_2_.get(), &Wnd_BlocFichier::OnBlockStepClick);
    AttachClick(rbtngrdBlocFichier_3_.get(), &Wnd_BlocFichier::OnBlockStepClick);
  }
  HRESULT SetUp(HRESULT bound) override {
    if (bound != kHrOk) return bound;
    Grid* const grid = grdBlocFichier_.get();
    SetChildText(grid, kReadBlockKey, GetLangText(TxtReadBlock));
    SetChildText(grid, kReadFileKey, GetLangText(TxtFtReadFile));
    SetChildText(grid, kWriteFileKey, GetLangText(TxtWriteDataToFile));
    ShowBlockNumber();
    const bool blocks = RecordTypeWord != 0;
    ShowChild(grid, kWriteFileKey, blocks || SampleSource == kReplayedFileSource ? 1 : 0);
    for (int k : {kReadBlockKey, kBlockNumberText, kBlockDown, kBlockUp}) ShowChild(grid, k, blocks ? 1 : 0);
    return bound;
  }

 private:
  using Args = PopupResult::Args;

  void ShowBlockNumber() {
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%s %d", GetLangText(TxtBlockNumber), SelectedBlockNumber);
    SetChildText(grdBlocFichier_.get(), kBlockNumberText, text);
  }

  // The numbers run from 1 to that of the last block of the acquisition
  // (HighestBlockIndex + 1), the text rewritten at every press.
  HRESULT OnBlockStepClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int index = GetRepeatButtonIndexInParent(key);
    if (index == kBlockDown && SelectedBlockNumber > 1) SelectedBlockNumber--;
    if (index == kBlockUp && SelectedBlockNumber <= HighestBlockIndex) SelectedBlockNumber++;
    ShowBlockNumber();
    return kHrOk;
  }

  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    switch (GetButtonIndexInParent(key)) {
      case kReadBlockKey: PostBackgroundCall(ShowSelectedMemoryBlock); break;
      case kReadFileKey:
        FileOpenMode = 1;
        Shared(Prefs.FileContext) = kRecordFileContext;
        result_.Open(this, kWndFichier, &Wnd_BlocFichier::OnReadFileClosed);
        break;
      case kWriteFileKey:
        FileOpenMode = 0;
        FileWindowExited = 0;
        Shared(Prefs.FileContext) = kRecordFileContext;
        // A file window closed without a typed name leaves no name behind.
        PathBuffer[0] = '\0';
        result_.Open(this, kWndFichier, &Wnd_BlocFichier::OnWriteFileChosen);
        break;
      case kExitKey: CloseWindow(1); break;
      default: break;
    }
    return kHrOk;
  }

  // The file window did the reading itself.
  HRESULT OnReadFileClosed(Object* sender, Args* args) { return result_.Take(sender, args); }

  // The file window has closed itself: this window stays open.
  HRESULT OnWriteFileChosen(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    if (FileWindowExited == 1) {
      FileWindowExited = 0;
      return kHrOk;
    }
    const char* extension = Shared(Setup.NetworkAnalysisMode) == 1 ? ".Rec" : ".rec";
    const size_t length = strnlen(PathBuffer, kPathBufferSize);
    if (length == 0 || length + std::strlen(extension) >= kPathBufferSize) return kHrOk;
    std::memcpy(PathBuffer + length, extension, std::strlen(extension) + 1);
    if (FileMissing(PathBuffer) == 1) {
      StartTextExport();
      return kHrOk;
    }
    char question[kTextSize * 2];
    std::snprintf(question, sizeof question, "%s\n%s", GetLangText(TxtFileStateExists),
                  GetLangText(TxtReplaceQuestion));
    if (ShowAttention(question) == kHrOk && PopupWindowIdAt(PopupDepth) == kWndAttention)
      result_.Attach(this, PopupControls[PopupDepth].get(), &Wnd_BlocFichier::OnReplaceAnswered);
    return kHrOk;
  }

  // "no" keeps the file and this window open.
  HRESULT OnReplaceAnswered(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    if (AttentionAnswer != 1) return kHrOk;
    FileDelete(PathBuffer);  // a file that stays is refused by the export itself
    StartTextExport();
    return kHrOk;
  }

  PopupResult result_;  // of the popup this window waits for
  plat::xaml::Ref<Grid> grdBlocFichier_;
  plat::xaml::Ref<plat::xaml::Button> btngrdBlocFichier_0_, btngrdBlocFichier_4_, btngrdBlocFichier_5_,
      btngrdBlocFichier_6_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdBlocFichier_2_, rbtngrdBlocFichier_3_;
  static const ElementBinding kElements[7];
};

const ElementBinding Wnd_BlocFichier::kElements[7] = {
    Bind<&Wnd_BlocFichier::grdBlocFichier_>("grdBlocFichier"),
    Bind<&Wnd_BlocFichier::btngrdBlocFichier_0_>("btngrdBlocFichier_0"),
    Bind<&Wnd_BlocFichier::rbtngrdBlocFichier_2_>("rbtngrdBlocFichier_2"),
    Bind<&Wnd_BlocFichier::rbtngrdBlocFichier_3_>("rbtngrdBlocFichier_3"),
    Bind<&Wnd_BlocFichier::btngrdBlocFichier_4_>("btngrdBlocFichier_4"),
    Bind<&Wnd_BlocFichier::btngrdBlocFichier_5_>("btngrdBlocFichier_5"),
    Bind<&Wnd_BlocFichier::btngrdBlocFichier_6_>("btngrdBlocFichier_6"),
};

QAR_USER_CONTROL_FACTORY(Wnd_BlocFichier)
