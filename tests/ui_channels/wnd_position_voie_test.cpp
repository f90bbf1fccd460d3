// The position window as the analog channel page and the range popup open
// it: CurrentChannel set, window kWndPositionVoie opened with a result
// delegate, a key tapped through the host, the position byte read back.
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "support/window_opener.h"
#include "ui/shell/call_queue.h"

namespace {

class PositionWindow : public qar_test::WindowTest {
 protected:
  static constexpr uint8_t kChannel = 12;
  void OpenAt(int8_t position) {
    CurrentChannel = kChannel;
    ::Setup.ChannelScreenPosition[kChannel] = position;
    ASSERT_NE(Open(kWndPositionVoie), nullptr);
  }
};

TEST_F(PositionWindow, TheLayoutHoldsThreePositionsAndTheCloseKey) {
  OpenAt(0);
  for (int k = 0; k < 4; k++)
    ExpectChild<plat::xaml::Button>("grdPosition", k, ("btngrdPosition_" + std::to_string(k)).c_str());
}

TEST_F(PositionWindow, EachKeyStoresItsPlaceAndCloses) {
  SetCurrentLanguage(kLangFrench);
  const struct {
    const char* key;
    const char* caption;
    int8_t position;
  } keys[] = {{"btngrdPosition_0", "Min.", -100}, {"btngrdPosition_1", "Centre", 0}, {"btngrdPosition_2", "Max.", 100}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    OpenAt(37);
    // The caption at child 1 of the key's content, its picture at 0.
    auto* content = dynamic_cast<plat::xaml::Grid*>(Element<plat::xaml::Button>(k.key)->GetContentElement());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(qar_test::UiDriver::TextUtf8(content->Children().At(1)), k.caption);
    ResetCallQueueState();
    ASSERT_TRUE(TapName(k.key));
    EXPECT_EQ(reinterpret_cast<const int8_t*>(&::Setup)[0x289c + kChannel], k.position);
    EXPECT_EQ(PendingBackgroundCalls(), 2);  // CommitConfig, DeferredUpdateSelectedChannel
    EXPECT_EQ(results_, 1);
    Advance(5);
    EXPECT_FALSE(StillOpen());
  }
}

TEST_F(PositionWindow, TheCloseKeyStoresNothingAndGivesNoResult) {
  OpenAt(37);
  ASSERT_TRUE(TapName("btngrdPosition_3"));
  Advance(5);
  EXPECT_EQ(::Setup.ChannelScreenPosition[kChannel], 37);
  EXPECT_EQ(results_, 0);
  EXPECT_FALSE(StillOpen());
}

TEST_F(PositionWindow, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenAt(0);
    SavePicture(lang == kLangFrench ? "ui_wnd_position_voie_fr" : "ui_wnd_position_voie_en");
    RemoveTopWindow();
  }
}

}  // namespace
