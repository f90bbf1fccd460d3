// The special input popup as the channel pages open it for K1..K4: each
// press stores the type with the fields that follow from it (scale and
// thresholds times or divided by 60, function, coefficients, format,
// position, unit), resets a counter, and hands the change to the engine.
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/counter_inputs.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"

namespace {

// These are byte offsets, so a test adds the channel number times the size of one entry: + c for
// byte fields, + 4 * c for floats, + 8 * c for the threshold pair and + 7 * c for the unit text.
constexpr size_t kInputType = offsetof(SetupBlock, ChannelType);
constexpr size_t kFunction = offsetof(SetupBlock, ChannelFunction);
constexpr size_t kSpan = offsetof(SetupBlock, ChannelDisplaySpan);    // f32 per channel
constexpr size_t kLevel = offsetof(SetupBlock, ChannelDisplayLevel);  // f32
constexpr size_t kCoeffA = offsetof(SetupBlock, ChannelCoeffA);
constexpr size_t kCoeffB = offsetof(SetupBlock, ChannelCoeffB);
constexpr size_t kPosition = offsetof(SetupBlock, ChannelScreenPosition);  // i8
constexpr size_t kFormat = offsetof(SetupBlock, ChannelScaleMode);
constexpr size_t kThresholds = offsetof(SetupBlock, ChannelThresholds);  // two f32 per channel
constexpr size_t kUserUnit = offsetof(SetupBlock, ChannelUserUnits);     // 7 bytes per channel

// Tests write the setup bytes directly, open the popup on a channel, tap its buttons by name and
// read the same bytes back. The setup has to be written before Open, because the checked button is
// tested right after opening.
class SpecialInputPopup : public qar_test::ChannelPopupTest {
 protected:
  // An input in frequency mode.
  void Frequency(uint8_t c, float span, float level, float s1, float s2) {
    // Type 4 with function 0 is what the popup shows as plain frequency. Coefficients, format,
    // position and unit are left alone here, so a test that depends on them sets them itself.
    SetSetupByte(kInputType + c, 4);
    SetSetupByte(kFunction + c, 0);
    SetSetupFloat(kSpan + 4 * c, span);
    SetSetupFloat(kLevel + 4 * c, level);
    SetSetupFloat(kThresholds + 8 * c, s1);
    SetSetupFloat(kThresholds + 8 * c + 4, s2);
  }
  std::string UserUnit(uint8_t c) {
    const char* u = reinterpret_cast<const char*>(SetupBytes() + kUserUnit + 7 * c);
    // strnlen stops at 7 bytes, so a unit without a NUL is not read on into the next channel's
    // text.
    return std::string(u, strnlen(u, 7));
  }
  void Close() {
    TapIn("btngrdVoieType_3");
    Advance(5);
  }
};

TEST_F(SpecialInputPopup, RotationSpeedScalesBySixtyAndFrequencyBack) {
  const uint8_t c = 201;  // K2
  // Multiplied by 60 these give 60000, 1800, 7200 and -360. The negative threshold shows that the
  // sign is kept.
  Frequency(c, 1000.0f, 30.0f, 120.0f, -6.0f);
  // Starting from 0 makes the -100 found later proof that the press wrote the position.
  SetSetupByte(kPosition + c, 0);
  Open(kWndVoiesSpeciales, c);
  // Opening the popup alone must not send anything; only a press does.
  EXPECT_TRUE(opened_posts_.empty());
  EXPECT_TRUE(Checked("rbtgrdVoieType_0"));

  EXPECT_EQ(TapIn("rbtgrdVoieType_1"), ChannelChange());
  // The input type stays 4 for rotation speed. What tells it from plain frequency is function 2
  // with coefficients 60 and 0.
  EXPECT_EQ(SetupByte(kInputType + c), 4);
  EXPECT_FLOAT_EQ(SetupFloat(kSpan + 4 * c), 60000.0f);
  EXPECT_FLOAT_EQ(SetupFloat(kLevel + 4 * c), 1800.0f);
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 8 * c), 7200.0f);
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 8 * c + 4), -360.0f);
  EXPECT_EQ(SetupByte(kFunction + c), 2);
  EXPECT_FLOAT_EQ(SetupFloat(kCoeffA + 4 * c), 60.0f);
  EXPECT_FLOAT_EQ(SetupFloat(kCoeffB + 4 * c), 0.0f);
  EXPECT_EQ(SetupByte(kFormat + c), 2);
  // SetupByte gives the raw byte, 156 for -100, so the cast back to a signed byte is needed.
  EXPECT_EQ(int8_t(SetupByte(kPosition + c)), -100);
  EXPECT_EQ(UserUnit(c), "tr/min");
  // "tr/min" takes six of the seven bytes, which leaves exactly the last one for the NUL.
  EXPECT_EQ(SetupByte(kUserUnit + 7 * c + 6), 0);

  // Divided by 60 exactly: 60000 gives 1000, not 1000.00006.
  EXPECT_EQ(TapIn("rbtgrdVoieType_0"), ChannelChange());
  // EXPECT_EQ is deliberate: 1000.00006 is the next float after 1000, and EXPECT_FLOAT_EQ would
  // accept it.
  EXPECT_EQ(SetupFloat(kSpan + 4 * c), 1000.0f);
  EXPECT_EQ(SetupFloat(kThresholds + 8 * c), 120.0f);
  EXPECT_EQ(SetupByte(kFunction + c), 0);
  EXPECT_EQ(SetupByte(kFormat + c), 0);
  // Known behaviour: every press divides again, whatever the mode was.
  TapIn("rbtgrdVoieType_0");
  // 1000 / 60 is 16.67, and the next press gives 16.67 / 60 = 0.278.
  EXPECT_NEAR(SetupFloat(kSpan + 4 * c), 16.67f, 0.005f);
  TapIn("rbtgrdVoieType_0");
  EXPECT_NEAR(SetupFloat(kSpan + 4 * c), 0.278f, 0.0005f);
  // The popup stays open through all the presses; it leaves the stack only on Close.
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndVoiesSpeciales});
  Close();
  EXPECT_EQ(results_, 1);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(SpecialInputPopup, TheStoredModeIsChecked) {
  const uint8_t c = 200;
  // Rotation speed needs function 2, a = 60 and b = 0 together. With 59.9 or an offset of 0.5 the
  // type 4 input counts as plain frequency again.
  const struct {
    uint8_t type, function;
    float a, b;
    const char* checked;  // null: none
  } cases[] = {
      {4, 0, 1.0f, 0.0f, "rbtgrdVoieType_0"},
      {4, 2, 60.0f, 0.0f, "rbtgrdVoieType_1"},
      {4, 2, 59.9f, 0.0f, "rbtgrdVoieType_0"},
      {4, 2, 60.0f, 0.5f, "rbtgrdVoieType_0"},
      {6, 0, 1.0f, 0.0f, "rbtgrdVoieType_2"},
      {9, 0, 1.0f, 0.0f, "rbtgrdVoieType_3"},
      {0, 0, 1.0f, 0.0f, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("type ") + std::to_string(k.type) + " a " + std::to_string(k.a));
    SetSetupByte(kInputType + c, k.type);
    SetSetupByte(kFunction + c, k.function);
    SetSetupFloat(kCoeffA + 4 * c, k.a);
    SetSetupFloat(kCoeffB + 4 * c, k.b);
    Open(kWndVoiesSpeciales, c);
    // All four buttons are compared, so a second checked button fails too. For type 0 the pointer
    // is null and k.checked && keeps strcmp from being called on it.
    for (const char* key : {"rbtgrdVoieType_0", "rbtgrdVoieType_1", "rbtgrdVoieType_2", "rbtgrdVoieType_3"})
      EXPECT_EQ(Checked(key), k.checked && std::strcmp(key, k.checked) == 0) << key;
    Close();
  }
}

