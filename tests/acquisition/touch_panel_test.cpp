// A finger on the screen reaches an element the way it does on the
// instrument: the screen's pointer -> the simulated touch controller -> the
// touch thread -> mouse messages to the main window -> the element tree.
#include <gtest/gtest.h>

#include <string>

#include "acquisition/touch_panel.h"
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

TEST(TouchScreen, AFingerOnTheScreenClicksAButtonThroughEachController) {
  qar_test::TempRoot root;
  for (int variant : {0, 1, 2}) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    qar_test::UiDriver ui;
    std::string err;
    ASSERT_TRUE(plat::hw::ConfigureFromText("touch = " + std::to_string(variant) + "\n", {}, &err)) << err;

    Ref<Grid> page = Grid::Create();
    page->SetBackground(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
    Ref<Button> button = Button::Create();
    button->SetWidth(200);
    button->SetHeight(100);
    button->SetHorizontalAlignment(HorizontalAlignment::Left);
    button->SetVerticalAlignment(VerticalAlignment::Top);
    button->SetMargin(Thickness(300, 200, 0, 0));
    page->Children().Add(button.get());
    int clicks = 0;
    button->Click.Add(MakeDelegate<RoutedEventArgs>([&](Object*, RoutedEventArgs*) {
      clicks++;
      return kOk;
    }).get());
    ASSERT_TRUE(ui.Boot(page.get()));
    MainWindow = ui.Window();
    ASSERT_EQ(InitTouchPanel(), 1);
    ui.Advance(10);

    // A press, a small wander inside the button, the lift.
    ui.Host()->FeedPointer(400, 250, true);
    EXPECT_TRUE(plat::hw::TouchPressed());
    ui.Advance(30);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    ui.Host()->FeedPointer(430, 260, true);
    ui.Advance(30);
    ui.Host()->FeedPointer(430, 260, false);
    ui.Advance(30);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);

    // A lift outside the button does not click it.
    ui.Host()->FeedPointer(400, 250, true);
    ui.Advance(30);
    ui.Host()->FeedPointer(900, 500, true);
    ui.Advance(30);
    ui.Host()->FeedPointer(900, 500, false);
    ui.Advance(30);
    EXPECT_EQ(clicks, 1);

    StopTouchPanel();
    MainWindow = nullptr;
  }
  plat::hw::ConfigureFromText("", {});
}

}  // namespace
}  // namespace periph_test
