// The power-analysis column on the network pages: what each network type
// shows, the readings and the arrows turned to the measured angles, the
// channel and logic boxes, the keys, and the two timers that work only in
// network-analysis mode on a host page.
#include "ui/meter/bargraph_epa.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/transform.h"
#include "support/meter_fixture.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::Button;
using plat::xaml::CheckBox;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using plat::xaml::UserControl;
using qar_test::UiDriver;

// The column reads its data from global state: NetworkValues, NetworkView, the setup and
// LogicInputWord. Each test fills these, shows a host page and advances the clock so that the
// column's timers redraw it.
class EpaColumn : public qar_test::MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    // A power factor of 1 means an angle of 0, so the current arrows start in line with their
    // voltages. A factor of 0 would turn them by 90 degrees.
    for (float& pf : NetworkValues.PowerFactor) pf = 1.0f;
    // The modulo keeps the index inside the palette. The logic colours below start two entries
    // further on, so the two sets are not the same run of colours.
    for (int k = 0; k < 8; k++) ::Setup.NetworkColours[k] = TracePalette[(k + 1) % kTracePaletteSize];
    for (int k = 0; k < 16; k++) ::Setup.LogicColours[k] = TracePalette[(k + 3) % kTracePaletteSize];
    ::Setup.GridColour = MakeColour(110, 120, 130);
    // Volts and amperes of the inputs' ranges.
    MeasureRanges& r = MeasureRangeState;
    r.voltage = {1.0f, 0, 1};
    r.current = {1.0f, 0, 2};
    std::snprintf(r.voltage_unit, sizeof r.voltage_unit, "V");
    std::snprintf(r.current_unit, sizeof r.current_unit, "A");
    // Voltages and currents alternate in the readings (U1, I1, U2, I2, U3, I3), and the even and
    // odd slots get different factors in the same rhythm.
    for (int n = 0; n < 6; n++) ChannelScaleSlots[n] = n % 2 ? 0.001f : 0.1f;
    StartMeters();
    // Channel numbers count from 0, so these are A3 to A6, the four channels that have rows in
    // this column.
    Acquire({2, 3, 4, 5});
    ::Setup.NetworkSettings.DeltaFlag = 0;
  }
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    // The globals outlive the test, so what a test wrote is put back here before the base fixture
    // is torn down.
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    LogicInputWord = 0;
    MeterTest::TearDown();
  }
  // A page with the network analysis on (the setup checks would write 0).
  void Show(uint32_t page, uint8_t type, uint8_t mode = 1) {
    ::Setup.NetworkSettings.NetworkType = type;
    // The network type has to be in place before the page is built: tests look at the visible
    // children right after Show, before any timer tick.
    ASSERT_EQ(ShowPage(page), kHrOk);
    ::Setup.NetworkAnalysisMode = mode;
    Pump();
  }
  // The same control sits under a different name on each host page, hence the parameter. The
  // pointer is borrowed from the shown page and is looked up again on each call, because a page
  // change replaces the objects.
  static UserControl* Control(const char* name = "usrBargraphEPA") {
    return ShownPage() ? ShownPage()->FindName<UserControl>(name).get() : nullptr;
  }
  static Grid* G(const char* name) { return Find<Grid>(Control(), name).get(); }
  static Button* B(const char* name) { return Find<Button>(Control(), name).get(); }
  static CheckBox* C(const char* name) { return Find<CheckBox>(Control(), name).get(); }
  // Children 0 to 5 are U1, I1, U2, I2, U3 and I3, child 6 is the frequency, and children 7 to 10
  // are the rows of A3 to A6.
  static std::string Reading(int child) { return TextOf(Child(G("grdValeursEPA"), child)); }
  static bool Shown(const char* grid, int child) { return UiDriver::Visible(Child(G(grid), child)); }
  // Both ends are included. Returning the indices makes a failed comparison list which children
  // were shown.
  static std::vector<int> ShownChildren(const char* grid, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; i++)
      if (Shown(grid, i)) out.push_back(i);
    return out;
  }
  // compare cuts the range at the end of s, so a text shorter than the prefix, even an empty one,
  // gives false.
  static bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
};

