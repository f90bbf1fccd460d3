// The alarm window as the configuration page opens it (EditedAlarm set, then
// the window): the mode and the source of the alarm, the one-channel form
// with its channel picker and keypad, the logic pattern under the shared
// cursor and the combination table with its tabs and the alarm threshold
// window of its rows. Setup bytes are read by offset.
#include "ui/channels/wnd_alarme.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/border.h"
#include "platform/xaml/image.h"
#include "support/channel_popup_fixture.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/shared_xaml_objects.h"

namespace {

using plat::xaml::Grid;
using qar_test::UiDriver;

// These are byte offsets into the setup, so the expectations check its layout as well as its
// values. The thresholds take 8 bytes a channel, S1 then S2 as floats: S2 of channel 3 lies at 8 *
// 3 + 4 = 28. The four channel sets of a record lie 0x24 bytes apart from 0x08, and the mask at
// 0x9c plus its 4 bytes ends the record at 0xa0, which is the stride of 160.
constexpr size_t kMemoryMode = offsetof(SetupBlock, MemoryMode),
                 kFunctionsOn = offsetof(SetupBlock, ValidChannels.FunctionChannelsOn),
                 kRange = offsetof(SetupBlock, ChannelDisplaySpan), kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition),
                 kThresholds = offsetof(SetupBlock, ChannelThresholds), kAlarmModes = offsetof(SetupBlock, AlarmMode),
                 kAlarmRecords = offsetof(SetupBlock, AlarmConditions), kRecordSize = 160;
// Offsets inside a condition record.
constexpr size_t kSource = 0x00, kKind = 0x01, kRule = 0x02, kChannel = 0x03, kSlot = 0x04, kDirection = 0x05,
                 kLogicRule = 0x07, kS1Set = 0x08, kS2Set = 0x2c, kS1Below = 0x50, kS2Below = 0x74, kPattern = 0x98,
                 kMask = 0x9c;

// Opens the alarm window on a setup prepared byte by byte, taps its keys by name and reads the
// setup bytes, the shown sections and the posted messages back. Helpers that touch a record or a
// mode go through alarm_, so a test that uses an alarm other than 0 sets it before its first
// write. The controls are looked up in window_; when a second window opens on top, the test points
// window_ at it and later back again. Cells without a looked-up name are reached by their child
// position in the grid.
class AlarmWindow : public qar_test::ChannelPopupTest {
 protected:
  // The module count is saved before it is overwritten, because TearDown puts it back. The three
  // resets clear state that lives in globals and would otherwise carry over from one test to the
  // next.
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetConditionEditingState();
    ResetChannelPickState();
    ResetTriggerConditionState();
    saved_modules_ = ModuleCount;
    ModelFlag = 0;
    ModuleCount = 2;
    // The palette and the setup as a unit starts with them; modules A and B acquired.
    InitColourMasks();
    InitPalette();
    InitSetupDefaults();
    // Twenty channels a module: 0 to 19 are A1 to A20, 20 to 39 are B1 to B20. The global is
    // written ::Setup because testing::Test has a member of the name Setup, which would be found
    // first inside a fixture.
    for (uint8_t c = 0; c < 40; c++) ChannelSetAdd(::Setup.ValidChannels.Set, c);
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  // ModelFlag and ModuleCount are globals that outlive the fixture, so a test that switched to the
  // 10-input model must not leave them changed for the next one.
  void TearDown() override {
    ModelFlag = 0;
    ModuleCount = saved_modules_;
    ChannelPopupTest::TearDown();
  }

