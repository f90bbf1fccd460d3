// Page_Home: the main menu (page 2, layout 117), minimal for now. The layout
// has the menu's elements in their order ("grdPage" with "btngrdPage_0"..
// "btngrdPage_6", "grdVisu" with "btngrdVisu_0".."3", "grdRecord" with
// "btngrdRecord_0" and "1", the bargraphs and the status bar), each key
// captioned with the class it leads to; a key shows its page (or opens the
// acquired-channel window of the model). The captions in the user's
// language, the run-state guards and the record keys' start of a run are
// not built yet.
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Home final : public CustomUserControl {
 public:
  Page_Home() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnPageButton(Object* sender, RoutedEventArgs* args);
  HRESULT OnVisuButton(Object* sender, RoutedEventArgs* args);
  HRESULT OnRecordButton(Object* sender, RoutedEventArgs* args);

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using ControlRef = plat::xaml::Ref<plat::xaml::UserControl>;
  GridRef grdPgHome_, grdPage_, grdVisu_, grdRecord_;
  ButtonRef btngrdPage_[7], btngrdVisu_[4], btngrdRecord_[2];
  ControlRef usrBargraphHome_, usrBargraph10ChannelsConfig_, usrBargraphEPAHome_, usrStatusHome_;
  static const ElementBinding kElements[21];
};

const ElementBinding Page_Home::kElements[21] = {
    Bind<&Page_Home::grdPgHome_>("grdPgHome"),
    Bind<&Page_Home::grdPage_>("grdPage"),
    BindAt<&Page_Home::btngrdPage_, 0>("btngrdPage_0"),
    BindAt<&Page_Home::btngrdPage_, 1>("btngrdPage_1"),
    BindAt<&Page_Home::btngrdPage_, 2>("btngrdPage_2"),
    BindAt<&Page_Home::btngrdPage_, 3>("btngrdPage_3"),
    BindAt<&Page_Home::btngrdPage_, 4>("btngrdPage_4"),
    BindAt<&Page_Home::btngrdPage_, 5>("btngrdPage_5"),
    BindAt<&Page_Home::btngrdPage_, 6>("btngrdPage_6"),
    Bind<&Page_Home::grdVisu_>("grdVisu"),
    BindAt<&Page_Home::btngrdVisu_, 0>("btngrdVisu_0"),
    BindAt<&Page_Home::btngrdVisu_, 1>("btngrdVisu_1"),
    BindAt<&Page_Home::btngrdVisu_, 2>("btngrdVisu_2"),
    BindAt<&Page_Home::btngrdVisu_, 3>("btngrdVisu_3"),
    Bind<&Page_Home::grdRecord_>("grdRecord"),
    BindAt<&Page_Home::btngrdRecord_, 0>("btngrdRecord_0"),
    BindAt<&Page_Home::btngrdRecord_, 1>("btngrdRecord_1"),
    Bind<&Page_Home::usrBargraphHome_>("usrBargraphHome"),
    Bind<&Page_Home::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&Page_Home::usrBargraphEPAHome_>("usrBargraphEPAHome"),
    Bind<&Page_Home::usrStatusHome_>("usrStatusHome"),
};

namespace {

// What each key leads to: a page id, or (negative) a window id.
constexpr int kAcquisitionWindow = int(kWndAcquisitionVoie);
constexpr int kPageKeys[7] = {kPageConfig,   kPageTrigger,        kPageVoieLogique, kPageVoie,
                              kPageFonction, -kAcquisitionWindow, kPageTriggerEPA};
constexpr int kVisuKeys[4] = {kPageXY, kPageFt, kPageDMM810, kPageVisualisationEPA};
constexpr int kRecordKeys[2] = {kPageFt, kPageFt};

template <size_t N>
HRESULT Follow(plat::xaml::Object* sender, plat::xaml::RoutedEventArgs* args, const int (&targets)[N]) {
  auto* key = dynamic_cast<plat::xaml::Button*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const int i = key->IndexInParent();
  if (i < 0 || size_t(i) >= N) return kHrOk;
  const int target = targets[i];
  if (target > 0)
    ShowPage(uint32_t(target));
  else if (-target == kAcquisitionWindow)
    OpenWindow(ModelFlag ? kWndAcquisitionVoie10Channels : kWndAcquisitionVoie);
  return kHrOk;
}

}  // namespace

void Page_Home::AttachHandlers() {
  for (auto& b : btngrdPage_) AttachClick(b.get(), &Page_Home::OnPageButton);
  for (auto& b : btngrdVisu_) AttachClick(b.get(), &Page_Home::OnVisuButton);
  for (auto& b : btngrdRecord_) AttachClick(b.get(), &Page_Home::OnRecordButton);
  AttachLoaded(grdPage_.get(), &Page_Home::OnNothing);
}

HRESULT Page_Home::SetUp(HRESULT bound) {
  // The bargraph of the model; the power-analysis one stays folded.
  const auto show = [](plat::xaml::UIElement* e, bool shown) {
    if (e) e->SetVisibility(shown ? plat::xaml::Visibility::Visible : plat::xaml::Visibility::Collapsed);
  };
  show(usrBargraphHome_.get(), ModelFlag == 0);
  show(usrBargraph10ChannelsConfig_.get(), ModelFlag != 0);
  show(usrBargraphEPAHome_.get(), false);
  return bound;
}

HRESULT Page_Home::OnPageButton(Object* sender, RoutedEventArgs* args) { return Follow(sender, args, kPageKeys); }
HRESULT Page_Home::OnVisuButton(Object* sender, RoutedEventArgs* args) { return Follow(sender, args, kVisuKeys); }
HRESULT Page_Home::OnRecordButton(Object* sender, RoutedEventArgs* args) { return Follow(sender, args, kRecordKeys); }

QAR_USER_CONTROL_FACTORY(Page_Home)
