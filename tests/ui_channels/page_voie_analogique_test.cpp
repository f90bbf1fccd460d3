// The single-channel page as the user reaches it: from a label key of the
// channel table (or shown for CurrentChannel by another page), its live value
// every 330 ms, the status scale of the channel's zone with the zero and
// threshold marks and the out-of-zone warning, and the range, zero,
// position, threshold and validation controls tapped through the headless
// driver. Setup bytes are read by offset.
#include "ui/channels/page_voie_analogique.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/module_bus.h"
#include "acquisition/value_arrays.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "platform/xaml/path.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "support/channel_popup_fixture.h"
#include "support/text_contrast.h"
#include "support/text_pad_asks.h"
#include "ui/acquisition/averaging_channel.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/colour_exchange.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

// ValidChannels is a set of bits, one per channel and eight to a byte. FunctionChannelsOn within
// it is a separate switch for the function channels, on top of their own bits.
constexpr size_t kValid = offsetof(SetupBlock, ValidChannels),
                 kFunctionsOn = offsetof(SetupBlock, ValidChannels.FunctionChannelsOn),
                 kInputType = offsetof(SetupBlock, ChannelType), kFilterOn = offsetof(SetupBlock, ChannelFilterOn),
                 kFunction = offsetof(SetupBlock, ChannelFunction), kRange = offsetof(SetupBlock, ChannelDisplaySpan),
                 kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition),
                 kThickness = offsetof(SetupBlock, ChannelGridIndex),
                 kThresholds = offsetof(SetupBlock, ChannelThresholds),
                 kThresholdOn = offsetof(SetupBlock, ChannelThresholdFlags);
// The step depends on the array: 1 for bytes, 4 for floats and colours, 8 for the threshold pairs,
// 7 for the units. The sources and the operator count from 0 at FA1, the others from 0 at A1.
constexpr size_t kOption = offsetof(SetupBlock, ChannelOption), kShunt = offsetof(SetupBlock, ChannelShunt),
                 kWiring = offsetof(SetupBlock, ChannelRtdWiring),
                 kThermoType = offsetof(SetupBlock, ChannelThermoType),
                 kColdJunction = offsetof(SetupBlock, ChannelColdJunction),
                 kCutoff = offsetof(SetupBlock, ChannelFilterCutoff), kCoefA = offsetof(SetupBlock, ChannelCoeffA),
                 kCoefB = offsetof(SetupBlock, ChannelCoeffB), kCoefC = offsetof(SetupBlock, ChannelCoeffC),
                 kCoefD = offsetof(SetupBlock, ChannelCoeffD), kColour = offsetof(SetupBlock, ChannelColour),
                 kAveraging = offsetof(SetupBlock, ChannelSamplePeriod),
                 kLead = offsetof(SetupBlock, ChannelLeadResistance),
                 kScaleMode = offsetof(SetupBlock, ChannelScaleMode), kSourceA = offsetof(SetupBlock, FunctionSourceA),
                 kSourceB = offsetof(SetupBlock, FunctionSourceB), kOperator = offsetof(SetupBlock, FunctionOperator),
                 kUnits = offsetof(SetupBlock, ChannelUserUnits);
constexpr uint8_t kK1 = 200;
constexpr uint8_t kFa1 = 204;
// The values are child indices in grdStatusVoie. Children 0 and 1, the background and the scale
// line, are reached directly where a test needs them.
enum Status : int {
  kTop = 2,
  kZeroMark = 3,
  kBottom = 4,
  kS1Mark = 5,
  kS2Mark = 6,
  kLive = 7,
  kNote = 8,
  kWarning = 9,
  kMessage = 10
};

// Tests write setup bytes, call Show to load the page from them, then tap and compare both the
// bytes and the elements. TapOn returns the names of the work that the tap handed over, so a
// refused or cancelled action shows as an empty list.
class ChannelPage : public qar_test::ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    // The factory colours: white, cyan, yellow ... on a black chart with a white grid.
    InitColourMasks();
    // The palette and the setup defaults come before the brushes, because ApplyPaletteBrushes
    // colours the shared brushes from the colours they hold.
    InitPalette();
    InitSetupDefaults();
    ModelFlag = 0;
    ModuleCount = 3;
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  void TearDown() override {
    // Several tests set a run state. Clearing it here keeps a test that stopped at an ASSERT from
    // leaving the next one in a run.
    Prefs.RecorderState = 0;
    ChannelPopupTest::TearDown();
  }

  // The page of channel ch, shown as the other pages show it.
  void Show(uint8_t ch) {
    // The channel has to be set before the page is shown, since the page loads whatever
    // CurrentChannel names.
    CurrentChannel = ch;
    ASSERT_EQ(ShowPage(kPageVoieAnalogique), kHrOk);
    Pump();
    // page_ is taken again on each Show, and the helpers look their elements up from it. Element
    // pointers fetched earlier should not be used across a call of Show.
    page_ = ShownPage();
    ASSERT_NE(page_, nullptr);
    // The work handed over by the load is run here, so that the list returned by the next TapOn
    // holds just what the tap caused.
    RunPosted();
  }
  Grid* Panel(const char* name) { return Find<Grid>(page_, name).get(); }
  UIElement* StatusChild(int i) { return Panel("grdStatusVoie")->Children().At(size_t(i)); }
  std::string StatusText(int i) { return plat::Utf16ToCp1252(UiDriver::Text(StatusChild(i))); }
  bool StatusShown(int i) { return UiDriver::Visible(StatusChild(i)); }
  // The marks are placed along the scale line by their top margin, so the tests compare this
  // number with one computed from ScaleHeight.
  float MarginTop(int i) { return dynamic_cast<plat::xaml::FrameworkElement*>(StatusChild(i))->GetMargin().top; }
  float ScaleHeight() { return Find<plat::xaml::Path>(page_, "pthgrdStatusVoie_1")->GetActualHeight(); }
  std::string Caption(const char* key) { return KeyCaption(Find<UIElement>(page_, key).get()); }
  // Taps a control of the page; the hand-over it made is run and returned.
  std::vector<std::string> TapOn(const char* name) {
    EXPECT_TRUE(Tap(Find<UIElement>(page_, name).get())) << name;
    Advance(5);
    // window_ becomes the control of the topmost window, or null when none is open. It is set
    // before the handed-over work runs, so tests can tap inside the window right after TapOn.
    window_ = PopupStackIds().empty() ? nullptr : PopupControls[PopupDepth].get();
    return RunPosted();
  }
  void Scale(uint8_t c, float r, float z, int8_t p) {
    SetSetupFloat(kRange + 4 * c, r);
    SetSetupFloat(kZero + 4 * c, z);
    SetSetupByte(kPosition + c, uint8_t(p));
  }
  void Threshold(uint8_t c, int i, float value, uint8_t on) {
    // i is 0 for S1 and 1 for S2. For channel 1 and S2 the value lies 12 bytes into the thresholds
    // and the switch 3 bytes into the flags.
    SetSetupFloat(kThresholds + 8 * c + 4 * i, value);
    SetSetupByte(kThresholdOn + 2 * c + i, on);
  }
  void SetValid(uint8_t c, bool on) {
    // The channel's byte is c / 8 and its bit c % 8: FA1, number 204, is bit 4 of byte 25. The
    // other seven channels of the byte keep their state.
    uint8_t& byte = SetupBytes()[kValid + c / 8];
    byte = on ? uint8_t(byte | (1u << (c % 8))) : uint8_t(byte & ~(1u << (c % 8)));
  }
  bool ValidBit(uint8_t c) { return (SetupByte(kValid + c / 8) >> (c % 8)) & 1; }
  void CloseErrorWindow() {
    // The error window must be the only one open. Closing it here matters to callers that loop
    // over keys, as the next tap is meant for the page below.
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
    EXPECT_EQ(ErrorWindowText(), "Arrêter le tracé ou l'acquisition");
    CloseWindow(0);
    Advance(5);
  }

  // The input area: the caption of a child, whether it is shown.
  std::u16string InputText(int child) { return WideText(Panel("grdTypeVoie")->Children().At(size_t(child))); }
  bool InputShown(int child) { return UiDriver::Visible(Panel("grdTypeVoie")->Children().At(size_t(child))); }
  std::vector<bool> Pictures() {
    std::vector<bool> shown;
    // The first four children are the wiring pictures: plain input, two, three and four wires.
    for (int i = 0; i < 4; i++) shown.push_back(InputShown(i));
    return shown;
  }
  // Keys 5..8: sensor, filter, counter reset, rotation speed.
  std::vector<bool> InputKeys() {
    std::vector<bool> shown;
    for (int i = 5; i <= 8; i++) shown.push_back(InputShown(i));
    return shown;
  }
  std::string FunctionCaption() { return Caption("btnFonctionVoie_1"); }
  // The coefficient panel's shown texts, label and value, in order.
  std::vector<std::string> Coefficients() {
    std::vector<std::string> texts;
    Grid* panel = Panel("grdCoefFonctionVoie");
    // A hidden panel gives an empty list whatever texts it still holds. Within a shown panel the
    // hidden children are skipped, so two coefficients give four entries, label and value in turn.
    if (!UiDriver::Visible(panel)) return texts;
    for (size_t i = 0; i < panel->Children().Count(); i++)
      if (UiDriver::Visible(panel->Children().At(i))) texts.push_back(UiDriver::TextUtf8(panel->Children().At(i)));
    return texts;
  }
  void Coefs(uint8_t c, float a, float b, float cc, float d) {
    SetSetupFloat(kCoefA + 4 * c, a);
    SetSetupFloat(kCoefB + 4 * c, b);
    SetSetupFloat(kCoefC + 4 * c, cc);
    SetSetupFloat(kCoefD + 4 * c, d);
  }
  float Threshold1(uint8_t c) { return SetupFloat(kThresholds + 8 * c); }
  // The popup stack holds this window only.
  void ExpectOpen(uint32_t window_id) { EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{window_id}); }
};