  // Alarm a in the given mode; the rest of its record as the test set it.
  size_t RecordAt(size_t offset) const { return kAlarmRecords + kRecordSize * alarm_ + offset; }
  uint8_t RecordByte(size_t offset) { return SetupByte(RecordAt(offset)); }
  void SetRecordByte(size_t offset, uint8_t v) { SetSetupByte(RecordAt(offset), v); }
  // Copied with memcpy because the setup is read as raw bytes; the word comes out in the byte
  // order of the machine, as the engine holds it in memory.
  uint32_t RecordWord(size_t offset) {
    uint32_t w;
    std::memcpy(&w, SetupBytes() + RecordAt(offset), 4);
    return w;
  }
  void SetRecordWord(size_t offset, uint32_t w) { std::memcpy(SetupBytes() + RecordAt(offset), &w, 4); }
  // The reference points into the live setup, so adding a channel or setting the flag changes the
  // record at once. It is meant for the four set offsets only: kS1Set, kS2Set, kS1Below and
  // kS2Below.
  ChannelSelection& RecordSet(size_t offset) {
    return *reinterpret_cast<ChannelSelection*>(SetupBytes() + RecordAt(offset));
  }
  // The mode is not part of the 160-byte record: the modes form their own array with one byte an
  // alarm.
  void SetMode(uint8_t mode) { SetSetupByte(kAlarmModes + alarm_, mode); }
  // As the configuration page's alarm keys open it.
  void OpenAlarm(uint8_t alarm) {
    // Both are set before the window opens: alarm_ steers the helpers here, EditedAlarm tells the
    // window which alarm to edit. A failed ASSERT leaves only this helper, and the calling test
    // runs on.
    alarm_ = alarm;
    EditedAlarm = alarm;
    ASSERT_NE(Open(kWndAlarme, 0), nullptr);
  }
  // Shows setup bytes that a test changed directly while the window was open. The old window is
  // closed and its posted messages run before the new one opens, so they do not mix with those of
  // the next tap.
  void Reopen() {
    CloseWindow(0);
    Advance(5);
    RunPosted();
    OpenAlarm(alarm_);
  }
  Grid* G(const char* name) { return In<Grid>(name).get(); }
  plat::xaml::UIElement* Child(const char* grid, int i) { return G(grid)->Children().At(size_t(i)); }
  std::string TextAt(const char* grid, int i) { return plat::Utf16ToCp1252(WideText(Child(grid, i))); }
  // The logic cursor is visible as the underline of one pattern cell.
  bool Underlined(int cell) {
    return dynamic_cast<plat::xaml::TextBlock*>(Child("grdTrigLogique", cell))->GetUnderline();
  }
  // Span, level and screen position of channel c. The floats lie 4 bytes apart, the positions 1
  // byte; a negative position is stored as its two's complement byte. Span 10 with level and
  // position 0 gives the zone -5 to 5.
  void Scale(uint8_t c, float r, float z, int8_t p) {
    SetSetupFloat(kRange + 4 * c, r);
    SetSetupFloat(kZero + 4 * c, z);
    SetSetupByte(kPosition + c, uint8_t(p));
  }
  // The combination section, shown.
  void OpenCombination() {
    // Mode 1 with source 0 and kind 1 leads to this section; kind 0 would show the one-channel
    // form and source 1 the logic pattern. The rule byte stays as the test left it.
    SetMode(1);
    SetRecordByte(kSource, 0);
    SetRecordByte(kKind, 1);
    OpenAlarm(alarm_);
    ASSERT_TRUE(Shown("grdAlarmeCombinaison"));
  }
  // The tabs met going right (or left) n times.
  std::vector<int> Walk(const char* key, int n) {
    // The tab is noted after the tap, so the starting tab is not in the list: four steps right
    // from tab 3 give 20, 21, 22, 0.
    std::vector<int> tabs;
    for (int i = 0; i < n; i++) {
      TapIn(key);
      tabs.push_back(AlarmTableTab);
    }
    return tabs;
  }
  // Goes right only and relies on the walk wrapping round to reach a lower tab. The limit of 40
  // taps ends the loop when the tab is not in the walk, and the ASSERT then reports it.
  void GoToTab(int tab) {
    for (int i = 0; i < 40 && AlarmTableTab != tab; i++) TapIn("btngrdRight");
    ASSERT_EQ(AlarmTableTab, tab);
  }

  // Index of the alarm whose mode and record the helpers address.
  uint8_t alarm_ = 0;
  uint8_t saved_modules_ = 0;
};

// Mode 7 has no key. Opening stores 0 in its place and posts the commit itself, without a tap,
// which is why the message is looked for in opened_posts_.
TEST_F(AlarmWindow, AModeOffItsListIsRepairedAndCommitted) {
  alarm_ = 2;
  SetMode(7);
  OpenAlarm(2);
  EXPECT_EQ(SetupByte(kAlarmModes + 2), 0);
  EXPECT_EQ(opened_posts_, std::vector<std::string>{"CommitConfig"});
  EXPECT_TRUE(Checked("rbtgrdAlarmeType_0"));
  EXPECT_EQ(TextOf("rbtgrdAlarmeType_0"), "Sans alarme");
  for (const char* section : {"grdAlarmeVoie", "grdAlarmeSeuil", "grdAlarmeCombinaison", "grdAlarmeLogique"})
    EXPECT_FALSE(Shown(section)) << section;
}

