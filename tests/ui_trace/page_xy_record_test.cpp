// The XY page of a record opened through the file window: the record's
// points are drawn into the chart as the page's refresh renders them, A2
// against A1 making the circle the two channels trace.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "acquisition/replay_window.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/visual_host.h"
#include "record_view_fixture.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

constexpr uint32_t kXColour = 0xF0A030, kYColour = 0x40C0F0;

class XyRecordView : public qar_test::RecordViewTest<qar_test::XyPageTest> {
 protected:
  // The frame's pixels of A2's colour inside the chart's square, and the
  // box that holds them.
  struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int centre = 0;  // of them nearer the box's centre than a third of its half-width
  };
  static Ink CurveInk(const plat::xaml::FrameworkElement* square) {
    const plat::xaml::Rect b = square->BoundsInRoot();
    const uint32_t* f = VisualHost->Frame();
    const uint32_t want = ChannelBrushes[1]->GetColor().argb & 0xFFFFFF;
    Ink ink;
    std::vector<std::pair<int, int>> dots;
    for (int y = std::max(0, int(b.y)); y < std::min(plat::screen::kHeight, int(b.y + b.height)); y++)
      for (int x = std::max(0, int(b.x)); x < std::min(plat::screen::kWidth, int(b.x + b.width)); x++) {
        if ((f[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) != want) continue;
        ink.count++;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        dots.emplace_back(x, y);
      }
    const double cx = (ink.left + ink.right) / 2.0, cy = (ink.top + ink.bottom) / 2.0;
    const double near = (ink.right - ink.left) / 6.0;
    for (auto [x, y] : dots) ink.centre += std::hypot(x - cx, y - cy) < near;
    return ink;
  }
};

TEST_F(XyRecordView, TheXyViewOfALoadedRecordDrawsItsCurve) {
  StartShell();
  ::Setup.ChannelColour[0] = kXColour;
  ::Setup.ChannelColour[1] = kYColour;
  ApplyPaletteBrushes();
  ValidAndShown({0, 1});
  // Both channels shown over the record's swing of the hardware range.
  Channel(0, 0.0f, 10.0f, 0, "Cosinus");
  Channel(1, 0.0f, 10.0f, 0, "Sinus");
  ::Setup.GraphType = 1;
  ::Setup.XyChannelX = 0;
  ::Setup.ScaleLabelsShown = 1;
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    // The home page's memory output key shows the XY page with its "read
    // file" key.
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Pump();
    auto record_keys = Find<plat::xaml::Grid>(ShownPage(), "grdRecord");
    ASSERT_TRUE(record_keys);
    ASSERT_TRUE(Tap(record_keys->Children().At(1)));
    Pump();
    RunBackgroundCalls();
    Page_XY* page = dynamic_cast<Page_XY*>(ShownPage());
    ASSERT_NE(page, nullptr);
    OpenRecord([&] { return Tap(Child(page, "grdBoutonsXY", 5)); });
    ASSERT_EQ(CurrentPageId.load(), kPageXY);
    page = dynamic_cast<Page_XY*>(ShownPage());
    ASSERT_NE(page, nullptr);
    // The page's refresh renders the record, 1,000 scans at a time.
    for (int i = 0; i < 20; i++) {
      Advance(100);
      RunBackgroundCalls();
    }
    ASSERT_EQ(ReplayProgress, kReplayProgressDone);
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_record_" + suffix + ".png"));
    // The chart's square of the page.
    const Ink ink = CurveInk(El(page, "grdVoieXY"));
    const plat::xaml::Rect b = El(page, "grdVoieXY")->BoundsInRoot();
    EXPECT_GT(ink.count, 300) << "the curve of the record";
    // A circle: wide and high, centred, and nothing in its middle.
    EXPECT_GT(ink.right - ink.left, b.width / 4);
    EXPECT_GT(ink.bottom - ink.top, b.height / 4);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, b.x + b.width / 2, b.width / 20);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, b.y + b.height / 2, b.height / 20);
    EXPECT_EQ(ink.centre, 0);
  }
}

}  // namespace