TEST_F(ChannelPage, IsReachedFromTheTableAndLeftThroughTheStatusBar) {
  // The channel is first set to another one, so that the 5 found below can only come from the tap
  // on A6.
  CurrentChannel = 3;
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdPage_3").get()));
  Advance(5);
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_Voie"});
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdVoies_65").get()));  // the label of A6
  Advance(5);
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_VoieAnalogique"});
  page_ = ShownPage();
  EXPECT_EQ(CurrentChannel, 5);
  // Loading the page publishes it in ChannelPageInstance and starts the refresh timer; the end of
  // the test checks that leaving undoes both.
  EXPECT_EQ(ChannelPageInstance.get(), page_);
  EXPECT_TRUE(WindowTimerRunning(kTimerVoieAnalogiqueRefresh));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerVoieAnalogiqueRefresh), kVoieAnalogiqueRefreshPeriodMs);
  EXPECT_EQ(UiDriver::Text(Panel("grdPersoVoie")->Children().At(0)), u"A6");

  // The menu key of the page's own status bar.
  auto status = Find<plat::xaml::UserControl>(page_, "usrStatusVoieAnalogique");
  ASSERT_TRUE(Tap(Find<Button>(status.get(), "btngrdStatus_38").get()));
  Advance(5);
  EXPECT_EQ(CurrentPageId, kPageHome);
  // Five milliseconds have passed, far less than a refresh period, so the page was released by
  // leaving it and not by a tick that noticed the change.
  EXPECT_FALSE(ChannelPageInstance);
  EXPECT_FALSE(WindowTimerRunning(kTimerVoieAnalogiqueRefresh));
  RunPosted();
}

TEST_F(ChannelPage, TheFirstTickAfterAnotherPageStopsTheTimerAndReleasesThePage) {
  Show(0);
  ASSERT_TRUE(WindowTimerRunning(kTimerVoieAnalogiqueRefresh));
  // Another page recorded as shown while this one still stands.
  CurrentPageId = kPageVoie;
  Advance(kVoieAnalogiqueRefreshPeriodMs + 5);
  EXPECT_FALSE(WindowTimerRunning(kTimerVoieAnalogiqueRefresh));
  EXPECT_FALSE(ChannelPageInstance);
  // A late tick touches nothing.
  VoieAnalogiqueRefreshTick();
  EXPECT_FALSE(ChannelPageInstance);
  // The id is put back to the page that the shell still shows.
  CurrentPageId = kPageVoieAnalogique;
}

TEST_F(ChannelPage, TheStatusScaleShowsTheZoneAndTheZeroMark) {
  Show(0);
  const float h = ScaleHeight();
  ASSERT_GT(h, 0.0f);
  // The top of the zone is zero + range * (100 - position) / 200, and the bottom lies one range
  // lower. With a range of 5, position 100 gives 0 V and -5 V. A bound that falls on the zero mark
  // is hidden, as the mark already shows its value.
  const struct {
    int8_t position;
    const char* top;
    const char16_t* zero;
    const char* bottom;
    bool top_shown, bottom_shown;
  } cases[] = {
      {0, "2.5 V", u"► 0 V", "-2.5 V", true, true},
      {100, "0 V", u"► 0 V", "-5 V", false, true},
      {-100, "5 V", u"► 0 V", "0 V", true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(int(k.position));
    Scale(0, 5, 0, k.position);
    Show(0);
    EXPECT_EQ(StatusText(kTop), k.top);
    EXPECT_EQ(UiDriver::Text(StatusChild(kZeroMark)), k.zero);
    EXPECT_EQ(StatusText(kBottom), k.bottom);
    EXPECT_EQ(StatusShown(kTop), k.top_shown);
    EXPECT_EQ(StatusShown(kBottom), k.bottom_shown);
    // The mark is centred on the line, so a top margin moves it by half its size: at position 100
    // the margin is -h, which lifts it by h / 2 from the middle to the top.
    EXPECT_FLOAT_EQ(MarginTop(kZeroMark), -h * k.position / 100.0f);
  }
  // On screen the zero mark sits at the top, the middle and the bottom of the scale line.
  for (const auto& [position, at] : {std::pair<int8_t, float>{100, 0}, {0, 0.5f}, {-100, 1}}) {
    SCOPED_TRACE(int(position));
    Scale(0, 5, 0, position);
    Show(0);
    // Bounds in root coordinates show where the elements end up after layout. They confirm on
    // screen what the margins above state in numbers, to within one pixel.
    const plat::xaml::Rect line = Find<plat::xaml::Path>(page_, "pthgrdStatusVoie_1")->BoundsInRoot();
    const plat::xaml::Rect mark = StatusChild(kZeroMark)->BoundsInRoot();
    EXPECT_NEAR(mark.y + mark.height / 2, line.y + line.height * at, 1.0);
  }
}

TEST_F(ChannelPage, ThresholdsOutsideTheZoneRaiseTheWarning) {
  Scale(0, 5, 0, 0);  // zone -2.5 .. 2.5
  Show(0);
  const float h = ScaleHeight();
  // Inside the zone the margin is the distance from the top plus 10: S1 = 0 lies halfway, which
  // gives h / 2 + 10. Above the zone it is held at 5, below it at h + 12. The margin follows the
  // value even when the threshold is off, but the message then leaves it out.
  const struct {
    float s1;
    uint8_t s1_on;
    float s2;
    uint8_t s2_on;
    float s1_margin;
    const char* message;
  } cases[] = {
      {1000, 1, 0, 0, 5, "Le seuil S1 est en dehors de la zone d'acquisition\n"},
      {-1000, 1, 0, 0, h + 12, "Le seuil S1 est en dehors de la zone d'acquisition\n"},
      {2.5f, 1, -2.5f, 1, 10, ""},   // both on the bounds: inside
      {0, 1, 0, 1, h / 2 + 10, ""},  // on the zero mark
      {1000, 0, 0, 0, 5, ""},        // not drawn: never outside
      {0, 0, 9, 1, h / 2 + 10, "Le seuil S2 est en dehors de la zone d'acquisition\n"},
      {7, 1, -7, 1, 5, "Les seuils S1 et S2 sont en dehors de la zone d'acquisition\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.s1) + " " + std::to_string(k.s2));
    Threshold(0, 0, k.s1, k.s1_on);
    Threshold(0, 1, k.s2, k.s2_on);
    Show(0);
    EXPECT_FLOAT_EQ(MarginTop(kS1Mark), k.s1_margin);
    // Visibility depends on the switch alone: a threshold outside the zone still has its mark,
    // held at the end of the scale.
    EXPECT_EQ(StatusShown(kS1Mark), k.s1_on == 1);
    EXPECT_EQ(StatusShown(kS2Mark), k.s2_on == 1);
    // The warning sign and the message go together; an empty message means no sign.
    EXPECT_EQ(StatusShown(kWarning), *k.message != '\0');
    EXPECT_EQ(StatusText(kMessage), k.message);
  }
  // A range that is no span puts the marks on the zero mark.
  for (float range : {0.0f, -3.0f, NAN}) {
    // A division by such a range would give an infinite or undefined position, or one turned over.
    // With position 50 the zero mark lies a quarter of the way down, h * 50 / 200, and S1 takes
    // the same place plus its offset of 10.
    SCOPED_TRACE(range);
    Threshold(0, 0, 1, 1);
    Scale(0, range, 0, 50);
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Show(0);
    EXPECT_FLOAT_EQ(MarginTop(kS1Mark), h * 50 / 200 + 10);
  }
}

TEST_F(ChannelPage, TheLiveValueFollowsTheChannelsValidity) {
  SetValid(0, false);
  // A measured word is present from the start, so the empty text below is due to the channel being
  // off and not to a lack of data.
  ChannelDisplayWords[0] = 30000;
  Show(0);
  Advance(kVoieAnalogiqueRefreshPeriodMs + 5);
  EXPECT_EQ(StatusText(kLive), "");
  EXPECT_FALSE(Find<plat::xaml::CheckBox>(page_, "chkSeuilVoieValidation_4")->GetIsChecked());

  EXPECT_EQ(TapOn("chkSeuilVoieValidation_4"), ChannelChange());
  EXPECT_TRUE(ValidBit(0));
  EXPECT_TRUE(Find<plat::xaml::CheckBox>(page_, "chkSeuilVoieValidation_4")->GetIsChecked());
  // The live text is checked after the next tick, one period later, whereas the bit and the box
  // change with the tap.
  Advance(kVoieAnalogiqueRefreshPeriodMs);
  EXPECT_EQ(StatusText(kLive).substr(0, 4), "A1 =");
  // And off again: empty at the next tick.
  EXPECT_EQ(TapOn("chkSeuilVoieValidation_4"), ChannelChange());
  EXPECT_FALSE(ValidBit(0));
  Advance(kVoieAnalogiqueRefreshPeriodMs);
  EXPECT_EQ(StatusText(kLive), "");
}

TEST_F(ChannelPage, TheLiveValueShowsTheComparisonMarks) {
  SetValid(1, true);
  Show(1);
  // The two ends of the 16-bit range mark a value beyond the measurable span: 0 shows as "less
  // than" and 65535 as "greater than". Anything between, such as 30000, is shown with an equals
  // sign.
  const struct {
    uint16_t word;
    char mark;
  } cases[] = {{0, '<'}, {30000, '='}, {65535, '>'}};
  for (const auto& k : cases) {
    ChannelDisplayWords[1] = k.word;
    Advance(kVoieAnalogiqueRefreshPeriodMs);
    const std::string live = StatusText(kLive);
    // The size is asserted first because the mark is read at index 3, just after "A2 ".
    ASSERT_GE(live.size(), 4u);
    EXPECT_EQ(live.substr(0, 3), "A2 ");
    EXPECT_EQ(live[3], k.mark) << live;
  }
}

TEST_F(ChannelPage, FunctionChannelsShowNoNoteAndALiveValueOnlyWhileOn) {
  // The channel's own bit is set but the common switch is off. Both are needed: the live value
  // stays empty and the box is unchecked until the switch comes on.
  SetValid(kFa1, true);
  SetSetupByte(kFunctionsOn, 0);
  Show(kFa1);
  EXPECT_EQ(StatusText(kNote), "");
  EXPECT_EQ(UiDriver::Text(Panel("grdPersoVoie")->Children().At(0)), u"FA1");
  Advance(kVoieAnalogiqueRefreshPeriodMs + 5);
  EXPECT_EQ(StatusText(kLive), "");
  EXPECT_FALSE(Find<plat::xaml::CheckBox>(page_, "chkSeuilVoieValidation_4")->GetIsChecked());
  SetSetupByte(kFunctionsOn, 1);
  // The switch is written while the page stands and no new Show follows, so the tick itself has to
  // read the current state.
  Advance(kVoieAnalogiqueRefreshPeriodMs);
  EXPECT_EQ(StatusText(kLive).substr(0, 4), "FA1 ");
}

TEST_F(ChannelPage, TheInputNoteNamesTheImpedanceAndBandwidth) {
  // The note depends on the input as well as on the type: type 2 reads PT100 on A6 but 1 MΩ on A7.
  // A filter index past the list, such as 40, must still give a text, here 1000 s.
  const struct {
    uint8_t ch, type, filter;
    const char16_t* note;
  } cases[] = {
      {4, 0, 0, u"PT1000\nBP Sans filtre"},
      {5, 2, 3, u"PT100\nBP 100 Hz"},
      {6, 2, 0, u"1 MΩ\nBP 100kHz\npour des calibres > 1V"},
      {0, 0, 1, u"1 MΩ\nBP 10 kHz"},
      {0, 0, 40, u"1 MΩ\nBP 1000 s"},  // an index past the list
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(int(k.ch));
    SetSetupByte(kInputType + k.ch, k.type);
    SetSetupByte(kFilterOn + k.ch, k.filter);
    Show(k.ch);
    EXPECT_EQ(UiDriver::Text(StatusChild(kNote)), k.note);
  }
}

TEST_F(ChannelPage, RangeAndZeroAreEnteredAndBroughtIntoTheTypesLimits) {
  // The limits depend on the type. A plain voltage range is held between 0.001 and 200, so 500
  // becomes 200 and 0 becomes 0.001. A counter's zero stays at 0. With a transfer function the
  // PT100 accepts 1e9, and a function channel goes down to 1e-9.
  const struct {
    uint8_t ch, type, function;
    const char* key;
    const char* typed;
    size_t field;
    float stored;
  } cases[] = {
      {0, 0, 0, "btngrdCalibreVoie_1", "500", kRange, 200},
      {0, 0, 0, "btngrdCalibreVoie_1", "0", kRange, 0.001f},
      {1, 6, 0, "btngrdCalibreVoie_3", "7", kZero + 4, 0},               // a counter's zero
      {2, 2, 2, "btngrdCalibreVoie_1", "1000000000", kRange + 8, 1e9f},  // PT100 with a transfer function
      {kFa1, 0, 0, "btngrdCalibreVoie_1", "0", kRange + 4 * kFa1, 1e-9f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " " + k.typed);
    // The type and the transfer function are set for the inputs only; the function channel is
    // tested with the bytes it already has.
    if (k.ch < kFa1) {
      SetSetupByte(kInputType + k.ch, k.type);
      SetSetupByte(kFunction + k.ch, k.function);
    }
    Show(k.ch);
    // The tap itself hands over a change before anything is typed. The list is emptied here, so
    // the one after Enter belongs to the storing of the value.
    EXPECT_EQ(TapOn(k.key), ChannelChange());
    ASSERT_NE(Keypad(), nullptr);
    Enter(k.typed);
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(SetupFloat(k.field), k.stored);
  }
  // The range key after the clamp.
  SetSetupByte(kInputType, 0);
  SetSetupByte(kFunction, 0);
  Show(0);
  TapOn("btngrdCalibreVoie_1");
  EXPECT_EQ(KeypadLegend(), "Calibre Voie A1");
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  Enter("500");
  RunPosted();
  // The key shows the 200 that was stored after limiting, not the 500 that was typed.
  EXPECT_EQ(Caption("btngrdCalibreVoie_1"), "200 V");
  // A cancelled keypad stores nothing.
  TapOn("btngrdCalibreVoie_3");
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kZero), 0);
}