TEST_F(AlarmWindow, ASourceOffItsListIsRepairedAndTheAnalogFormShows) {
  const struct {
    uint8_t kind;
    const char *option, *section;
  } cases[] = {{0, "rbtgrdAlarmeVoie_0", "grdAlarmeSeuil"}, {1, "rbtgrdAlarmeVoie_1", "grdAlarmeCombinaison"}};
  // Only the source is repaired, 3 to 0; the kind byte is kept and decides which of the two analog
  // forms appears. The window is closed after each case so that the next one opens on its own
  // record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    alarm_ = 1;
    SetMode(1);
    SetRecordByte(kSource, 3);
    SetRecordByte(kKind, c.kind);
    OpenAlarm(1);
    EXPECT_EQ(RecordByte(kSource), 0);
    EXPECT_EQ(opened_posts_, std::vector<std::string>{"CommitConfig"});
    EXPECT_TRUE(Checked(c.option));
    EXPECT_TRUE(Shown("grdAlarmeVoie"));
    EXPECT_TRUE(Shown(c.section));
    EXPECT_FALSE(Shown("grdAlarmeLogique"));
    CloseWindow(0);
    Advance(5);
  }
}

// Hiding the key does not repair the mode: with memory mode 1 the stored mode 3 stays, and its
// hidden key is still the checked one.
TEST_F(AlarmWindow, ThePaperErrorModeIsOfferedInDirectRecordingOnly) {
  SetMode(3);
  SetSetupByte(kMemoryMode, 1);
  OpenAlarm(0);
  EXPECT_FALSE(Shown("rbtgrdAlarmeType_3"));
  EXPECT_TRUE(Checked("rbtgrdAlarmeType_3"));
  SetSetupByte(kMemoryMode, 0);
  Reopen();
  EXPECT_TRUE(Shown("rbtgrdAlarmeType_3"));
  EXPECT_EQ(TextOf("rbtgrdAlarmeType_3"), "Erreur papier");
}

