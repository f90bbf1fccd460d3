// Popups over the page: opening with its fade, the result signal of a
// close, the stack's levels, and the message windows.
#include "ui/shell/popup_stack.h"

#include <gtest/gtest.h>

#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "support/shell_fixture.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::BoolChangedEventArgs;
using plat::xaml::Button;
using plat::xaml::Object;
using plat::xaml::Ref;
using plat::xaml::UserControl;
using qar_test::ShellTest;
using Content = std::vector<std::string>;

int g_page_timer_calls = 0;
void PageTimer() { g_page_timer_calls++; }

class PopupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  }
  // A one-shot result delegate on the popup on top, as openers attach it.
  void AttachResult() {
    ASSERT_TRUE(PopupControls[PopupDepth]);
    results_ = {};
    result_ = plat::xaml::MakeDelegate<BoolChangedEventArgs>([this](Object* sender, BoolChangedEventArgs* args) {
      if (!args->new_value) return kHrFail;
      static_cast<UserControl*>(sender)->IsEnabledChanged.Remove(result_.get());
      results_.push_back(static_cast<UserControl*>(sender)->ClassName());
      return kHrOk;
    });
    PopupControls[PopupDepth]->IsEnabledChanged.Add(result_.get());
  }
  Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
  std::vector<std::string> results_;
};

TEST_F(PopupTest, APopupOpensOverThePageWithItsDimmingRectangle) {
  StartWindowTimer(kTimerStatus, 500, PageTimer);
  ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
  EXPECT_EQ(GridContent(), (Content{"Page_Home", "Rectangle", "Wnd_Alarme"}));
  EXPECT_EQ(FadeInPending, 1);
  EXPECT_EQ(PopupControls[0]->GetOpacity(), 0.0f);
  EXPECT_FALSE(WindowTimerRunning(kTimerStatus));  // stopped during the fade
  // A second opening while the fade runs is ignored, and says so: its
  // caller gets no popup to attach a result to (not the one below).
  EXPECT_EQ(OpenWindow(kWndChoixVoie), kHrFalse);
  EXPECT_EQ(OpenWindowForResult(kWndChoixVoie), nullptr);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  Advance(5);
  EXPECT_EQ(FadeInPending, 0);
  EXPECT_EQ(PopupControls[0]->GetOpacity(), 1.0f);
  EXPECT_EQ(DimmingRectangles[0]->GetOpacity(), 0.5f);
  EXPECT_TRUE(WindowTimerRunning(kTimerStatus));
  // The dimming rectangle takes the taps meant for the page below.
  EXPECT_FALSE(Tap(Find<Button>(ShownPage(), "btngrdPage_0").get()));
  // The next one goes on top.
  ASSERT_EQ(OpenWindow(kWndChoixVoie), kHrOk);
  Advance(5);
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndAlarme, kWndChoixVoie}));
  EXPECT_EQ(PopupDepth, 1);
}

TEST_F(PopupTest, IdsWithoutAWindowFailAndBlockNothing) {
  // None, the two gaps of the numbering and the id past the last.
  for (uint32_t id : {0u, kWndFonctionVoies + 1, kWndSSID + 1, kWndValidationVoieCustom10Channels + 1}) {
    EXPECT_EQ(OpenWindow(id), kHrFail) << id;
    EXPECT_EQ(FadeInPending, 0) << id;
  }
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
  EXPECT_EQ(OpenWindow(kWndAlarme), kHrOk);
}

TEST_F(PopupTest, TheExitKeyClosesWithOneResultSignal) {
  ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
  Advance(5);
  AttachResult();
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[0].get(), "btnAlarmeExit").get()));
  EXPECT_EQ(results_, Content{"Wnd_Alarme"});
  EXPECT_EQ(FadeOutPending, 1);
  Advance(5);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(FadeOutPending, 0);
  EXPECT_EQ(results_, Content{"Wnd_Alarme"});
}

TEST_F(PopupTest, ACloseDuringTheOpeningFadeLeavesThePopupShown) {
  ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
  CloseWindow(1);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  EXPECT_EQ(PopupControls[0]->GetOpacity(), 1.0f);
  EXPECT_EQ(DimmingRectangles[0]->GetOpacity(), 0.5f);
  Advance(5);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
}

TEST_F(PopupTest, TwoClosesInARowRemoveTheTopAtOnceAndFadeTheNext) {
  OpenWindow(kWndAlarme);
  Advance(5);
  OpenWindow(kWndChoixVoie);
  Advance(5);
  CloseWindow(0);
  CloseWindow(0);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

TEST_F(PopupTest, APopupOpenedByAClosingOnesResultTakesItsLevel) {
  OpenWindow(kWndAlarme);
  Advance(5);
  auto reopen = plat::xaml::MakeDelegate<BoolChangedEventArgs>([](Object*, BoolChangedEventArgs* args) {
    if (args->new_value) OpenWindow(kWndChoixVoie);
    return kHrOk;
  });
  PopupControls[0]->IsEnabledChanged.Add(reopen.get());
  CloseWindow(1);
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndAlarme, kWndChoixVoie}));
  Advance(10);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndChoixVoie});
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(GridContent(), (Content{"Page_Home", "Rectangle", "Wnd_ChoixVoie"}));
}

