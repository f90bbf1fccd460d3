// The text keyboard as a caller uses it: the record filled, window kWndTexte
// opened, a result delegate attached; keys tapped through the host in the
// grid on show; the text returned within its limits.
#include <gtest/gtest.h>
#include <string>

#include "acquisition/buzzer.h"
#include "core/lang_text.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "support/shell_fixture.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"

namespace {

using plat::xaml::BoolChangedEventArgs;
using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::Object;

class TextPad : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  }
  void Open(const char* start, uint32_t max_length, uint8_t masked = 0) {
    // The channel table's prompt, in the language shown.
    const std::string prompt =
        std::string(GetLangTextItem(TxtChannelTableHeaders, 0)) + " " + GetLangText(TxtMeasureChannel) + " A1";
    PrepareTextKeyboard(prompt.c_str(), start, max_length);
    TextPadExchange.masked = masked;
    TextPadExchange.accepted = 9;
    signals_ = 0;
    pad_ = OpenWindowForResult(kWndTexte);
    ASSERT_NE(pad_, nullptr);
    result_ = plat::xaml::MakeDelegate<BoolChangedEventArgs>([this](Object* sender, BoolChangedEventArgs* args) {
      if (!args->new_value) return kHrFail;
      static_cast<plat::xaml::UserControl*>(sender)->IsEnabledChanged.Remove(result_.get());
      signals_++;
      return kHrOk;
    });
    pad_->IsEnabledChanged.Add(result_.get());
    Advance(5);
  }
  std::string Shown() {
    std::string shown;
    for (const char* g : {"grdMaj", "grdMajFR", "grdMin", "grdMinFR", "grdAccent"})
      if (Find<Grid>(pad_, g)->IsVisibleInTree()) shown += g;
    return shown;
  }
  plat::xaml::TextBox* Box() {
    return dynamic_cast<plat::xaml::TextBox*>(Find<Grid>(pad_, "grdTexte")->Children().At(0));
  }
  std::string Text() { return plat::Utf16ToUtf8(Box()->GetText()); }
  // The key of that caption (or role index) in the grid on show.
  Button* Key(const std::u16string& caption, int index = -1) {
    for (const char* g : {"grdMaj", "grdMajFR", "grdMin", "grdMinFR", "grdAccent"}) {
      Grid* grid = Find<Grid>(pad_, g).get();
      if (!grid->IsVisibleInTree()) continue;
      for (size_t i = 0; i < grid->Children().Count(); i++) {
        auto* b = dynamic_cast<Button*>(grid->Children().At(i));
        if (b && (int(i) == index || (index < 0 && b->GetContentText() == caption))) return b;
      }
    }
    ADD_FAILURE() << "no key " << plat::Utf16ToUtf8(caption) << " " << index;
    return nullptr;
  }
  void Type(const std::u16string& s) {
    for (char16_t c : s) ASSERT_TRUE(Tap(Key(std::u16string(1, c))));
  }
  void Role(int index) { ASSERT_TRUE(Tap(Key(u"", index))); }

  plat::xaml::UserControl* pad_ = nullptr;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
  int signals_ = 0;
};

TEST_F(TextPad, FrenchOpensOnAzertyUpperCaseAndSwitchesGrids) {
  SetCurrentLanguage(kLangFrench);
  Open("", 26);
  EXPECT_EQ(Shown(), "grdMajFR");
  Role(1);  // "1a"
  EXPECT_EQ(Shown(), "grdMinFR");
  Role(2);  // the accents
  EXPECT_EQ(Shown(), "grdAccent");
  Type(u"\u00E9");
  Role(1);  // "A"
  EXPECT_EQ(Shown(), "grdMajFR");
  Type(u"T A");
  EXPECT_EQ(Text(), "\xC3\xA9T A");
  ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteExit").get()));
  EXPECT_EQ(signals_, 1);
  EXPECT_EQ(TextPadExchange.accepted, 1);
  EXPECT_EQ(std::u16string(TextPadExchange.text), u"\u00E9T A");
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(TextPad, OtherLanguagesOpenOnQwerty) {
  SetCurrentLanguage(kLangEnglish);
  Open("", 26);
  EXPECT_EQ(Shown(), "grdMaj");
  Role(1);
  EXPECT_EQ(Shown(), "grdMin");
}

TEST_F(TextPad, TheLimitStopsTypingWithToneFive) {
  Open("AB", 3);
  Type(u"C");
  PendingToneSequence = 0;
  Type(u"D");
  EXPECT_EQ(Text(), "ABC");
  EXPECT_EQ(PendingToneSequence, 5);
  Role(3);  // delete left makes room
  Type(u"D");
  EXPECT_EQ(Text(), "ABD");
  // Editing keys at the ends do nothing; caret right at the end stays.
  Role(4);
  Role(6);
  EXPECT_EQ(Box()->GetSelectionStart(), 3u);
  Role(0);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Box()->GetSelectionStart(), 0u);
  Role(5);
  Role(3);
  EXPECT_EQ(Text(), "");
}

