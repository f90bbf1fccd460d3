// The service adjustment page as the technician reaches it from the
// calibration window: the adjustment point and channel chosen with the
// radios and steppers, the cold-junction reference and module number on the
// keypad (clamped), the words coloured by their windows, the cold-junction
// and PT views, the battery check and "Reset Sniffer" written to their
// files, and the service report.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "service_screens_fixture.h"

namespace {

using plat::xaml::Brush;
using qar_test::UiDriver;

// Children of grdVoiesA and grdVoiesPt.
constexpr int kOffsetCell = 24, kGainCell = 41, kDrawerCell = 70, kPtCell = 10;

// Gives each test the same starting block: the memset leaves the offsets at 0, every gain word is
// 50000 and every reference word 49000. Those gains and references lie inside their windows and
// off the nominal value, so a cell that a test doesn't set up stays black unless it is the one
// being adjusted.
class AdjustmentPage : public qar_test::ServiceScreenTest {
 protected:
  void SetUp() override {
    ServiceScreenTest::SetUp();
    std::memset(&CalibrationBlock, 0, sizeof CalibrationBlock);
    for (auto& g : CalibrationBlock.Gain) g = 50000;
    for (auto& r : CalibrationBlock.Reference) r = 49000;
    // These globals show directly on the page: the weld number as "NumMod: 0", and the module
    // count as the number of module lines that get text. With two modules, T1 and T2 are filled
    // and the third line stays empty.
    WeldNumber = 0;
    ModuleCount = 2;
    std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
  }
  void TearDown() override {
    // The tests write to process-wide module state, so it is reset here, before the base fixture
    // is torn down, the reverse of the order in SetUp.
    ResetModuleBusState();
    ServiceScreenTest::TearDown();
  }
  std::string Caption(int child) { return TextAt("grdAjust", child); }
  bool RadioChecked(const char* name) { return In<plat::xaml::RadioButton>(name)->GetIsChecked(); }
  // Each tap moves a stepper by one. Tests often ask for more taps than there are steps left, to
  // show that the value stops at its limit and doesn't wrap.
  void Repeat(const char* name, int times) {
    for (int i = 0; i < times; i++) TapIn(name);
  }
  Brush* Cell(int i) { return ForegroundAt("grdVoiesA", i); }
  Brush* PtCell(int i) { return ForegroundAt("grdVoiesPt", i); }
  // Types the number on the keypad the key opened.
  void EnterOnKeypad(const char* key, const std::string& number) {
    TapKey(key);
    // An ASSERT in a helper returns only from the helper. If the keypad didn't open, the failure
    // is recorded with the key's name, but the calling test carries on with its next line.
    ASSERT_NE(Keypad(), nullptr) << key;
    Enter(number);
    Advance(500);
  }
};

TEST_F(AdjustmentPage, OpensOnTheOffsetsAndStepsThroughRangesAndChannels) {
  // Channels count from 0 and captions from 1, so 7 must show as "Voie 8" below.
  AdjustChannel = 7;  // kept between visits
  ReachAdjustmentPage();
  EXPECT_EQ(AdjustPoint, 0);
  EXPECT_EQ(AdjustMode, kAdjustRangeZeroOrSpan);
  EXPECT_TRUE(RadioChecked("rbtgrdAjust_2"));
  // Children 13 and 14 are the range stepper and 15 its caption. The offsets have no range to
  // choose, so all three stay hidden until a gain is adjusted.
  for (int i : {13, 14, 15}) EXPECT_FALSE(ShownAt("grdAjust", i)) << i;
  EXPECT_EQ(Caption(16), "Calibrateur  0V");
  EXPECT_EQ(CalibrationRunSeconds, 20);
  EXPECT_EQ(Caption(23), "Voie 8");
  EXPECT_TRUE(Shown("grdVoiesA"));
  EXPECT_FALSE(Shown("grdVoiesPt"));
  EXPECT_FALSE(ShownAt("grdAjust", 11));  // "Voies A"
  EXPECT_TRUE(ShownAt("grdAjust", 12));   // "Voies Pt"

  // "Gain" from the offsets: range index 0 (1 mV); the stepper stops at 1 and 17.
  TapIn("rbtgrdAjust_3");
  // Point 0 stands for the offsets and points 1 to 17 for the gain ranges, so a range's index in
  // the tables is the point minus 1.
  EXPECT_EQ(AdjustPoint, 1);
  EXPECT_TRUE(RadioChecked("rbtgrdAjust_3"));
  for (int i : {13, 14, 15}) EXPECT_TRUE(ShownAt("grdAjust", i)) << i;
  EXPECT_EQ(Caption(15), "Calibre\n1mV");
  EXPECT_EQ(Caption(16), "Calibrateur  0.5mV");
  Repeat("rbtngrdAjust_13", 2);
  EXPECT_EQ(AdjustPoint, 1);
  Repeat("rbtngrdAjust_14", 4);
  EXPECT_EQ(AdjustPoint, 5);
  EXPECT_EQ(CalibrationRunSeconds, 20);
  TapIn("rbtngrdAjust_14");
  EXPECT_EQ(CalibrationRunSeconds, 4);  // from range point 6 on
  // Fourteen taps from point 6 would reach 20; the stepper holds at 17, the last range.
  Repeat("rbtngrdAjust_14", 14);
  EXPECT_EQ(AdjustPoint, 17);
  EXPECT_EQ(Caption(15), "Calibre\n200V");
  TapIn("rbtgrdAjust_3");  // again: the range is kept
  EXPECT_EQ(AdjustPoint, 17);
  TapIn("rbtgrdAjust_2");
  EXPECT_EQ(AdjustPoint, 0);

  // The channel stepper: 0..19, captions 1..20.
  Repeat("rbtngrdAjust_20", 9);
  // Nine taps down from channel 7 would pass below zero; the channel stays at 0 and doesn't wrap
  // to 19.
  EXPECT_EQ(AdjustChannel, 0);
  EXPECT_EQ(Caption(23), "Voie 1");
  Repeat("rbtngrdAjust_21", 22);
  EXPECT_EQ(AdjustChannel, 19);
  EXPECT_EQ(Caption(23), "Voie 20");
  // The radio beside the universal channel's words selects the first channel.
  TapIn("rbtgrdVoiesA_4");
  EXPECT_EQ(AdjustChannel, 0);
  EXPECT_EQ(Caption(23), "Voie 1");

  // The channel-mode radios.
  TapIn("rbtgrdAjust_1");
  EXPECT_EQ(AdjustChannelMode, 1);
  TapIn("rbtgrdAjust_0");
  EXPECT_EQ(AdjustChannelMode, 0);

  // A new visit opens on the offsets again; the channel is kept.
  TapIn("rbtgrdAjust_3");
  // The gain radio has just moved the point off 0, so the 0 read after the return shows that
  // opening the page resets it.
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ReachAdjustmentPage();
  EXPECT_EQ(AdjustPoint, 0);
  EXPECT_EQ(Caption(23), "Voie 1");
  TapIn("btngrdAjust_19");
  Advance(5);
  EXPECT_EQ(GridContent().at(0), "Page_Home");
}

TEST_F(AdjustmentPage, TheKeypadValuesAreClampedToTheirLimits) {
  ReachAdjustmentPage();
  EXPECT_EQ(Caption(9), "Soudure\nfroide: 23.00");
  EXPECT_EQ(Caption(10), "NumMod: 0");
  // Opened by hand and not through EnterOnKeypad, because the hint and the visible keys have to be
  // checked while the keypad is still up.
  TapKey("btngrdAjust_9");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadHint(), "Min = 18, Max = 25");
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get())) << "a sign key";
  EXPECT_TRUE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get())) << "no decimal point";
  Enter("30");
  Advance(500);
  // An entry out of range is accepted and pulled to the nearer limit, not refused: 30 gives 25
  // and, below, 10 gives 18.
  EXPECT_EQ(AdjustReferenceTemperature, 25.0f);
  EXPECT_EQ(Caption(9), "Soudure\nfroide: 25.00");
  EnterOnKeypad("btngrdAjust_9", "10");
  EXPECT_EQ(AdjustReferenceTemperature, 18.0f);
  EXPECT_EQ(Caption(9), "Soudure\nfroide: 18.00");
  // Left without OK: nothing changes.
  TapKey("btngrdAjust_9");
  // 21 lies within 18 to 25, so it would have been stored as typed. The unchanged 18 therefore
  // comes from the cancel and not from clamping.
  Keys({"2", "1", "cancel"});
  Advance(500);
  EXPECT_EQ(AdjustReferenceTemperature, 18.0f);

  TapKey("btngrdAjust_10");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadHint(), "Min = 0, Max = 10000");
  // The module number is whole, so unlike the temperature keypad this one hides the decimal point.
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get())) << "a decimal-point key";
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get())) << "a sign key";
  Enter("12345");
  Advance(500);
  EXPECT_EQ(WeldNumber, 10000u);
  EXPECT_EQ(Caption(10), "NumMod: 10000");
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(AdjustmentPage, WordsAreColouredByTheirWindows) {
  // The offset limits themselves count as outside: -6600 and 6600 are out of the window, while
  // -6599 is in. The value 0 has the reference colour.
  const int16_t offsets[] = {-6600, 6600, 0, 100, -6599};
  for (int k = 0; k < 5; k++) CalibrationBlock.Offset[k] = offsets[k];
  // 52428 is the gain's reference value. The next two words are 85 % and 110 % of it, rounded
  // down, and both must already show as out of the window.
  CalibrationBlock.Gain[0] = 52428;
  CalibrationBlock.Gain[1] = 44563;
  CalibrationBlock.Gain[2] = 57670;
  // The references follow the same pattern around 50000: the words 10 % below and above are out of
  // the window, 50000 itself has the reference colour, and 49999, one step away, has the plain
  // one.
  const uint16_t pt[] = {45000, 55000, 50000, 49999};
  for (int i = 0; i < 4; i++) CalibrationBlock.Reference[i] = pt[i];
  ReachAdjustmentPage();
  // The offsets are being adjusted (channel 1): in-window words in the selection brush.
  EXPECT_EQ(TextAt("grdVoiesA", kOffsetCell + 0), "-6600");
  EXPECT_EQ(Cell(kOffsetCell + 0), OutOfWindowBrush.get());
  EXPECT_EQ(Cell(kOffsetCell + 1), OutOfWindowBrush.get());
  // This cell belongs to the adjusted offsets too, yet it keeps the reference colour. The
  // selection brush only replaces black; the out-of-window and at-reference colours win over it.
  EXPECT_EQ(Cell(kOffsetCell + 2), AtReferenceBrush.get());
  EXPECT_EQ(Cell(kOffsetCell + 3), SelectionBrush.get());
  EXPECT_EQ(Cell(kOffsetCell + 4), SelectionBrush.get());
  EXPECT_EQ(TextAt("grdVoiesA", kGainCell + 0), "52428");
  EXPECT_EQ(Cell(kGainCell + 0), AtReferenceBrush.get());
  EXPECT_EQ(Cell(kGainCell + 1), OutOfWindowBrush.get());
  EXPECT_EQ(Cell(kGainCell + 2), OutOfWindowBrush.get());
  EXPECT_EQ(Cell(kGainCell + 3), BlackBrush.get());
  // Another channel: nothing carries the selection.
  TapIn("rbtngrdAjust_21");
  TapIn("rbtgrdAjust_3");
  EXPECT_EQ(Cell(kOffsetCell + 3), BlackBrush.get());
  EXPECT_EQ(Cell(kGainCell + 0), AtReferenceBrush.get());
  // Back on channel 1, the gain of range 4 (the fourth cell).
  TapIn("rbtngrdAjust_20");
  // The gain radio left the point at 1, so three taps give point 4, which is gain cell 3. The
  // selection follows the point, which is why the offset cell below is black again.
  Repeat("rbtngrdAjust_14", 3);
  EXPECT_EQ(Cell(kGainCell + 3), SelectionBrush.get());
  EXPECT_EQ(Cell(kOffsetCell + 3), BlackBrush.get());

  // The PT view: a range point of 9 becomes the last reference, 7.
  Repeat("rbtngrdAjust_14", 5);
  ASSERT_EQ(AdjustPoint, 9);
  TapIn("btngrdAjust_12");
  EXPECT_EQ(AdjustMode, kAdjustResistancePoint);
  // There are eight references, points 0 to 7, so a range point beyond them is brought down to the
  // last one on entering this view.
  EXPECT_EQ(AdjustPoint, 7);
  EXPECT_EQ(CalibrationRunSeconds, 10);
  EXPECT_FALSE(Shown("grdVoiesA"));
  EXPECT_TRUE(Shown("grdVoiesPt"));
  EXPECT_TRUE(ShownAt("grdAjust", 11));
  for (int i = 12; i <= 16; i++) EXPECT_FALSE(ShownAt("grdAjust", i)) << i;
  // Match these radios by position, not by name: the one named for 20000 is child 7, whose caption
  // is "10000 ohm".
  EXPECT_TRUE(RadioChecked("rbtgrdVoies20000"));
  EXPECT_EQ(TextAt("grdVoiesPt", 0), "100 ohm");
  EXPECT_EQ(TextAt("grdVoiesPt", 7), "10000 ohm");
  EXPECT_EQ(TextAt("grdVoiesPt", kPtCell + 2), "50000");
  EXPECT_EQ(PtCell(kPtCell + 0), OutOfWindowBrush.get());
  EXPECT_EQ(PtCell(kPtCell + 1), OutOfWindowBrush.get());
  EXPECT_EQ(PtCell(kPtCell + 2), AtReferenceBrush.get());
  EXPECT_EQ(PtCell(kPtCell + 3), BlackBrush.get());
  // The references are picked by their radios, and by the kind radios 0, 1 and 5.
  TapIn("rbtgrdVoies200");
  EXPECT_EQ(AdjustPoint, 3);
  TapIn("rbtgrdAjust_5");
  // The same radio acts differently in the two views: here it picks reference 5, while in the
  // offset and gain view it selects the cold junction.
  EXPECT_EQ(AdjustPoint, 5);
  TapIn("rbtgrdAjust_2");
  EXPECT_EQ(AdjustPoint, 0);
  // "Voies A": the offset and gain table again, on the cold junction.
  TapIn("btngrdAjust_11");
  EXPECT_EQ(AdjustMode, kAdjustColdJunction);
  EXPECT_TRUE(Shown("grdVoiesA"));
}