TEST_F(PopupTest, MessageWindowsComeAndGoAtOnceAndGiveWayToPopups) {
  plat::Cp1252ToUtf16("Disque plein", ErrorText, std::size(ErrorText));
  ASSERT_EQ(OpenMessageWindow(kWndErreur), kHrOk);
  EXPECT_EQ(GridContent(), (Content{"Page_Home", "Rectangle", "Wnd_Erreur"}));
  EXPECT_EQ(MessageRectangles[0]->GetOpacity(), 0.5f);
  EXPECT_FALSE(WindowTimerRunning(kTimerPopupFadeIn));
  // Its exit key removes it at once.
  ASSERT_TRUE(Tap(Find<Button>(MessageControls[0].get(), "btnErreurExit").get()));
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
  // An ordinary popup removes the open message windows.
  OpenMessageWindow(kWndErreur);
  OpenMessageWindow(kWndAttention);
  EXPECT_EQ(MessageWindowDepth(), 2u);
  PowerQuestionOpen = 1;
  ASSERT_EQ(OpenWindow(kWndInfo), kHrOk);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  EXPECT_EQ(PowerQuestionOpen, 0);
  EXPECT_EQ(GridContent(), (Content{"Page_Home", "Rectangle", "Wnd_Info"}));
}

TEST_F(PopupTest, TheQuestionWindowAnswersAndCountsDown) {
  // As an ordinary popup: the yes key closes it with the result signal.
  plat::Cp1252ToUtf16("Effacer ?", AttentionText, std::size(AttentionText));
  ASSERT_EQ(OpenWindow(kWndAttention), kHrOk);
  Advance(5);
  AttachResult();
  AttentionAnswer = 0;
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[0].get(), "btngrdAttention_2").get()));
  EXPECT_EQ(AttentionAnswer, 1);
  EXPECT_EQ(results_, Content{"Wnd_Attention"});
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  // As the power-off question: it answers no by itself on the eleventh second.
  AttentionCountdownOn = 1;
  ASSERT_EQ(OpenMessageWindow(kWndAttention), kHrOk);
  Pump();  // the loop lays the window out: its grid has loaded
  AttentionAnswer = 1;
  ASSERT_TRUE(CountTopMessageAnswers());
  Advance(10500);
  EXPECT_EQ(MessageAnswers, 0);
  Advance(1000);
  EXPECT_EQ(MessageAnswers, 1);
  EXPECT_EQ(AttentionAnswer, 0);
  EXPECT_EQ(AttentionCountdownOn, 0);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  EXPECT_FALSE(WindowTimerRunning(kTimerAttentionCountdown));
}

TEST_F(PopupTest, TheProgressWindowsAbortKeyRunsItsCallbackOnce) {
  static int aborts = 0;
  aborts = 0;
  ShowProgressWindow("Copie en cours", nullptr, [] { aborts++; });
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAbort});
  auto* text = dynamic_cast<plat::xaml::TextBlock*>(
      Find<plat::xaml::Grid>(PopupControls[0].get(), "grdAbort")->Children().At(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), u"Copie en cours");
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[0].get(), "btngrdAbort_2").get()));
  EXPECT_EQ(aborts, 1);
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  // Without a callback there is no abort key.
  ShowProgressWindow("Tracé en cours", nullptr, nullptr);
  Advance(5);
  EXPECT_FALSE(Tap(Find<Button>(PopupControls[0].get(), "btngrdAbort_2").get()));
}

TEST_F(PopupTest, EightLevelsAtMostAndANinthIsRefused) {
  for (uint32_t id : {kWndAlarme, kWndChoixVoie, kWndChoixParam, kWndCouleur, kWndSeuilAlarme, kWndTypeEntree,
                      kWndFiltre, kWndFonction}) {
    ASSERT_NE(OpenWindowForResult(id), nullptr) << id;
    Advance(5);
  }
  EXPECT_EQ(PopupDepth, 7);
  EXPECT_TRUE(PopupStackFull());
  // The ninth opens nothing and leaves the eighth on the stack, and the next
  // opening is not blocked by a fade that never ran.
  EXPECT_EQ(OpenWindow(kWndFormatNombre), kHrFail);
  EXPECT_EQ(FadeInPending, 0);
  EXPECT_EQ(PopupWindowIdAt(7), kWndFonction);
  EXPECT_EQ(PageGrid()->Children().Count(), 1u + 2u * 8u);
  CloseWindow(0);
  Advance(5);
  ASSERT_NE(OpenWindowForResult(kWndFormatNombre), nullptr);
  Advance(5);
  EXPECT_EQ(PopupWindowIdAt(7), kWndFormatNombre);
  EXPECT_EQ(PageGrid()->Children().Count(), 1u + 2u * 8u);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

}  // namespace
