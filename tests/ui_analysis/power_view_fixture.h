// The power view on the shell: the brushes and colours of the network
// channels and the parameters, 1 V / 1 A ranges, the four analysed inputs in
// the scope, four parameters and all four blocks; helpers to show the page on
// a network type and read its blocks.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "acquisition/run_display.h"
#include "analysis/harmonic_analysis.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "platform/os/window.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "support/meter_fixture.h"
#include "ui/analysis/page_visualisation_epa.h"
#include "ui/meter/bargraph_epa.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"

namespace qar_test {

class PowerViewTest : public MeterTest {
 protected:
  using Grid = plat::xaml::Grid;
  using UIElement = plat::xaml::UIElement;
  void SetUp() override {
    MeterTest::SetUp();
    ResetPowerViewState();
    ResetHarmonicAnalysisState();
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    for (float& pf : NetworkValues.PowerFactor) pf = 1.0f;
    for (int k = 0; k < 8; k++) ::Setup.NetworkColours[k] = TracePalette[(k + 1) % kTracePaletteSize];
    for (int k = 0; k < 14; k++) SetEpaParamColour(uint8_t(k), TracePalette[(k + 2) % kTracePaletteSize]);
    ::Setup.GridColour = MakeColour(200, 200, 200);
    ::Setup.BackgroundColour = MakeColour(0, 0, 0);
    MeasureRanges& r = MeasureRangeState;
    r.voltage = {1.0f, 0, 1};
    r.current = {1.0f, 0, 2};
    std::snprintf(r.voltage_unit, sizeof r.voltage_unit, "V");
    std::snprintf(r.current_unit, sizeof r.current_unit, "A");
    ChannelSetClear(::Setup.NetworkChannelSet.Set);
    for (int c : {0, 1, 2, 3}) ChannelSetAdd(::Setup.NetworkChannelSet.Set, uint8_t(c));
    ::Setup.NetworkGridLayout.GridCount = 1;
    Flags(1, 1, 1, 1);
    Parameters({MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), MakeEpaParamWord(kEpaCurrent, kEpaRms, 0),
                MakeEpaParamWord(kEpaPower, kEpaActive, 0), MakeEpaParamWord(kEpaFrequency, 0, 0)});
    StartMeters();
    CreateCurvePolylines();
  }
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    ViewFullScreen = 0;
    ResetPowerViewState();
    ResetHarmonicAnalysisState();
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    MeterTest::TearDown();
  }
  static void Flags(uint8_t fresnel, uint8_t scope, uint8_t parameters, uint8_t harmonics) {
    ::Setup.NetworkSettings.NetworkByte528C = fresnel;
    ::Setup.NetworkSettings.NetworkByte528B = scope;
    ::Setup.NetworkSettings.NetworkByte528D = parameters;
    ::Setup.NetworkSettings.HarmonicsDisplayOn = harmonics;
  }
  static void FlagsOfCode(int code) { Flags(code & 1, (code >> 1) & 1, (code >> 2) & 1, (code >> 3) & 1); }
  static void Parameters(std::vector<uint32_t> words) {
    ::Setup.NetworkSettings.NetworkChannelCount = uint8_t(words.size());
    for (size_t i = 0; i < words.size(); i++) ::Setup.EpaParamWords[i] = words[i];
  }
  // Shows the power view; the mode is set after the page change, as the
  // setup checks would clear it.
  void Show(uint8_t type, uint8_t mode = 1) {
    ::Setup.NetworkSettings.NetworkType = type;
    ASSERT_EQ(ShowPage(kPageVisualisationEPA), kHrOk);
    ::Setup.NetworkAnalysisMode = mode;
    Pump();
    ASSERT_TRUE(Page());
  }
  static Page_VisualisationEPA* Page() { return dynamic_cast<Page_VisualisationEPA*>(ShownPage()); }
  template <class T = Grid>
  static T* E(const char* name) {
    return Find<T>(ShownPage(), name).get();
  }
  static bool Visible(const char* name) { return UiDriver::Visible(E<UIElement>(name)); }
  static bool Shown(Grid* g, int child) { return UiDriver::Visible(Child(g, child)); }
  static std::vector<int> ShownChildren(Grid* g, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; i++)
      if (Shown(g, i)) out.push_back(i);
    return out;
  }
  static std::string TextAt(Grid* g, int child) { return TextOf(Child(g, child)); }
  static bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
  static uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }
  // Saves the frame as ui-pictures/<name>_fr.png or _en.png and checks that
  // the page shows its own layout, not the placeholder of a class not built;
  // the path.
  static std::string SavePicture(const std::string& name, uint8_t language) {
    const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + (language == kLangFrench ? "_fr" : "_en") + ".png")).string();
    EXPECT_TRUE(VisualHost->SavePng(path)) << path;
    EXPECT_FALSE(ShownPage()->FindName<plat::xaml::TextBlock>("txtClassName")) << path;
    return path;
  }
  // A pixel of the frame, 0xRRGGBB.
  static uint32_t PixelAt(float x, float y) {
    return Rgb(VisualHost->Frame()[size_t(y) * plat::screen::kWidth + size_t(x)]);
  }
  // The background calls posted since the last look, all of them commits of
  // the setup; the queue is emptied.
  static int Commits() {
    int n = 0;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      EXPECT_EQ(PendingBackgroundCallAt(i), &CommitConfig) << "call " << int(i);
      n++;
    }
    ResetCallQueueState();
    return n;
  }
  // The finger on the touch screen, at a screen point.
  static void Press(float x, float y) { Post(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, x, y); }
  static void MoveTo(float x, float y, bool pressed = true) {
    Post(plat::WM_MOUSEMOVE, pressed ? plat::MK_LBUTTON : 0, x, y);
  }
  static void Release(float x, float y) { Post(plat::WM_LBUTTONUP, 0, x, y); }

 private:
  static void Post(uint32_t message, uintptr_t keys, float x, float y) {
    EXPECT_TRUE(plat::PostMessage(MainWindow, message, keys, plat::MakeMouseLParam(int(x), int(y))));
    Pump();
  }
};

}  // namespace qar_test