TEST_F(ChannelPage, TheKeypadsPrefixKeysFollowTheInputTypeAndChannel) {
  // The flag plain removes the whole prefix column, and no_submultiples just milli and micro. The
  // outcome varies with the channel: a zero of type 4 has prefixes on A3 and none on A11.
  // Thresholds follow the rules of the zero, not those of the range.
  const struct {
    uint8_t ch, type;
    const char* key;
    uint8_t plain, no_submultiples;
  } cases[] = {
      {2, 4, "btngrdCalibreVoie_3", 0, 1},                                        // zero of a frequency input on A3
      {10, 4, "btngrdCalibreVoie_3", 1, 0},                                       // ... on A11
      {2, 3, "btngrdCalibreVoie_3", 1, 0},                                        // a thermocouple's zero
      {2, 0, "btngrdCalibreVoie_3", 0, 0},  {2, 4, "btngrdCalibreVoie_1", 0, 1},  // ranges
      {10, 4, "btngrdCalibreVoie_1", 0, 0}, {10, 0, "btngrdCalibreVoie_1", 0, 0}, {1, 6, "btngrdCalibreVoie_1", 1, 0},
      {1, 9, "btngrdCalibreVoie_1", 1, 0},  {12, 0, "btnSeuilVoie_1", 1, 0},  // thresholds as zeros
      {3, 4, "btnSeuilVoie_3", 0, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " on " + std::to_string(k.ch) + " type " + std::to_string(k.type));
    SetSetupByte(kInputType + k.ch, k.type);
    Show(k.ch);
    TapOn(k.key);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(NumPadExchange.plainUnit, k.plain);
    EXPECT_EQ(NumPadExchange.noSubmultiples, k.no_submultiples);
    // On the keypad: the prefix column (k, the unit, m, µ) and its milli and micro keys.
    auto prefixes = Find<Grid>(Keypad(), "grdNumUnite");
    ASSERT_TRUE(prefixes);
    // The two flags of the exchange are checked again on the keypad's own keys. The milli and
    // micro keys are looked at only when the column is shown, since a hidden column hides them
    // anyway.
    EXPECT_EQ(UiDriver::Visible(prefixes.get()), k.plain == 0);
    if (k.plain == 0) {
      EXPECT_TRUE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNumUnite_0").get()));
      for (const char* key : {"btngrdNumUnite_2", "btngrdNumUnite_3"})
        EXPECT_EQ(UiDriver::Visible(Find<Button>(Keypad(), key).get()), k.no_submultiples == 0) << key;
    }
    // The keypad must be closed before the next case, or it would still lie over the page when the
    // next key is tapped.
    Keys({"cancel"});
    RunPosted();
  }
}

TEST_F(ChannelPage, PositionKeysStepWithinTheirLimits) {
  Scale(0, 5, 0, 0);
  Show(0);
  const float h = ScaleHeight();
  // Key 7 raises the position by 1 and key 6 lowers it. The byte is signed, which is why the reads
  // cast it to int8_t. The text and the mark follow at once, 1% being a margin of -h / 100.
  EXPECT_EQ(TapOn("rbtngrdCalibreVoie_7"), ChannelChange());
  EXPECT_EQ(int8_t(SetupByte(kPosition)), 1);
  EXPECT_EQ(UiDriver::TextUtf8(Panel("grdCalibreVoie")->Children().At(4)), "Position 1%");
  EXPECT_FLOAT_EQ(MarginTop(kZeroMark), -h / 100);
  EXPECT_EQ(TapOn("rbtngrdCalibreVoie_6"), ChannelChange());
  EXPECT_EQ(int8_t(SetupByte(kPosition)), 0);
  // At -100 and 100 the step that would leave the range stores the same value again. The tap still
  // hands over a change, so the returned list is not a sign that the value moved.
  for (const auto& [start, key] : {std::pair<int8_t, const char*>{-100, "rbtngrdCalibreVoie_6"},
                                   std::pair<int8_t, const char*>{100, "rbtngrdCalibreVoie_7"}}) {
    SetSetupByte(kPosition, uint8_t(start));
    Show(0);
    EXPECT_EQ(TapOn(key), ChannelChange()) << key;
    EXPECT_EQ(int8_t(SetupByte(kPosition)), start) << key;
  }
  // The position window: its choice (stored by the window) shows when it closes.
  SetSetupByte(kPosition, 0);
  Show(0);
  EXPECT_EQ(TapOn("btngrdCalibreVoie_5"), ChannelChange());
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndPositionVoie});
  // The test writes the byte in the window's place. Closing with 1 then has to make the page read
  // the setup again and show 100%, where the top bound coincides with the zero and is hidden.
  SetSetupByte(kPosition, 100);
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_EQ(int8_t(SetupByte(kPosition)), 100);
  EXPECT_EQ(UiDriver::TextUtf8(Panel("grdCalibreVoie")->Children().At(4)), "Position 100%");
  EXPECT_FALSE(StatusShown(kTop));
}

