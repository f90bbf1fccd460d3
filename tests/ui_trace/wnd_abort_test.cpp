// The progress window as the engine opens it (main-window codes 8 to 11)
// and as ShowProgressWindow's callers do: the bar follows the engine's
// byte, the abort key calls back once, every removal clears the exchange.
#include <atomic>
#include <gtest/gtest.h>

#include "core/main_window.h"
#include "core/text_export.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/text_block.h"
#include "support/window_opener.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::ProgressBar;

// The helpers look the popup up again on each call, through PopupControls at the current
// PopupDepth, so they follow the window now on top and must be called after Advance has let it
// open.
class ProgressWindowTest : public qar_test::WindowTest {
 protected:
  plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  // Index 0 of grdAbort is the text, 1 the bar, 2 the abort key; a grid that is not found gives
  // null.
  plat::xaml::UIElement* Child(int i) {
    auto grid = Find<plat::xaml::Grid>(Top(), "grdAbort");
    return grid ? grid->Children().At(size_t(i)) : nullptr;
  }
  // The cast also gives null when child 1 is missing or of another type, hence the ASSERT_NE
  // before the bar is first read.
  ProgressBar* Bar() { return dynamic_cast<ProgressBar*>(Child(1)); }
  std::u16string Text() { return qar_test::UiDriver::Text(Child(0)); }
};

TEST_F(ProgressWindowTest, TheLayoutHoldsTextBarAndAbortKey) {
  // The comma operator fixes the order: open, let the opening run, then read the top popup.
  window_ = (ShowProgressWindow("x", nullptr, nullptr), Advance(5), Top());
  ExpectChild<plat::xaml::TextBlock>("grdAbort", 0);
  ExpectChild<ProgressBar>("grdAbort", 1);
  ExpectChild<plat::xaml::Button>("grdAbort", 2, "btngrdAbort_2");
}

TEST_F(ProgressWindowTest, TheSaveProgressFollowsTheByteUntilTheEngineRemovesIt) {
  // A leftover 77 is planted before the opening, so the zero read below can only come from a
  // reset.
  ProgressPercent = 77;
  ASSERT_TRUE(PostAppMessage(kMsgSaveProgress));
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAbort});
  EXPECT_EQ(ProgressPercent, 0);  // the opener cleared it
  ASSERT_NE(Bar(), nullptr);
  EXPECT_TRUE(Bar()->IsVisibleInTree());
  EXPECT_EQ(Bar()->GetValue(), 0.0);
  EXPECT_TRUE(Child(2)->IsVisibleInTree());  // the export can be stopped
  EXPECT_EQ(ProgressWindow, Top());
  // Eleven steps, 0 to 100; each Advance(33) lets the progress timer carry the byte to the bar.
  for (int percent = 0; percent <= 100; percent += 10) {
    ProgressPercent = uint8_t(percent);
    Advance(33);
    EXPECT_EQ(Bar()->GetValue(), double(percent));
  }
  ASSERT_TRUE(PostAppMessage(kMsgRemoveTopPopup));
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_FALSE(WindowTimerRunning(kTimerProgress));
  EXPECT_EQ(ProgressValue, nullptr);
  EXPECT_EQ(ProgressWindow, nullptr);
  EXPECT_EQ(ProgressAbortCallback, nullptr);
}

TEST_F(ProgressWindowTest, TheAbortKeyCallsBackOnceAndGivesNoResult) {
  // Static, so the lambda needs no capture; set to 0 apart because a static keeps its count when
  // the test is repeated.
  static int aborts;
  aborts = 0;
  static std::atomic<uint8_t> percent{0};
  ShowProgressWindow("Copie en cours", &percent, [] { aborts++; });
  Advance(5);
  window_ = Top();
  ASSERT_NE(window_, nullptr);
  // Counts each change of the window's enabled state; results_ staying 0 shows that the abort key
  // closes without that signal.
  window_->IsEnabledChanged.Add(
      plat::xaml::MakeDelegate<plat::xaml::BoolChangedEventArgs>([this](plat::xaml::Object*,
                                                                        plat::xaml::BoolChangedEventArgs*) {
        results_++;
        return kHrOk;
      }).get());
  auto key = Find<plat::xaml::Button>(window_, "btngrdAbort_2");
  ASSERT_TRUE(Tap(key.get()));
  // Its outcome is left unchecked: only the callback count, still 1, matters.
  Tap(key.get());  // a second tap during the closing fade
  Advance(10);
  EXPECT_EQ(aborts, 1);
  EXPECT_EQ(results_, 0);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_FALSE(WindowTimerRunning(kTimerProgress));
  EXPECT_EQ(ProgressValue, nullptr);
}

TEST_F(ProgressWindowTest, NoAbortRoutineNoKeyAndTheTextIsShownLiterally) {
  static std::atomic<uint8_t> percent{0};
  ShowProgressWindow("100% %s %d", &percent, nullptr);
  Advance(5);
  EXPECT_EQ(Text(), u"100% %s %d");
  EXPECT_FALSE(Child(2)->IsVisibleInTree());
  // A byte above 100 later still moves the bar, read unsigned.
  percent = 200;
  Advance(33);
  // Read as signed, 200 would be -56 and the bar could not end at 100.
  EXPECT_EQ(Bar()->GetValue(), 100.0);  // kept inside the bar's range
  RemoveTopWindow();

  // Above 100 at opening: no bar for the whole opening.
  percent = 150;
  // The byte is already 150 here, since the bar's visibility is settled at the opening; the later
  // 50 moves its value but does not show it.
  ShowProgressWindow("Copie", &percent, nullptr);
  Advance(5);
  EXPECT_FALSE(Bar()->IsVisibleInTree());
  percent = 50;
  Advance(33);
  EXPECT_FALSE(Bar()->IsVisibleInTree());
  EXPECT_EQ(Bar()->GetValue(), 50.0);
}

TEST_F(ProgressWindowTest, APageChangeClearsTheExchangeAndStopsTheTimer) {
  ASSERT_TRUE(PostAppMessage(kMsgCopyProgress));
  Advance(5);
  // Without this check, the stopped timer below would prove nothing.
  ASSERT_TRUE(WindowTimerRunning(kTimerProgress));
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Advance(40);
  EXPECT_FALSE(WindowTimerRunning(kTimerProgress));
  EXPECT_EQ(ProgressValue, nullptr);
  EXPECT_EQ(ProgressWindow, nullptr);
}

TEST_F(ProgressWindowTest, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    ASSERT_TRUE(PostAppMessage(kMsgSaveProgress));
    Advance(5);
    window_ = Top();
    // Set after the opening, which clears the byte; set earlier, the picture would show an empty
    // bar.
    ProgressPercent = 60;
    Advance(40);
    SavePicture(lang == kLangFrench ? "ui_wnd_abort_save_fr" : "ui_wnd_abort_save_en");
    // Closed before the next language, so that each picture starts from a newly opened window.
    RemoveTopWindow();
    Pump();
  }
}

}  // namespace