TEST_F(AlarmWindow, ModeAndSourceKeysStoreAndShowTheirSections) {
  alarm_ = 3;
  SetMode(0);
  OpenAlarm(3);
  EXPECT_EQ(TapIn("rbtgrdAlarmeType_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kAlarmModes + 3), 1);
  EXPECT_TRUE(Shown("grdAlarmeVoie"));
  // The three source keys write two fields: _0 and _1 store source 0 with kind 0 or 1, _2 stores
  // source 1. That is why the way back from the logic form is checked for both bytes.
  TapIn("rbtgrdAlarmeVoie_2");
  EXPECT_EQ(RecordByte(kSource), 1);
  EXPECT_TRUE(Shown("grdAlarmeLogique"));
  EXPECT_FALSE(Shown("grdAlarmeSeuil"));
  TapIn("rbtgrdAlarmeLogique_8");
  EXPECT_EQ(RecordByte(kLogicRule), 1);
  TapIn("rbtgrdAlarmeVoie_1");
  EXPECT_EQ(RecordByte(kSource), 0);
  EXPECT_EQ(RecordByte(kKind), 1);
  EXPECT_TRUE(Shown("grdAlarmeCombinaison"));
  EXPECT_EQ(TapIn("rbtgrdAlarmeCombinaison_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(RecordByte(kRule), 1);
  TapIn("rbtgrdAlarmeVoie_0");
  EXPECT_EQ(RecordByte(kKind), 0);
  EXPECT_TRUE(Shown("grdAlarmeSeuil"));
  // Mode 2 has no source to choose, so the source keys disappear together with the form that was
  // open.
  TapIn("rbtgrdAlarmeType_2");
  EXPECT_EQ(SetupByte(kAlarmModes + 3), 2);
  for (const char* section : {"grdAlarmeVoie", "grdAlarmeSeuil", "grdAlarmeCombinaison", "grdAlarmeLogique"})
    EXPECT_FALSE(Shown(section)) << section;
  // The exit key closes with the result signal and commits nothing.
  EXPECT_TRUE(TapIn("btnAlarmeExit").empty());
  // The close needs some time to complete, so StillOpen is asked only after the clock has moved
  // on.
  Advance(20);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(results_, 1);
}

// One pattern bit and one mask bit an input, inputs 0 to 11. A set mask bit shows "X" whatever the
// pattern bit holds; otherwise the cell shows the pattern bit. Keys _2 and _3 move the cursor left
// and right, _4, _5 and _6 enter "0", "1" and "X".
TEST_F(AlarmWindow, ThePatternKeysWorkUnderTheSharedCursor) {
  SetMode(1);
  SetRecordByte(kSource, 1);
  SetRecordWord(kPattern, 0);
  SetRecordWord(kMask, 1u << 11);
  SetRecordByte(kLogicRule, 1);
  // The cursor is a global that opening the window does not reset, so it is placed before the
  // opening. 11 is the last input, where entering a value or moving right must leave the cursor in
  // place.
  LogicCursor = 11;
  OpenAlarm(0);
  EXPECT_TRUE(Checked("rbtgrdAlarmeLogique_8"));
  EXPECT_EQ(TextAt("grdTrigLogique", 11), "X");
  EXPECT_TRUE(Underlined(11));
  EXPECT_EQ(TapIn("btngrdAlarmeLogique_5"), std::vector<std::string>{"CommitConfig"});  // "1"
  // Input 11 goes from masked to "1": the pattern turns from 0 to 0x800 and the mask from 0x800 to
  // 0.
  EXPECT_EQ(RecordWord(kPattern), 1u << 11);
  EXPECT_EQ(RecordWord(kMask), 0u);
  EXPECT_EQ(LogicCursor, 11);
  EXPECT_EQ(TextAt("grdTrigLogique", 11), "1");
  EXPECT_TRUE(Underlined(11));
  EXPECT_TRUE(TapIn("btngrdAlarmeLogique_3").empty());  // cursor right: nothing
  EXPECT_EQ(LogicCursor, 11);

  // A masked input whose pattern bit is set shows "X"; "0" clears both.
  SetRecordWord(kPattern, 1u << 4);
  SetRecordWord(kMask, 1u << 4);
  LogicCursor = 4;
  Reopen();
  EXPECT_EQ(TextAt("grdTrigLogique", 4), "X");
  TapIn("btngrdAlarmeLogique_4");  // "0"
  EXPECT_EQ(TextAt("grdTrigLogique", 4), "0");
  EXPECT_EQ(RecordWord(kPattern), 0u);
  EXPECT_EQ(RecordWord(kMask), 0u);
  EXPECT_EQ(LogicCursor, 5);
  EXPECT_TRUE(Underlined(5));
  EXPECT_FALSE(Underlined(4));
  TapIn("btngrdAlarmeLogique_6");  // "X" keeps the pattern bit
  EXPECT_EQ(RecordWord(kMask), 1u << 5);
  // "X" had moved the cursor from 5 to 6, so two steps left end on 4. Had it not advanced, they
  // would end on 3.
  TapIn("btngrdAlarmeLogique_2");
  TapIn("btngrdAlarmeLogique_2");
  EXPECT_EQ(LogicCursor, 4);

  // The name of the input under the cursor, in its brush.
  std::memset(SetupBytes() + 0x7eea + 20 * 4, 0, 20);
  // Input names take 20 bytes each, so input 4 starts 80 bytes into the table. The entry was
  // zeroed first, which ends the five copied letters with a zero.
  std::memcpy(SetupBytes() + 0x7eea + 20 * 4, "Porte", 5);
  Reopen();
  EXPECT_EQ(TextAt("grdAlarmeLogique", 0), "Porte");
  EXPECT_EQ(dynamic_cast<plat::xaml::TextBlock*>(Child("grdAlarmeLogique", 0))->GetForeground(), LogicBrushes[4].get());
  std::memset(SetupBytes() + 0x7eea + 20 * 4, 0, 20);
  Reopen();
  // An empty name is shown as one space, not as an empty text.
  EXPECT_EQ(TextAt("grdAlarmeLogique", 0), " ");
}

// Channel 3 is A4 and slot 1 is S2. The keypad receives sign and magnitude apart, so -2.5 arrives
// as "-" and 2.5.
TEST_F(AlarmWindow, TheKeypadOpensOnTheThresholdOfTheFormsChannel) {
  SetMode(1);
  SetRecordByte(kChannel, 3);
  SetRecordByte(kSlot, 1);
  SetSetupByte(0x100 + 3, 1);  // a current input: "A"
  Scale(3, 10, 0, 0);
  SetSetupFloat(kThresholds + 8 * 3 + 4, -2.5f);
  // A marker value: if the keypad's OK stored only the float and not the raw threshold, it would
  // still be here afterwards.
  ThresholdRawTable[3][1] = 12345;
  OpenAlarm(0);
  EXPECT_TRUE(Checked("rbtgrdAlarmeSeuil_3"));
  EXPECT_TRUE(TapIn("btngrdAlarmeSeuil_6").empty());
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Voie A4");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 2.5);
  EXPECT_EQ(CurrentChannel, 3);
  EXPECT_STREQ(NumPadExchange.unitText, "A");
  // A preset that is already negative does not make the sign key turn the entry positive: "-" then
  // "4" gives -4.
  Keys({"-", "4", "ok"});
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 8 * 3 + 4), -4.0f);
  // The raw threshold the engine compares follows the new value.
  const uint16_t raw = ThresholdRawTable[3][1];
  EXPECT_NE(raw, 12345);
  // Converts -4 once more through the regular function; the same raw value as before shows that
  // the window used the same conversion.
  StoreThresholdRaw(3, 1, -4.0f);
  EXPECT_EQ(ThresholdRawTable[3][1], raw);
  EXPECT_NE(TextAt("grdAlarmeSeuil", 0).find("A4, Seuil S2 > "), std::string::npos) << TextAt("grdAlarmeSeuil", 0);
  EXPECT_NE(TextAt("grdAlarmeSeuil", 0).find("-4"), std::string::npos) << TextAt("grdAlarmeSeuil", 0);
  // A cancelled keypad stores nothing.
  TapIn("btngrdAlarmeSeuil_6");
  // The typed 7 is dropped: no commit is posted and the threshold stays at -4.
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 8 * 3 + 4), -4.0f);
}

