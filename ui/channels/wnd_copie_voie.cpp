// Wnd_CopieVoie: the go/no-go template channels among A1..A4 (window
// kWndCopieVoie): the check boxes 0..3 of "grdCopieVoie" ("A1 : <name>"),
// each tick stored at once in bit 0..3 of the template selection
// (ChannelSelection4E9C) and committed. Boxes 4 and 5 are never shown. Both
// keys (6 and 7) close the window with the result signal; the ticks are
// already stored, so the cross key undoes nothing.
#include <cstring>
#include <string>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr int kBoxCount = 6;
constexpr int kTemplateChannelCount = 4;  // A1..A4
// Upper bound of the bytes read from a stored name; a shorter name ends at its NUL.
constexpr size_t kNameChars = 26;
constexpr size_t kCaptionChars = 49;  // 100 bytes with the NUL

// L"%S : %.26S" of the channel's label and user name.
std::u16string TemplateCaption(uint8_t c) {
  // The name may fill its field without a closing NUL, so its length is taken with strnlen and
  // never by a search beyond kNameChars.
  const char* name = Setup.ChannelNames[c];
  std::u16string caption = plat::Cp1252ToUtf16(ChannelLabels[c]) + u" : " +
                           plat::Cp1252ToUtf16(std::string_view(name, strnlen(name, kNameChars)));
  // The separator takes 3 characters and the name at most 26, so the cut is reached when the label
  // exceeds 20 characters beside a full name. It takes characters off the end of the name first.
  if (caption.size() > kCaptionChars) caption.resize(kCaptionChars);
  return caption;
}

}  // namespace

// The stored selection is the one state behind the boxes: loading copies it to the ticks, and a
// click copies one tick back. The window keeps no pending copy, which is why both keys can share a
// handler that just closes.
class Wnd_CopieVoie final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    // All six boxes get the handler, the two hidden ones included; OnCheckClick drops indexes
    // outside the four template channels.
    for (auto& box : chkgrdCopieVoie_) AttachClick(box.get(), &Wnd_CopieVoie::OnCheckClick);
    AttachClick(btngrdCopieVoie_6_.get(), &Wnd_CopieVoie::OnButtonClick);
    AttachClick(btngrdCopieVoie_7_.get(), &Wnd_CopieVoie::OnButtonClick);
    AttachLoaded(grdCopieVoie_.get(), &Wnd_CopieVoie::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    plat::xaml::Grid* grid = grdCopieVoie_.get();
    // Hiding everything first means the next loop has to deal with the four template boxes alone,
    // whatever was visible before.
    for (int i = 0; i < kBoxCount; i++) ShowChild(grid, i, 0);
    for (int i = 0; i < kTemplateChannelCount; i++) {
      ShowChild(grid, i, 1);
      // The caption is a temporary that lives until the end of this statement, so the pointer is
      // good for the duration of the call and no longer.
      SetChildTextW(grid, i, TemplateCaption(uint8_t(i)).c_str());
    }
    ShowChecks();
    return kHrOk;
  }
  // Reads the ticks from the setup rather than from the boxes. Box i matches channel number i, so
  // box 2 shows whether A3 is selected.
  void ShowChecks() {
    for (int i = 0; i < kTemplateChannelCount; i++)
      SetChildChecked(grdCopieVoie_.get(), i, ChannelSetTest(Setup.ChannelSelection4E9C.Set, uint8_t(i)));
  }
  HRESULT OnCheckClick(Object* sender, RoutedEventArgs* args) {
    auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
    if (!box || !args) return kHrInvalidArg;
    const int i = GetCheckBoxIndexInParent(box);
    // A box that is not found or not a template channel is ignored with kHrOk: no bit is written
    // and no commit is posted.
    if (i < 0 || i >= kTemplateChannelCount) return kHrOk;
    // Stores the state the box now has instead of inverting the stored bit, so screen and setup
    // agree after the click even if they differed before it.
    SetConfigBitLocked(&Setup.ChannelSelection4E9C.Set, uint32_t(i), box->GetIsChecked() ? 1 : 0);
    // Posted after the store, so that the commit finds the new bit in place.
    PostBackgroundCall(CommitConfig);
    return kHrOk;
  }
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdCopieVoie_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdCopieVoie_[kBoxCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdCopieVoie_6_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCopieVoie_7_;
  // One grid, six boxes and two keys make 9. The hidden boxes 4 and 5 count as well, because
  // AttachHandlers goes through the whole array.
  static const ElementBinding kElements[9];
};

const ElementBinding Wnd_CopieVoie::kElements[9] = {
    Bind<&Wnd_CopieVoie::grdCopieVoie_>("grdCopieVoie"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 0>("chkgrdCopieVoie_0"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 1>("chkgrdCopieVoie_1"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 2>("chkgrdCopieVoie_2"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 3>("chkgrdCopieVoie_3"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 4>("chkgrdCopieVoie_4"),
    BindAt<&Wnd_CopieVoie::chkgrdCopieVoie_, 5>("chkgrdCopieVoie_5"),
    Bind<&Wnd_CopieVoie::btngrdCopieVoie_6_>("btngrdCopieVoie_6"),
    Bind<&Wnd_CopieVoie::btngrdCopieVoie_7_>("btngrdCopieVoie_7"),
};

QAR_USER_CONTROL_FACTORY(Wnd_CopieVoie)