TEST_F(EpaColumn, SinglePhaseShowsUIAndTheChannelRowsA3A4) {
  NetworkValues.Rms[0] = 2000;
  NetworkValues.Rms[1] = 300;
  NetworkValues.Frequency = 50.0f;
  // The middle of the 16-bit range gives A3 an ordinary "=" reading. A4 gets no value and stays at
  // 0, the bottom of the range, which is shown with "<".
  SetLive(2, 32768);
  Show(kPageAnalyseReseau, 0);
  ASSERT_TRUE(Control());
  EXPECT_EQ(Control()->ClassName(), "BargraphEPA");
  EXPECT_FALSE(Control()->FindName<plat::xaml::TextBlock>("txtClassName"));
  // The circles, the 0 degree axis, the U1 and I1 arrows and the diagram key.
  EXPECT_EQ(ShownChildren("grdFresnel", 0, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9, 14}));
  // U1, I1, the frequency, the A3 and A4 rows (texts, boxes, keys), the readings key.
  EXPECT_EQ(ShownChildren("grdValeursEPA", 0, 19), (std::vector<int>{0, 1, 6, 7, 8, 11, 12, 15, 16, 17}));
  // One period of the readings timer; the texts before it are still those of the layout.
  Advance(300);
  EXPECT_TRUE(StartsWith(Reading(0), "U = ")) << Reading(0);
  EXPECT_TRUE(StartsWith(Reading(1), "I = ")) << Reading(1);
  EXPECT_TRUE(StartsWith(Reading(6), "Fr = ")) << Reading(6);
  EXPECT_NE(Reading(6).find("50"), std::string::npos) << Reading(6);
  EXPECT_EQ(Reading(6).substr(Reading(6).size() - 2), "Hz");
  EXPECT_TRUE(StartsWith(Reading(7), "A3 =")) << Reading(7);
  EXPECT_TRUE(StartsWith(Reading(8), "A4 <")) << Reading(8);  // a reading of 0
  EXPECT_EQ(BargraphEpaInstance.get(), Control());
}

TEST_F(EpaColumn, ThreePhaseShowsSixArrowsThreeAxesAndNoA3A4Rows) {
  // Channel 4 is A5, and 65535 is the top of the range, which the text marks with ">".
  SetLive(4, 65535);
  Show(kPageAnalyseReseau, 2);
  EXPECT_EQ(ShownChildren("grdFresnel", 0, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // The channel rows with their boxes and keys (7 to 14 and 16 to 19) are folded away; only the
  // phase texts, the frequency and the readings key remain.
  EXPECT_EQ(ShownChildren("grdValeursEPA", 0, 19), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 15}));
  Advance(300);
  const char* labels[] = {"U1 = ", "I1 = ", "U2 = ", "I2 = ", "U3 = ", "I3 = "};
  for (int n = 0; n < 6; n++) EXPECT_TRUE(StartsWith(Reading(n), labels[n])) << Reading(n);
  EXPECT_TRUE(StartsWith(Reading(9), "A5 >")) << Reading(9);  // the folded P1 row still follows A5
}