TEST_F(AdjustmentPage, TheColdJunctionShowsTheModuleLines) {
  // Word 0 of a module's image is a signed value kept in an unsigned word, so -12 must survive the
  // cast both ways. Word 1 is shown unsigned as N.
  ModuleEepromImage[0][0] = static_cast<uint16_t>(int16_t(-12));
  ModuleEepromImage[0][1] = 77;
  ModuleEepromImage[1][0] = 250;
  ModuleEepromImage[1][1] = 9000;
  ReachAdjustmentPage();
  // rfind with position 0 tests for a prefix. It leaves out the tail of the line, where the date
  // goes; the second module's line is compared whole further down.
  EXPECT_EQ(TextAt("grdVoiesA", kDrawerCell + 0).rfind("T1: N=77 | V=-12 | ", 0), 0u)
      << TextAt("grdVoiesA", kDrawerCell + 0);
  EXPECT_EQ(TextAt("grdVoiesA", kDrawerCell + 1).rfind("T2: N=9000 | V=250 | ", 0), 0u);
  EXPECT_EQ(TextAt("grdVoiesA", kDrawerCell + 1), "T2: N=9000 | V=250 | -") << "no date stored";
  EXPECT_EQ(TextAt("grdVoiesA", kDrawerCell + 2), "") << "no third module";
  EXPECT_EQ(Cell(kDrawerCell + 0), BlackBrush.get());
  TapIn("rbtgrdAjust_5");
  EXPECT_EQ(AdjustMode, kAdjustColdJunction);
  EXPECT_EQ(AdjustPoint, 1);
  EXPECT_EQ(CalibrationRunSeconds, 10);
  EXPECT_EQ(Caption(16), "");
  // While the cold junction is adjusted, all 17 offset and gain cells are blanked with a single
  // space, not an empty string.
  for (int k = 0; k < 17; k++) {
    EXPECT_EQ(TextAt("grdVoiesA", kOffsetCell + k), " ");
    EXPECT_EQ(TextAt("grdVoiesA", kGainCell + k), " ");
  }
  // The cold junction isn't tied to one channel's cell: the lines of both modules take the
  // selection together, having been black before the radio was tapped.
  EXPECT_EQ(Cell(kDrawerCell + 0), SelectionBrush.get());
  EXPECT_EQ(Cell(kDrawerCell + 1), SelectionBrush.get());
}