// The warning looks at the chosen threshold alone. S1 at 7 lies outside -5 to 5 and brings it up;
// S2 at 2 lies inside, so choosing S2 takes the picture and the text away, although S1 is still
// outside.
TEST_F(AlarmWindow, AThresholdOutsideTheZoneIsWarnedAboutPerThreshold) {
  SetMode(1);
  SetRecordByte(kChannel, 0);
  SetRecordByte(kSlot, 0);
  Scale(0, 10, 0, 0);             // zone -5 .. 5
  SetSetupFloat(kThresholds, 7);  // S1 outside
  SetSetupFloat(kThresholds + 4, 2);
  OpenAlarm(0);
  // The pointer is kept across the tap below, so the visibility checked afterwards is that of the
  // same element.
  auto picture = Child("grdAlarmeSeuil", 7);
  EXPECT_TRUE(dynamic_cast<plat::xaml::Image*>(picture) != nullptr);
  EXPECT_TRUE(UiDriver::Visible(picture));
  EXPECT_EQ(TextAt("grdAlarmeSeuil", 8), "Les déclencheurs sont en dehors de la zone d'acquisition");
  EXPECT_EQ(TapIn("rbtgrdAlarmeSeuil_3"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(RecordByte(kSlot), 1);
  EXPECT_FALSE(UiDriver::Visible(picture));
  EXPECT_EQ(TextAt("grdAlarmeSeuil", 8), "");
  TapIn("rbtgrdAlarmeSeuil_5");
  EXPECT_EQ(RecordByte(kDirection), 1);
  EXPECT_NE(TextAt("grdAlarmeSeuil", 0).find("Alarme sur voie A1, Seuil S2 < "), std::string::npos)
      << TextAt("grdAlarmeSeuil", 0);
}

TEST_F(AlarmWindow, TheChannelPickerSetsTheFormsChannel) {
  SetMode(1);
  SetRecordByte(kChannel, 5);
  OpenAlarm(0);
  EXPECT_EQ(TextAt("grdAlarmeSeuil", 1), "Voie A6");
  TapIn("btngrdAlarmeSeuil_1");
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndAlarme, kWndValidationVoieSingleAndFunction}));
  EXPECT_EQ(ChannelPickExchange.Initial, 5);
  EXPECT_EQ(ChannelPickExchange.FunctionOption, ::Setup.ValidChannels.FunctionChannelsOn == 1 ? 1 : 0);
  // TapIn searches window_, so it has to be moved to the picker on top of the stack and, once the
  // picker has closed, back to the alarm window.
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(TapIn("chkgrdVoie_13"), std::vector<std::string>{"CommitConfig"});  // A3 on the page of A6
  Advance(20);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  // A3 is channel 2: channel numbers count from 0, names from 1. The pick reaches the record and
  // CurrentChannel alike.
  EXPECT_EQ(RecordByte(kChannel), 2);
  EXPECT_EQ(CurrentChannel, 2);
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(TextAt("grdAlarmeSeuil", 1), "Voie A3");

  // A result that is no channel leaves the condition's channel as it was.
  for (int16_t result : {int16_t(-1), int16_t(244), int16_t(300)}) {
    // The result is wider than the record's channel byte and must be checked before it is
    // narrowed: 300 cut to a byte would be 44, the valid channel C5, and -1 would become 255. 244
    // is refused too.
    TapIn("btngrdAlarmeSeuil_1");
    window_ = PopupControls[PopupDepth].get();
    ChannelPickExchange.Result = result;
    TapIn("btnVoieSingleExit_31");
    Advance(20);
    window_ = PopupControls[PopupDepth].get();
    EXPECT_EQ(RecordByte(kChannel), 2) << result;
    EXPECT_EQ(TextAt("grdAlarmeSeuil", 1), "Voie A3");
  }
  // The 10-input model asks its own picker.
  ModelFlag = 1;
  // The picker is chosen when the key is tapped, so switching the model under an open alarm window
  // is enough to get the other one, with its own exchange record.
  TapIn("btngrdAlarmeSeuil_1");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndAlarme, kWndValidationVoieSingleAndFunction10Channels}));
  EXPECT_EQ(ChannelPickExchange10.Initial, 2);
}

