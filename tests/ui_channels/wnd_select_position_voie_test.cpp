// The group slot window as the screen layout window opens it: a display
// group made current, window kWndSelectPositionVoie opened with a result
// delegate, a slot tapped through the host, SelectedGroupSlot read back.
#include <cstring>
#include <gtest/gtest.h>

#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "support/window_opener.h"
#include "ui/channels/channel_popup_exchange.h"

namespace {

using plat::xaml::RadioButton;

class GroupSlot : public qar_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetChannelPopupExchange();
    ModelFlag = 0;
  }
  void TearDown() override {
    ModelFlag = 0;
    WindowTest::TearDown();
  }
  // The first custom group, current, with channel s in slot s below filled.
  void UseCustomGroup(int filled) {
    BuildDefaultGroups(false, 1);
    ChannelGroupTable table;
    ResetChannelGroups(&table);
    for (int s = 0; s < kGroupSlotCount; s++) SetCustomGroupSlot(0, s < filled ? s : -1, uint32_t(s));
    ChannelGroup shown;
    NextChannelGroup(&shown);  // past the last module group: the first custom one
    ASSERT_EQ(shown.GroupIndex, 0u);
  }
  plat::xaml::Ref<RadioButton> Slot(int s) {
    return Element<RadioButton>(("chkgrdVoie_" + std::to_string(11 + s)).c_str());
  }
};

TEST_F(GroupSlot, TheLayoutHoldsNameSlotsAndExit) {
  UseCustomGroup(20);
  ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
  ExpectChild<plat::xaml::TextBlock>("grdNameSelection", 0);
  for (int s = 0; s < 24; s++)
    ExpectChild<RadioButton>("grdVoieSelection", s, ("chkgrdVoie_" + std::to_string(11 + s)).c_str());
  ExpectChild<plat::xaml::Button>("grdExit", 0, "btnVoieSingleExit_31");
  EXPECT_TRUE(Element<plat::xaml::Grid>("grdAcquisitionVoie"));
}

TEST_F(GroupSlot, TheExitKeepsThePreviousPickAndEmptySlotsCannotBePicked) {
  UseCustomGroup(20);
  std::strcpy(::Setup.ChannelNames[5], "Debit   ");
  ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Element<plat::xaml::Grid>("grdNameSelection")->Children().At(0)), "Perso. 1");
  ASSERT_TRUE(TapName("btnVoieSingleExit_31"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(SelectedGroupSlot, -1);  // nothing ever picked
  Advance(5);

  ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
  for (int s = 20; s < 24; s++) {
    EXPECT_EQ(qar_test::UiDriver::TextUtf8(Slot(s).get()), "NA") << s;
    EXPECT_FLOAT_EQ(Slot(s)->GetOpacity(), 0.15f) << s;
    EXPECT_FALSE(qar_test::UiDriver::Enabled(Slot(s).get())) << s;
  }
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Slot(5).get()), "Debit");  // trailing spaces removed
  Tap(Slot(21).get());
  EXPECT_EQ(results_, 0);  // a disabled slot does nothing
  ASSERT_TRUE(Tap(Slot(5).get()));
  EXPECT_EQ(SelectedGroupSlot, 5);
  EXPECT_EQ(results_, 1);
  Advance(5);
  // The exit key shows the last pick again.
  ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
  ASSERT_TRUE(TapName("btnVoieSingleExit_31"));
  EXPECT_EQ(SelectedGroupSlot, 5);
}

TEST_F(GroupSlot, LongNamesGetTheSmallerFontAndThe10InputModelShowsFourteenSlots) {
  UseCustomGroup(24);
  std::strcpy(::Setup.ChannelNames[0], "abcdefghijklmnopqr");  // 18 characters
  std::strcpy(::Setup.ChannelNames[1], "abcdefghijklmnopq");   // 17
  ModelFlag = 1;
  ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
  EXPECT_EQ(Slot(0)->GetFontSize(), 12.0f);
  EXPECT_EQ(Slot(1)->GetFontSize(), 16.0f);
  for (int s = 0; s < 24; s++) EXPECT_EQ(qar_test::UiDriver::Visible(Slot(s).get()), s < 14) << s;
}

TEST_F(GroupSlot, IsDrawnWithItsSlotsInBothLanguages) {
  UseCustomGroup(20);
  const char* names[] = {"Tension", "Courant", "Pression cuve principale 1", "Temp. four"};
  for (int c = 0; c < 20; c++) std::strcpy(::Setup.ChannelNames[c], names[c % 4]);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    ASSERT_NE(Open(kWndSelectPositionVoie), nullptr);
    SavePicture(lang == kLangFrench ? "ui_wnd_select_position_voie_fr" : "ui_wnd_select_position_voie_en");
    RemoveTopWindow();
  }
}

}  // namespace