TEST_F(AdjustmentPage, TheBatteryCheckAndTheCounterResetReachTheirFiles) {
  AppConfig = AppConfigBlock{4321, 5, 2, 0, 0};
  // The counters start at 11 to 16, all different and non-zero, so the reset shows exactly which
  // ones it clears: 0, 1 and 4 go to zero, while 2, 3 and 5 keep 13, 14 and 16.
  for (int i = 0; i < 6; i++) UsageCounters[i] = 11 + i;
  SaveSnifferFile();
  ReachAdjustmentPage();
  EXPECT_FALSE(BoxChecked("chkgrdAjust_6"));
  TapIn("chkgrdAjust_6");
  EXPECT_EQ(AppConfig.BatteryCheckOn, 1);
  std::string conf = root_.Read("flashdisk/ConfApp.bin");
  ASSERT_EQ(conf.size(), 6u);
  // Byte 4 of the file holds the battery flag. Byte 2 still has the 5 set above, so saving the
  // flag leaves that neighbouring setting intact.
  EXPECT_EQ(conf[4], 1);
  EXPECT_EQ(conf[2], 5);
  TapIn("chkgrdAjust_6");
  EXPECT_EQ(root_.Read("flashdisk/ConfApp.bin")[4], 0);

  TapIn("btngrdAjust_22");
  const uint32_t expected[6] = {0, 0, 13, 14, 0, 16};
  for (int i = 0; i < 6; i++) EXPECT_EQ(UsageCounters[i], expected[i]) << i;
  const std::string sniffer = root_.Read("flashdisk/Sniffeur.bin");
  // The file is a plain image of the counter array, so its size must match before the bytes are
  // copied out and compared.
  ASSERT_EQ(sniffer.size(), sizeof UsageCounters);
  uint32_t stored[6];
  std::memcpy(stored, sniffer.data(), sizeof stored);
  for (int i = 0; i < 6; i++) EXPECT_EQ(stored[i], expected[i]) << i;
}