TEST_F(TextPad, TheTextNeverPassesWhatTheRecordReturns) {
  Open("", 256);
  for (int i = 0; i < 130; i++) Type(u"X");
  EXPECT_EQ(Box()->GetText().size(), kTextPadMaxText);
  ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteExit").get()));
  EXPECT_EQ(std::u16string(TextPadExchange.text), std::u16string(kTextPadMaxText, u'X'));
  // The limit stays the last caller's until another caller changes it.
  EXPECT_EQ(TextPadExchange.maxLength, 256u);
}

TEST_F(TextPad, CancelKeepsTheStartTextAndALongStartTextShowsWhole) {
  const std::string start(30, 'a');
  Open(start.c_str(), 26);
  EXPECT_EQ(Text(), start);
  PendingToneSequence = 0;
  Type(u"B");
  EXPECT_EQ(PendingToneSequence, 5);
  ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteCancel").get()));
  EXPECT_EQ(TextPadExchange.accepted, 0);
  EXPECT_EQ(plat::Utf16ToUtf8(TextPadExchange.text), start);
  // A start text longer than the record is cut to whole characters.
  PrepareTextKeyboard("", std::string(200, 'z').c_str(), 26);
  EXPECT_EQ(std::u16string(TextPadExchange.text).size(), kTextPadMaxText);
}

// A password: the box shows a bullet per character, the editing keys act on
// the real text, and the caller gets it whole; the next caller types in the clear.
TEST_F(TextPad, ASecretIsTypedAsBullets) {
  Open("AB", 8, 1);
  EXPECT_EQ(Box()->GetText(), u"\u2022\u2022");
  Type(u"CD");
  EXPECT_EQ(Box()->GetText(), std::u16string(4, u'\u2022'));
  Role(5);  // caret left, then delete left: "ABD"
  Role(3);
  EXPECT_EQ(Box()->GetText(), std::u16string(3, u'\u2022'));
  PendingToneSequence = 0;
  Type(u"EFGHIJ");  // up to the limit of 8
  EXPECT_EQ(PendingToneSequence, 5);
  ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteExit").get()));
  EXPECT_EQ(std::u16string(TextPadExchange.text), u"ABEFGHID");
  EXPECT_EQ(TextPadExchange.masked, 0);
  Advance(5);
  Open("AB", 8);
  EXPECT_EQ(Text(), "AB");
  ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteCancel").get()));
  Advance(5);
}

TEST_F(TextPad, TheKeyboardIsDrawnWithItsKeysInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    const std::string start = std::string(GetLangText(TxtMeasureChannel)) + " A1";
    Open(start.c_str(), 26);
    const std::string file =
        std::string(QAR_BINARY_DIR) + (lang == kLangFrench ? "/ui_wnd_texte_fr.png" : "/ui_wnd_texte_en.png");
    EXPECT_TRUE(VisualHost->SavePng(file));
    EXPECT_EQ(pad_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
    // Row 1 starts with A in AZERTY, Q in QWERTY.
    Grid* grid = Find<Grid>(pad_, lang == kLangFrench ? "grdMajFR" : "grdMaj").get();
    Button* first = nullptr;
    for (size_t i = 0; i < grid->Children().Count(); i++) {
      auto* b = dynamic_cast<Button*>(grid->Children().At(i));
      if (b && b->GetGridRow() == 1 && b->GetGridColumn() == 1) first = b;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetContentText(), lang == kLangFrench ? u"A" : u"Q");
    ASSERT_TRUE(Tap(Find<Button>(pad_, "btnTexteCancel").get()));
    Advance(5);
  }
}

}  // namespace
