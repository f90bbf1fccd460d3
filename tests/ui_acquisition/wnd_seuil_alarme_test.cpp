// The alarm threshold popup, opened from a row of the alarm window's
// combination table: it edits the alarm's own record (alarm B here), offers
// below and above only and leaves the level byte alone, types the channel's
// thresholds with the channel's unit, and warns about thresholds outside the
// acquisition zone; the layout's named elements and a drawing.
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "support/channel_popup_fixture.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

using namespace qar_test;

// The first four are offsets of per-channel arrays. kAlarmB is the offset of alarm B's whole
// record, which starts 160 bytes after alarm A's; the record offsets below are added to it.
constexpr size_t kRange = offsetof(SetupBlock, ChannelDisplaySpan), kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition),
                 kThresholds = offsetof(SetupBlock, ChannelThresholds), kAlarmModes = offsetof(SetupBlock, AlarmMode),
                 kAlarmB = 0x4b44;
// Of a condition record.
constexpr size_t kSource = 0x00, kKind = 0x01, kChannel = 0x03, kLevel = 0x06, kS1Set = 0x08, kS2Set = 0x2c,
                 kS1Below = 0x50, kS2Below = 0x74;

// Puts alarm B on a combination with empty channel sets and channel A1 on a known zone, so that
// each test only sets the bits and thresholds it is about. OpenForA1 then takes the operator's
// path, from the alarm window through its table to the popup.
class AlarmThresholdPopup : public ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetConditionEditingState();
    // The module count is a global that outlives the test, so it is kept here for TearDown to put
    // back.
    saved_modules_ = ModuleCount;
    ModelFlag = 0;
    ModuleCount = 2;
    // Channels 0 to 39 are entered in the valid set before any window opens.
    for (uint8_t c = 0; c < 40; c++) ChannelSetAdd(::Setup.ValidChannels.Set, c);
    // Each set is 36 bytes (0x24) and the four lie end to end: 0x08, 0x2c, 0x50, 0x74. A wrong
    // length here would leave old bits behind or wipe the next set.
    for (size_t set : {kS1Set, kS2Set, kS1Below, kS2Below}) std::memset(SetupBytes() + kAlarmB + set, 0, 36);
    SetSetupByte(kAlarmModes + 1, 1);  // alarm B on a condition
    SetSetupByte(kAlarmB + kSource, 0);
    SetSetupByte(kAlarmB + kKind, 1);   // a combination
    SetSetupByte(kAlarmB + kLevel, 7);  // a level byte the popup must leave alone
    SetSetupFloat(kRange, 10);          // A1: zone -5 .. 5
    // The zone is the span laid around this level: 10 around 0 gives -5 to 5. The thresholds
    // stored below, 0.5 and -0.5, are inside it, so a warning appears only in a test that moves
    // them.
    SetSetupFloat(kZero, 0);
    SetSetupByte(kPosition, 0);
    SetSetupFloat(kThresholds, 0.5f);
    // A channel's two thresholds are neighbouring floats, S1 first and S2 four bytes on.
    SetSetupFloat(kThresholds + 4, -0.5f);
  }
  void TearDown() override {
    ModuleCount = saved_modules_;
    // The warning test ends in English, so French is put back for the tests that follow.
    SetCurrentLanguage(kLangFrench);
    ChannelPopupTest::TearDown();
  }
  // The alarm window on alarm B, then the row key of A1.
  void OpenForA1() {
    // Must be set before the alarm window opens, since it selects the alarm whose record is
    // edited: 0 is alarm A, 1 is alarm B.
    EditedAlarm = 1;
    ASSERT_NE(Open(kWndAlarme, 0), nullptr);
    TapIn("btngrdAlarmeCombinaison_57");
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), kWndSeuilAlarme);
    Advance(20);
    // The element lookups work on window_, which must therefore move from the alarm window to the
    // popup now on top.
    window_ = PopupControls[PopupDepth].get();
  }
  // Reaches children that have no name through their position in the panel. The text is converted
  // to code page 1252, so expected strings are compared as bytes of that page.
  std::string TextAt(const char* panel, int i) {
    return plat::Utf16ToCp1252(WideText(In<plat::xaml::Grid>(panel)->Children().At(size_t(i))));
  }
  // Looks at the child's own visibility only; a hidden parent would not change the answer.
  bool VisibleAt(const char* panel, int i) {
    return In<plat::xaml::Grid>(panel)->Children().At(size_t(i))->GetVisibility() == plat::xaml::Visibility::Visible;
  }
  bool BoxChecked(const char* name) { return In<plat::xaml::CheckBox>(name)->GetIsChecked(); }

  uint8_t saved_modules_ = 0;
};