TEST_F(EpaColumn, AnotherNetworkTypeKeepsArrowsAndPhaseTextsButNotFrequencyAndDigits) {
  NetworkValues.Rms[0] = 1000;
  NetworkValues.Frequency = 50.0f;
  Show(kPageAnalyseReseau, 2);
  Advance(300);
  // The reference is taken after a tick with type 2, so it is a real reading and not the layout's
  // text.
  const std::string u1 = Reading(0);
  const double before = DialRotateTransforms[0]->GetAngle();
  ::Setup.NetworkSettings.NetworkType = 1;
  // Each source is changed after the switch to type 1, so a text or arrow that stays the same was
  // really left alone. A power factor of 0 would otherwise turn the I1 arrow to -90 degrees.
  NetworkValues.Rms[0] = 3000;
  NetworkValues.PowerFactor[0] = 0.0f;
  NetworkValues.Frequency = 60.0f;
  // Bits 0 and 1 are set, so the first two digits must read 1 and the third 0.
  LogicInputWord = 0x0003;
  Advance(300);
  EXPECT_EQ(Reading(0), u1);
  EXPECT_EQ(DialRotateTransforms[0]->GetAngle(), before);
  EXPECT_NE(Reading(6).find("60"), std::string::npos) << Reading(6);
  EXPECT_EQ(TextOf(Child(G("grdValeurLogiqueEPA"), 0)), "1");
  EXPECT_EQ(TextOf(Child(G("grdValeurLogiqueEPA"), 1)), "1");
  EXPECT_EQ(TextOf(Child(G("grdValeurLogiqueEPA"), 2)), "0");
}

TEST_F(EpaColumn, TheArrowsTurnToTheMeasuredAngles) {
  // The conversion itself: 180 x phi in single precision, over pi in double.
  struct Case {
    float phi, angle;
  };
  const float pi = float(M_PI);
  // The sign is reversed: a phase angle of pi / 2 gives -90. A negative rotation turns
  // counter-clockwise on the screen, where y grows downwards.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{pi / 2, -90.0f}, Case{-pi / 6, 30.0f}, Case{pi, -180.0f}})
    EXPECT_NEAR(PhasorAngle(c.phi), c.angle, 1e-4) << c.phi;
  // From the power factor and the reactive sign of phase 1, single phase.
  struct Measure {
    float power_factor;
    int8_t reactive_sign;
    float angle;
  };
  Show(kPageAnalyseReseau, 0);
  Grid* fresnel = G("grdFresnel");
  // The angle is the arc cosine of the power factor, with its direction taken from the reactive
  // sign. 0 with sign 1 gives -90; 0.8660254 is the cosine of 30 degrees and with sign -1 gives
  // +30.
  for (const Measure& m : {Measure{1.0f, 1, 0.0f}, Measure{0.0f, 1, -90.0f}, Measure{0.8660254f, -1, 30.0f}}) {
    NetworkValues.PowerFactor[0] = m.power_factor;
    NetworkValues.ReactiveSign[0] = m.reactive_sign;
    // One period of the arrow timer is enough; the readings timer, at 300 ms, has no part in this.
    Advance(50);
    EXPECT_NEAR(DialRotateTransforms[0]->GetAngle(), m.angle, 1e-3) << m.power_factor;
    // This compares pointers: the arrow must carry the shared transform itself, or later angle
    // changes would not reach it.
    EXPECT_EQ(Child(fresnel, 9)->GetRenderTransform(), DialRotateTransforms[0].get());
  }
  EXPECT_EQ(Child(fresnel, 8)->GetRenderTransform(), nullptr);  // U1: the reference
  // Three phase: the voltage offsets turn U2 and U3, the phase angles I1..I3.
  ::Setup.NetworkSettings.NetworkType = 2;
  // Offset 0 is not set because U1 is the reference. The arrows are children 8 to 13 in the order
  // U1, I1, U2, I2, U3, I3, so transform k belongs to child 9 + k: 1 turns U2, 2 turns I2 and 3
  // turns U3.
  NetworkView.PhaseOffsets[1] = 2 * pi / 3;
  NetworkView.PhaseOffsets[2] = -2 * pi / 3;
  NetworkValues.PowerFactor[1] = 0.5f;
  Advance(50);
  EXPECT_NEAR(DialRotateTransforms[1]->GetAngle(), -120.0f, 1e-3);
  EXPECT_NEAR(DialRotateTransforms[3]->GetAngle(), 120.0f, 1e-3);
  // A current arrow adds its own phase angle to the offset of its voltage: 120 + 60 = 180, drawn
  // as -180.
  EXPECT_NEAR(DialRotateTransforms[2]->GetAngle(), -120.0f - 60.0f, 1e-3);  // 2 pi / 3 plus the 60 degrees of 0.5
  for (int k = 0; k < 5; k++) EXPECT_EQ(Child(fresnel, 9 + k)->GetRenderTransform(), DialRotateTransforms[k].get());
}

