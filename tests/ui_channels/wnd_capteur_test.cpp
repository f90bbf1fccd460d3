// The sensor window as the analog channel page opens it: CurrentChannel
// set, window kWndCapteur opened with a result delegate, an option and OK
// or cancel tapped through the host, the channel's setup fields read back.
#include <cstring>
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/path.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "support/window_opener.h"
#include "ui/channels/channel_popup_exchange.h"

namespace {

using plat::xaml::RadioButton;

// Opens the sensor window on channel 7 with a known type, function, shunt and unit, taps an option
// and then OK (btngrdCopieVoie_6) or cancel (btngrdCopieVoie_7), and reads the channel's setup
// fields back. An option is only held as pending until OK writes it. The chosen channel is not 0,
// so a write to the wrong array element shows up.
class SensorWindow : public qar_test::WindowTest {
 protected:
  static constexpr uint8_t kChannel = 7;
  void SetUp() override {
    WindowTest::SetUp();
    ResetChannelPopupExchange();
  }
  // Refills the fields on each call, so a later opening in the same test does not see what an
  // earlier OK stored. The unit carries letters behind its terminator: only a write of the whole
  // 7-byte field removes them.
  void OpenWith(uint8_t input_type, uint8_t function) {
    CurrentChannel = kChannel;
    ::Setup.ChannelType[kChannel] = input_type;
    ::Setup.ChannelFunction[kChannel] = function;
    ::Setup.ChannelShunt[kChannel] = 10.0f;
    std::memcpy(::Setup.ChannelUserUnits[kChannel], "bar\0xyz", 7);
    ASSERT_NE(Open(kWndCapteur), nullptr);
  }
  bool Checked(int k) { return Element<RadioButton>(("btngrdCapteur_" + std::to_string(k)).c_str())->GetIsChecked(); }
  std::string Caption(int child) {
    return qar_test::UiDriver::TextUtf8(Element<plat::xaml::Grid>("grdCapteur")->Children().At(size_t(child)));
  }
};

// The first two options take three children each, radio, picture and caption, while "none" has no
// picture; hence the radios at 0, 3 and 6. The shared group name makes the options exclude one
// another.
TEST_F(SensorWindow, TheLayoutHoldsOptionsPicturesCaptionsAndKeys) {
  OpenWith(0, 0);
  ExpectChild<RadioButton>("grdCapteur", 0, "btngrdCapteur_0");
  ExpectChild<plat::xaml::Path>("grdCapteur", 1);
  ExpectChild<plat::xaml::TextBlock>("grdCapteur", 2);
  ExpectChild<RadioButton>("grdCapteur", 3, "btngrdCapteur_1");
  ExpectChild<plat::xaml::Path>("grdCapteur", 4);
  ExpectChild<plat::xaml::TextBlock>("grdCapteur", 5);
  ExpectChild<RadioButton>("grdCapteur", 6, "btngrdCapteur_2");
  ExpectChild<plat::xaml::TextBlock>("grdCapteur", 7);
  ExpectChild<plat::xaml::Grid>("grdCapteur", 8, "grdHorloge");
  ExpectChild<plat::xaml::Button>("grdHorloge", 0, "btngrdCopieVoie_6");
  ExpectChild<plat::xaml::Button>("grdHorloge", 1, "btngrdCopieVoie_7");
  for (int k = 0; k < 3; k++)
    EXPECT_EQ(Element<RadioButton>(("btngrdCapteur_" + std::to_string(k)).c_str())->GetGroupName(), "grpParam");
}

// The loop is scaled in amperes: 0.004 and 0.02 map to 0 and 1. OK also makes the input a current
// input, sets the shunt to 50 and the unit to "A".
TEST_F(SensorWindow, FourToTwentyMilliampsMakesACurrentLoop) {
  SetCurrentLanguage(kLangFrench);
  OpenWith(0, 0);
  EXPECT_EQ(Caption(2), "Capteur 4-20mA");
  EXPECT_EQ(Caption(5), "Capteur 0-10V");
  EXPECT_EQ(Caption(7), "Sans");
  EXPECT_TRUE(Checked(2));  // a voltage input without scaling: none
  ASSERT_TRUE(TapName("btngrdCapteur_0"));
  EXPECT_EQ(PendingSensorChoice, kSensorCurrentLoop);
  ASSERT_TRUE(TapName("btngrdCopieVoie_6"));
  EXPECT_EQ(results_, 1);
  const uint8_t* sb = reinterpret_cast<const uint8_t*>(&::Setup);
  EXPECT_EQ(sb[0x100 + kChannel], 1);
  float f;
  // Reads the float of channel 7 from an array that starts at the given offset, 4 * 7 = 28 bytes
  // in.
  auto at = [&](size_t offset) {
    std::memcpy(&f, sb + offset + 4 * kChannel, 4);
    return f;
  };
  EXPECT_EQ(at(0x364), 50.0f);
  EXPECT_EQ(sb[0x10f0 + kChannel], 1);
  EXPECT_EQ(at(0x1d2c), 0.004f);  // X1
  EXPECT_EQ(at(0x195c), 0.02f);   // X2
  EXPECT_EQ(at(0x20fc), 0.0f);    // Y1
  EXPECT_EQ(at(0x24cc), 1.0f);    // Y2
  EXPECT_EQ(std::memcmp(sb + 0x783e + 7 * kChannel, "A\0\0\0\0\0\0", 7), 0);
  Advance(5);
  EXPECT_FALSE(StillOpen());
}

// Function 1 on a voltage input preselects 0-10 V. Choosing none clears the function and returns
// the coefficients to 0 and 10, but leaves the shunt alone.
TEST_F(SensorWindow, ATwoPointVoltageInputOpensOnZeroToTenVoltsAndNoneUndoesIt) {
  OpenWith(0, 1);
  EXPECT_TRUE(Checked(1));
  ASSERT_TRUE(TapName("btngrdCapteur_2"));
  ASSERT_TRUE(TapName("btngrdCopieVoie_6"));
  EXPECT_EQ(::Setup.ChannelFunction[kChannel], 0);
  EXPECT_EQ(::Setup.ChannelCoeffD[kChannel], 0.0f);
  EXPECT_EQ(::Setup.ChannelCoeffA[kChannel], 10.0f);
  EXPECT_EQ(::Setup.ChannelType[kChannel], 0);
  EXPECT_EQ(::Setup.ChannelShunt[kChannel], 10.0f);  // unchanged
}

TEST_F(SensorWindow, OkAppliesTheShownOptionAndCancelStoresNothing) {
  // A current input without scaling opens on 4-20 mA: OK at once applies it.
  OpenWith(1, 0);
  EXPECT_TRUE(Checked(0));
  ASSERT_TRUE(TapName("btngrdCopieVoie_6"));
  EXPECT_EQ(::Setup.ChannelShunt[kChannel], 50.0f);
  EXPECT_EQ(::Setup.ChannelFunction[kChannel], 1);
  // Lets the first window finish closing before the next one is opened.
  Advance(5);

  OpenWith(0, 1);
  ASSERT_TRUE(TapName("btngrdCapteur_0"));
  ASSERT_TRUE(TapName("btngrdCopieVoie_7"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(::Setup.ChannelType[kChannel], 0);
  // OpenWith had set the shunt back to 10, so a 50 here would mean that the tapped 4-20 mA option
  // was stored despite the cancel.
  EXPECT_EQ(::Setup.ChannelShunt[kChannel], 10.0f);
  EXPECT_EQ(std::memcmp(::Setup.ChannelUserUnits[kChannel], "bar", 4), 0);
}

TEST_F(SensorWindow, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenWith(1, 0);
    SavePicture(lang == kLangFrench ? "ui_wnd_capteur_fr" : "ui_wnd_capteur_en");
    // No key was tapped, so the window is still open and must be removed before the next language
    // is shown.
    RemoveTopWindow();
  }
}

}  // namespace