TEST_F(AlarmThresholdPopup, ItEditsTheAlarmsRecordBelowAndAboveOnly) {
  // Set before opening, so that the popup has to read the box's state from the record.
  SetBit(kAlarmB + kS1Set, 0);
  OpenForA1();
  EXPECT_EQ(EditedAlarmChannel, 0);
  EXPECT_EQ(TextOf("chkgrdAlarmeS1_0"), "Seuil S1");
  EXPECT_EQ(TextOf("chkgrdAlarmeS2_0"), "Seuil S2 ");
  EXPECT_EQ(TextOf("rbtgrdAlarmeS1_2"), "< inférieur");
  EXPECT_EQ(TextOf("rbtgrdAlarmeS1_3"), "> supérieur");
  EXPECT_TRUE(BoxChecked("chkgrdAlarmeS1_0"));
  EXPECT_FALSE(BoxChecked("chkgrdAlarmeS2_0"));
  EXPECT_TRUE(Checked("rbtgrdAlarmeS1_3"));  // above: not in the falling set
  EXPECT_EQ(TapIn("rbtgrdAlarmeS1_2"), std::vector<std::string>{"CommitConfig"});
  // Below is one bit per channel in a set of each threshold's own: "<" puts the channel in, ">"
  // takes it out. The steps down to the level check alternate S1 and S2 to show that neither
  // choice disturbs the other's set.
  EXPECT_TRUE(Has(kAlarmB + kS1Below, 0));
  TapIn("rbtgrdAlarmeS2_2");
  EXPECT_TRUE(Has(kAlarmB + kS2Below, 0));
  TapIn("rbtgrdAlarmeS1_3");
  EXPECT_FALSE(Has(kAlarmB + kS1Below, 0));
  EXPECT_TRUE(Has(kAlarmB + kS2Below, 0));
  EXPECT_EQ(SetupByte(kAlarmB + kLevel), 7);
  TapIn("chkgrdAlarmeS2_0");
  EXPECT_TRUE(Has(kAlarmB + kS2Set, 0));
  TapIn("chkgrdAlarmeS1_0");
  EXPECT_FALSE(Has(kAlarmB + kS1Set, 0));
  // Alarm A's record is not touched.
  for (size_t set : {kS1Set, kS2Set, kS1Below, kS2Below}) EXPECT_FALSE(Has(kAlarmB - 160 + set, 0)) << set;
  // Closing redraws the alarm window's table.
  CloseWindow(1);
  // The alarm window is on top again once the close has run its course, and window_ has to follow
  // before its table can be read.
  Advance(20);
  RunPosted();
  window_ = PopupControls[PopupDepth].get();
  // At this point S2 is ticked and below while S1 is unticked and above, so the sign agrees with
  // S2's state.
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 35), "<");
}

TEST_F(AlarmThresholdPopup, TheWarningNamesTheTriggersOutsideTheZone) {
  // 8 and -8 both fall outside the zone of -5 to 5, but only S1 is put in its tested set.
  SetSetupFloat(kThresholds, 8);
  SetSetupFloat(kThresholds + 4, -8);
  SetBit(kAlarmB + kS1Set, 0);
  for (auto [lang, text] : {std::pair{kLangFrench, "Les déclencheurs sont en dehors de la zone d'acquisition"},
                            std::pair{kLangEnglish, "The triggers are outside the acquisition range"}}) {
    // The language is chosen before the popup opens, and the popup is opened anew for each one.
    ShowInLanguage(lang);
    OpenForA1();
    EXPECT_TRUE(VisibleAt("grdAlarmeS1", 4));
    EXPECT_EQ(TextAt("grdAlarmeS1", 5), text);
    EXPECT_FALSE(VisibleAt("grdAlarmeS2", 4));  // S2 outside too, but not tested
    EXPECT_EQ(TextAt("grdAlarmeS2", 5), "");
    // S2's value has not changed; ticking its box alone brings the warning up.
    TapIn("chkgrdAlarmeS2_0");
    EXPECT_EQ(TextAt("grdAlarmeS2", 5), text);
    SavePng(std::string("ui_wnd_seuil_alarme_") + (lang == kLangFrench ? "fr" : "en") + ".png");
    // Unticks S2 again, because the next language starts by expecting no warning on that panel.
    TapIn("chkgrdAlarmeS2_0");
    // Two windows are stacked, the threshold popup over the alarm window, so the close is done
    // twice, each followed by its posted work.
    for (int i = 0; i < 2; i++) {
      CloseWindow(1);
      Advance(20);
      RunPosted();
    }
  }
}