TEST_F(EpaColumn, TheA3BoxTogglesOnlyChannelA3OfTheShownChannels) {
  ChannelSelection& shown = ::Setup.NetworkChannelSet;
  ChannelSetClear(shown.Set);
  // A1, A2 and A4 are in the set and A3 is not, so row 7 starts dimmed at 0.4 while row 8 is at
  // full opacity.
  for (int c : {0, 1, 3}) ChannelSetAdd(shown.Set, uint8_t(c));
  Show(kPageAnalyseReseau, 0);
  Grid* values = G("grdValeursEPA");
  EXPECT_FLOAT_EQ(Child(values, 7)->GetOpacity(), 0.4f);
  EXPECT_FLOAT_EQ(Child(values, 8)->GetOpacity(), 1.0f);
  EXPECT_TRUE(C("chkgrdValeursFresnel_12")->GetIsChecked());
  // Comparing the whole selection with this copy shows that the box changes nothing but the entry
  // of channel 2.
  const ChannelSelection before = shown;
  ASSERT_TRUE(Tap(C("chkgrdValeursFresnel_11")));
  ChannelSelection expected = before;
  ChannelSetAdd(expected.Set, 2);
  EXPECT_EQ(std::memcmp(&shown, &expected, sizeof shown), 0);
  EXPECT_FLOAT_EQ(Child(values, 7)->GetOpacity(), 1.0f);
  EXPECT_FLOAT_EQ(Child(values, 11)->GetOpacity(), 1.0f);
  // The second tap must bring back the exact starting selection, not just the dimmed look.
  ASSERT_TRUE(Tap(C("chkgrdValeursFresnel_11")));
  EXPECT_EQ(std::memcmp(&shown, &before, sizeof shown), 0);
  EXPECT_FLOAT_EQ(Child(values, 7)->GetOpacity(), 0.4f);
}

TEST_F(EpaColumn, TheLogicBoxSwitchesTheLogicInputsAndRebuildsTheLogicPage) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 12;
  Show(kPageAnalyseReseau, 0);
  Grid* digits = G("grdValeurLogiqueEPA");
  EXPECT_TRUE(C("chkgrdLogiqueEPA_4")->GetIsChecked());
  EXPECT_FLOAT_EQ(digits->GetOpacity(), 1.0f);
  // With the logic inputs on, a digit is opaque only below LogicChannelCount: 0 to 11 here, while
  // 12 to 15 stay dimmed. With the inputs off, all sixteen are dimmed.
  for (int i = 0; i < 16; i++) EXPECT_FLOAT_EQ(Child(digits, i)->GetOpacity(), i < 12 ? 1.0f : 0.4f) << i;
  UserControl* page = ShownPage();
  ASSERT_TRUE(Tap(C("chkgrdLogiqueEPA_4")));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 0);
  EXPECT_EQ(ShownPage(), page);  // only the panel is redrawn
  EXPECT_FLOAT_EQ(digits->GetOpacity(), 0.4f);
  for (int i = 0; i < 16; i++) EXPECT_FLOAT_EQ(Child(digits, i)->GetOpacity(), 0.4f) << i;
  // On the logic page (whose column is folded) the page is built again.
  Show(kPageVoieLogique, 0);
  UserControl* logic = Control("usrBargraphEPALogique");
  ASSERT_TRUE(logic);
  EXPECT_FALSE(UiDriver::Visible(logic));
  // The column is unfolded by hand, as its box could not be tapped while hidden.
  logic->SetVisibility(plat::xaml::Visibility::Visible);
  // Show has built another page since the first half, so the pointer used for the comparison is
  // taken again.
  page = ShownPage();
  ASSERT_TRUE(Tap(Find<CheckBox>(logic, "chkgrdLogiqueEPA_4").get()));
  // The first half left the inputs off, so this tap switches them on.
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  EXPECT_EQ(CurrentPageId.load(), kPageVoieLogique);
  // The page id stays the same; the new object is what shows that the page was built again.
  EXPECT_NE(ShownPage(), page);
}

