// The supplementary options window as the configuration page's options key
// opens it: the key-beep box, the lock with its question and ten-second
// countdown, the adjustment key refused during a run, the brightness and
// Modbus windows, and the start-screen key that shows the screen test when
// its marker is on the USB disk.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/buzzer.h"
#include "config_page_fixture.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/window_timers.h"

namespace {

class OptionsWindow : public qar_test::ConfigPageTest {
 protected:
  void OpenIt() {
    ReachConfigPage();
    TapPageKey("btngrdMisc_7");
    ASSERT_EQ(TopId(), kWndSuppl);
  }
  void TapItem(const char* key) {
    ASSERT_TRUE(TapTop(key)) << key;
    // Half a second lets the windows that a key opens or closes settle before the test looks at
    // the stack.
    Advance(500);
  }
};

TEST_F(OptionsWindow, CaptionsAndTheKeyBeepBox) {
  // Set before the window opens, since the box takes its state at that moment; the end of the test
  // repeats this with the beep off.
  Prefs.KeyClickOn = 1;
  OpenIt();
  EXPECT_EQ(TopTextAt("grdSuppl", 0), "Bip clavier");
  EXPECT_EQ(TopTextAt("grdSuppl", 2), "Verrouillage de l'enregistreur");
  EXPECT_EQ(TopTextAt("grdSuppl", 4), "Ajustage électrique");
  EXPECT_EQ(TopTextAt("grdSuppl", 7), "Luminosité écran");
  EXPECT_EQ(TopTextAt("grdSuppl", 9), "Ecran\nde démarrage");
  EXPECT_EQ(TopTextAt("grdSuppl", 11), "Serveur Modbus TCP");
  auto box = InTop<plat::xaml::CheckBox>("chkgrdSuppl_0");
  EXPECT_TRUE(box->GetIsChecked());
  // The preference follows each tap at once, 1 to 0 and back to 1, without waiting for the exit
  // key.
  TapItem("chkgrdSuppl_0");
  EXPECT_FALSE(box->GetIsChecked());
  EXPECT_EQ(Prefs.KeyClickOn, 0);
  TapItem("chkgrdSuppl_0");
  EXPECT_EQ(Prefs.KeyClickOn, 1);
  // The exit key closes the window.
  TapItem("btngrdSuppl_5");
  EXPECT_TRUE(PopupStackIds().empty());
  // Opened again with the beep off, the box shows it.
  Prefs.KeyClickOn = 0;
  TapPageKey("btngrdMisc_7");
  EXPECT_FALSE(InTop<plat::xaml::CheckBox>("chkgrdSuppl_0")->GetIsChecked());
}

TEST_F(OptionsWindow, TheBrightnessModbusAndAdjustmentKeys) {
  OpenIt();
  TapItem("btngrdSuppl_6");
  // The options window stays open underneath, so dropping the top one is enough to reach its next
  // key.
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndSuppl, kWndLumin}));
  DropTop();
  TapItem("btngrdSuppl_8");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndSuppl, kWndModbus}));
  DropTop();
  // With the recorder in state 2 the key must give the error and not the adjustment window. Back
  // in state 0 the same key opens it.
  Prefs.RecorderState = 2;
  TapItem("btngrdSuppl_3");
  EXPECT_EQ(ErrorShown(), "Arrêter le tracé ou l'acquisition");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndSuppl, kWndErreur}));
  // The error lies over the options window and has to go before the key below can be tapped again.
  CloseTop("btnErreurExit");
  Advance(500);
  Prefs.RecorderState = 0;
  TapItem("btngrdSuppl_3");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndSuppl, kWndAjustage}));
  DropTop();
}

TEST_F(OptionsWindow, TheStartScreenKeyShowsTheScreenTestOnlyWithItsMarker) {
  OpenIt();
  TapItem("btngrdSuppl_7");
  EXPECT_EQ(CurrentPageId.load(), kPageGarde);
  Advance(10000);  // the cover page goes on to the main page

  // Written between the two presses, so the same key must now lead to the other page: the marker
  // is looked for again, not just once at the start.
  root_.Write("usbhd/damiervelqor", "");
  // The key left for another page, so the way to the options window has to be taken again from the
  // start.
  ReachConfigPage();
  TapPageKey("btngrdMisc_7");
  TapItem("btngrdSuppl_7");
  EXPECT_EQ(CurrentPageId.load(), kPageDamier);
}