TEST_F(SpecialInputPopup, CounterResetsTheInputsCountAndPwmStoresItsType) {
  // K1 is channel 200, so K4 is index 3 in the counter arrays.
  const uint8_t c = 203;  // K4
  Frequency(c, 600.0f, 0.0f, 60.0f, 120.0f);
  CounterValues[3] = 1234;
  // Zero differs from the expected kCounterSettleUpdates, so the later check proves that the press
  // wrote it.
  CounterSettle[3] = 0;
  CounterValues[2] = 77;  // another input keeps its count
  Open(kWndVoiesSpeciales, c);
  EXPECT_EQ(TapIn("rbtgrdVoieType_2"), ChannelChange());
  EXPECT_EQ(SetupByte(kInputType + c), 6);
  EXPECT_EQ(CounterValues[3], 0u);
  EXPECT_EQ(CounterSettle[3], kCounterSettleUpdates);
  EXPECT_EQ(CounterValues[2], 77u);
  // Leaving frequency for the counter divides the scale as well: 600 / 60 = 10.
  EXPECT_FLOAT_EQ(SetupFloat(kSpan + 4 * c), 10.0f);
  EXPECT_EQ(TapIn("rbtgrdVoieType_3"), ChannelChange());
  EXPECT_EQ(SetupByte(kInputType + c), 9);
  EXPECT_EQ(SetupByte(kFunction + c), 0);
  EXPECT_EQ(int8_t(SetupByte(kPosition + c)), -100);
  Close();
}

