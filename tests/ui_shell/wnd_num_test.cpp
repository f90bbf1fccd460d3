// The numeric keypad as a caller uses it: the record filled, window kWndNum
// opened, a result delegate attached; keys tapped through the host; the
// display read and the value taken on the result signal.
#include "ui/shell/wnd_num.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/service_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/text_layout.h"
#include "support/shell_fixture.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"

namespace {

using plat::xaml::BoolChangedEventArgs;
using plat::xaml::Button;
using plat::xaml::Object;

// Drives the numeric keypad from opening to result. A case describes its start value in an Entry,
// Open copies that into the shared NumPadExchange record and opens the window, and Keys taps
// buttons by name. The display is read back from the window itself, while the value comes from the
// record at the moment the result signal fires. The record is shared by successive openings, so it
// is cleared and refilled before the window opens, and options that Open does not cover are set by
// the case.
struct Entry {
  double value = 0;
  const char* sign = "+";
  const char* unit = "V";
  bool unsigned_entry = false;
  bool kilo_mega = false;
  const char* hint = "";
};

class NumPad : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  }
  // The caller's side: the record, the window, the delegate.
  void Open(const Entry& e) {
    // Clears options such as plainUnit or preTriggerPreview that an earlier opening may have set;
    // a case that wants one sets it after Open or fills the record itself.
    std::memset(&NumPadExchange, 0, sizeof NumPadExchange);
    NumPadExchange.value = e.value;
    // The sign travels as text beside the magnitude: 2.5 with "-" stands for -2.5. An unsigned
    // entry has an empty sign whatever the Entry says.
    std::strcpy(NumPadExchange.signText, e.unsigned_entry ? "" : e.sign);
    std::strcpy(NumPadExchange.unitText, e.unit);
    NumPadExchange.unitGiven = 1;
    NumPadExchange.unsignedEntry = e.unsigned_entry;
    NumPadExchange.kiloMegaPrefixes = e.kilo_mega;
    std::strcpy(NumPadExchange.legend, GetLangText(TxtDrawerValue));
    std::strcpy(NumPadExchange.rangeHint, e.hint);
    // Emptied per opening, so a size of 1 later means exactly one signal from this window.
    results_.clear();
    pad_ = OpenWindowForResult(kWndNum);
    ASSERT_NE(pad_, nullptr);
    // Runs when the window's enabled state changes. A change to disabled is turned down; a change
    // to enabled is the result, and the handler then detaches itself so that it counts once. NaN
    // marks an entry that was not accepted, which keeps a cancel distinct from a returned 0.
    result_ = plat::xaml::MakeDelegate<BoolChangedEventArgs>([this](Object* sender, BoolChangedEventArgs* args) {
      if (!args->new_value) return kHrFail;
      static_cast<plat::xaml::UserControl*>(sender)->IsEnabledChanged.Remove(result_.get());
      results_.push_back(NumPadExchange.accepted ? NumPadExchange.value : NAN);
      return kHrOk;
    });
    // The same pointer is needed again for Remove, so result_ has to hold the delegate until the
    // signal has come.
    pad_->IsEnabledChanged.Add(result_.get());
    Advance(5);
  }
  // The display is child 20 of grdNum, after the keys. It is returned as UTF-8, which is why the
  // expected micro and ohm signs take two bytes.
  std::string Display() {
    auto* grid = pad_->FindName<plat::xaml::Grid>("grdNum").get();
    auto* box = grid ? dynamic_cast<plat::xaml::TextBox*>(grid->Children().At(20)) : nullptr;
    return box ? plat::Utf16ToUtf8(box->GetText()) : "(no display)";
  }
  // Position in UTF-16 units from the start of the text, the sign included.
  size_t Caret() {
    auto* box = dynamic_cast<plat::xaml::TextBox*>(pad_->FindName<plat::xaml::Grid>("grdNum")->Children().At(20));
    return box->GetSelectionStart();
  }
  // Keys by index of grdNum, or "u0".."u3" for the prefix keys.
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
      // "u3" becomes btngrdNumUnite_3 and "18" becomes btngrdNum_18. A failed assertion here
      // leaves only this helper; the calling test goes on.
      const std::string name = k[0] == 'u' ? "btngrdNumUnite_" + k.substr(1) : "btngrdNum_" + k;
      ASSERT_TRUE(Tap(Find<Button>(pad_, name.c_str()).get())) << name;
    }
  }
  // Asks for visibility, not existence: the name must belong to a button of the window, as the
  // result of Find is used unchecked.
  bool KeyShown(const std::string& name) { return Find<Button>(pad_, name.c_str())->IsVisibleInTree(); }

  plat::xaml::UserControl* pad_ = nullptr;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
  std::vector<double> results_;
};