TEST_F(ChannelPage, ThresholdBoxesAndValues) {
  Scale(0, 5, 0, 0);
  Threshold(0, 1, -2.5f, 0);
  Show(0);
  Grid* g = Panel("grdSeuilVoie");
  // The S1 box toggles its byte (also during a run) and dims its value key.
  Prefs.RecorderState = 1;
  // The threshold starts switched off, so the first tap must store 1 and the second 0. The byte,
  // the box, the value key's opacity and the mark have to agree after each tap.
  for (uint8_t expected : {1, 0}) {
    EXPECT_EQ(TapOn("chkSeuilVoie_0"), ChannelChange());
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(SetupByte(kThresholdOn), expected);
    EXPECT_EQ(dynamic_cast<plat::xaml::CheckBox*>(g->Children().At(0))->GetIsChecked(), expected == 1);
    EXPECT_FLOAT_EQ(UiDriver::Opacity(g->Children().At(1)), expected == 1 ? 1.0f : 0.5f);
    EXPECT_EQ(StatusShown(kS1Mark), expected == 1);
  }
  Prefs.RecorderState = 0;
  // The S2 value key: the legend, the sign and the magnitude of S2.
  TapOn("btnSeuilVoie_3");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Voie A1");
  // The sign and the magnitude travel apart, so -2.5 arrives as "-" and 2.5.
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 2.5);
  // The entry is already negative when the minus key is pressed, and the stored result is still
  // -9.
  Keys({"-", "9", "ok"});
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 4), -9);
  EXPECT_EQ(KeyCaption(g->Children().At(3)), "-9 V");
  // Drawn and outside: the panel reports it at once.
  EXPECT_EQ(TapOn("chkSeuilVoie_2"), ChannelChange());
  EXPECT_TRUE(StatusShown(kWarning));
  EXPECT_FLOAT_EQ(MarginTop(kS2Mark), ScaleHeight() + 12);
  EXPECT_EQ(StatusText(kMessage), "Le seuil S2 est en dehors de la zone d'acquisition\n");
}

TEST_F(ChannelPage, ARunRefusesTheScaleAndValidationControls) {
  // The values differ from what a stray store of 0 would leave, so the checks after the loop would
  // notice one.
  Scale(0, 5, 1, 0);
  SetValid(0, true);
  Show(0);
  Prefs.RecorderState = 1;
  for (const char* key : {"btngrdCalibreVoie_1", "btngrdCalibreVoie_3", "btngrdCalibreVoie_5", "rbtngrdCalibreVoie_6",
                          "rbtngrdCalibreVoie_7", "btnSeuilVoie_1", "chkSeuilVoieValidation_4"}) {
    SCOPED_TRACE(key);
    // A refusal shows in two ways: the error window opens and nothing is handed over. The position
    // keys, which change the value directly without a window, are refused in the same way.
    EXPECT_TRUE(TapOn(key).empty());
    CloseErrorWindow();
  }
  EXPECT_FLOAT_EQ(SetupFloat(kRange), 5);
  EXPECT_FLOAT_EQ(SetupFloat(kZero), 1);
  EXPECT_EQ(SetupByte(kPosition), 0);
  EXPECT_TRUE(ValidBit(0));
  // The box has to stay checked as well: a refused tap must not leave it showing a state that
  // differs from the stored bit.
  EXPECT_TRUE(Find<plat::xaml::CheckBox>(page_, "chkSeuilVoieValidation_4")->GetIsChecked());
  // A keypad opened before the run: its value is not stored once the run has begun.
  Prefs.RecorderState = 0;
  // Checking for a run at the tap alone is not enough, since a run can begin while the keypad is
  // open. The page has to check again when the value comes back.
  TapOn("btngrdCalibreVoie_1");
  Prefs.RecorderState = 1;
  Enter("7");
  CloseErrorWindow();
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kRange), 5);
}

TEST_F(ChannelPage, TheHeaderShowsTheChannelsNameColourAndThickness) {
  // A name fills 27 bytes and is padded with blanks; writing the blanks first clears the rest of
  // an earlier, longer name.
  std::memset(SetupBytes() + kNames + 27 * 7, ' ', 27);
  // The literal is split because the 2 would otherwise be read as part of the hexadecimal escape.
  // The nine bytes are the eight characters and the terminating zero.
  std::memcpy(SetupBytes() + kNames + 27 * 7,
              "Four n\xb0"
              "2",
              9);
  SetSetupByte(kThickness + 7, 3);
  // 12 is no valid function code. Loading the page replaces it with 0 in the setup itself, as the
  // last check of the test shows.
  SetSetupByte(kFunction + 7, 12);  // repaired at load
  Show(7);
  Grid* g = Panel("grdPersoVoie");
  EXPECT_EQ(UiDriver::Text(g->Children().At(0)), u"A8");
  EXPECT_EQ(UiDriver::Text(g->Children().At(1)), u"Four n°2");
  // The name here uses the channel's shared brush itself. For a colour too dark to read it takes a
  // lighter brush instead, which the test of the colour key covers.
  EXPECT_EQ(dynamic_cast<plat::xaml::TextBox*>(g->Children().At(1))->GetForeground(), ChannelBrushes[7].get());
  EXPECT_EQ(UiDriver::TextUtf8(g->Children().At(4)), "Epaisseur 3");
  auto* line = dynamic_cast<plat::xaml::Path*>(g->Children().At(5));
  EXPECT_FLOAT_EQ(line->GetStrokeThickness(), 3);
  EXPECT_EQ(line->GetStroke(), ChannelBrushes[7].get());
  EXPECT_EQ(SetupByte(kFunction + 7), 0);
}

