// The logic channel page as the user reaches it: the home page's logic
// channels key, the validity box and the count, the input being edited with
// its name (the text keyboard) and colour (the colour window), the pin of the
// input lit on the connector drawing and the wiring legend. Setup bytes are
// read by offset.
#include "ui/channels/page_voie_logique.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/path.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/shape.h"
#include "support/channel_popup_fixture.h"
#include "support/text_contrast.h"
#include "support/text_pad_asks.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/trace/colour_exchange.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using qar_test::UiDriver;

// Byte offsets into the setup block, which the tests poke and read as raw bytes. The on flag and
// the count take one byte each, a colour is a 4-byte word per input and a name a 20-byte field, so
// input index 4 has its colour at kLogicColours + 16 and its name at kLogicNames + 80.
constexpr size_t kLogicOn = offsetof(SetupBlock, ValidChannels.LogicChannelsOn),
                 kLogicCount = offsetof(SetupBlock, ValidChannels.LogicChannelCount),
                 kLogicColours = offsetof(SetupBlock, LogicColours),
                 kLogicNames = offsetof(SetupBlock, LogicChannelNames);

class LogicChannelPage : public qar_test::ChannelPopupTest {
 protected:
  // Setup, palette and selected input are globals that outlive a test, so they are put back before
  // each one. ApplyPaletteBrushes comes last because it carries the setup's colour words into the
  // shared brushes; run before InitSetupDefaults, it would give them the colours left by the test
  // before.
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetLogicChannelPageState();
    // The layout test sets this flag to 1, and without the reset the next test would run as that
    // model.
    ModelFlag = 0;
    // The palette and the setup as a unit starts with them.
    InitColourMasks();
    InitPalette();
    InitSetupDefaults();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  // The page shown from the home page's logic channels key.
  void Reach() {
    // Going home first makes the page load again, so a second Reach within one test is a real
    // second visit. A failed ASSERT here leaves Reach but not the calling test.
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    ReachFrom("btngrdPage_2", "Page_VoieLogique");
  }
  Grid* G(const char* name) { return Find<Grid>(page_, name).get(); }
  // The index is the position in the grid, not the number in the element's name: btngrdLogique_42
  // is child 34 of grdLogique. An element inserted in the layout shifts the indices after it.
  plat::xaml::UIElement* Child(const char* grid, int i) { return G(grid)->Children().At(size_t(i)); }
  std::string TextAt(const char* grid, int i) { return plat::Utf16ToCp1252(UiDriver::Text(Child(grid, i))); }
  // Null for a child that is not a TextBlock, so a comparison with a brush fails instead of
  // crashing. The name box is a TextBox and needs its own cast.
  plat::xaml::Brush* ForegroundAt(const char* grid, int i) {
    auto* t = dynamic_cast<plat::xaml::TextBlock*>(Child(grid, i));
    return t ? t->GetForeground() : nullptr;
  }
  // Returns what the tap handed over: {"CommitConfig"} after a change of the setup, an empty list
  // when it opened a window. The trace names the key when a tap inside a loop fails.
  std::vector<std::string> TapOn(const char* name) {
    SCOPED_TRACE(name);
    return TapKey(Find<plat::xaml::UIElement>(page_, name).get());
  }
  void SetName(uint8_t n, const char* name) {
    // The field is zeroed first so that a shorter name leaves no tail of the old one. A name of 20
    // characters fills the field and has no NUL.
    std::memset(SetupBytes() + kLogicNames + 20 * n, 0, 20);
    std::memcpy(SetupBytes() + kLogicNames + 20 * n, name, std::min<size_t>(strlen(name), 20));
  }
  // Returns all 20 bytes, NULs included, so a test can check the terminator and the bytes behind
  // it as well as the text.
  std::string StoredName(uint8_t n) {
    return std::string(reinterpret_cast<const char*>(SetupBytes() + kLogicNames + 20 * n), 20);
  }
  // The keyboard left with the text (accepted) or cancelled.
  void CloseKeyboard(const std::u16string& text, uint8_t accepted) {
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTexte});
    // Zeroing gives the new text its NUL and removes what the keyboard held. The copy below has no
    // bound, so the text must be shorter than the exchange buffer.
    std::memset(TextPadExchange.text, 0, sizeof TextPadExchange.text);
    std::copy(text.begin(), text.end(), TextPadExchange.text);
    // The page goes by this flag, not by the window's result: a cancelled keyboard is also closed
    // with 1 below, and the page then stores nothing.
    TextPadExchange.accepted = accepted;
    CloseWindow(1);
    Advance(5);
  }
};

