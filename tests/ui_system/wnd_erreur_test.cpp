// The error window as the program shows it: its text as it stands and cut to
// its field, its key closing it without running a result handler, and, with
// a window on the message-window stack, that window removed first.
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/text_block.h"
#include "support/shell_test_support.h"
#include "support/window_opener.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/popup_stack.h"

namespace {

using plat::xaml::Button;

class ErrorWindow : public qar_test::WindowTest {
 protected:
  std::string Shown() {
    return plat::Utf16ToCp1252(qar_test::UiDriver::Text(Element<plat::xaml::TextBlock>("txtErreur").get()));
  }
};

TEST_F(ErrorWindow, TheTextIsShownAsItStandsAndCutToItsField) {
  struct Row {
    std::string text, shown;
  };
  const Row rows[] = {
      {"Fichier absent", "Fichier absent"},
      {"100 %s of %d files", "100 %s of %d files"},
      {std::string(250, 'e'), std::string(199, 'e')},
      {"Cl\xE9 USB", "Cl\xE9 USB"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text.substr(0, 20));
    plat::Cp1252ToUtf16(r.text.c_str(), ErrorText, std::size(ErrorText));
    ASSERT_NE(Open(kWndErreur), nullptr);
    EXPECT_EQ(Shown(), r.shown);
    RemoveTopWindow();
  }
}

TEST_F(ErrorWindow, ItsKeyClosesItWithoutAResultAndEmptiesTheText) {
  ShowError("Disque plein");
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  // A result handler attached as an opener would.
  window_ = PopupControls[PopupDepth].get();
  int results = 0;
  auto handler = plat::xaml::MakeDelegate<plat::xaml::BoolChangedEventArgs>(
      [&](plat::xaml::Object*, plat::xaml::BoolChangedEventArgs*) { return results++, kHrOk; });
  window_->IsEnabledChanged.Add(handler.get());
  ASSERT_TRUE(TapName("btnErreurExit"));
  Advance(10);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(results, 0);
  EXPECT_EQ(ErrorText[0], u'\0');
}

TEST_F(ErrorWindow, AWindowOnTheMessageStackGoesFirstAndTheErrorStays) {
  ShowError("Fichier absent");
  Advance(5);
  plat::xaml::UserControl* error = PopupControls[PopupDepth].get();
  // The low-battery warning comes over it on the message-window stack.
  ASSERT_TRUE(PostAppMessage(kMsgLowBattery));
  Advance(5);
  ASSERT_EQ(MessageWindowDepth(), 1u);
  // The popup's key (under the message window, so pressed as a click).
  error->FindName<Button>("btnErreurExit")->PerformClick();
  Advance(10);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  // Now its key closes it.
  ASSERT_TRUE(Tap(error->FindName<Button>("btnErreurExit").get()));
  Advance(10);
  EXPECT_TRUE(PopupStackIds().empty());
}

}  // namespace

namespace {

TEST_F(ErrorWindow, TheWindowIsDrawnWithItsTextAndKey) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    plat::Cp1252ToUtf16(lang == kLangFrench ? "Veuillez s\xE9lectionner un fichier" : "Please, select a file",
                        ErrorText, std::size(ErrorText));
    ASSERT_NE(Open(kWndErreur), nullptr);
    SavePicture(std::string("ui_system_wnd_erreur") + (lang == kLangFrench ? "_fr" : "_en"));
    RemoveTopWindow();
  }
}

}  // namespace
