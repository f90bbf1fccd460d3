// A finger on the screen reaches an element the way it does on the
// instrument: the screen's pointer -> the simulated touch controller -> the
// touch thread -> mouse messages to the main window -> the element tree.
#include "acquisition/touch_panel.h"

#include <gtest/gtest.h>
#include <string>

#include "periph_fixture.h"
#include "platform/hw/instrument.h"
#include "platform/hw/touch_input.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "support/ui_driver.h"
#include "ui/shell/app_shell.h"

namespace periph_test {
namespace {

using namespace plat::xaml;

// A white page with one button (300, 200, 200 x 100) that counts its clicks,
// shown headless with the fitted touch controller and the touch thread
// running.
class TouchScreen : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string err;
    ASSERT_TRUE(plat::hw::ConfigureFromText("touch = " + std::to_string(GetParam()) + "\n", {}, &err)) << err;
    page_ = Grid::Create();
    page_->SetBackground(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
    button_ = Button::Create();
    button_->SetWidth(200);
    button_->SetHeight(100);
    button_->SetHorizontalAlignment(HorizontalAlignment::Left);
    button_->SetVerticalAlignment(VerticalAlignment::Top);
    button_->SetMargin(Thickness(300, 200, 0, 0));
    page_->Children().Add(button_.get());
    button_->Click.Add(MakeDelegate<RoutedEventArgs>([this](Object*, RoutedEventArgs*) {
                         clicks_++;
                         return kOk;
                       }).get());
    ASSERT_TRUE(ui_.Boot(page_.get()));
    MainWindow = ui_.Window();
    ASSERT_EQ(InitTouchPanel(), 1);
    ui_.Advance(10);
  }
  void TearDown() override {
    StopTouchPanel();
    MainWindow = nullptr;
    EXPECT_TRUE(plat::hw::ConfigureFromText("", {}));
  }
  void Finger(int x, int y, bool pressed) { ui_.Host()->FeedPointer(x, y, pressed); }

  qar_test::TempRoot root_;
  qar_test::UiDriver ui_;
  Ref<Grid> page_;
  Ref<Button> button_;
  int clicks_ = 0;
};

TEST_P(TouchScreen, AFingerOnTheScreenClicksAButton) {
  // A press, a small wander inside the button, the lift.
  Finger(400, 250, true);
  EXPECT_TRUE(plat::hw::TouchPressed());
  ui_.Advance(30);
  EXPECT_TRUE(button_->IsPressed());
  EXPECT_EQ(clicks_, 0);
  Finger(430, 260, true);
  ui_.Advance(30);
  Finger(430, 260, false);
  ui_.Advance(30);
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_EQ(clicks_, 1);

  // A lift outside the button does not click it.
  Finger(400, 250, true);
  ui_.Advance(30);
  Finger(900, 500, true);
  ui_.Advance(30);
  Finger(900, 500, false);
  ui_.Advance(30);
  EXPECT_EQ(clicks_, 1);
}

// A tap whose lift comes before the controller is read at all (a quick click
// of the host's mouse) still presses and clicks; taps in a row click once each.
TEST_P(TouchScreen, ATapWithoutHoldClicksOncePerTap) {
  Finger(400, 250, true);
  Finger(400, 250, false);
  ui_.Advance(30);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button_->IsPressed());

  for (int i = 0; i < 3; i++) {
    Finger(350 + 20 * i, 230, true);
    Finger(350 + 20 * i, 230, false);
  }
  ui_.Advance(60);
  EXPECT_EQ(clicks_, 4);
  EXPECT_FALSE(button_->IsPressed());

  // A tap beside the button, then one on it: only the second clicks.
  Finger(900, 500, true);
  Finger(900, 500, false);
  Finger(400, 250, true);
  Finger(400, 250, false);
  ui_.Advance(30);
  EXPECT_EQ(clicks_, 5);
}

INSTANTIATE_TEST_SUITE_P(Controllers, TouchScreen, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace periph_test