TEST_F(EpaColumn, TheKeysLeadToTheNetworkChannelAndLogicPages) {
  // The readings key: page 16, unless it is shown.
  Show(kPageTriggerEPA, 0);
  ASSERT_TRUE(Tap(Find<Button>(Control("usrBargraphTriggerEPA"), "btngrdValeursFresnel_15").get()));
  EXPECT_EQ(CurrentPageId.load(), kPageAnalyseReseau);
  UserControl* page = ShownPage();
  // On page 16 itself the key must keep the same page object, not load the page a second time.
  ASSERT_TRUE(Tap(B("btngrdValeursFresnel_15")));
  EXPECT_EQ(ShownPage(), page);
  // The diagram key does nothing.
  ASSERT_TRUE(Tap(B("btngrdFresnel_14")));
  EXPECT_EQ(ShownPage(), page);
  // The channel keys: A3..A6 (the P1 and P2 rows unfolded to reach them).
  for (int k = 0; k < 4; k++) {
    // The previous tap left for the channel page, so each round starts by showing the network page
    // again.
    Show(kPageAnalyseReseau, 0);
    // Keys 16 to 19 lead to channels 2 to 5, that is A3 to A6.
    const std::string key = "btngrdValeursFresnel_" + std::to_string(16 + k);
    Button* b = B(key.c_str());
    b->SetVisibility(plat::xaml::Visibility::Visible);
    // Channel 0 is none of the expected results, so a key that does not set the channel is
    // noticed.
    CurrentChannel = 0;
    ASSERT_TRUE(Tap(b)) << key;
    EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
    EXPECT_EQ(CurrentChannel, 2 + k);
    // Page 14 hosts no power-analysis column: the next ticks stop both timers.
    Advance(300);
    EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
    EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
  }
  // The logic key: page 5.
  Show(kPageAnalyseReseau, 0);
  ASSERT_TRUE(Tap(B("btngrdLogiqueEPA_3")));
  EXPECT_EQ(CurrentPageId.load(), kPageVoieLogique);
}

TEST_F(EpaColumn, WithoutNetworkAnalysisBothTimersStopAtTheirFirstTick) {
  NetworkValues.Rms[0] = 1000;
  Show(kPageAnalyseReseau, 2, 0);
  // Loading the page starts both timers whatever the mode is; the mode is looked at when they
  // tick.
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaValues));
  EXPECT_NE(EpaControlState().BargraphEpaWaveTimer, 0u);
  EXPECT_NE(EpaControlState().BargraphEpaValuesTimer, 0u);
  Advance(300);
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
  EXPECT_EQ(Reading(0), "U1 = 230.00 V");  // the layout's text
  // The I1 arrow still has the layout's 10 degree rotation. A working tick would have set it to 0
  // degrees for the power factor of 1, and m11, the cosine of the angle, would be 1.
  EXPECT_EQ(Child(G("grdFresnel"), 9)->GetRenderTransform()->Value().m11,
            plat::xaml::RotateTransform::Create(10)->Value().m11);
}

TEST_F(EpaColumn, APopupFadeStopsBothTimersAndStartsThemAgainWithTheirProcedures) {
  Show(kPageAnalyseReseau, 0);
  SuspendPageTimers();
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
  ResumePageTimers();
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaValues));
  // The procedures and periods are checked as well as the running state, since a timer restarted
  // with the wrong ones would still count as running.
  EXPECT_EQ(WindowTimerCallbackOf(kTimerEpaWaveform), &BargraphEPA::OnWaveTimer);
  EXPECT_EQ(WindowTimerCallbackOf(kTimerEpaValues), &BargraphEPA::OnValuesTimer);
  EXPECT_EQ(WindowTimerPeriodOf(kTimerEpaWaveform), 50u);
  EXPECT_EQ(WindowTimerPeriodOf(kTimerEpaValues), 300u);
  // A page change empties the instance; the ticks on a page without the
  // column stop them.
  ASSERT_EQ(ShowPage(kPageDMM810), kHrOk);
  Pump();
  // After the page change the instance must be empty, so that nothing keeps using the column of
  // the page that was left.
  EXPECT_FALSE(BargraphEpaInstance);
}