TEST_F(AdjustmentPage, TheChannelBoxSwitchesTheFirstChannel) {
  // The leading :: is required. testing::Test declares a member called Setup to catch misspellings
  // of SetUp, and inside a test body the bare name would find that member.
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ReachAdjustmentPage();
  EXPECT_TRUE(BoxChecked("chkgrdVoiesA_0"));
  EXPECT_EQ(TapIn("chkgrdVoiesA_0"), (std::vector<std::string>{"CommitConfig", "CommitConfig"}));
  EXPECT_EQ(ChannelSetTest(::Setup.ValidChannels, 0), 0);
  TapIn("chkgrdVoiesA_0");
  // Only zero or non-zero matters in the result of ChannelSetTest, so the test doesn't compare it
  // with 1.
  EXPECT_NE(ChannelSetTest(::Setup.ValidChannels, 0), 0);
}

TEST_F(AdjustmentPage, TheServiceReportNamesTheUnitAndItsTemperatures) {
  AppConfig.SerialNumber = 4321;
  // The counter is in seconds: 7200 / 3600 gives the "2H" of the report.
  UsageCounters[0] = 7200;
  // The first argument is the system temperature and the second the processor's; the report prints
  // them the other way round, CPU first.
  plat::hw::SetProcessorTemperatures(38, 52);
  ModuleTemperature[0] = 24.5f;
  ModuleTemperature[1] = 30.0f;
  // The module's word is a correction in hundredths of a degree added to the filtered temperature:
  // 24.5 + 150/100 = 26.0 for T1, and 30.0 - 250/100 = 27.5 for T2.
  ModuleEepromImage[0][0] = 150;
  ModuleEepromImage[1][0] = static_cast<uint16_t>(int16_t(-250));
  ReachAdjustmentPage();
  TapKey("btngrdAjust_18");
  EXPECT_EQ(InfoShown(),
            "Numéro de série : 4321\n"
            "Temps de fonctionnement 2H\n"
            "CPU =: 52°C   SYS =: 38°C\n"
            "T1 = filtre:24.5°C  Etal:26.0°C\n"
            "T2 = filtre:30.0°C  Etal:27.5°C\n");
  EXPECT_EQ(ProcessorTemperatures[0], 38);
  EXPECT_EQ(ProcessorTemperatures[1], 52);
  CloseTop("btnInfoExit");
  EXPECT_TRUE(PopupStackIds().empty());
  // Without the processor's diagnostic call.
  plat::hw::SetProcessorTemperaturesAvailable(false);
  TapKey("btngrdAjust_18");
  EXPECT_NE(InfoShown().find("CPU =: n/a   SYS =: n/a\n"), std::string::npos) << InfoShown();
}

