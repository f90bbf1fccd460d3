// The pages of channel rows (the channel table, the function channels): the
// shell with the shared brushes, the setup bytes both pages show, by offset,
// and the checks both pages pass.
#pragma once
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/setup_block.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/line.h"
#include "platform/xaml/rectangle.h"
#include "support/channel_popup_fixture.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/trace/colour_exchange.h"

namespace qar_test {

class ChannelRowsTest : public ChannelPopupTest {
 protected:
  static constexpr size_t kRange = offsetof(SetupBlock, ChannelDisplaySpan),
                          kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                          kPosition = offsetof(SetupBlock, ChannelScreenPosition),
                          kColour = offsetof(SetupBlock, ChannelColour),
                          kThresholds = offsetof(SetupBlock, ChannelThresholds),
                          kThresholdOn = offsetof(SetupBlock, ChannelThresholdFlags);

  // A model 810 of three modules, and the shared brushes as the processing
  // loop makes them.
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ModelFlag = 0;
    ModuleCount = 3;
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  void Scale(uint8_t c, float r, float z, int8_t p) {
    SetSetupFloat(kRange + 4 * c, r);
    SetSetupFloat(kZero + 4 * c, z);
    SetSetupByte(kPosition + c, uint8_t(p));
  }
  // During a run each of these cells answers with the error window, while
  // the colour dot still opens its window.
  void ExpectTheRunRefuses(const std::function<void(int column)>& tap_cell, std::initializer_list<int> columns,
                           plat::xaml::UIElement* dot) {
    for (int col : columns) {
      tap_cell(col);
      ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur}) << col;
      CloseWindow(0);
      Advance(5);
    }
    ASSERT_TRUE(Tap(dot));
    Advance(5);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleur});
    CloseWindow(0);
    Advance(5);
  }
  // The S1 text of the channel in each case of threshold and switch: in the
  // alert brush when outside the zone, half seen when off.
  struct ThresholdCase {
    float s1;
    uint8_t on;
    bool alert;
    float opacity;
  };
  void ExpectThresholdBrushes(uint8_t channel, const std::vector<ThresholdCase>& cases,
                              const std::function<plat::xaml::UIElement*()>& shown_s1) {
    for (const auto& k : cases) {
      SCOPED_TRACE(k.s1);
      SetSetupFloat(kThresholds + 8 * channel, k.s1);
      SetSetupByte(kThresholdOn + 2 * channel, k.on);
      auto* text = dynamic_cast<plat::xaml::TextBlock*>(shown_s1());
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->GetForeground() == RedBrush.get(), k.alert);
      EXPECT_FLOAT_EQ(UiDriver::Opacity(text), k.opacity);
    }
  }
};

}  // namespace qar_test