TEST_F(AlarmWindow, TheTabsWalkTheFittedModulesAndTheTabsInUse) {
  OpenCombination();
  EXPECT_EQ(TextAt("grdTab", 1), "A1-A10");
  GoToTab(3);
  EXPECT_EQ(TextAt("grdTab", 1), "B11-B20");
  // With two modules the walk is 0 to 3 for the inputs, ten a tab, then 20 for K and 21 and 22 for
  // the functions of A and B, and back to 0.
  EXPECT_EQ(Walk("btngrdRight", 4), (std::vector<int>{20, 21, 22, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 1), std::vector<int>{22});
  EXPECT_EQ(TextAt("grdTab", 1), "FB1-FB4");
  Walk("btngrdLeft", 2);
  EXPECT_EQ(AlarmTableTab, 20);
  EXPECT_EQ(TextAt("grdTab", 1), "K1-K4");
  // The name column starts at child 5 and the row keys at child 55. K has four channels, so row 3
  // is the last one filled and the key of row 4 is hidden.
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 5 + 3), "K4");
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 5 + 4), "");
  EXPECT_FALSE(UiDriver::Visible(Child("grdStartTableauSeuil", 55 + 4)));

  // C5 (tab 4) tested against S2: the tab comes into the walk.
  ChannelSetAdd(RecordSet(kS2Set).Set, 44);
  // Channel 44 falls in tab 44 / 10 = 4. Module C is not fitted, so its second tab, 5, stays out
  // and the walk goes from 4 to 20.
  Reopen();
  GoToTab(3);
  EXPECT_EQ(Walk("btngrdRight", 2), (std::vector<int>{4, 20}));
  EXPECT_EQ(TextAt("grdTab", 1), "K1-K4");
  EXPECT_EQ(Walk("btngrdLeft", 1), std::vector<int>{4});
  EXPECT_EQ(TextAt("grdTab", 1), "C1-C10");
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 5 + 4), "C5");

  // A function channel of an unfitted module counts only with the set's
  // function-channel flag.
  ChannelSetAdd(RecordSet(kS1Set).Set, 230);  // FG3, tab 27
  // Function channels start at 204 with FA1, four a module, and their tabs at 21: channel 230
  // gives (230 - 204) / 4 = 6, so tab 27. While the flag is 0 the channel bit alone does not bring
  // the tab in.
  RecordSet(kS1Set).FunctionChannelsOn = 0;
  Reopen();
  GoToTab(22);
  EXPECT_EQ(Walk("btngrdRight", 1), std::vector<int>{0});
  RecordSet(kS1Set).FunctionChannelsOn = 1;
  Reopen();
  GoToTab(22);
  EXPECT_EQ(Walk("btngrdRight", 2), (std::vector<int>{27, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 2), (std::vector<int>{27, 22}));
  // Every opening starts on the first tab again.
  Reopen();
  EXPECT_EQ(AlarmTableTab, 0);
}

TEST_F(AlarmWindow, OnTheTenInputModelTheTabsAreTheModuleTheSpecialInputsAndItsFunctions) {
  ModelFlag = 1;
  ModuleCount = 1;
  const struct {
    uint8_t functions;
    std::vector<int> right, left;
  } cases[] = {{0, {20, 0, 20}, {0, 20}}, {1, {20, 21, 0}, {21, 20, 0}}};
  // The walk left begins where the walk right ended: on tab 20 in the first case, on tab 0 in the
  // second. The length of an expected list is also the number of taps.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.functions));
    SetSetupByte(kFunctionsOn, c.functions);
    OpenCombination();
    EXPECT_EQ(Walk("btngrdRight", int(c.right.size())), c.right);
    EXPECT_EQ(Walk("btngrdLeft", int(c.left.size())), c.left);
    CloseWindow(0);
    Advance(5);
  }
}