// Ten modules: the report's thirteen lines all stand inside the window,
// above its key, in both languages.
TEST_F(AdjustmentPage, TheFullServiceReportFitsItsWindow) {
  ModuleCount = 10;
  for (int i = 0; i < 10; i++) ModuleTemperature[i] = 20.0f + i;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    ReachAdjustmentPage();
    TapKey("btngrdAjust_18");
    ASSERT_EQ(TopId(), kWndInfo);
    EXPECT_NE(InfoShown().find("T10 = filtre:29.0"), std::string::npos) << InfoShown();
    // Layout is forced here so that the rectangles read next describe the window with its full
    // text.
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect window = Top()->BoundsInRoot();
    const plat::xaml::Rect text = Find<plat::xaml::TextBlock>(Top(), "txtInfo")->BoundsInRoot();
    const plat::xaml::Rect key = Find<Button>(Top(), "btnInfoExit")->BoundsInRoot();
    const auto* block = Find<plat::xaml::TextBlock>(Top(), "txtInfo").get();
    EXPECT_GE(text.y, window.y + 8) << "the first line clear of the top edge";
    const plat::xaml::Thickness m = block->GetMargin();
    // The desired height includes the margins, so they are taken off to leave the height of the
    // text alone. One unit of overlap with the key is tolerated.
    EXPECT_LE(text.y + block->DesiredSize().height - m.top - m.bottom, key.y + 1) << "the last line above the key";
    SavePng(lang == kLangFrench ? "ui_service_report_fr.png" : "ui_service_report_en.png");
    CloseTop("btnInfoExit");
    TapIn("btngrdAjust_19");
    Advance(5);
  }
  // The language is global state, so French is put back for the tests that follow.
  SetCurrentLanguage(kLangFrench);
}