TEST_F(OptionsWindow, TheLockAsksThenClicksNineTimesAndLocksAtTenSeconds) {
  OpenIt();
  TapItem("btngrdSuppl_1");
  EXPECT_EQ(TopQuestion(),
            "Attention!\n\nAprès validation, le verrouillage de l'enregistreur\ninterviendra après 10 secondes...\n\n"
            "Pour déverrouiller appuyer 5 fois\nsur la touche en haut et à droite de l'écran");
  // The no comes first because it closes only the question. The options window is still there to
  // ask again, this time with a yes.
  AnswerTop(false);
  Advance(500);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndSuppl}) << "no: nothing changes";
  EXPECT_FALSE(WindowTimerRunning(kTimerLockCountdown));

  TapItem("btngrdSuppl_1");
  AnswerTop(true);
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty()) << "the question and the options window closed";
  EXPECT_TRUE(WindowTimerRunning(kTimerLockCountdown));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerLockCountdown), 1000u);
  int clicks = 0;
  // Clears whatever tone the taps above left, so that it is not counted as the first click.
  PendingToneSequence = 0;
  // From the yes (500 ms ago) to the ninth second.
  for (int s = 1; s <= 9; s++) {
    // Half of the first second has already passed since the yes, so the first step adds only 500
    // ms. The steps then end at 1000, 2000 and so on up to 9000 ms, one for each tick of the
    // timer.
    Advance(s == 1 ? 500 : 1000);
    if (PendingToneSequence.load() == kToneKeyClick) clicks++;
    // Cleared after every tick; a tone left in place would be counted again in a second that had
    // none.
    PendingToneSequence = 0;
    EXPECT_EQ(Prefs.KeyboardLock, 0) << s;
  }
  EXPECT_EQ(clicks, 9);
  Advance(1000);
  EXPECT_EQ(PendingToneSequence.load(), 0) << "no click at the tenth second";
  EXPECT_EQ(Prefs.KeyboardLock, 1);
  // The lock is set on the tenth tick itself, while its window is looked for only after a further
  // half second.
  Advance(500);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndVerrouillage});
  EXPECT_FALSE(WindowTimerRunning(kTimerLockCountdown));
}

// The lock question reads in every language on the lines its text breaks
// into: no line is wider than the question's box, so none wraps.
TEST_F(OptionsWindow, EveryLineOfTheLockQuestionFitsItsBox) {
  for (uint8_t lang = 0; lang < kLanguageCount; lang++) {
    // The cast prints the language as a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(int(lang));
    SetCurrentLanguage(lang);
    OpenIt();
    TapItem("btngrdSuppl_1");
    ASSERT_EQ(TopId(), kWndAttention);
    auto grid = InTop<plat::xaml::Grid>("grdAttention");
    ASSERT_NE(grid, nullptr);
    auto* question = dynamic_cast<plat::xaml::TextBlock*>(grid->Children().At(0));
    ASSERT_NE(question, nullptr);
    const std::u16string text = question->GetText();
    EXPECT_EQ(plat::Utf16ToCp1252(text), GetLangText(TxtLockWarning));
    const plat::xaml::FontSpec font = plat::xaml::ResolveFont(question);
    const float box = question->BoundsInRoot().width;
    size_t lines = 0;
    for (size_t start = 0; start <= text.size(); lines++) {
      // The last line has no line feed, so find gives npos and min brings it back to the end of
      // the text. With "ab\ncd" the lines are 0 to 2 and 3 to 5, then start is 6, past the size of
      // 5, and the loop ends with 2 lines. An empty line is counted too, since it takes height in
      // the box.
      const size_t end = std::min(text.find(u'\n', start), text.size());
      const std::u16string line = text.substr(start, end - start);
      EXPECT_LE(plat::xaml::MeasureText(line, font).width, box) << plat::Utf16ToUtf8(line);
      start = end + 1;
    }
    const float line_height = plat::xaml::MeasureText(u"X", font).height;
    // Half a line is allowed for rounding. The French question has 7 lines, so its height must
    // stay under 7.5 line heights, which an eighth line from a wrap would exceed.
    EXPECT_LT(question->BoundsInRoot().height, (lines + 0.5f) * line_height) << "a line wrapped";
    // The question goes first, then the options window, so that the next language starts from the
    // page.
    DropTop();
    DropTop();
  }
  // The language is global and the other tests compare French texts, so it is put back.
  SetCurrentLanguage(kLangFrench);
}

TEST_F(OptionsWindow, Pictures) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    OpenIt();
    EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
    SavePng(lang == kLangFrench ? "ui_wnd_suppl_fr.png" : "ui_wnd_suppl_en.png");
    TapItem("btngrdSuppl_1");
    SavePng(lang == kLangFrench ? "ui_wnd_suppl_lock_question_fr.png" : "ui_wnd_suppl_lock_question_en.png");
    // Drops the question and then the options window without answering, so no countdown starts
    // between the two languages.
    DropTop();
    DropTop();
  }
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