TEST_F(AlarmWindow, TheTableShowsEachChannelsTestsAndARowOpensTheThresholdWindow) {
  // Both sets start empty, so that only A3 against S1 and A6 against S2 are tested and the other
  // rows can be expected blank.
  RecordSet(kS1Set) = {};
  RecordSet(kS2Set) = {};
  ChannelSetAdd(RecordSet(kS1Set).Set, 2);
  ChannelSetAdd(RecordSet(kS1Below).Set, 2);
  ChannelSetAdd(RecordSet(kS2Set).Set, 5);
  Scale(2, 10, 0, 0);
  SetSetupFloat(kThresholds + 8 * 2, 1.5f);
  OpenCombination();
  Grid* t = G("grdStartTableauSeuil");
  // A column is a run of ten children, one a row: 5 names, 15 and 25 the test and value of S1, 35
  // and 45 those of S2, 55 the row keys. cell(25, 2) is thus child 27, the S1 value of A3.
  const auto cell = [&](int first, int row) { return TextAt("grdStartTableauSeuil", first + row); };
  EXPECT_EQ(cell(5, 2), "A3");
  // "<" appears because A3 is also in the below set of S1; a tested channel outside that set shows
  // ">".
  EXPECT_EQ(cell(15, 2), "<");
  EXPECT_NE(cell(25, 2).find("1.5"), std::string::npos) << cell(25, 2);
  EXPECT_EQ(cell(35, 2), "");
  EXPECT_EQ(cell(45, 2), "");
  EXPECT_EQ(cell(35, 5), ">");
  EXPECT_NE(cell(45, 5), "");
  for (int first : {15, 25, 35, 45}) EXPECT_EQ(cell(first, 7), "") << first;
  EXPECT_TRUE(Checked("rbtgrdAlarmeCombinaison_0"));
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 2), "Voie");
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 3), "Seuil S1");
  EXPECT_EQ(t->Children().Count() >= 65u, true);

  // Row 7: A8 goes to the record and to the threshold window, which opens.
  EXPECT_EQ(TapIn("btngrdAlarmeCombinaison_64"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(RecordByte(kChannel), 7);
  EXPECT_EQ(EditedAlarmChannel, 7);
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndAlarme, kWndSeuilAlarme}));
  // The threshold window tests A8 against S2 and closes with its result.
  ChannelSetAdd(RecordSet(kS2Set).Set, 7);
  window_ = PopupControls[PopupDepth].get();
  TapIn("btngrdSeuilAlarme_2");
  Advance(20);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(cell(35, 7), ">");
  // Closed without it: the table stays as it was.
  ChannelSetAdd(RecordSet(kS1Set).Set, 8);
  // The setup already tests A9 against S1 at this point, but the table is redrawn only on the
  // threshold window's result. Closing that window without a result leaves the cell empty.
  TapIn("btngrdAlarmeCombinaison_65");
  CloseWindow(0);
  Advance(20);
  RunPosted();
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(cell(15, 8), "");
  // A function channel counts as tested only with its set's function-channel flag.
  ChannelSetAdd(RecordSet(kS1Set).Set, 205);  // FA2, tab 21
  // Channel 205 is the second function channel, so it stands in row 1 of tab 21. Its bit stays set
  // throughout; the flag alone decides whether the test is shown.
  RecordSet(kS1Set).FunctionChannelsOn = 0;
  SetRecordByte(kRule, 1);
  Reopen();
  EXPECT_TRUE(Checked("rbtgrdAlarmeCombinaison_1"));
  GoToTab(21);
  EXPECT_EQ(cell(5, 1), "FA2");
  EXPECT_EQ(cell(15, 1), "");
  RecordSet(kS1Set).FunctionChannelsOn = 1;
  Reopen();
  GoToTab(21);
  EXPECT_EQ(cell(15, 1), ">");
  // The rows past K4 have no key.
  GoToTab(20);
  // _60 is row 3 and belongs to K4; _61 is the first row without a channel.
  EXPECT_TRUE(Shown("btngrdAlarmeCombinaison_60"));
  EXPECT_FALSE(Shown("btngrdAlarmeCombinaison_61"));
}