TEST_F(LogicChannelPage, LogicChannelsOffCollapseTheCountAndDimEveryInput) {
  SetSetupByte(kLogicOn, 0);
  SetSetupByte(kLogicCount, 5);
  Reach();
  EXPECT_FALSE(Find<plat::xaml::CheckBox>(page_, "chkgrdValidVoiesLogiques_0")->GetIsChecked());
  // Child 1 is the count text. The stored count is 5, so it is the on flag that hides it and dims
  // all twelve names.
  for (int child : {1, 2, 3}) EXPECT_FALSE(UiDriver::Visible(Child("grdValidVoiesLogiques", child))) << child;
  for (int i = 0; i < 12; i++) EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", i)), 0.4f) << i;

  // The box switches them on and off again.
  EXPECT_EQ(TapOn("chkgrdValidVoiesLogiques_0"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kLogicOn), 1);
  for (int child : {1, 2, 3}) EXPECT_TRUE(UiDriver::Visible(Child("grdValidVoiesLogiques", child))) << child;
  // Index 4 is the fifth input: its full opacity shows that the count of 5 outlived the time the
  // channels were off.
  EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", 4)), 1.0f);
  EXPECT_EQ(TapOn("chkgrdValidVoiesLogiques_0"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kLogicOn), 0);
  EXPECT_FALSE(UiDriver::Visible(Child("grdValidVoiesLogiques", 1)));
}

TEST_F(LogicChannelPage, TheCountStopsAtOneAndTwelve) {
  SetSetupByte(kLogicOn, 1);
  SetSetupByte(kLogicCount, 5);
  Reach();
  EXPECT_TRUE(Find<plat::xaml::CheckBox>(page_, "chkgrdValidVoiesLogiques_0")->GetIsChecked());
  EXPECT_EQ(TextAt("grdValidVoiesLogiques", 1), "5 Voie(s)");
  // With a count of 5, names 0 to 4 are at full opacity and names 5 to 11 at 0.4.
  for (int i = 0; i < 12; i++) EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", i)), i < 5 ? 1.0f : 0.4f) << i;
  // Seven taps take the count from 5 to 12, and each one must commit the setup.
  for (int k = 0; k < 7; k++) EXPECT_EQ(TapOn("rbtngrdValidVoiesLogiques_3"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kLogicCount), 12);
  EXPECT_EQ(TextAt("grdValidVoiesLogiques", 1), "12 Voie(s)");
  EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", 11)), 1.0f);
  // Eleven taps bring 12 down to 1; the last two must leave it there.
  for (int k = 0; k < 13; k++) TapOn("rbtngrdValidVoiesLogiques_2");
  EXPECT_EQ(SetupByte(kLogicCount), 1);
  EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", 0)), 1.0f);
  EXPECT_FLOAT_EQ(UiDriver::Opacity(Child("grdLogique", 1)), 0.4f);
}

TEST_F(LogicChannelPage, SelectingAnInputLightsItsPinAndTheInputStaysForTheNextVisit) {
  Reach();
  EXPECT_EQ(TextAt("grdPersoVoieLogique", 0), "Voie logique 1");
  // In this grid the child index is the pin number, child 0 being the drawing. Input 1 is on pin
  // 13, and it is the selected one because SetUp reset the page state.
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 13), RedBrush.get());
  // The keys are numbered from 42, so _43 is input index 1. CurrentLogicChannel counts from 0, the
  // heading from 1.
  TapOn("btngrdLogique_43");  // input 2, pin 25
  EXPECT_EQ(CurrentLogicChannel, 1);
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 25), RedBrush.get());
  TapOn("btngrdLogique_44");  // input 3, pin 12
  EXPECT_EQ(CurrentLogicChannel, 2);
  EXPECT_EQ(TextAt("grdPersoVoieLogique", 0), "Voie logique 3");
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 12), RedBrush.get());
  // The pins of the inputs selected before must go back to white, or several would stay lit.
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 25), WhiteBrush.get());
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 13), WhiteBrush.get());
  // Previous and next stop at inputs 1 and 12.
  for (int k = 0; k < 4; k++) TapOn("rbtngrdPersoVoieLogique_1");
  EXPECT_EQ(CurrentLogicChannel, 0);
  for (int k = 0; k < 14; k++) TapOn("rbtngrdPersoVoieLogique_2");
  EXPECT_EQ(CurrentLogicChannel, 11);
  EXPECT_EQ(ForegroundAt("grdVoiesLogiques", 20), RedBrush.get());
  Reach();
  EXPECT_EQ(TextAt("grdPersoVoieLogique", 0), "Voie logique 12");
}