TEST_F(AdjustmentPage, TheLayoutShowsItsControls) {
  ModuleEepromImage[0][1] = 12;
  // The module stored its date on 12 June 2025 at 14:30 UTC: the high half of
  // the file time, which the page shows as the 14:26:34 that half keeps.
  const uint64_t file_time = (uint64_t(1749738600) + 11644473600ull) * 10000000ull;
  // One step of the high half is 2^32 × 100 ns, about 429.5 s. Dropping the low half therefore
  // rounds the time down by up to some seven minutes, here by 206 s.
  const uint32_t date_word = uint32_t(file_time >> 32);
  // The date takes words 2 and 3 of the image, low word first. When both are zero the page prints
  // "-" in its place.
  ModuleEepromImage[0][2] = uint16_t(date_word);
  ModuleEepromImage[0][3] = uint16_t(date_word >> 16);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    ReachAdjustmentPage();
    // Each row gives a control's name, its parent grid, its child index there and the expected
    // kind. The page's other tests address cells by these indices, so moving a child in the layout
    // breaks them as well.
    std::vector<qar_test::LayoutElement> table = {
        {"grdAjust", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>},
        {"chkgrdAjust_6", "grdAjust", 6, qar_test::IsKind<plat::xaml::CheckBox>},
        {"rbtngrdAjust_13", "grdAjust", 13, qar_test::IsKind<plat::xaml::RepeatButton>},
        {"rbtngrdAjust_14", "grdAjust", 14, qar_test::IsKind<plat::xaml::RepeatButton>},
        {"rbtngrdAjust_20", "grdAjust", 20, qar_test::IsKind<plat::xaml::RepeatButton>},
        {"rbtngrdAjust_21", "grdAjust", 21, qar_test::IsKind<plat::xaml::RepeatButton>},
        {"btngrdAjust_22", "grdAjust", 22, qar_test::IsKind<Button>},
        {"grdVoiesA", "grdAjust", 24, qar_test::IsKind<plat::xaml::Grid>},
        {"grdVoiesPt", "grdAjust", 25, qar_test::IsKind<plat::xaml::Grid>},
        {"chkgrdVoiesA_0", "grdVoiesA", 0, qar_test::IsKind<plat::xaml::CheckBox>},
        {"rbtgrdVoiesA_4", "grdVoiesA", 1, qar_test::IsKind<plat::xaml::RadioButton>},
    };
    for (int i = 0; i < 6; i++) {
      static const char* names[] = {"rbtgrdAjust_0", "rbtgrdAjust_1", "rbtgrdAjust_2",
                                    "rbtgrdAjust_3", "rbtgrdAjust_4", "rbtgrdAjust_5"};
      table.push_back({names[i], "grdAjust", i, qar_test::IsKind<plat::xaml::RadioButton>});
    }
    static const char* keys[] = {"btngrdAjust_7",  "btngrdAjust_8",  "btngrdAjust_9",
                                 "btngrdAjust_10", "btngrdAjust_11", "btngrdAjust_12",
                                 "btngrdAjust_17", "btngrdAjust_18", "btngrdAjust_19"};
    const int key_index[] = {7, 8, 9, 10, 11, 12, 17, 18, 19};
    for (int i = 0; i < 9; i++) table.push_back({keys[i], "grdAjust", key_index[i], qar_test::IsKind<Button>});
    static const char* pt[] = {"rbtgrdVoies10",   "rbtgrdVoies20",   "rbtgrdVoies100",   "rbtgrdVoies200",
                               "rbtgrdVoies1000", "rbtgrdVoies2000", "rbtgrdVoies10000", "rbtgrdVoies20000"};
    for (int i = 0; i < 8; i++) table.push_back({pt[i], "grdVoiesPt", i, qar_test::IsKind<plat::xaml::RadioButton>});
    qar_test::ExpectLayout(window_, table);
    // The range headers and the drawer numbers of the layout.
    EXPECT_EQ(TextAt("grdVoiesA", 7), "1 mV");
    // The 17 range headers fill children 7 to 23. The offset cells follow from 24 and the gain
    // cells from 41, in the same range order.
    EXPECT_EQ(TextAt("grdVoiesA", 23), "200 V");
    EXPECT_EQ(TextAt("grdVoiesA", 59), "1");
    EXPECT_EQ(TextAt("grdVoiesA", 68), "10");
    EXPECT_EQ(TextAt("grdVoiesA", kDrawerCell), "T1: N=12 | V=0 | 14:26:34 12/06/2025");
    EXPECT_EQ(Caption(17), lang == kLangFrench ? "Ajustage" : "Adjust");
    EXPECT_EQ(Caption(0), lang == kLangFrench ? "Plusieurs\nvoies" : "Several\nchannels");
    // The adjusted channel named by the language's word.
    EXPECT_EQ(Caption(23), std::string(lang == kLangFrench ? "Voie " : "Channel ") + std::to_string(AdjustChannel + 1));
    SavePng(lang == kLangFrench ? "ui_page_ajustage_fr.png" : "ui_page_ajustage_en.png");
    if (lang == kLangFrench) {
      // The PT picture comes last because this tap replaces the table checked above. The next pass
      // still starts from the offsets, since the page resets its view when it is opened.
      TapIn("btngrdAjust_12");
      SavePng("ui_page_ajustage_pt_fr.png");
    }
    TapIn("btngrdAjust_19");
    Advance(5);
  }
}

}  // namespace
