// The checkerboard test page as the start-screen key shows it, on the
// virtual clock: the checkerboard for four hours, then the half-grey
// rectangle over it, then tone 11 every second after 14,700 s; leaving the
// page and showing it again starts the four hours afresh.
#include <gtest/gtest.h>

#include "acquisition/buzzer.h"
#include "platform/xaml/image.h"
#include "platform/xaml/rectangle.h"
#include "service_screens_fixture.h"

namespace {

using qar_test::UiDriver;

class CheckerboardPage : public qar_test::ServiceScreenTest {
 protected:
  void Show() {
    ASSERT_EQ(ShowPage(kPageDamier), kHrOk);
    Pump();
    UseShownPage();
    grid_ = G("grdPageDamier");
  }
  // The grey rectangle over the checkerboard, or null.
  plat::xaml::Rectangle* Overlay() {
    return grid_->Children().Count() > 1 ? dynamic_cast<plat::xaml::Rectangle*>(grid_->Children().At(1)) : nullptr;
  }
  // Runs the clock to the second of the count (from the page's load).
  void RunTo(uint64_t second) {
    const uint64_t now = plat::TickCount64();
    ASSERT_GE(start_ + second * 1000, now);
    Advance(static_cast<uint32_t>(start_ + second * 1000 - now));
  }
  plat::xaml::Grid* grid_ = nullptr;
  uint64_t start_ = 0;
};

TEST_F(CheckerboardPage, GreyAfterFourHoursThenTheToneEverySecond) {
  Show();
  start_ = plat::TickCount64();
  EXPECT_TRUE(WindowTimerRunning(kTimerDamier));
  ASSERT_EQ(grid_->Children().Count(), 1u);
  EXPECT_NE(dynamic_cast<plat::xaml::Image*>(grid_->Children().At(0)), nullptr);
  PendingToneSequence = 0;

  RunTo(14399);
  EXPECT_EQ(Overlay(), nullptr) << "still the checkerboard";
  RunTo(14400);
  plat::xaml::Rectangle* r = Overlay();
  ASSERT_NE(r, nullptr) << "the grey from the first tick at four hours";
  EXPECT_EQ(r->GetWidth(), 1024.0f);
  EXPECT_EQ(r->GetHeight(), 800.0f);
  EXPECT_EQ(r->GetFill(), GreyBrush.get());
  EXPECT_EQ(UiDriver::BrushColor(r->GetFill()) & 0xFFFFFFu, 0x7F7F7Fu);
  EXPECT_EQ(UiDriver::Opacity(r), 1.0f);
  EXPECT_TRUE(UiDriver::Visible(r));

  RunTo(14700);
  EXPECT_EQ(PendingToneSequence.load(), 0) << "no tone at 14,700 s";
  RunTo(14701);
  EXPECT_EQ(PendingToneSequence.load(), 11);
  PendingToneSequence = 0;
  RunTo(14702);
  EXPECT_EQ(PendingToneSequence.load(), 11) << "again every second";
  EXPECT_EQ(grid_->Children().Count(), 2u) << "one rectangle only";
}

TEST_F(CheckerboardPage, ShowingItAgainRestartsTheFourHours) {
  Show();
  start_ = plat::TickCount64();
  RunTo(10000);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  EXPECT_FALSE(WindowTimerRunning(kTimerDamier));
  Show();
  start_ = plat::TickCount64();
  RunTo(14399);
  EXPECT_EQ(Overlay(), nullptr);
  RunTo(14400);
  EXPECT_NE(Overlay(), nullptr);
}

TEST_F(CheckerboardPage, TheLayoutShowsTheCheckerboard) {
  Show();
  qar_test::ExpectLayout(window_, {{"grdPageDamier", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>}});
  VisualHost->UpdateLayoutNow();
  // Black and white squares of 64 pixels from the top left corner.
  const uint32_t* frame = VisualHost->Frame();
  EXPECT_EQ(frame[10 * 1024 + 10] & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(frame[10 * 1024 + 74] & 0xFFFFFFu, 0x000000u);
  EXPECT_EQ(frame[74 * 1024 + 74] & 0xFFFFFFu, 0xFFFFFFu);
  SavePng("ui_page_damier.png");
}

}  // namespace