TEST_F(LogicChannelPage, TheNameIsTypedOnTheKeyboardAndStoredWithItsNul) {
  // The blanks that pad the stored name must not show in the box, in the table or on the keyboard.
  SetName(2, "Porte     ");
  CurrentLogicChannel = 2;
  Reach();
  EXPECT_EQ(TextAt("grdPersoVoieLogique", 4), "Porte");
  EXPECT_EQ(TextAt("grdLogique", 2), "Porte");
  EXPECT_TRUE(TapOn("btngrdPersoVoieLogique_5").empty());
  // The title counts from 1, so index 2 is n°3. The limit of 19 is the 20-byte field less its NUL.
  qar_test::ExpectTextPadAsks(u"Nom Voie logique n°3", u"Porte", 19);

  // The text has exactly the longest length allowed. Its degree sign is one byte in Windows-1252,
  // so 19 characters make 19 bytes.
  const std::u16string nineteen = u"Capteur de porte n°";
  ASSERT_EQ(nineteen.size(), 19u);
  CloseKeyboard(nineteen, 1);
  // One accepted name gives two commits in the hand-over, and the test holds the page to that
  // number.
  EXPECT_EQ(RunPosted(), (std::vector<std::string>{"CommitConfig", "CommitConfig"}));
  EXPECT_EQ(StoredName(2), plat::Utf16ToCp1252(nineteen) + std::string(1, '\0'));
  EXPECT_EQ(UiDriver::Text(Child("grdLogique", 2)), nineteen);
  EXPECT_EQ(UiDriver::Text(Child("grdPersoVoieLogique", 4)), nineteen);

  // A longer text keeps its first 19 characters; a cancelled keyboard
  // changes nothing; an empty name is stored empty and opens empty.
  TapOn("btngrdPersoVoieLogique_5");
  // Of the 26 letters A to S are kept and T to Z dropped, so byte 19 stays free for the NUL.
  CloseKeyboard(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
  RunPosted();
  EXPECT_EQ(StoredName(2), std::string("ABCDEFGHIJKLMNOPQRS") + std::string(1, '\0'));
  TapOn("btngrdPersoVoieLogique_5");
  CloseKeyboard(u"other", 0);
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(StoredName(2).substr(0, 3), "ABC");
  TapOn("btngrdPersoVoieLogique_5");
  CloseKeyboard(u"", 1);
  RunPosted();
  // The whole field must be zero, with nothing of ABCDEF left behind an early NUL.
  EXPECT_EQ(StoredName(2), std::string(20, '\0'));
  EXPECT_EQ(TextAt("grdPersoVoieLogique", 4), "");
  TapOn("btngrdPersoVoieLogique_5");
  // Read while the keyboard is still open, since the exchange holds the text it was opened with.
  EXPECT_EQ(std::u16string(TextPadExchange.text), u"");
  CloseWindow(0);
  Advance(5);
}

TEST_F(LogicChannelPage, TheColourWindowRecoloursTheInputsBrush) {
  // The word has red in its low byte: red 0x30, green 0x20, blue 0x10. The window works in ARGB,
  // hence the 0xFF302010 expected below.
  const uint32_t old_word = 0x102030;
  std::memcpy(SetupBytes() + kLogicColours + 4 * 4, &old_word, 4);
  ApplyPaletteBrushes();
  CurrentLogicChannel = 4;
  Reach();
  EXPECT_TRUE(TapOn("btngrdPersoVoieLogique_3").empty());
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleur});
  EXPECT_EQ(ColourExchange, 0xFF302010u);
  // Closed without the result signal: nothing changes.
  CloseWindow(0);
  Advance(5);
  EXPECT_TRUE(RunPosted().empty());
  TapOn("btngrdPersoVoieLogique_3");
  // The colour is put in the exchange as the window would leave it, and closing with 1 makes the
  // page take it.
  ColourExchange = 0xFF123456;
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  uint32_t stored;
  std::memcpy(&stored, SetupBytes() + kLogicColours + 4 * 4, 4);
  EXPECT_EQ(stored, 0x563412u);  // the colour word: red in the low byte
  EXPECT_EQ(UiDriver::BrushColor(LogicBrushes[4].get()), 0xFF123456u);
  // The names take the dark colour's readable form.
  const uint32_t readable = ReadableTextColour(0xFF123456u, kTextGroundArgb);
  EXPECT_GE(qar_test::Contrast(readable, kTextGroundArgb), 4.5);
  EXPECT_EQ(UiDriver::BrushColor(ForegroundAt("grdLogique", 4)), readable);
  auto* box = dynamic_cast<plat::xaml::TextBox*>(Child("grdPersoVoieLogique", 4));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(UiDriver::BrushColor(box->GetForeground()), readable);
  EXPECT_EQ(box->GetBackground(), BackgroundBrush.get());
}

