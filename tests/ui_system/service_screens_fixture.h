// The service screens as the technician reaches them: the shell on the home
// page, the screens' state as at start-up, the shared brushes coloured, the
// page or window under test as the scope of the element helpers, texts read
// as the program's narrow texts and colours through the brushes the cells
// are painted with.
#pragma once
#include <string>
#include <vector>

#include "acquisition/auto_adjust.h"
#include "acquisition/fpga.h"
#include "core/palette.h"
#include "core/service_files.h"
#include "platform/hw/instrument.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "support/system_window_fixture.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/window_timers.h"
#include "ui/system/service_pages.h"

namespace qar_test {

class ServiceScreenTest : public SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    ResetServicePagesState();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    AppConfig.ForceSimulation = 0;
    SimulationMode = 0;
    FpgaLoadErrorFlag = 0;
    CalibrationError = 0;
    AdjustFailureCount = 0;
  }
  void TearDown() override {
    ResetServicePagesState();
    SimulationMode = 0;
    SystemWindowTest::TearDown();
  }

  // The page shown now becomes the scope of In, TapIn and the readers.
  void UseShownPage() {
    window_ = ShownPage();
    ASSERT_NE(window_, nullptr);
  }
  plat::xaml::Grid* G(const char* name) { return In<plat::xaml::Grid>(name).get(); }
  plat::xaml::UIElement* Child(const char* grid, int i) { return G(grid)->Children().At(size_t(i)); }
  std::string TextAt(const char* grid, int i) { return plat::Utf16ToCp1252(WideText(Child(grid, i))); }
  plat::xaml::Brush* ForegroundAt(const char* grid, int i) {
    auto* t = dynamic_cast<plat::xaml::TextBlock*>(Child(grid, i));
    return t ? t->GetForeground() : nullptr;
  }
  bool ShownAt(const char* grid, int i) { return UiDriver::Visible(Child(grid, i)); }
  bool BoxChecked(const char* name) { return In<plat::xaml::CheckBox>(name)->GetIsChecked(); }

  // The calibration window as the options window opens it, then its
  // calibration key: the service adjustment page.
  void ReachAdjustmentPage() {
    ASSERT_NE(Open(kWndAjustage, 0), nullptr);
    TapIn("btngrdAjustage_2");
    Advance(1000);  // the popups' fades
    ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_Ajustage"});
    EXPECT_TRUE(PopupStackIds().empty());
    UseShownPage();
  }
  // Taps a key of the page and lets the popup it opens come up.
  void TapKey(const char* name) {
    TapIn(name);
    Advance(500);
  }

  // ---- the popups on top ----
  template <class T>
  plat::xaml::Ref<T> InTop(const char* name) {
    return Find<T>(Top(), name);
  }
  std::string TopTextAt(const char* grid, int i) {
    auto g = InTop<plat::xaml::Grid>(grid);
    return g ? plat::Utf16ToCp1252(WideText(g->Children().At(size_t(i)))) : "";
  }
  bool TapTop(const char* name) {
    const bool ok = Tap(InTop<plat::xaml::UIElement>(name).get());
    Advance(5);
    return ok;
  }
  // The top popup (level 0 holds the first one), or null.
  plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  uint32_t TopId() { return Top() ? PopupWindowIdAt(PopupDepth) : 0; }
  std::string InfoShown() {
    if (TopId() != kWndInfo) return "<no information window>";
    return plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Top(), "txtInfo").get()));
  }
  std::string ErrorShown() {
    if (TopId() != kWndErreur) return "<no error window>";
    return plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Top(), "txtErreur").get()));
  }
  // A window's title: child i of its grid reads the text and sits, whole,
  // in the window's top bar (the first child of the grid's parent).
  static void ExpectTitle(plat::xaml::Grid* grid, int i, const std::string& text) {
    ASSERT_NE(grid, nullptr);
    auto* title = dynamic_cast<plat::xaml::TextBlock*>(grid->Children().At(size_t(i)));
    ASSERT_NE(title, nullptr) << i;
    EXPECT_EQ(plat::Utf16ToCp1252(title->GetText()), text);
    EXPECT_TRUE(title->IsVisibleInTree());
    auto* frame = dynamic_cast<plat::xaml::Panel*>(grid->Parent());
    ASSERT_NE(frame, nullptr);
    const plat::xaml::Rect bar = frame->Children().At(0)->BoundsInRoot();
    const plat::xaml::Rect box = title->BoundsInRoot();
    const plat::xaml::Size ink = plat::xaml::MeasureText(title->GetText(), plat::xaml::ResolveFont(title));
    EXPECT_GE(box.x, bar.x);
    EXPECT_LE(box.x + ink.width, bar.Right());
    EXPECT_GE(box.y, bar.y);
    EXPECT_LE(box.Bottom(), bar.Bottom());
    EXPECT_LE(ink.height, bar.height);
  }
  void CloseTop(const char* key) {
    ASSERT_TRUE(Tap(Find<Button>(Top(), key).get())) << key;
    Advance(5);
  }
};

}  // namespace qar_test
