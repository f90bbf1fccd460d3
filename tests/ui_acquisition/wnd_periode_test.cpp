// The sampling-period window as the acquisition page opens it: the periods
// shorter than the acquired inputs allow dimmed and refused, a choice
// clearing the external clock and the page's captions following; in
// network-analysis mode the short periods gone and the external clock off at
// once; the window drawn over the page in French and English.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/setup_block.h"
#include "page_trigger_fixture.h"
#include "platform/screen/screen.h"
#include "support/frame_reading.h"

namespace {

using namespace qar_test;
using plat::xaml::RadioButton;

constexpr size_t kAveragingTimes = offsetof(SetupBlock, ChannelSamplePeriod);
constexpr size_t kNetworkMode = offsetof(SetupBlock, NetworkAnalysisMode);
constexpr uint8_t kFiveMs = 2;  // averaging-time index of 5 ms

class PeriodWindow : public PageTriggerTest {
 protected:
  // Input A1 converting in 5 ms, and a millisecond to switch to it: nothing
  // shorter than 10 ms (index 22).
  void SetUp() override {
    PageTriggerTest::SetUp();
    FitModuleA();
    SetSetupByte(kAveragingTimes, kFiveMs);
  }
  // The window from the file group's period key.
  void OpenFromPage() {
    Show();
    ASSERT_TRUE(Tap(Find<Button>(page_, "btngrdFichier_5").get()));
    Advance(5);
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndPeriode});
    window_ = PopupControls[PopupDepth].get();
    opened_posts_ = RunPosted();
  }
  plat::xaml::UIElement* Period(int i) {
    return In<RadioButton>(("rbtgrdPeriode_" + std::to_string(10 + i)).c_str()).get();
  }

  // Pixels of the button's area well brighter than the window's background:
  // its drawn caption and circle.
  static int InkPixels(const plat::xaml::UIElement* e) {
    const plat::xaml::Rect r = e->BoundsInRoot();
    const uint32_t* frame = VisualHost->Frame();
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        const uint32_t p = frame[size_t(y) * plat::screen::kWidth + size_t(x)];
        const uint32_t lum = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
        n += lum > 0xB0;
      }
    return n;
  }
};

TEST_F(PeriodWindow, DimsThePeriodsTheInputsCannotKeepUpWith) {
  OpenFromPage();
  EXPECT_EQ(opened_posts_, std::vector<std::string>{"CommitConfig"});
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const bool too_short = i < 3;  // 1, 2 and 5 ms
    EXPECT_EQ(UiDriver::Enabled(Period(i)), !too_short);
    EXPECT_FLOAT_EQ(Period(i)->GetOpacity(), too_short ? 0.15f : 1.0f);
    EXPECT_TRUE(UiDriver::Visible(Period(i)));
  }
  EXPECT_EQ(TextOf("rbtgrdPeriode_10"), "1 ms (1kHz)");
  EXPECT_EQ(TextOf("rbtgrdPeriode_13"), "10 ms (100 Hz)");
  // A dimmed period takes no tap.
  const uint32_t before = U32(kSamplingIndex);
  Tap(Period(1));
  Advance(5);
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(U32(kSamplingIndex), before);
  CloseWindow(1);
  Advance(5);

  // A1 at 1 ms needs 2 ms: only 1 ms is too short.
  SetSetupByte(kAveragingTimes, 0);
  OpenFromPage();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(UiDriver::Enabled(Period(i)), i > 0) << i;
}

TEST_F(PeriodWindow, AChoiceStopsTheExternalClockAndThePageFollows) {
  SetSetupByte(kExternalClock, 1);
  OpenFromPage();
  // Paced from outside, the file holds no known duration.
  EXPECT_EQ(Text("grdFichier", 4), "1000 M échant./voie");
  // The window's choice, then the page's file group, hand the setup over.
  EXPECT_EQ(TapIn("rbtgrdPeriode_16"), (std::vector<std::string>{"CommitConfig", "CommitConfig"}));  // 100 ms
  EXPECT_EQ(U32(kSamplingIndex), 25u);
  EXPECT_EQ(SetupByte(kExternalClock), 0);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(Caption("btngrdFichier_5"), "100 ms (10 Hz)");
  EXPECT_EQ(Text("grdFichier", 4).rfind("1000 M échant./voie  (", 0), 0u) << Text("grdFichier", 4);
  EXPECT_EQ(Text("grdFichier", 5), "Taille du fichier\n1000 M échantillons");
}

// The duration beside the samples is theirs at the period chosen, as a
// duration text in days and hours: 1,000 M samples at 10 ms are 10,000,000 s,
// 115 days and 17.8 hours ("115.18J").
TEST_F(PeriodWindow, TheFileDurationFollowsThePeriodChosen) {
  const struct {
    const char* radio;
    const char* duration;
  } cases[] = {
      {"rbtgrdPeriode_13", "(115.18J)"},   // 10 ms
      {"rbtgrdPeriode_15", "(578.17J)"},   // 50 ms
      {"rbtgrdPeriode_16", "(1157.10J)"},  // 100 ms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    OpenFromPage();
    TapIn(c.radio);
    const std::string text = Text("grdFichier", 4);
    EXPECT_EQ(text, std::string("1000 M échant./voie  ") + c.duration);
    // Drawn: whole, readable, the duration on one line.
    VisualHost->UpdateLayoutNow();
    auto* drawn = dynamic_cast<const plat::xaml::TextBlock*>(Child("grdFichier", 4));
    qar_test::ExpectReadable(VisualHost->Frame(), drawn, c.radio);
    std::string duration = c.duration;
    std::replace(duration.begin(), duration.end(), '\xA0', ' ');
    qar_test::ExpectOnOneLine(drawn, duration, c.radio);
  }
}

TEST_F(PeriodWindow, NetworkAnalysisOffersHalfASecondAndLonger) {
  SetSetupByte(kNetworkMode, 1);
  SetSetupByte(kExternalClock, 1);
  OpenFromPage();
  EXPECT_EQ(SetupByte(kExternalClock), 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(UiDriver::Visible(Period(i)), i >= 8) << i;
  EXPECT_EQ(TapIn("rbtgrdPeriode_18").front(), "CommitConfig");  // 500 ms
  EXPECT_EQ(U32(kSamplingIndex), 27u);
}

TEST_F(PeriodWindow, IsDrawnOverThePageWithItsDimmedPeriods) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(lang));
    SetCurrentLanguage(lang);
    OpenFromPage();
    EXPECT_EQ(TextOf("rbtgrdPeriode_29"), "20 min (0.8 mHz)");
    EXPECT_EQ(TextOf("rbtgrdPeriode_19"), "1 s (1 Hz)");
    Pump();
    // Every label is drawn; the dimmed ones far fainter than the others.
    const int shown = InkPixels(Period(3));
    EXPECT_GT(shown, 40);
    for (int i = 0; i < 3; ++i) EXPECT_LT(InkPixels(Period(i)), shown / 4) << i;
    for (int i = 3; i < 20; ++i) EXPECT_GT(InkPixels(Period(i)), 20) << i;
    SavePng(lang == kLangFrench ? "ui_wnd_periode_fr.png" : "ui_wnd_periode_en.png");
    CloseWindow(1);
    Advance(5);
  }
}

}  // namespace
