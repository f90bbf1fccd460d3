// The power button and the touch panel: the simulated button and finger on
// each controller variant, the messages that reach the main window.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/power_button.h"
#include "acquisition/touch_panel.h"
#include "core/main_window.h"
#include "core/startup.h"
#include "periph_fixture.h"
#include "platform/hw/instrument.h"
#include "platform/hw/touch_input.h"
#include "platform/os/thread.h"
#include "platform/os/window.h"

namespace periph_test {
namespace {

namespace hw = plat::hw;
using Message = TestMainWindow::Message;

// Message equality compares all four fields, so the expected values must carry the right wparam
// too: MK_LBUTTON on a move, 0 on a press or a release.
Message Down(int x, int y) { return {plat::WM_LBUTTONDOWN, 0, x, y}; }
Message Move(int x, int y) { return {plat::WM_MOUSEMOVE, plat::MK_LBUTTON, x, y}; }
Message Up(int x, int y) { return {plat::WM_LBUTTONUP, 0, x, y}; }

// Messages() keeps everything since the last Clear(), so this count is cumulative: an unchanged
// number after a step means that the step posted no question.
int PowerQuestions(const std::vector<Message>& got) {
  int n = 0;
  for (const Message& m : got) n += m.msg == plat::WM_USER && m.wparam == kMsgPowerOffQuestion;
  return n;
}

class PowerButton : public Peripherals {
 protected:
  void SetUp() override {
    PowerOn();
    PowerButtonFlag = 0;
    PowerQuestionOpen = 0;
    // Cleared before the thread starts, so that the log holds the button's thread alone when a
    // test reads it.
    plat::ClearThreadLog();
    StartPowerButtonThread();
    Advance(0);  // the thread binds its interrupt
  }
  void TearDown() override {
    StopPowerButtonThread();
    PowerButtonFlag = 0;
    PowerQuestionOpen = 0;
  }
  TestMainWindow window_;
};

TEST_F(PowerButton, APressAsksThePowerOffQuestionOnce) {
  // Fatal on a mismatch, since the next lines index entry 0.
  ASSERT_EQ(plat::ThreadLog().size(), 1u);
  EXPECT_EQ(plat::ThreadLog()[0].name, "GpioIrqThread");
  EXPECT_EQ(plat::ThreadLog()[0].priority, 254);

  hw::PressPowerButton();
  Advance(50);
  EXPECT_EQ(PowerQuestions(window_.Messages()), 1);
  EXPECT_EQ(PowerButtonFlag, 1);
  Advance(5000);  // held: one edge, one question
  EXPECT_EQ(PowerQuestions(window_.Messages()), 1);
  hw::ReleasePowerButton();
  Advance(50);
  EXPECT_EQ(PowerQuestions(window_.Messages()), 1);
}

TEST_F(PowerButton, NothingMoreWhileTheQuestionIsOpen) {
  hw::PressPowerButton();
  Advance(50);
  // The test window only stores messages and opens no question, so the test sets the flag itself.
  PowerQuestionOpen = 1;  // the user interface shows the question
  for (int i = 0; i < 3; ++i) {
    hw::ReleasePowerButton();
    Advance(50);
    hw::PressPowerButton();
    Advance(50);
  }
  EXPECT_EQ(PowerQuestions(window_.Messages()), 1);
  PowerQuestionOpen = 0;  // answered: the next press asks again
  // The loop left the button pressed; without this release the next press would bring no new edge.
  hw::ReleasePowerButton();
  Advance(50);
  hw::PressPowerButton();
  Advance(50);
  EXPECT_EQ(PowerQuestions(window_.Messages()), 2);
}

class TouchPanel : public Peripherals {
 protected:
  void TearDown() override { StopTouchPanel(); }
  void Start(const std::string& hardware) {
    PowerOn(hardware);
    plat::ClearThreadLog();
    ASSERT_EQ(InitTouchPanel(), 1);
    Advance(10);
    // Drops whatever was posted during the start, so a test compares only the messages of its own
    // strokes.
    window_.Clear();
  }
  // A finger: down at the first point, through the others, lifted.
  void Stroke(const std::vector<std::pair<int, int>>& points) {
    // The list needs at least one point. The clock advances after each step, so the touch thread
    // can handle one position before the next replaces it.
    hw::TouchPress(points[0].first, points[0].second);
    Advance(20);
    for (size_t i = 1; i < points.size(); ++i) {
      hw::TouchMove(points[i].first, points[i].second);
      Advance(20);
    }
    hw::TouchRelease();
    Advance(20);
  }
  TestMainWindow window_;
};

TEST_F(TouchPanel, EachVariantTurnsAStrokeIntoMouseMessages) {
  for (int variant : {0, 1, 2}) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    Start("touch = " + std::to_string(variant) + "\n");
    EXPECT_EQ(TouchVariant, variant);
    ASSERT_TRUE(TouchIrqThreadHandle);
    EXPECT_EQ(TouchIrqThreadHandle->Name(), "TouchIrqThread");
    EXPECT_EQ(TouchIrqThreadHandle->Priority(), 249);
    Stroke({{100, 200}, {400, 300}, {1023, 599}});
    // The release passes no position: the button-up repeats the last point of the stroke.
    EXPECT_EQ(window_.Messages(),
              (std::vector<Message>{Down(100, 200), Move(400, 300), Move(1023, 599), Up(1023, 599)}));
    EXPECT_EQ(LastTouchX, 1023);
    EXPECT_EQ(LastTouchY, 599);
    EXPECT_EQ(TouchDown, 0);
    // A second touch starts again with a button-down.
    window_.Clear();
    Stroke({{0, 0}});
    EXPECT_EQ(window_.Messages(), (std::vector<Message>{Down(0, 0), Up(0, 0)}));
    // Stopped inside the loop because the next pass powers on and initialises another variant;
    // TearDown then stops a panel that is already stopped.
    StopTouchPanel();
  }
}

TEST_F(TouchPanel, Variant0MovesOnlyPastItsThresholds) {
  Start("touch = 0\ntouch_x_range = 2000\ntouch_y_range = 3000\n");
  EXPECT_EQ(TouchXRange, 2000);
  EXPECT_EQ(TouchYRange, 3000);
  // Distances count from the last reported point, not the last sampled one. From (100, 100),
  // offsets of 20 in x and 12 in y post nothing, even though (120, 112) to (80, 88) is a jump of
  // 40. Then x = 121 (21 away) posts a move, and so does y = 113 (13 away); one axis is enough.
  Stroke({{100, 100}, {120, 112}, {80, 88}, {121, 100}, {121, 113}});
  EXPECT_EQ(window_.Messages(), (std::vector<Message>{Down(100, 100), Move(121, 100), Move(121, 113), Up(121, 113)}));
}

TEST_F(TouchPanel, WithoutAUsableControllerNoTouchThreadRuns) {
  for (const char* hardware : {"touch = none\n", "touch = 0\ntouch_x_range = 0\n", "touch = 0\ntouch_y_range = 0\n"}) {
    SCOPED_TRACE(hardware);
    // Not Start(), which asserts that the initialisation succeeds.
    PowerOn(hardware);
    plat::ClearThreadLog();
    EXPECT_EQ(InitTouchPanel(), 0);
    // 0 is a real variant, so -1 stands for none.
    EXPECT_EQ(TouchVariant, -1);
    EXPECT_FALSE(TouchIrqThreadHandle);
    EXPECT_TRUE(plat::ThreadLog().empty());
    EXPECT_EQ(DispatchTouchRead(), 0);
    hw::TouchPress(10, 10);
    Advance(20);
    hw::TouchRelease();
    Advance(20);
    // The window is not cleared between passes, so a message from an earlier pass would fail here
    // too.
    EXPECT_TRUE(window_.Messages().empty());
  }
}

}  // namespace
}  // namespace periph_test