// Indexes of keys in grdNum, kept as text because Keys builds button names from them.
constexpr const char* kOk = "18";
constexpr const char* kCancel = "19";
constexpr const char* kPoint = "10";
constexpr const char* kSign = "11";
constexpr const char* kExp = "12";
constexpr const char* kDeleteLeft = "14";
constexpr const char* kCaretLeft = "16";

// The first key decides how the start value is treated. A digit replaces it (1500, then 7, gives
// 7), while a caret key keeps it for editing: 9,901 with the caret one step left takes a 2 before
// the last 1 and becomes 9,9021. Exp writes a prefixed start out in full, so 1,5kV turns into
// 1500E+V.
TEST_F(NumPad, TheKeySequencesGiveTheirDisplaysAndValues) {
  const struct {
    const char* what;
    uint8_t language;
    Entry entry;
    std::vector<std::string> keys;
    const char* display;
    double value;
  } cases[] = {
      {"1500 V at once, with the French comma", kLangFrench, {1500}, {}, "+1,5kV", 1500},
      {"1500 V in English", kLangEnglish, {1500}, {}, "+1.5kV", 1500},
      {"a French start value and a typed digit", kLangFrench, {9.901}, {kCaretLeft, "2"}, "+9,9021V", 9.9021},
      {"a first digit starts anew", kLangFrench, {1500}, {"7"}, "+7V", 7},
      {"the French decimal comma", kLangFrench, {0}, {"1", kPoint, "5"}, "+1,5V", 1.5},
      {"the kilo key", kLangFrench, {5}, {"u0"}, "+5kV", 5000},
      {"the micro key", kLangFrench, {5}, {"u3"}, "+5\xC2\xB5V", 0.000005},
      {"an exponent", kLangFrench, {12}, {kExp, "3"}, "+12E+3V", 12000},
      {"a negative exponent", kLangFrench, {12}, {kExp, kSign, "3"}, "+12E-3V", 0.012},
      {"the exponent of a prefixed start", kLangFrench, {1500}, {kExp}, "+1500E+V", 1500},
      {"a negative start", kLangFrench, {2.5, "-"}, {}, "-2,5V", -2.5},
      {"the sign key starts a negative number", kLangFrench, {1500}, {kSign, "4"}, "-4V", -4},
      {"English digits and point", kLangEnglish, {0}, {"1", "2", kPoint, "5", "0"}, "+12.50V", 12.5},
      {"the sign key past the number is refused",
       kLangEnglish,
       {0},
       {"1", "2", kPoint, "5", "0", kSign},
       "+12.50V",
       12.5},
      {"the sign key inside the number",
       kLangEnglish,
       {0},
       {"1", "2", kPoint, "5", "0", kCaretLeft, kSign},
       "-12.5V",
       -12.5},
      {"delete-left keeps the sign", kLangFrench, {0}, {"7", kDeleteLeft, kDeleteLeft}, "+V", 0},
      {"an unsigned entry", kLangFrench, {5, "", "V", true}, {}, "5V", 5},
      {"an unsigned entry's first digit", kLangFrench, {5, "", "V", true}, {"8"}, "+8V", 8},
      {"ohms", kLangFrench, {1500, "+", "ohm"}, {}, "+1,5k\xCE\xA9", 1500},
      {"kilo and mega from zero", kLangFrench, {0, "+", "S", false, true}, {"3"}, "+3MS", 3e6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before Open, which fetches the legend in the current language; the start value is also
    // shown with that language's decimal sign.
    SetCurrentLanguage(c.language);
    ::Setup.FileLengthMode = 1;
    Open(c.entry);
    Keys(c.keys);
    EXPECT_EQ(Display(), c.display);
    Keys({kOk});
    ASSERT_EQ(results_.size(), 1u);
    // The tolerance is relative, so an expected 0 has to come back as exactly 0.
    EXPECT_NEAR(results_[0], c.value, std::fabs(c.value) * 1e-9);
    // Gives the window time to leave the popup stack before the next case opens it again.
    Advance(5);
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(NumPadExchange.unitText[0], '\0');  // the record at rest
    EXPECT_EQ(NumPadExchange.unitGiven, 0);
  }
}

TEST_F(NumPad, TheCaretStopsBeforeTheUnitAndAfterTheSign) {
  Open({1500});
  EXPECT_EQ(Caret(), 4u);  // "+1.5|kV"
  EXPECT_TRUE(KeyShown("btngrdNum_11"));
  // Six taps are more than the three steps available, so the last ones test the stop.
  for (int i = 0; i < 6; i++) Keys({kCaretLeft});
  EXPECT_EQ(Caret(), 1u);
  for (int i = 0; i < 6; i++) Keys({"17"});
  // One further than at the opening: the caret may pass the prefix k but not the unit V.
  EXPECT_EQ(Caret(), 5u);  // up to the bare unit
  Keys({kCancel});
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_TRUE(std::isnan(results_[0]));  // not accepted
}

TEST_F(NumPad, OptionsHideTheirKeys) {
  Entry e{5, "", "V", true};
  Open(e);
  // An unsigned entry loses the sign key but keeps the prefix keys.
  EXPECT_FALSE(KeyShown("btngrdNum_11"));  // no sign key
  EXPECT_TRUE(KeyShown("btngrdNumUnite_3"));
  Keys({kCancel});
  Advance(5);
  // Filled by hand because Open has no parameter for plainUnit and integerEntry. Both are set
  // together, so the checks below do not tell which flag hides which key.
  std::memset(&NumPadExchange, 0, sizeof NumPadExchange);
  NumPadExchange.plainUnit = 1;
  NumPadExchange.integerEntry = 1;
  NumPadExchange.unitGiven = 1;
  std::strcpy(NumPadExchange.unitText, "%");
  std::strcpy(NumPadExchange.signText, "+");
  NumPadExchange.value = 50;
  pad_ = OpenWindowForResult(kWndNum);
  ASSERT_NE(pad_, nullptr);
  Advance(5);
  EXPECT_EQ(Display(), "+50%");
  EXPECT_FALSE(KeyShown("btngrdNumUnite_0"));
  EXPECT_FALSE(KeyShown("btngrdNum_12"));  // no Exp
  EXPECT_FALSE(KeyShown("btngrdNum_10"));  // no decimal point
}

TEST_F(NumPad, ATextEntryReturnsWhatWasTyped) {
  PrepareNumPad("Adresse IP", "192.168");
  pad_ = OpenWindowForResult(kWndNum);
  ASSERT_NE(pad_, nullptr);
  Advance(5);
  EXPECT_EQ(Display(), "192.168");
  // Key 17 moves the caret right; at the end of the text it changes nothing visible, but it counts
  // as the first key, so the point and the 1 are appended.
  Keys({"17", kPoint, "1"});  // a caret key keeps the start text; a point in any language
  // The record already follows the typing here, before OK is tapped.
  EXPECT_STREQ(NumPadExchange.text, "192.168.1");
  EXPECT_EQ(Display(), "192.168.1");
  EXPECT_FALSE(KeyShown("btngrdNumUnite_0"));
  Keys({kOk});
  EXPECT_STREQ(NumPadExchange.text, "192.168.1");
  EXPECT_EQ(NumPadExchange.accepted, 1);
  Advance(5);
  // Without a caret key first, the first key starts a new text.
  PrepareNumPad("Adresse IP", "10.0.0.1");
  pad_ = OpenWindowForResult(kWndNum);
  ASSERT_NE(pad_, nullptr);
  Advance(5);
  Keys({"5"});
  EXPECT_STREQ(NumPadExchange.text, "5");
}

TEST_F(NumPad, TheHintLineShowsThePreTriggerDuration) {
  // Comes first, since the defaults would overwrite the recording settings made below.
  InitSetupDefaults();
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;                    // to file: the entry counts thousands of samples
  ::Setup.MemorySamplingIndex = 19;             // 1 ms
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);  // A1 and A2 recorded
  ChannelSetAdd(::Setup.ValidChannels.Set, 1);
  Entry e{0, "+", ""};
  e.hint = "?";
  Open(e);
  // Set after Open, which clears the record; the hint is read only after the next key.
  NumPadExchange.preTriggerPreview = 1;
  auto hint = [&] {
    auto grid = pad_->FindName<plat::xaml::Grid>("grdMinMax");
    return plat::Utf16ToUtf8(dynamic_cast<plat::xaml::TextBlock*>(grid->Children().At(1))->GetText());
  };
  // 5 thousand samples of 1 ms make 5 s.
  Keys({"5"});
  EXPECT_EQ(hint(), "5.000\xC2\xA0s");  // one value: a non-breaking space
  ::Setup.MemorySamplingIndex = 31;     // 10 s
  // The key also brings the new sampling period into the hint: 50 000 x 10 s = 500 000 s, which is
  // 5 days and 18 hours with the remaining 53 minutes dropped.
  Keys({"0"});                          // 50 thousand samples of 10 s
  // The literal is split before 18 because those digits would otherwise be read as part of the hex
  // escape.
  EXPECT_EQ(hint(),
            "5\xC2\xA0j\xC2\xA0"
            "18\xC2\xA0h");
}