TEST_F(AlarmWindow, EachFormIsLaidOutAndDrawn) {
  using qar_test::IsKind;
  struct Form {
    uint8_t source, kind;
    const char* name;
  };
  // The same element table is checked for the three forms, so the sections that a form hides must
  // still be present in the tree.
  const Form forms[] = {{0, 0, "single"}, {0, 1, "combination"}, {1, 0, "logic"}};
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    for (const Form& f : forms) {
      SCOPED_TRACE(f.name);
      SetMode(1);
      SetSetupByte(kMemoryMode, 0);
      SetRecordByte(kSource, f.source);
      SetRecordByte(kKind, f.kind);
      SetRecordByte(kChannel, 0);
      Scale(0, 10, 0, 0);
      // 8 lies outside the zone -5 to 5, which brings the warning into the picture of the
      // one-channel form.
      SetSetupFloat(kThresholds, 8);
      RecordSet(kS1Set) = {};
      ChannelSetAdd(RecordSet(kS1Set).Set, 1);
      ChannelSetAdd(RecordSet(kS1Below).Set, 1);
      ChannelSetAdd(RecordSet(kS2Set).Set, 4);
      // 0x0A5 sets inputs 0, 2, 5 and 7 and the mask covers 8 and 9, so the drawn pattern holds
      // "1", "0" and "X" together, with the cursor on a "0" at input 3.
      SetRecordWord(kPattern, 0x0A5);
      SetRecordWord(kMask, 0x300);
      LogicCursor = 3;
      OpenAlarm(0);
      qar_test::ExpectLayout(
          window_, {
                       {"grdAlarme", nullptr, -1, IsKind<Grid>},
                       {"rbtgrdAlarmeType_3", "grdAlarmeType", 3, IsKind<plat::xaml::RadioButton>},
                       {"rbtgrdAlarmeVoie_2", "grdAlarmeVoie", 2, IsKind<plat::xaml::RadioButton>},
                       {"btngrdAlarmeSeuil_1", "grdAlarmeSeuil", 1, IsKind<plat::xaml::Button>},
                       {"rbtgrdAlarmeSeuil_2", "grdAlarmeSeuil", 2, IsKind<plat::xaml::RadioButton>},
                       {"rbtgrdAlarmeSeuil_5", "grdAlarmeSeuil", 5, IsKind<plat::xaml::RadioButton>},
                       {"btngrdAlarmeSeuil_6", "grdAlarmeSeuil", 6, IsKind<plat::xaml::Button>},
                       {"rbtgrdAlarmeCombinaison_0", "grdStartSeuilPente", 0, IsKind<plat::xaml::RadioButton>},
                       {"rbtgrdAlarmeCombinaison_1", "grdStartSeuilPente", 1, IsKind<plat::xaml::RadioButton>},
                       {"btngrdLeft", "grdTab", 0, IsKind<plat::xaml::Button>},
                       {"btngrdRight", "grdTab", 2, IsKind<plat::xaml::Button>},
                       {"btngrdAlarmeCombinaison_57", "grdStartTableauSeuil", 55, IsKind<plat::xaml::Button>},
                       {"btngrdAlarmeCombinaison_66", "grdStartTableauSeuil", 64, IsKind<plat::xaml::Button>},
                       {"brdLogique", "grdAlarmeLogique", 1, IsKind<plat::xaml::Border>},
                       {"btngrdAlarmeLogique_2", "grdAlarmeLogique", 2, IsKind<plat::xaml::Button>},
                       {"btngrdAlarmeLogique_6", "grdAlarmeLogique", 6, IsKind<plat::xaml::Button>},
                       {"rbtgrdAlarmeLogique_7", "grdAlarmeLogique", 7, IsKind<plat::xaml::RadioButton>},
                       {"rbtgrdAlarmeLogique_8", "grdAlarmeLogique", 8, IsKind<plat::xaml::RadioButton>},
                       {"btnAlarmeExit", nullptr, -1, IsKind<plat::xaml::Button>},
                   });
      EXPECT_EQ(G("grdTrigLogique")->Children().Count(), 12u);
      EXPECT_TRUE(IsKind<plat::xaml::Image>(Child("grdAlarmeSeuil", 7)));
      EXPECT_EQ(TextOf("rbtgrdAlarmeType_0"), lang == kLangFrench ? "Sans alarme" : "No alarm");
      EXPECT_EQ(TextOf("rbtgrdAlarmeCombinaison_0"),
                lang == kLangFrench ? "Un des seuils\n(ou)" : "One threshold\n(or)");
      SavePicture(std::string("ui_wnd_alarme_") + f.name + (lang == kLangFrench ? "_fr" : "_en"));
      CloseWindow(0);
      Advance(5);
      RunPosted();
    }
  }
}

}  // namespace