TEST_F(ChannelPage, TheLayoutHoldsTheChildMapAndIsDrawn) {
  using qar_test::IsKind;
  using qar_test::LayoutElement;
  using namespace plat::xaml;
  // Each entry gives the element's name, its parent, its index among the parent's children and its
  // type. The indices matter because the tests and the names of the keys depend on them; the root
  // has no parent, hence nullptr and -1.
  const std::vector<LayoutElement> table = {
      {"grdPgVoie", nullptr, -1, IsKind<Grid>},
      {"grdPersoVoie", "grdPgVoie", 0, IsKind<Grid>},
      {"btngrdPersoVoie_2", "grdPersoVoie", 2, IsKind<Button>},
      {"btngrdPersoVoie_3", "grdPersoVoie", 3, IsKind<Button>},
      {"rbtngrdPersoVoie_6", "grdPersoVoie", 6, IsKind<RepeatButton>},
      {"rbtngrdPersoVoie_7", "grdPersoVoie", 7, IsKind<RepeatButton>},
      {"grdTypeVoie", "grdPgVoie", 1, IsKind<Grid>},
      {"btngrdTypeVoie_4", "grdTypeVoie", 4, IsKind<Button>},
      {"btngrdTypeVoie_5", "grdTypeVoie", 5, IsKind<Button>},
      {"btngrdTypeVoie_6", "grdTypeVoie", 6, IsKind<Button>},
      {"btngrdTypeVoie_7", "grdTypeVoie", 7, IsKind<Button>},
      {"btngrdTypeVoie_8", "grdTypeVoie", 8, IsKind<Button>},
      {"btngrdTypeVoie_9", "grdTypeVoie", 9, IsKind<Button>},
      {"grdTypeFonction", "grdPgVoie", 2, IsKind<Grid>},
      {"btngrdTypeFonction_0", "grdTypeFonction", 0, IsKind<Button>},
      {"grdCalibreVoie", "grdPgVoie", 3, IsKind<Grid>},
      {"btngrdCalibreVoie_1", "grdCalibreVoie", 1, IsKind<Button>},
      {"btngrdCalibreVoie_3", "grdCalibreVoie", 3, IsKind<Button>},
      {"btngrdCalibreVoie_5", "grdCalibreVoie", 5, IsKind<Button>},
      {"rbtngrdCalibreVoie_6", "grdCalibreVoie", 6, IsKind<RepeatButton>},
      {"rbtngrdCalibreVoie_7", "grdCalibreVoie", 7, IsKind<RepeatButton>},
      {"grdSeuilVoie", "grdPgVoie", 4, IsKind<Grid>},
      {"chkSeuilVoie_0", "grdSeuilVoie", 0, IsKind<CheckBox>},
      {"btnSeuilVoie_1", "grdSeuilVoie", 1, IsKind<Button>},
      {"chkSeuilVoie_2", "grdSeuilVoie", 2, IsKind<CheckBox>},
      {"btnSeuilVoie_3", "grdSeuilVoie", 3, IsKind<Button>},
      {"chkSeuilVoieValidation_4", "grdSeuilVoie", 4, IsKind<CheckBox>},
      {"grdFonctionVoie", "grdPgVoie", 5, IsKind<Grid>},
      {"btnFonctionVoie_1", "grdFonctionVoie", 1, IsKind<Button>},
      {"btnFonctionVoie_2", "grdFonctionVoie", 2, IsKind<Button>},
      {"grdCoefFonctionVoie", "grdFonctionVoie", 3, IsKind<Grid>},
      {"grdStatusVoie", "grdPgVoie", 6, IsKind<Grid>},
      {"pthgrdStatusVoie_1", "grdStatusVoie", 1, IsKind<Path>},
      {"usrBargraphVoieAnalogique", "grdPgVoie", 7, IsKind<UserControl>},
      {"usrBargraph10ChannelsConfig", "grdPgVoie", 8, IsKind<UserControl>},
      {"usrStatusVoieAnalogique", "grdPgVoie", 9, IsKind<UserControl>},
  };
  // At position 20 the zone runs from 5 * 80 / 200 = 2 down to -3. S1 at 4 lies above it and S2 at
  // -1 inside, so the message names S1 alone.
  Scale(0, 5, 0, 20);
  Threshold(0, 0, 4, 1);  // S1 above the zone
  Threshold(0, 1, -1, 1);
  SetValid(0, true);
  ChannelDisplayWords[0] = 40000;
  std::memset(SetupBytes() + kNames, ' ', 27);
  std::memcpy(SetupBytes() + kNames, "Tension ligne 1", 16);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    ModelFlag = 0;
    Show(0);
    qar_test::ExpectLayout(page_, table);
    Grid* status = Panel("grdStatusVoie");
    ASSERT_EQ(status->Children().Count(), 11u);
    // Child 1, the scale line, is left out because the table above already checks it. From the
    // second entry on, entry i therefore stands for child i + 1.
    const bool kinds[] = {IsKind<Rectangle>(StatusChild(0)), IsKind<TextBlock>(StatusChild(2)),
                          IsKind<TextBlock>(StatusChild(3)), IsKind<TextBlock>(StatusChild(4)),
                          IsKind<Path>(StatusChild(5)),      IsKind<Path>(StatusChild(6)),
                          IsKind<TextBlock>(StatusChild(7)), IsKind<TextBlock>(StatusChild(8)),
                          IsKind<Image>(StatusChild(9)),     IsKind<TextBlock>(StatusChild(10))};
    for (size_t i = 0; i < std::size(kinds); i++) EXPECT_TRUE(kinds[i]) << "status child " << i;
    // Eight children are four pairs of label and value, the most that a transfer function needs;
    // the others hide the pairs they do not use.
    ASSERT_EQ(Panel("grdCoefFonctionVoie")->Children().Count(), 8u);
    EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraphVoieAnalogique").get()));
    EXPECT_FALSE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraph10ChannelsConfig").get()));
    EXPECT_EQ(dynamic_cast<Rectangle*>(StatusChild(0))->GetFill(), BackgroundBrush.get());
    EXPECT_EQ(dynamic_cast<Path*>(StatusChild(1))->GetStroke(), GridBrush.get());
    EXPECT_TRUE(StatusShown(kWarning));
    EXPECT_EQ(UiDriver::TextUtf8(Panel("grdCalibreVoie")->Children().At(0)), lang == kLangFrench ? "Calibre" : "Range");
    EXPECT_EQ(Caption("chkSeuilVoie_0"), lang == kLangFrench ? "Tracé seuil S1 " : "Draw threshold S1 ");
    EXPECT_EQ(StatusText(kMessage), lang == kLangFrench ? "Le seuil S1 est en dehors de la zone d'acquisition\n"
                                                        : "Threshold S1 is outside the acquisition zone\n");
    // One period is let pass so that a tick writes the live value before the picture is saved.
    Advance(kVoieAnalogiqueRefreshPeriodMs);
    SavePng(lang == kLangFrench ? "ui_page_voie_analogique_fr.png" : "ui_page_voie_analogique_en.png");
  }
  // The 10-input model's bar graph.
  SetCurrentLanguage(kLangFrench);
  // The model is read when the page loads, so Show has to follow the change before the other bar
  // graph appears.
  ModelFlag = 1;
  Show(0);
  EXPECT_FALSE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraphVoieAnalogique").get()));
  EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraph10ChannelsConfig").get()));
  ModelFlag = 0;
}

TEST_F(ChannelPage, TheInputAreaFollowsTheInputType) {
  // The averaging codes stand for times: 2 is 5 ms, 3 is 10 ms and 6 is 100 ms. Codes off the
  // lists must give a plain result: wiring 9 leaves the wires out and shows the plain picture, and
  // averaging 9 leaves the heading without a time.
  const struct {
    uint8_t ch, type, option, wiring, averaging;
    const char16_t* caption;
    std::vector<bool> keys;      // sensor, filter, counter reset, rotation speed
    std::vector<bool> pictures;  // plain input, two, three, four wires
    const char16_t* averaging_text;
  } cases[] = {
      {kK1, 4, 0, 0, 0, u"Fréquence", {false, false, false, true}, {false, false, false, false}, nullptr},
      {kK1 + 1, 6, 0, 0, 0, u"Compteur", {false, false, true, false}, {false, false, false, false}, nullptr},
      {kK1 + 2, 9, 0, 0, 0, u"PWM", {false, false, false, false}, {false, false, false, false}, nullptr},
      {0,
       0,
       0,
       0,
       2,
       u"Tension",
       {true, true, false, false},
       {true, false, false, false},
       u"Tps. Moyennage\n       5 ms"},
      {0, 0, 1, 0, 2, u"Tension", {true, false, false, false}, {true, false, false, false}, nullptr},  // RMS
      {4,
       2,
       0,
       0,
       3,
       u"PT100 2 fils\n1.50 Ω",
       {false, true, false, false},
       {false, true, false, false},
       u"Tps. Moyennage\n       10 ms"},
      {4,
       2,
       0,
       1,
       3,
       u"PT100 3 fils",
       {false, true, false, false},
       {false, false, true, false},
       u"Tps. Moyennage\n       20 ms"},  // three wires: twice the time
      {5,
       7,
       0,
       2,
       6,
       u"PT1000 4 fils",
       {false, true, false, false},
       {false, false, false, true},
       u"Tps. Moyennage\n       100 ms"},
      {5, 7, 0, 9, 0, u"PT1000 ", {false, true, false, false}, {true, false, false, false}, nullptr},  // off the list
      {8, 8, 0, 0, 0, u"Résistance", {false, true, false, false}, {false, true, false, false}, nullptr},
      {9, 5, 0, 0, 9, u"", {false, false, false, false}, {true, false, false, false}, u"Tps. Moyennage"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.ch) + " type " + std::to_string(k.type));
    SetSetupByte(kInputType + k.ch, k.type);
    SetSetupByte(kOption + k.ch, k.option);
    SetSetupByte(kWiring + k.ch, k.wiring);
    // The lead resistance is held in hundredths of an ohm: 150 shows as 1.50 Ω. It is set for
    // every case but appears only in the caption of the two-wire PT100.
    SetSetupFloat(kLead + 4 * k.ch, 150);
    SetSetupByte(kAveraging + k.ch, k.averaging);
    Show(k.ch);
    EXPECT_EQ(InputText(4), k.caption);
    EXPECT_EQ(InputKeys(), k.keys);
    EXPECT_EQ(Pictures(), k.pictures);
    // The averaging key is present on all the inputs below K1, even where the table gives no text
    // to compare.
    EXPECT_EQ(InputShown(9), k.averaging_text != nullptr || k.ch < kK1);
    if (k.averaging_text) {
      EXPECT_EQ(InputText(9), k.averaging_text);
    }
    // An input channel shows the input area and hides the formula area; a function channel does
    // the reverse, as the test of its formula checks.
    EXPECT_TRUE(UiDriver::Visible(Panel("grdTypeVoie")));
    EXPECT_FALSE(UiDriver::Visible(Panel("grdTypeFonction")));
  }
}