// A display of 100 characters or more (the sign and the digits) reads as 0,
// and OK gives that 0; one character fewer is the number again.
TEST_F(NumPad, ADisplayOfAHundredCharactersReadsAsZero) {
  // With the sign these give 121, 100 and 99 characters, so the last two lie on either side of the
  // limit. The unit is empty and adds nothing to the length.
  for (const int digits : {120, 99, 98}) {
    SCOPED_TRACE(digits);
    Open({0, "+", ""});
    for (int i = 0; i < digits; i++) Keys({"9"});
    Keys({kOk});
    ASSERT_EQ(results_.size(), 1u);
    if (digits + 1 >= 100)
      EXPECT_EQ(results_[0], 0.0);
    else
      EXPECT_GT(results_[0], 1e90);
    Advance(500);  // the keypad fades out
  }
}

TEST_F(NumPad, PrefixKeysFitTheirCaptionsInsideTheKey) {
  struct Case {
    const char* unit;
    bool kilo_mega;
    // Compared for equality below, so a short caption such as kV must also keep the layout's size.
    bool smaller;  // the caption needs a smaller font than the layout's
    uint8_t language;
    const char* png;  // a picture of the keypad to look at
  };
  // The accented letter is a single byte, and its literal ends there because the following c is a
  // hex digit too.
  const Case cases[] = {{"V", false, false, kLangFrench, nullptr},
                        {"\xE9"
                         "chantillons",
                         true, true, kLangFrench, "/ui_wnd_num_long_unit_fr.png"},
                        {"samples", true, true, kLangEnglish, "/ui_wnd_num_long_unit_en.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    ShowInLanguage(c.language);
    Entry e{1000};
    e.unit = c.unit;
    e.unsigned_entry = true;
    e.kilo_mega = c.kilo_mega;
    Open(e);
    if (c.png) {
      EXPECT_TRUE(VisualHost->SavePng(std::string(QAR_BINARY_DIR) + c.png));
    }
    for (const char* name : {"btngrdNumUnite_0", "btngrdNumUnite_1"}) {
      auto key = Find<Button>(pad_, name);
      // Measures the caption with the font the key really uses, after any reduction.
      const float width = plat::xaml::MeasureText(key->GetContentText(), plat::xaml::ResolveFont(key.get())).width;
      // Leaves more than 4 units of the key's width free beside the caption.
      EXPECT_LT(width, key->GetActualWidth() - 4) << name;
      EXPECT_EQ(key->GetFontSize() < 20, c.smaller) << name;
    }
    Keys({kCancel});
    Advance(5);
  }
}

TEST_F(NumPad, TheKeypadIsDrawnWithItsKeysInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    std::memset(&NumPadExchange, 0, sizeof NumPadExchange);
    Entry e{1500};
    e.hint = lang == kLangFrench ? "Min = 0, Max = 10 kV (plage)" : "Min = 0, Max = 10 kV (range)";
    Open(e);
    const std::string file =
        std::string(QAR_BINARY_DIR) + (lang == kLangFrench ? "/ui_wnd_num_fr.png" : "/ui_wnd_num_en.png");
    EXPECT_TRUE(VisualHost->SavePng(file));
    EXPECT_EQ(pad_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
    // The caption joins the prefix and the unit of the entry.
    EXPECT_EQ(plat::Utf16ToUtf8(Find<Button>(pad_, "btngrdNumUnite_0")->GetContentText()), "kV");
    EXPECT_EQ(plat::Utf16ToUtf8(Find<Button>(pad_, "btngrdNum_7")->GetContentText()), "7");
    // The decimal key shows the sign of the current language, the same one the display uses.
    EXPECT_EQ(plat::Utf16ToUtf8(Find<Button>(pad_, "btngrdNum_10")->GetContentText()), lang == kLangFrench ? "," : ".");
    EXPECT_EQ(Display(), lang == kLangFrench ? "+1,5kV" : "+1.5kV");
    Keys({kCancel});
    Advance(5);
  }
}

}  // namespace
