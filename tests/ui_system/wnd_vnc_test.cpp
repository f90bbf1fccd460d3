// The VNC password window as the configuration page opens it: the stored
// password shown as bullets, a new one typed on the text keyboard, OK storing
// it as the server deciphers it and restarting the server by its process id,
// cancel storing nothing.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "platform/os/codepage.h"
#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "remote/des.h"
#include "support/window_opener.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/system/vnc_server.h"

namespace {

using plat::registry::Root;
using plat::xaml::Button;
using plat::xaml::Grid;

std::vector<uint8_t> Enciphered(const std::string& password) {
  uint8_t block[8] = {};
  for (size_t i = 0; i < password.size() && i < 8; ++i) block[i] = static_cast<uint8_t>(password[i]);
  uint8_t key[8];
  VncPasswordKey(key);
  DesSetKey(key, kDesEncipher);
  DesCryptBlock(block, block);
  return std::vector<uint8_t>(block, block + 8);
}

// The stored block; empty while none is stored.
std::vector<uint8_t> Stored() {
  std::vector<uint8_t> b;
  const int read = plat::registry::GetBinary(Root::CurrentUser, kVncServerKey, kVncPasswordValue, &b);
  EXPECT_TRUE(read == plat::registry::kOk || read == plat::registry::kNotFound) << read;
  return b;
}

class VncWindow : public qar_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetVncServerState();
    plat::ClearProcessLog();
  }
  void TearDown() override {
    ResetVncServerState();
    plat::ClearProcessLog();
    WindowTest::TearDown();
  }
  std::u16string Shown() { return Element<plat::xaml::TextBox>("tbxMotPass")->GetText(); }
  // Types the text on the keyboard opened by the window's keyboard key, then
  // leaves it with its exit (accept) or cancel key.
  void Enter(const std::u16string& text, bool accept = true) {
    ASSERT_TRUE(TapName("btnClavier"));
    Advance(5);
    plat::xaml::UserControl* pad = PopupControls[PopupDepth].get();
    ASSERT_NE(pad, window_);
    EXPECT_EQ(TextPadExchange.maxLength, 8u);
    for (char16_t c : text) {
      Button* key = nullptr;
      for (const char* g : {"grdMaj", "grdMajFR", "grdMin", "grdMinFR", "grdAccent"}) {
        Grid* grid = Find<Grid>(pad, g).get();
        if (!grid || !grid->IsVisibleInTree()) continue;
        for (size_t i = 0; i < grid->Children().Count() && !key; i++) {
          auto* b = dynamic_cast<Button*>(grid->Children().At(i));
          if (b && b->GetContentText() == std::u16string(1, c)) key = b;
        }
      }
      ASSERT_NE(key, nullptr) << "no key " << plat::Utf16ToUtf8(std::u16string(1, c));
      ASSERT_TRUE(Tap(key));
    }
    // The keyboard itself shows bullets only.
    auto* box = dynamic_cast<plat::xaml::TextBox*>(Find<Grid>(pad, "grdTexte")->Children().At(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), std::u16string(text.size(), u'\u2022'));
    ASSERT_TRUE(Tap(Find<Button>(pad, accept ? "btnTexteExit" : "btnTexteCancel").get()));
    Advance(5);
  }
};

TEST_F(VncWindow, OkStoresThePasswordAndRestartsTheServerByItsId) {
  VncStartServer();  // the status bar's watch started it
  const uint32_t started = VncServerProcessId();
  Open(kWndVNC);
  EXPECT_EQ(Shown(), u"");
  Enter(u"ABC");
  EXPECT_EQ(Shown(), u"\u2022\u2022\u2022");
  EXPECT_TRUE(Stored().empty());  // nothing before OK
  ASSERT_TRUE(TapName("btnExitOK"));
  Advance(300);
  EXPECT_EQ(results_, 1);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(Stored(), Enciphered("ABC"));
  // Nothing of the password is left in the keyboard's record.
  EXPECT_EQ(TextPadExchange.text[0], 0);
  const auto starts = plat::ProcessLog();
  const auto stops = plat::ProcessStopLog();
  ASSERT_EQ(starts.size(), 2u);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].pid, started);
  EXPECT_EQ(stops[0].starts_before, 1u);
  EXPECT_EQ(starts[1].path, kVncServerProgram);
  EXPECT_GE(starts[1].tick, stops[0].tick + 250);

  // Reopened: one bullet per stored character.
  Open(kWndVNC);
  EXPECT_EQ(Shown(), u"\u2022\u2022\u2022");
  // Eight characters fill the block.
  Enter(u"ABCDEFGH");
  EXPECT_EQ(Shown(), std::u16string(8, u'\u2022'));
  ASSERT_TRUE(TapName("btnExitOK"));
  Advance(300);
  EXPECT_EQ(Stored(), Enciphered("ABCDEFGH"));
  VncLoadPassword();
  EXPECT_STREQ(VncPassword, "ABCDEFGH");
}

TEST_F(VncWindow, AnEmptyPasswordStoresTheZeroBlockAndCancelStoresNothing) {
  Open(kWndVNC);
  ASSERT_TRUE(TapName("btnExitOK"));
  Advance(300);
  EXPECT_EQ(Stored(), Enciphered(""));
  ASSERT_EQ(VncSavePassword("OLD"), 0);
  const auto before = Stored();
  plat::ClearProcessLog();
  Open(kWndVNC);
  Enter(u"NEW");
  Enter(u"XY", false);  // the keyboard cancelled: the entry stays
  EXPECT_EQ(Shown(), u"\u2022\u2022\u2022");
  ASSERT_TRUE(TapName("btnExitCancel"));
  Advance(5);
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(plat::ProcessLog().empty());
  EXPECT_TRUE(plat::ProcessStopLog().empty());
}

TEST_F(VncWindow, TheWindowShowsItsRealControls) {
  ASSERT_EQ(VncSavePassword("SECRET"), 0);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    Open(kWndVNC);
    ExpectChild<plat::xaml::TextBlock>("grdVNCPass", 0, "txtTitre");
    ExpectChild<plat::xaml::TextBox>("grdVNCPass", 1, "tbxMotPass");
    ExpectChild<Button>("grdVNCPass", 2, "btnClavier");
    ExpectChild<Grid>("grdVNCPass", 3, "grdExit");
    ExpectChild<Button>("grdExit", 0, "btnExitCancel");
    ExpectChild<Button>("grdExit", 1, "btnExitOK");
    const std::string title = plat::Utf16ToUtf8(Element<plat::xaml::TextBlock>("txtTitre")->GetText());
    EXPECT_EQ(title,
              lang == kLangFrench ? "Veuillez saisir le mot de passe de VNC" : "Please enter the password of VNC");
    EXPECT_EQ(Shown(), std::u16string(6, u'\u2022'));
    SavePicture(lang == kLangFrench ? "ui_wnd_vnc_fr" : "ui_wnd_vnc_en");
    ASSERT_TRUE(TapName("btnExitCancel"));
    Advance(5);
  }
}

}  // namespace
