// The power analysis's set-up pages and popups on the shell: the factory
// setup after the start-up's palette and 40 fitted inputs (restored after);
// a page shown and kept, or reached from a key of the power view.
#pragma once
#include <gtest/gtest.h>

#include "acquisition/module_bus.h"
#include "core/lang_text.h"
#include "platform/xaml/text_block.h"
#include "support/channel_popup_fixture.h"
#include "ui/shell/shared_xaml_objects.h"

namespace qar_test {

class NetworkSetupTest : public ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    FactorySetupWithStartUpPalette();
    fitted_ = FittedChannelCount;
    FittedChannelCount = 40;
  }
  void TearDown() override {
    FittedChannelCount = fitted_;
    SetCurrentLanguage(kLangFrench);
    ChannelPopupTest::TearDown();
  }
  // The shared brushes, as the processing loop makes them from the setup's colours.
  static void MakeBrushes() {
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  // The page shown, kept in page_.
  void ShowAndKeep(uint32_t page_id) {
    ASSERT_EQ(ShowPage(page_id), kHrOk);
    Pump();
    page_ = ShownPage();
    ASSERT_NE(page_, nullptr);
  }
  // The page a key of the power view shows, kept in page_: its own layout,
  // not the placeholder of a class not built.
  void ReachFromThePowerView(const char* key, uint32_t page_id, const char* class_name) {
    ASSERT_EQ(ShowPage(kPageVisualisationEPA), kHrOk);
    ::Setup.NetworkAnalysisMode = 1;  // the setup checks clear it: forced after the page change
    Pump();
    auto button = Find<plat::xaml::Button>(ShownPage(), key);
    ASSERT_TRUE(button);
    ASSERT_TRUE(Tap(button.get()));
    ::Setup.NetworkAnalysisMode = 0;
    Pump();
    ASSERT_EQ(CurrentPageId, page_id);
    page_ = ShownPage();
    ASSERT_NE(page_, nullptr);
    EXPECT_EQ(page_->ClassName(), class_name);
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
  }

  uint8_t fitted_ = 0;
};

}  // namespace qar_test