TEST_F(ChannelPage, TheTypeKeyNamesTheThermocoupleShuntAndFilter) {
  // Letter 1 of the list is K, and a cold junction byte of 1 means not compensated. The sensor key
  // is hidden for a thermocouple and the filter key stays.
  SetSetupByte(kInputType, 3);
  SetSetupByte(kThermoType, 1);
  SetSetupByte(kColdJunction, 1);
  Show(0);
  EXPECT_EQ(InputText(4), u"Thermocouple K Non compensé");
  EXPECT_EQ(InputKeys(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(InputText(6), u"Sans filtre");
  SetSetupByte(kColdJunction, 0);
  // An index of 30 must not read past the list of letters: a question mark takes the letter's
  // place and the rest of the caption stays whole.
  SetSetupByte(kThermoType, 30);  // past the letters
  // With the filter on, the key shows its cutoff frequency with two decimals; with it off, the
  // words for no filter.
  SetSetupByte(kFilterOn, 1);
  SetSetupFloat(kCutoff, 2.5f);
  Show(0);
  EXPECT_EQ(InputText(4), u"Thermocouple ? Compensé");
  EXPECT_EQ(InputText(6), u"2.50 Hz");

  SetSetupByte(kInputType + 1, 1);
  SetSetupFloat(kShunt + 4, 50);
  Show(1);
  // The caption is checked in pieces, its start, its closing bracket and the 50 within, so the
  // test does not fix how the shunt's value and unit are written.
  EXPECT_EQ(InputText(4).substr(0, 15), u"Courant\n(shunt ");
  EXPECT_EQ(InputText(4).back(), u')');
  EXPECT_NE(InputText(4).find(u"50"), std::u16string::npos);
  EXPECT_EQ(InputKeys(), (std::vector<bool>{true, true, false, false}));

  // The thermocouple letter is still 30 from before, so the English caption also shows the
  // question mark.
  SetCurrentLanguage(kLangEnglish);
  SetSetupByte(kInputType, 3);
  Show(0);
  EXPECT_EQ(InputText(4), u"Thermocouple ? Compensated");
  SetCurrentLanguage(kLangFrench);
}

TEST_F(ChannelPage, TheRotationSpeedKeySwitchesBetweenHertzAndRevolutionsPerMinute) {
  SetSetupByte(kInputType + kK1, 4);
  // The range, the zero and the thresholds have to change together: 1000 Hz becomes 60000 and the
  // threshold of 500 becomes 30000. The position is a percentage of the range and stays at -100.
  Scale(kK1, 1000, 0, -100);
  Threshold(kK1, 0, 500, 1);
  Show(kK1);
  EXPECT_EQ(InputText(4), u"Fréquence");
  ASSERT_TRUE(InputShown(8));
  EXPECT_EQ(InputText(8), u"tr/min");
  EXPECT_EQ(FunctionCaption(), "Sans");

  EXPECT_EQ(TapOn("btngrdTypeVoie_8"), ChannelChange());
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kRange + 4 * kK1), 60000);
  EXPECT_FLOAT_EQ(SetupFloat(kZero + 4 * kK1), 0);
  EXPECT_FLOAT_EQ(Threshold1(kK1), 30000);
  EXPECT_EQ(int8_t(SetupByte(kPosition + kK1)), -100);
  // The speed is an ordinary aX + b function with a = 60 and b = 0 and a user unit. That is also
  // how the key recognises that it has to go back.
  EXPECT_EQ(SetupByte(kFunction + kK1), 2);
  EXPECT_FLOAT_EQ(SetupFloat(kCoefA + 4 * kK1), 60);
  EXPECT_FLOAT_EQ(SetupFloat(kCoefB + 4 * kK1), 0);
  EXPECT_EQ(SetupByte(kScaleMode + kK1), 2);
  // All seven bytes of the unit are compared, the terminating zero included.
  EXPECT_EQ(std::memcmp(SetupBytes() + kUnits + 7 * kK1, "tr/min\0", 7), 0);
  EXPECT_EQ(FunctionCaption(), "aX + b");
  EXPECT_EQ(Coefficients(), (std::vector<std::string>{"Coeff a :", "60.000", "Coeff b :", "0.000"}));
  EXPECT_EQ(Caption("btngrdCalibreVoie_1"), "60 ktr/min");
  EXPECT_EQ(UiDriver::TextUtf8(Panel("grdCalibreVoie")->Children().At(4)), "Position -100%");

  // And back, divided by 60 exactly.
  EXPECT_EQ(TapOn("btngrdTypeVoie_8"), ChannelChange());
  // EXPECT_EQ in place of EXPECT_FLOAT_EQ demands the exact value. Multiplying by a rounded 1 / 60
  // could miss 1000 in the last digit, and repeated switching would then let the range drift.
  EXPECT_EQ(SetupFloat(kRange + 4 * kK1), 1000.0f);
  EXPECT_EQ(Threshold1(kK1), 500.0f);
  EXPECT_EQ(SetupByte(kFunction + kK1), 0);
  EXPECT_EQ(SetupByte(kScaleMode + kK1), 0);
  EXPECT_EQ(FunctionCaption(), "Sans");
  EXPECT_TRUE(Coefficients().empty());
  EXPECT_EQ(Caption("btngrdCalibreVoie_1"), "1 kHz");

  // aX + b with a = 60 but b = 0.5 is no rotation speed: the key multiplies again.
  SetSetupByte(kFunction + kK1, 2);
  Coefs(kK1, 60, 0.5f, 0, 1);
  Scale(kK1, 60000, 0, -100);
  Show(kK1);
  EXPECT_EQ(TapOn("btngrdTypeVoie_8"), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kRange + 4 * kK1), 3600000);
  EXPECT_FLOAT_EQ(SetupFloat(kCoefB + 4 * kK1), 0);

  // In English the unit is the English one.
  SetCurrentLanguage(kLangEnglish);
  // Function code 0 makes the next tap a switch to revolutions again, which is when the unit is
  // written.
  SetSetupByte(kFunction + kK1, 0);
  Show(kK1);
  TapOn("btngrdTypeVoie_8");
  // The shorter unit has to clear the rest of its seven bytes, or letters of the earlier "tr/min"
  // would remain behind it.
  EXPECT_EQ(std::memcmp(SetupBytes() + kUnits + 7 * kK1, "rpm\0\0\0\0", 7), 0);
  SetCurrentLanguage(kLangFrench);
}

TEST_F(ChannelPage, TheFunctionKeyAndCoefficientPanelFollowTheFunctionCode) {
  // The four values differ, so a coefficient shown beside the wrong label is noticed.
  Coefs(0, 2, 0.5f, -1, 4);
  // For code 1 the labels do not follow the order of the fields: X1 is coefficient b and X2 is a,
  // then Y1 is c and Y2 is d. That is why 0.500 comes before 2.000 there and after it in the other
  // rows.
  const struct {
    uint8_t code;
    const char* caption;
    std::vector<std::string> panel;
  } cases[] = {
      {0, "Sans", {}},
      {1,
       "Changement\nd'unité",
       {"Coeff X1 :", "0.500", "Coeff X2 :", "2.000", "Coeff Y1 :", "-1.000", "Coeff Y2 :", "4.000"}},
      {2, "aX + b", {"Coeff a :", "2.000", "Coeff b :", "0.500"}},
      {3, "a|X| + b", {"Coeff a :", "2.000", "Coeff b :", "0.500"}},
      {4, "aX² + b X + c", {"Coeff a :", "2.000", "Coeff b :", "0.500", "Coeff c :", "-1.000"}},
      {6, "", {"Coeff a :", "2.000", "Coeff b :", "0.500", "Coeff c :", "-1.000", "Coeff d :", "4.000"}},
      {7, "a Exp(cX) + b", {"Coeff a :", "2.000", "Coeff b :", "0.500", "Coeff c :", "-1.000"}},
      {8, "a(1/X) + b", {"Coeff a :", "2.000", "Coeff b :", "0.500"}},
  };
  const std::u16string root_caption = u"a √(d|X|+c) + b";
  for (const auto& k : cases) {
    SCOPED_TRACE(int(k.code));
    SetSetupByte(kFunction, k.code);
    Show(0);
    // Code 6 is compared as UTF-16, because CP1252 has no root sign and the conversion in Caption
    // would lose it.
    if (k.code != 6) {
      EXPECT_EQ(FunctionCaption(), k.caption);
    } else {
      EXPECT_EQ(UiDriver::Text(Find<UIElement>(page_, "btnFonctionVoie_1").get()), root_caption);
    }
    EXPECT_EQ(Coefficients(), k.panel);
  }
  // The function window (it hands its load over): its result refreshes the area.
  EXPECT_EQ(TapOn("btnFonctionVoie_1"), ChannelChange());
  ExpectOpen(kWndFonction);
  // The setup is written in the window's place. The close with 1 makes the page read it again, and
  // four texts remain, two labels and two values.
  SetSetupByte(kFunction, 2);
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(FunctionCaption(), "aX + b");
  EXPECT_EQ(Coefficients().size(), 4u);
  // A window closed without its result refreshes nothing.
  TapOn("btnFonctionVoie_1");
  // The byte now says no function, but the window closes with 0. The old caption staying in place
  // proves that the page did not read the setup again.
  SetSetupByte(kFunction, 0);
  CloseWindow(0);
  Advance(5);
  EXPECT_EQ(FunctionCaption(), "aX + b");
}