TEST_F(LogicChannelPage, TheLayoutDrawsTheConnectorAndItsLegend) {
  using qar_test::IsKind;
  ModelFlag = 1;
  // The language is set before Reach because the page takes its texts when it loads.
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    SetSetupByte(kLogicOn, 1);
    SetSetupByte(kLogicCount, 8);
    SetName(0, "Porte n°1");
    SetName(5, "Moteur");
    CurrentLogicChannel = 2;
    Reach();
    Grid* connector = G("grdVoiesLogiques");
    // The drawing, 25 pin numbers and the wiring text make 27 children; more may follow them.
    ASSERT_GE(connector->Children().Count(), 27u);
    EXPECT_TRUE(IsKind<plat::xaml::Path>(connector->Children().At(0)));
    for (int pin = 1; pin <= 25; pin++) EXPECT_EQ(TextAt("grdVoiesLogiques", pin), std::to_string(pin));
    const std::string wiring = TextAt("grdVoiesLogiques", 26);
    if (lang == kLangFrench)
      EXPECT_EQ(wiring,
                " 0V broches 3, 4, 5 et 17\n 12 V broche  16\n Alarme A broche 14 | Alarme C broche 15\n"
                " Alarme B broche 1 | Alarme D broche 2");
    else
      EXPECT_EQ(wiring,
                " 0V pins 3, 4, 5 and 17\n 12 V pin  16\n Alarm A pin 14 | Alarm C pin 15\n"
                " Alarm B pin 1 | Alarm D pin 2");
    Grid* table = G("grdLogique");
    // 24 texts, 10 frames and 12 keys. Texts 0 to 11 are the names and 12 to 23 the input labels,
    // so child 12 belongs to input 1 and shows its pin 13.
    ASSERT_EQ(table->Children().Count(), 46u);
    for (int i = 0; i < 24; i++) EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(table->Children().At(size_t(i)))) << i;
    // Children 32..41 take the chart's foreground: the last two frames.
    for (int i = 24; i < 34; i++) {
      auto* frame = dynamic_cast<plat::xaml::Shape*>(table->Children().At(size_t(i)));
      ASSERT_NE(frame, nullptr) << i;
      // Checks both ways: frames 32 and 33 must have the grid brush as stroke, frames 24 to 31
      // must not.
      EXPECT_EQ(frame->GetStroke() == GridBrush.get(), i >= 32) << i;
    }
    for (int i = 0; i < 12; i++)
      EXPECT_EQ(Find<Button>(page_, ("btngrdLogique_" + std::to_string(42 + i)).c_str()).get(),
                table->Children().At(size_t(34 + i)));
    EXPECT_EQ(table->GetBackground(), BackgroundBrush.get());
    EXPECT_EQ(TextAt("grdLogique", 12), "DI1  (13)");
    EXPECT_EQ(TextAt("grdLogique", 0), "Porte n°1");
    EXPECT_FALSE(UiDriver::Visible(Find<plat::xaml::UIElement>(page_, "usrBargraphLogique").get()));
    EXPECT_TRUE(UiDriver::Visible(Find<plat::xaml::UIElement>(page_, "usrBargraph10ChannelsConfig").get()));
    EXPECT_EQ(TextAt("grdValidVoiesLogiques", 0), lang == kLangFrench ? "Validité logique" : "Logic channels on");
    const std::vector<std::pair<const char*, int>> children = {{"grdPersoVoieLogique", 6},
                                                               {"grdValidVoiesLogiques", 4}};
    for (const auto& [grid, count] : children) EXPECT_EQ(G(grid)->Children().Count(), size_t(count)) << grid;
    EXPECT_TRUE(IsKind<plat::xaml::RepeatButton>(Child("grdPersoVoieLogique", 1)));
    EXPECT_TRUE(IsKind<plat::xaml::TextBox>(Child("grdPersoVoieLogique", 4)));
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr) << "the placeholder layout";
    // Every acquired input's name reads on the table's ground, in the
    // palette's dark blue of input 5 as in the others.
    VisualHost->UpdateLayoutNow();
    for (int i = 0; i < 16; i++) {
      // With a count of 8, names 8 to 11 are dimmed and skipped, as are empty names, which have no
      // text to measure.
      if (Child("grdLogique", i)->EffectiveOpacity() < 1.0f || TextAt("grdLogique", i).empty()) continue;
      const qar_test::TextReading r = qar_test::ReadText(VisualHost->Frame(), Child("grdLogique", i)->BoundsInRoot());
      EXPECT_GE(r.contrast, 4.5) << "input " << i + 1 << ": " << std::hex << r.text << " on " << r.ground;
    }
    SavePng(lang == kLangFrench ? "ui_page_voie_logique_fr.png" : "ui_page_voie_logique_en.png");
  }
}

}  // namespace