TEST_F(EpaColumn, DrawnThreePhaseInBothLanguages) {
  const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
  std::filesystem::create_directories(dir);
  const float pi = float(M_PI);
  // Six different values, 1000 to 3500 in steps of 500, so the readings can be told apart in the
  // picture.
  for (int n = 0; n < 6; n++) NetworkValues.Rms[n] = uint16_t(1000 + 500 * n);
  NetworkValues.Frequency = 50.0f;
  // 0.8660254 sets each current 30 degrees away from its voltage, which keeps their arrows from
  // covering each other.
  NetworkValues.PowerFactor[0] = 0.8660254f;
  NetworkValues.PowerFactor[1] = 0.8660254f;
  NetworkValues.PowerFactor[2] = 0.8660254f;
  NetworkView.PhaseOffsets[1] = 2 * pi / 3;
  NetworkView.PhaseOffsets[2] = -2 * pi / 3;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 12;
  // Bits 0, 2, 4 and 11 are set; bit 11 is the last of the twelve inputs in use.
  LogicInputWord = 0x0815;
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    Show(kPageAnalyseReseau, 2);
    Advance(300);
    const std::string path =
        (dir / (std::string("bargraph_epa_three_phase") + (language == kLangFrench ? "_fr" : "_en") + ".png")).string();
    ASSERT_TRUE(VisualHost->SavePng(path));
    EXPECT_TRUE(StartsWith(Reading(2), "U2 = ")) << Reading(2);
    // The U2 arrow, turned -120 degrees, leaves the centre up and to the left.
    Grid* fresnel = G("grdFresnel");
    const plat::xaml::Rect f = fresnel->BoundsInRoot();
    // The pivot of the arrows, measured from the top left corner of the diagram grid.
    const float cx = f.x + 130.5f, cy = f.y + 118.0f;
    const uint32_t u2 = UiDriver::BrushColor(AnalysisBrushes[2].get()) & 0xFFFFFF;
    // Gives the drawn colour at a distance r from the pivot in the direction of an angle. As y
    // grows downwards, -120 degrees at 60 pixels is 30 to the left and about 52 up.
    auto pixel = [&](float angle_deg, float r) {
      const float a = angle_deg * pi / 180.0f;
      const int x = int(std::lround(cx + r * std::cos(a))), y = int(std::lround(cy + r * std::sin(a)));
      return VisualHost->Frame()[size_t(y) * plat::screen::kWidth + size_t(x)] & 0xFFFFFF;
    };
    // The differences of the three colour parts are added up and may reach 89, which leaves room
    // for softened edges on a thin line.
    auto near = [](uint32_t a, uint32_t b) {
      int d = 0;
      for (int sh : {0, 8, 16}) d += std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF));
      return d < 90;
    };
    EXPECT_TRUE(near(pixel(-120.0f, 60.0f), u2)) << path << " " << std::hex << pixel(-120.0f, 60.0f);
    // The mirrored point must not have the U2 colour; this is what catches an arrow turned the
    // wrong way.
    EXPECT_FALSE(near(pixel(120.0f, 60.0f), u2)) << path;
    // Every reading fits the column.
    for (int i = 0; i <= 6; i++) {
      const UIElement* t = Child(G("grdValeursEPA"), i);
      // The right edge of each text is held to 261 pixels from the column's left edge, in both
      // languages.
      EXPECT_LE(t->BoundsInRoot().x + t->BoundsInRoot().width, Control()->BoundsInRoot().x + 261) << i;
    }
  }
}

}  // namespace