// Each term and the constant hold together (non-breaking spaces): the
// caption wraps only around the operator.
TEST_F(ChannelPage, AFunctionChannelShowsItsFormula) {
  // FA1 is number 0 in the arrays of sources and operators, but 204 in those of the coefficients,
  // so both indices are used below.
  const uint8_t n = 0;
  // Operators 0 to 3 are +, -, x and /. A constant of 0 is left out, and a negative one keeps its
  // plus sign, as in "+ -0.5". Sources may be function channels too: 205 is FA2 and 243 is FJ4,
  // four to a module.
  const struct {
    float a, b, c;
    uint8_t op, source1, source2;
    const char* formula;
  } cases[] = {
      {1, 0, -1, 1, 0, 1,
       "1*Voie\xA0"
       "A1 - -1*Voie\xA0"
       "A2"},
      {0.5f, 2, 1.25f, 2, 3, 200,
       "0.5*Voie\xA0"
       "A4 x 1.25*Voie\xA0K1\xA0+\xA0"
       "2"},
      {10, -0.5f, 100, 3, 205, 243,
       "10*Voie\xA0"
       "FA2 / 100*Voie\xA0"
       "FJ4\xA0+\xA0-0.5"},
      {1, 0, 1, 0, 250, 0,
       "1*Voie\xA0? + 1*Voie\xA0"
       "A1"},  // a source past the channels
      {1, 0, 1, 9, 0, 0,
       "1*Voie\xA0"
       "A1 ? 1*Voie\xA0"
       "A1"},  // an operator past the list
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.formula);
    // Coefficient d is set to 1 but has no part in the formula of a function channel.
    Coefs(kFa1, k.a, k.b, k.c, 1);
    SetSetupByte(kOperator + n, k.op);
    SetSetupByte(kSourceA + n, k.source1);
    SetSetupByte(kSourceB + n, k.source2);
    Show(kFa1);
    EXPECT_EQ(Caption("btngrdTypeFonction_0"), k.formula);
  }
  EXPECT_TRUE(UiDriver::Visible(Panel("grdTypeFonction")));
  EXPECT_FALSE(UiDriver::Visible(Panel("grdTypeVoie")));
  EXPECT_FALSE(UiDriver::Visible(Panel("grdFonctionVoie")));
  // The function-channel window (it hands its load over): its result shows the new formula.
  EXPECT_EQ(TapOn("btngrdTypeFonction_0"), std::vector<std::string>{"CommitConfig"});
  ExpectOpen(kWndFonctionVoies);
  // The last case left operator 9, shown as a question mark. Storing 0 and closing with 1 must
  // turn it into a plus sign while the terms stay as they were.
  SetSetupByte(kOperator + n, 0);
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(Caption("btngrdTypeFonction_0"),
            "1*Voie\xA0"
            "A1 + 1*Voie\xA0"
            "A1");
}

TEST_F(ChannelPage, TheTypeKeyOpensTheInputTypeWindowAndShowsItsChoice) {
  SetSetupByte(kInputType + 4, 0);
  Show(4);
  TapOn("btngrdTypeVoie_4");  // the window hands its load over
  ExpectOpen(kWndTypeEntree);
  // The button's number is its place in the window and not the type code: button 4 stores type 7,
  // as checked below.
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(window_, "rbtgrdEntreeType_4").get()));  // PT1000
  Advance(5);
  RunPosted();
  ASSERT_TRUE(Tap(Find<Button>(window_, "btnEntreeExit").get()));
  Advance(5);
  RunPosted();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(SetupByte(kInputType + 4), 7);
  // The 13 characters compared are those before the line break; the lead resistance after it is
  // left open.
  EXPECT_EQ(InputText(4).substr(0, 13), u"PT1000 2 fils");
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(InputKeys(), (std::vector<bool>{false, true, false, false}));

  // On a special input the type key opens the special inputs' window.
  SetSetupByte(kInputType + kK1, 4);
  Show(kK1);
  TapOn("btngrdTypeVoie_4");
  ExpectOpen(kWndVoiesSpeciales);
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(window_, "rbtgrdVoieType_2").get()));  // counter
  Advance(5);
  RunPosted();
  // The window has to close with its result for the page to show the counter's caption and its
  // reset key.
  CloseWindow(1);
  Advance(5);
  RunPosted();
  EXPECT_EQ(InputText(4), u"Compteur");
  EXPECT_EQ(InputKeys(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(ChannelPage, TheSensorWindowMakesACurrentLoop) {
  SetSetupByte(kInputType + 7, 0);
  Show(7);
  // This key opens its window without handing anything over, unlike most keys of the page; the
  // work comes with the OK key.
  EXPECT_TRUE(TapOn("btngrdTypeVoie_5").empty());
  ExpectOpen(kWndCapteur);
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(window_, "btngrdCapteur_0").get()));  // 4-20 mA
  ASSERT_TRUE(Tap(Find<Button>(window_, "btngrdCopieVoie_6").get()));                 // OK
  Advance(5);
  const std::vector<std::string> posted = RunPosted();
  // The name is searched for in the list, because the window may hand over other work besides it.
  EXPECT_NE(std::find(posted.begin(), posted.end(), "DeferredUpdateSelectedChannel"), posted.end());
  EXPECT_EQ(SetupByte(kInputType + 7), 1);
  EXPECT_EQ(InputText(4).substr(0, 7), u"Courant");
  const std::vector<std::string> panel = Coefficients();
  // A 4-20 mA sensor becomes a current input whose function is a change of unit. That function has
  // four coefficients, hence eight texts.
  ASSERT_EQ(panel.size(), 8u);
  EXPECT_EQ(panel[0], "Coeff X1 :");
  EXPECT_EQ(panel[6], "Coeff Y2 :");
  EXPECT_EQ(FunctionCaption(), "Changement\nd'unité");
}

TEST_F(ChannelPage, FilterAndAveragingWindowsRefreshTheirKeys) {
  Show(3);
  TapOn("btngrdTypeVoie_6");
  ExpectOpen(kWndFiltre);
  SetSetupByte(kFilterOn + 3, 1);  // as the window stores it
  // The cutoff is a float, so channel 3 lies 12 bytes in.
  SetSetupFloat(kCutoff + 12, 0.1f);
  CloseWindow(1);
  Advance(5);
  RunPosted();
  EXPECT_EQ(InputText(6), u"0.10 Hz");

  // The channel is cleared first, so that the 3 found below shows that the tap handed the page's
  // channel to the window.
  AveragingChannel = 0;
  EXPECT_TRUE(TapOn("btngrdTypeVoie_9").empty());
  ExpectOpen(kWndSamplingPeriod);
  EXPECT_EQ(AveragingChannel, 3u);
  SetSetupByte(kAveraging + 3, 5);
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(InputText(9), u"Tps. Moyennage\n       50 ms");
}

TEST_F(ChannelPage, TheCopyKeyOpensTheModelsCopyWindow) {
  // The window depends on the model at the time of the tap. Even when it closes with 1, the page
  // has nothing of its own to hand over.
  for (uint8_t model : {0, 1}) {
    SCOPED_TRACE(int(model));
    ModelFlag = model;
    Show(0);
    EXPECT_TRUE(TapOn("btnFonctionVoie_2").empty());
    ExpectOpen(model ? kWndValidationVoieMultiple10Channels : kWndValidationVoieMultiple);
    CloseWindow(1);
    Advance(5);
    EXPECT_TRUE(RunPosted().empty());
    EXPECT_TRUE(PopupStackIds().empty());
  }
  ModelFlag = 0;
}

TEST_F(ChannelPage, TheCounterResetClearsTheCounters) {
  SetSetupByte(kInputType + kK1 + 1, 6);
  Show(kK1 + 1);
  for (uint8_t state : {0, 1}) {  // also during a run
    SCOPED_TRACE(int(state));
    Prefs.RecorderState = state;
    // A sequence of 0 means that no tone waits, so any other value afterwards proves that the key
    // gave its sound.
    PendingToneSequence = 0;
    CounterValues[1] = 1234;
    // K2 is counter 1. The reset must do two things: clear the count and load the settling count
    // again, which is why that one starts from 0 here.
    CounterSettle[1] = 0;
    EXPECT_TRUE(TapOn("btngrdTypeVoie_7").empty());
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_NE(PendingToneSequence.load(), 0);
    EXPECT_EQ(CounterValues[1], 0u);
    EXPECT_EQ(CounterSettle[1], kCounterSettleUpdates);
  }
  Prefs.RecorderState = 0;
}

TEST_F(ChannelPage, TheThicknessKeysStepWithinOneToEight) {
  // At 1 and 8 the step is held at the limit, but the tap still hands over a change. The text and
  // the sample line must show the stored value in every case.
  const struct {
    uint8_t start;
    const char* key;
    uint8_t stored;
  } cases[] = {{1, "rbtngrdPersoVoie_6", 1},
               {8, "rbtngrdPersoVoie_7", 8},
               {3, "rbtngrdPersoVoie_7", 4},
               {3, "rbtngrdPersoVoie_6", 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " at " + std::to_string(k.start));
    SetSetupByte(kThickness + 2, k.start);
    Show(2);
    EXPECT_EQ(TapOn(k.key), ChannelChange());
    EXPECT_EQ(SetupByte(kThickness + 2), k.stored);
    EXPECT_EQ(UiDriver::TextUtf8(Panel("grdPersoVoie")->Children().At(4)), "Epaisseur " + std::to_string(k.stored));
    EXPECT_FLOAT_EQ(dynamic_cast<plat::xaml::Path*>(Panel("grdPersoVoie")->Children().At(5))->GetStrokeThickness(),
                    k.stored);
  }
}