// The keypad names the alarm's channel; the current channel stays the one
// the pages chose (the start and stop popup's keypad takes its channel).
TEST_F(AlarmThresholdPopup, TheKeypadNamesTheAlarmsChannelAndLeavesTheCurrentOne) {
  // A negative value shows how the keypad receives it: the sign as text and the magnitude apart,
  // -1.5 arriving as "-" and 1.5.
  SetSetupFloat(kThresholds + 4, -1.5f);
  OpenForA1();
  EXPECT_NE(TextOf("btngrdAlarmeS2_1").find("V"), std::string::npos) << TextOf("btngrdAlarmeS2_1");
  CurrentChannel = 17;  // left by another page
  TapIn("btngrdAlarmeS2_1");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(CurrentChannel, 17);
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Voie A1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 1.5);
  // A digit is typed before cancelling, so the stored -1.5 below proves that a started entry is
  // dropped.
  Keys({"9", "cancel"});
  Advance(20);
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(SetupFloat(kThresholds + 4), -1.5f);
  TapIn("btngrdAlarmeS2_1");
  Enter("2.5");
  Advance(20);
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupFloat(kThresholds + 4), 2.5f);
  // The raw value is read first, then computed again from the same 2.5. An unchanged result means
  // the keypad's entry had already brought the raw table up to date.
  const uint16_t raw = ThresholdRawTable[0][1];
  StoreThresholdRaw(0, 1, 2.5f);
  EXPECT_EQ(ThresholdRawTable[0][1], raw);
  EXPECT_NE(TextOf("btngrdAlarmeS2_1").find("2.5"), std::string::npos) << TextOf("btngrdAlarmeS2_1");
  EXPECT_EQ(SetupByte(kAlarmB + kChannel), 0);
}

TEST_F(AlarmThresholdPopup, LayoutHoldsTheNamedElementsAtTheirPlaces) {
  OpenForA1();
  using plat::xaml::Button;
  using plat::xaml::CheckBox;
  using plat::xaml::Grid;
  using plat::xaml::RadioButton;
  // A row gives an element's name, its parent, its position among the parent's children and its
  // type. The root has no parent and takes -1.
  ExpectLayout(window_, {
                            {"grdSeuilAlarme", nullptr, -1, IsKind<Grid>},
                            {"grdAlarmeS1", "grdSeuilAlarme", 0, IsKind<Grid>},
                            {"grdAlarmeS2", "grdSeuilAlarme", 1, IsKind<Grid>},
                            {"btngrdSeuilAlarme_2", "grdSeuilAlarme", 2, IsKind<Button>},
                            {"chkgrdAlarmeS1_0", "grdAlarmeS1", 0, IsKind<CheckBox>},
                            {"btngrdAlarmeS1_1", "grdAlarmeS1", 1, IsKind<Button>},
                            {"rbtgrdAlarmeS1_2", "grdAlarmeS1", 2, IsKind<RadioButton>},
                            {"rbtgrdAlarmeS1_3", "grdAlarmeS1", 3, IsKind<RadioButton>},
                            {"chkgrdAlarmeS2_0", "grdAlarmeS2", 0, IsKind<CheckBox>},
                            {"btngrdAlarmeS2_1", "grdAlarmeS2", 1, IsKind<Button>},
                            {"rbtgrdAlarmeS2_2", "grdAlarmeS2", 2, IsKind<RadioButton>},
                            {"rbtgrdAlarmeS2_3", "grdAlarmeS2", 3, IsKind<RadioButton>},
                        });
  // Child 4 is the warning's picture and child 5 its text. They carry no names, so the tests above
  // depend on these positions and on the count of six.
  for (const char* panel : {"grdAlarmeS1", "grdAlarmeS2"}) {
    EXPECT_EQ(In<Grid>(panel)->Children().Count(), 6u) << panel;
    EXPECT_NE(dynamic_cast<plat::xaml::Image*>(In<Grid>(panel)->Children().At(4)), nullptr) << panel;
  }
}

}  // namespace
