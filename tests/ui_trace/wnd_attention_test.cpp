// The attention window as its openers use it: the power-off question of
// main-window code 1 on the message-window stack with its countdown, and
// ShowAttention's questions on the popup stack; answers tapped through the
// host, the countdown run on the virtual clock.
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/texts/core_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/path.h"
#include "platform/xaml/text_block.h"
#include "support/frame_reading.h"
#include "support/window_opener.h"
#include "ui/shell/window_timers.h"

namespace {

class AttentionTest : public qar_test::WindowTest {
 protected:
  static plat::xaml::UserControl* Question() {
    if (MessageControls[MessageDepth]) return MessageControls[MessageDepth].get();
    return PopupControls[PopupDepth].get();
  }
  static std::string Text() {
    auto grid = Question() ? Question()->FindName<plat::xaml::Grid>("grdAttention") : nullptr;
    return grid ? qar_test::UiDriver::TextUtf8(grid->Children().At(0)) : "(no question)";
  }
  static std::string Countdown(int seconds) {
    return "Voulez vous arr\xC3\xAAter l'enregistreur ? \nFermeture de cette fen\xC3\xAAtre dans " +
           std::to_string(seconds) + (seconds == 1 ? " seconde" : " secondes");
  }
  // The power-off question as code 1 opens it, answered to a handler of the test.
  void AskWithCountdown() {
    plat::Cp1252ToUtf16(GetLangText(TxtPowerOffQuestion), AttentionText, std::size(AttentionText));
    AttentionCountdownOn = 1;
    ASSERT_EQ(OpenMessageWindow(kWndAttention), kHrOk);
    ASSERT_TRUE(CountTopMessageAnswers());
    Pump();
  }
};

TEST_F(AttentionTest, TheLayoutHoldsTextSignAndKeys) {
  ShowAttention("?");
  Advance(5);
  window_ = Question();
  ExpectChild<plat::xaml::TextBlock>("grdAttention", 0);
  ExpectChild<plat::xaml::Path>("grdAttention", 1);  // the warning sign
  ExpectChild<plat::xaml::Button>("grdAttention", 2, "btngrdAttention_2");
  ExpectChild<plat::xaml::Button>("grdAttention", 3, "btngrdAttention_3");
}

TEST_F(AttentionTest, ThePowerOffQuestionCountsDownAndAnswersNo) {
  SetCurrentLanguage(kLangFrench);
  AttentionAnswer = 1;
  ASSERT_TRUE(PostAppMessage(kMsgPowerOffQuestion));
  Pump();
  ASSERT_EQ(MessageWindowDepth(), 1u);
  EXPECT_EQ(Text(), Countdown(10));
  for (int left = 9; left >= 0; left--) {
    Advance(1000);
    EXPECT_EQ(Text(), Countdown(left));
    EXPECT_EQ(MessageWindowDepth(), 1u);
  }
  Advance(1000);  // the eleventh tick
  EXPECT_EQ(AttentionAnswer, 0);
  EXPECT_EQ(AttentionCountdownOn, 0);
  EXPECT_EQ(MessageWindowDepth(), 0u);  // the power-off handler removed it
  EXPECT_EQ(PowerQuestionOpen, 0);
  EXPECT_FALSE(WindowTimerRunning(kTimerAttentionCountdown));
}

TEST_F(AttentionTest, AYesStopsTheCountdownAndTheNextQuestionHasNone) {
  AskWithCountdown();
  AttentionAnswer = 0;
  Advance(3000);
  ASSERT_TRUE(Tap(Find<plat::xaml::Button>(Question(), "btngrdAttention_2").get()));
  EXPECT_EQ(MessageAnswers, 1);
  EXPECT_EQ(AttentionAnswer, 1);
  EXPECT_EQ(AttentionCountdownOn, 0);
  EXPECT_FALSE(WindowTimerRunning(kTimerAttentionCountdown));
  EXPECT_EQ(MessageWindowDepth(), 0u);

  // ShowAttention with no message window: the no key closes with the result.
  ASSERT_EQ(ShowAttention("Effacer le fichier ?"), kHrOk);
  Advance(5);
  window_ = Question();
  EXPECT_EQ(Text(), "Effacer le fichier ?");
  EXPECT_FALSE(WindowTimerRunning(kTimerAttentionCountdown));
  AttentionAnswer = 1;
  ASSERT_TRUE(Tap(Find<plat::xaml::Button>(window_, "btngrdAttention_3").get()));
  EXPECT_EQ(AttentionAnswer, 0);
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(AttentionTest, APageChangeEndsTheCountdownAndNoLaterPopupIsAnswered) {
  AskWithCountdown();
  Advance(2000);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  EXPECT_FALSE(WindowTimerRunning(kTimerAttentionCountdown));
  EXPECT_EQ(AttentionCountdownOn, 0);

  // A question opened afterwards waits for its own answer.
  plat::Cp1252ToUtf16("Effacer ?", AttentionText, std::size(AttentionText));
  AttentionAnswer = 7;
  ASSERT_NE(Open(kWndAttention), nullptr);
  EXPECT_EQ(Text(), "Effacer ?");
  Advance(12000);
  EXPECT_EQ(results_, 0);
  EXPECT_EQ(MessageAnswers, 0);
  EXPECT_EQ(AttentionAnswer, 7);
  EXPECT_TRUE(StillOpen());
  ASSERT_TRUE(TapName("btngrdAttention_2"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(AttentionAnswer, 1);
}

TEST_F(AttentionTest, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    AskWithCountdown();
    window_ = Question();
    SavePicture(lang == kLangFrench ? "ui_wnd_attention_fr" : "ui_wnd_attention_en");
    if (lang == kLangEnglish) {
      EXPECT_NE(Text().find("This window closes in 10 seconds"), std::string::npos);
      // The last second in the singular, read off the frame whole.
      Advance(9000);
      EXPECT_NE(Text().find("This window closes in 1 second"), std::string::npos) << Text();
      EXPECT_EQ(Text().find("1 seconds"), std::string::npos) << Text();
    }
    for (const auto* t : qar_test::ShownTexts(window_)) qar_test::ExpectReadable(VisualHost->Frame(), t, "question");
    RemoveTopMessageWindow();
    Pump();
  }
}

}  // namespace