TEST_F(ChannelPage, TheNameKeyStoresAtMostTwentySixCharacters) {
  std::memset(SetupBytes() + kNames + 27 * 2, ' ', 27);
  std::memcpy(SetupBytes() + kNames + 27 * 2, "Old", 3);
  Show(2);
  EXPECT_EQ(TapOn("btngrdPersoVoie_2"), ChannelChange());
  ExpectOpen(kWndTexte);
  qar_test::ExpectTextPadAsks(u"Nom Voie A3", u"Old", 26);
  // The 26 characters that are kept take 26 bytes, as CP1252 holds é and ° in one byte each. With
  // the terminating zero they fill the 27 bytes exactly, so one character more would run into the
  // next channel's name.
  const std::u16string typed = u"Température du four n°2 zone";  // 28 characters ...
  const std::u16string thirty = typed + u"AB";                   // ... and 30
  TypeOnTheKeyboard(thirty);
  EXPECT_EQ(RunPosted(), ChannelChange());
  const std::string stored(reinterpret_cast<const char*>(SetupBytes() + kNames + 27 * 2));
  EXPECT_EQ(stored, plat::Utf16ToCp1252(thirty.substr(0, 26)));
  EXPECT_EQ(UiDriver::Text(Panel("grdPersoVoie")->Children().At(1)), thirty.substr(0, 26));

  // A keyboard closed without acceptance keeps the name.
  TapOn("btngrdPersoVoie_2");
  // The exchange holds a changed text and the window closes with 1, yet the name must stay: what
  // counts for the keyboard is its accepted flag, not the closing result.
  TextPadExchange.text[0] = u'X';
  TextPadExchange.accepted = 0;
  CloseWindow(1);
  Advance(5);
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kNames + 27 * 2)), stored);
}

TEST_F(ChannelPage, TheColourKeyRecoloursTheChannelEverywhereOnThePage) {
  Scale(1, 5, 0, 0);
  Threshold(1, 0, 1, 1);
  Show(1);
  EXPECT_EQ(TapOn("btngrdPersoVoie_3"), ChannelChange());
  ExpectOpen(kWndCouleur);
  // The window starts from the channel's present colour, converted from the setup's word to ARGB.
  EXPECT_EQ(ColourExchange, ColorToArgb(::Setup.ChannelColour[1]));
  ColourExchange = 0xFF123456;
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  uint32_t stored;
  std::memcpy(&stored, SetupBytes() + kColour + 4, 4);
  // The setup keeps red in the lowest byte: 0x12, 0x34 and 0x56 come out in reverse order, and the
  // alpha byte is dropped.
  EXPECT_EQ(stored, 0x563412u);
  plat::xaml::SolidColorBrush* brush = ChannelBrushes[1].get();
  EXPECT_EQ(UiDriver::BrushColor(brush), 0xFF123456u);
  Grid* g = Panel("grdPersoVoie");
  // The marks take the dark colour itself, the texts its readable form.
  EXPECT_EQ(dynamic_cast<plat::xaml::Path*>(g->Children().At(5))->GetStroke(), brush);
  EXPECT_EQ(dynamic_cast<plat::xaml::Path*>(StatusChild(kS1Mark))->GetStroke(), brush);
  // The expected text colour is computed with the page's own rule, and the contrast of 4.5 at the
  // end checks that the rule does its work for this colour.
  const uint32_t readable = ReadableTextColour(0xFF123456u, kTextGroundArgb);
  EXPECT_EQ(UiDriver::BrushColor(dynamic_cast<plat::xaml::TextBox*>(g->Children().At(1))->GetForeground()), readable);
  EXPECT_EQ(UiDriver::BrushColor(dynamic_cast<plat::xaml::TextBlock*>(StatusChild(kTop))->GetForeground()), readable);
  EXPECT_EQ(UiDriver::BrushColor(dynamic_cast<plat::xaml::TextBlock*>(StatusChild(kNote))->GetForeground()), readable);
  EXPECT_GE(qar_test::Contrast(readable, kTextGroundArgb), 4.5);
}

TEST_F(ChannelPage, ARunRefusesTheInputFunctionAndCopyKeysButNotTheHeader) {
  SetSetupByte(kInputType + kK1, 4);
  Scale(kK1, 1000, 0, -100);
  Show(kK1);
  // The run begins after the page has loaded, so it is the taps that have to notice it.
  Prefs.RecorderState = 1;
  for (const char* key : {"btngrdTypeVoie_4", "btngrdTypeVoie_8", "btnFonctionVoie_1", "btnFonctionVoie_2"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(TapOn(key).empty());
    CloseErrorWindow();
  }
  EXPECT_FLOAT_EQ(SetupFloat(kRange + 4 * kK1), 1000);
  EXPECT_EQ(SetupByte(kFunction + kK1), 0);
  // The run is lifted for the change of channel, so that the page loads in the normal state, and
  // set again before the taps.
  Prefs.RecorderState = 0;
  Show(0);
  Prefs.RecorderState = 1;
  for (const char* key : {"btngrdTypeVoie_4", "btngrdTypeVoie_5", "btngrdTypeVoie_6", "btngrdTypeVoie_9"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(TapOn(key).empty());
    CloseErrorWindow();
  }
  Prefs.RecorderState = 0;
  Show(kFa1);
  Prefs.RecorderState = 1;
  EXPECT_TRUE(TapOn("btngrdTypeFonction_0").empty());
  CloseErrorWindow();
  // The header's keys act.
  SetSetupByte(kThickness + kFa1, 2);
  EXPECT_EQ(TapOn("rbtngrdPersoVoie_7"), ChannelChange());
  EXPECT_EQ(SetupByte(kThickness + kFa1), 3);
  EXPECT_EQ(TapOn("btngrdPersoVoie_3"), ChannelChange());
  ExpectOpen(kWndCouleur);
  CloseWindow(0);
  Advance(5);
  EXPECT_EQ(TapOn("btngrdPersoVoie_2"), ChannelChange());
  ExpectOpen(kWndTexte);
  CloseWindow(0);
  Advance(5);
  Prefs.RecorderState = 0;
}

TEST_F(ChannelPage, ASensorResultDuringARunIsRefused) {
  Show(7);
  TapOn("btngrdTypeVoie_5");
  ExpectOpen(kWndCapteur);
  // The sensor window opened while that was allowed. Its result arrives during the run, so the
  // page has to refuse it on return, with nothing handed over.
  Prefs.RecorderState = 1;
  CloseWindow(1);  // the window's result signal, a run begun meanwhile
  Advance(5);
  EXPECT_TRUE(RunPosted().empty());
  CloseErrorWindow();
  Prefs.RecorderState = 0;
}

TEST_F(ChannelPage, TheInputAndFormulaAreasAreDrawn) {
  // The names of the first six channels are blanked in one go, which leaves A1 and A5 with just
  // the texts written next.
  std::memset(SetupBytes() + kNames, ' ', 27 * 6);
  std::memcpy(SetupBytes() + kNames, "Tension ligne 1", 16);
  std::memcpy(SetupBytes() + kNames + 27 * 4, "Sonde four", 11);
  Scale(0, 5, 0, 0);
  Scale(4, 200, 50, 0);
  SetSetupByte(kInputType + 4, 2);
  SetSetupByte(kWiring + 4, 0);
  SetSetupFloat(kLead + 16, 150);
  SetSetupByte(kFunction + 0, 2);
  Coefs(0, 2, 0.5f, 0, 1);
  Coefs(kFa1, 1, 0.5f, -1, 1);
  // With operator 1 and c = -1 the formula shows two minus signs in a row, the operator and the
  // sign of the term.
  SetSetupByte(kOperator, 1);
  SetSetupByte(kSourceA, 0);
  SetSetupByte(kSourceB, 1);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    const char* suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    Show(0);
    EXPECT_EQ(InputText(4), lang == kLangFrench ? u"Tension" : u"Voltage");
    EXPECT_TRUE(InputShown(0));
    SavePng(std::string("ui_page_voie_analogique_voltage") + suffix);
    Show(4);
    const std::u16string probe = lang == kLangFrench ? u"PT100 2 fils\n1.50 Ω" : u"PT100 2 wires\n1.50 Ω";
    EXPECT_EQ(InputText(4), probe);
    EXPECT_TRUE(InputShown(1));
    // A5's own dark blue: its name and its scale read on the black all the same.
    VisualHost->UpdateLayoutNow();
    // Child 1 of the header is the name; children 2 to 4 of the scale are the upper bound, the
    // zero mark and the lower bound.
    for (const auto& [grid, child] : {std::pair<const char*, int>{"grdPersoVoie", 1},
                                      {"grdStatusVoie", 2},
                                      {"grdStatusVoie", 3},
                                      {"grdStatusVoie", 4}}) {
      const qar_test::TextReading r =
          qar_test::ReadText(VisualHost->Frame(), Panel(grid)->Children().At(size_t(child))->BoundsInRoot());
      // On failure the message gives the two colours in hexadecimal, next to the element they were
      // read from.
      EXPECT_GE(r.contrast, 4.5) << grid << " " << child << ": " << std::hex << r.text << " on " << r.ground;
    }
    SavePng(std::string("ui_page_voie_analogique_pt100") + suffix);
    SetSetupByte(kInputType + 1, 3);
    SetSetupByte(kColdJunction + 1, 1);
    Show(1);
    SavePng(std::string("ui_page_voie_analogique_thermocouple") + suffix);
    Show(kFa1);
    // Adjacent literals join after their escapes are read, which keeps the A of "A1" and the
    // constant out of the \xA0 before them.
    EXPECT_EQ(Caption("btngrdTypeFonction_0"), lang == kLangFrench ? "1*Voie\xA0"
                                                                     "A1 - -1*Voie\xA0"
                                                                     "A2\xA0+\xA0"
                                                                     "0.5"
                                                                   : "1*Channel\xA0"
                                                                     "A1 - -1*Channel\xA0"
                                                                     "A2\xA0+\xA0"
                                                                     "0.5");
    SavePng(std::string("ui_page_voie_analogique_function") + suffix);
  }
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