TEST_F(SpecialInputPopup, TheUnitIsTheLanguagesCutToSixCharacters) {
  const struct {
    uint8_t lang;
    const char* unit;
  } cases[] = {{kLangFrench, "tr/min"}, {kLangEnglish, "rpm"}, {kLangGerman, "U/min"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.unit);
    SetCurrentLanguage(k.lang);
    // Filling all seven bytes with x exposes a unit that is written without clearing what follows
    // it.
    std::memset(SetupBytes() + kUserUnit + 7 * 200, 'x', 7);  // no NUL left
    Frequency(200, 100.0f, 0.0f, 0.0f, 0.0f);
    Open(kWndVoiesSpeciales, 200);
    TapIn("rbtgrdVoieType_1");
    EXPECT_EQ(UserUnit(200), k.unit);
    // The rest of the field must be zero: for "rpm" that is bytes 3 to 6, for the six-character
    // units only byte 6.
    for (size_t i = std::strlen(k.unit); i < 7; i++) EXPECT_EQ(SetupByte(kUserUnit + 7 * 200 + i), 0) << i;
    Close();
  }
}

TEST_F(SpecialInputPopup, TheLayoutHasThePartsNamesKindsAndOrder) {
  using qar_test::IsKind;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    Frequency(200, 100.0f, 0.0f, 0.0f, 0.0f);
    Open(kWndVoiesSpeciales, 200);
    // Each row gives a part's name, its parent, its index in that parent and a check of its kind;
    // the grid itself has no named parent and takes -1. Moving a button in the layout changes the
    // index and fails here.
    qar_test::ExpectLayout(window_, {
                                        {"grdVoies", nullptr, -1, IsKind<plat::xaml::Grid>},
                                        {"rbtgrdVoieType_0", "grdVoies", 0, IsKind<RadioButton>},
                                        {"rbtgrdVoieType_1", "grdVoies", 1, IsKind<RadioButton>},
                                        {"rbtgrdVoieType_2", "grdVoies", 2, IsKind<RadioButton>},
                                        {"rbtgrdVoieType_3", "grdVoies", 3, IsKind<RadioButton>},
                                        {"btngrdVoieType_3", "grdVoies", 4, IsKind<Button>},
                                    });
    const bool fr = lang == kLangFrench;
    EXPECT_EQ(TextOf("rbtgrdVoieType_0"), fr ? "Fréquence" : "Frequency");
    EXPECT_EQ(TextOf("rbtgrdVoieType_1"), fr ? "Fréquence tr/min" : "Frequency rpm");
    EXPECT_EQ(TextOf("rbtgrdVoieType_2"), fr ? "Compteur" : "Counter");
    EXPECT_EQ(TextOf("rbtgrdVoieType_3"), "PWM");
    SavePng(fr ? "ui_wnd_voies_k_fr.png" : "ui_wnd_voies_k_en.png");
    Close();
  }
}

}  // namespace
