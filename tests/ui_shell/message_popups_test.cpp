// The message windows as the user meets them: the error and information
// windows and the progress window with its bar, reached through the Show
// operations and the main-window codes, driven by taps, and drawn (PNG files
// in the build folder, French and English).
#include <atomic>
#include <gtest/gtest.h>
#include <string>

#include "chart/chart_services.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/text_block.h"
#include "support/shell_fixture.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"

namespace {

using plat::xaml::Button;
using plat::xaml::ProgressBar;
using plat::xaml::TextBlock;
using Content = std::vector<std::string>;

constexpr int kW = plat::screen::kWidth;

class MessagePopups : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  }
  plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  std::string TextOf(const char* name) { return plat::Utf16ToUtf8(Find<TextBlock>(Top(), name)->GetText()); }
  // The progress window's text (child 0 of its grid) and bar (child 1).
  plat::xaml::FrameworkElement* ProgressChild(int i) {
    auto grid = Find<plat::xaml::Grid>(Top(), "grdAbort");
    return grid ? dynamic_cast<plat::xaml::FrameworkElement*>(grid->Children().At(size_t(i))) : nullptr;
  }

  // Pixels of the window's box, as drawn now: how many are bright (text),
  // how many are near the colour.
  struct Box {
    int x0, y0, x1, y1;
  };
  Box WindowBox(const char* element) { return BoxOf(Find<plat::xaml::FrameworkElement>(Top(), element).get()); }
  Box BoxOf(const plat::xaml::FrameworkElement* e) {
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    return {int(b.x), int(b.y), int(b.x + b.width), int(b.y + b.height)};
  }
  int Count(Box b, bool (*test)(uint32_t)) {
    const uint32_t* f = VisualHost->Frame();
    int n = 0;
    for (int y = b.y0; y < b.y1; y++)
      for (int x = b.x0; x < b.x1; x++) n += test(f[size_t(y) * kW + x] & 0xFFFFFF);
    return n;
  }
  static bool Bright(uint32_t c) { return (c >> 16 & 0xFF) > 0xC0 && (c >> 8 & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0; }
  static bool Green(uint32_t c) { return (c >> 8 & 0xFF) > 0x90 && (c >> 16 & 0xFF) < 0x80; }
  static bool Red(uint32_t c) { return (c >> 16 & 0xFF) > 0xC0 && (c >> 8 & 0xFF) < 0x70; }
  static bool Blue(uint32_t c) { return (c & 0xFF) > 0xE0 && (c >> 16 & 0xFF) < 0x60; }
  void Save(const std::string& name) { EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/" + name + ".png")); }
};

TEST_F(MessagePopups, AnErrorShowsItsTextAndItsKeyReturnsToThePage) {
  ASSERT_EQ(ShowError("Fichier absent"), kHrOk);
  Advance(5);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  EXPECT_EQ(TextOf("txtErreur"), "Fichier absent");
  EXPECT_EQ(Top()->FindName<TextBlock>("txtClassName"), nullptr);  // the real window, not the placeholder
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnErreurExit").get()));
  Advance(5);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
  // A text longer than the field is cut to it.
  ShowError(std::string(300, 'e').c_str());
  EXPECT_EQ(std::u16string(ErrorText).size(), std::size(ErrorText) - 1);
}

TEST_F(MessagePopups, TheInformationWindowShowsItsCloseKeyOnRequest) {
  InfoWindowClosable = 0;
  ASSERT_EQ(ShowInfo("Copie termin\xE9"
                     "e"),
            kHrOk);
  Advance(5);
  EXPECT_EQ(TextOf("txtInfo"),
            "Copie termin\xC3\xA9"
            "e");
  EXPECT_FALSE(Find<Button>(Top(), "btnInfoExit")->IsVisibleInTree());
  RemoveTopWindow();
  InfoWindowClosable = 1;
  // As the engine asks for it: main-window code 17 with its text.
  ASSERT_TRUE(PostAppTextMessage(kMsgInfoText, "Fichier copi\xE9"));
  Advance(5);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndInfo});
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnInfoExit").get()));
  Advance(5);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

TEST_F(MessagePopups, TheProgressWindowFollowsItsByteUntilAborted) {
  static int aborts = 0;
  aborts = 0;
  // Code 10: the memory plot's progress.
  ASSERT_TRUE(PostAppMessage(kMsgPlotProgress));
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAbort});
  EXPECT_EQ(plat::Utf16ToUtf8(static_cast<TextBlock*>(ProgressChild(0))->GetText()), "Trac\xC3\xA9 en cours");
  plat::xaml::Ref<ProgressBar> bar(dynamic_cast<ProgressBar*>(ProgressChild(1)));
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->IsVisibleInTree());
  EXPECT_EQ(bar->GetValue(), 0.0);
  MemoryPlotProgress = 40;
  Advance(40);  // the bar follows every 33 ms
  EXPECT_EQ(bar->GetValue(), 40.0);
  RemoveTopWindow();
  Advance(40);
  EXPECT_EQ(ProgressValue, nullptr);  // the window cleared its fields when it went
  EXPECT_EQ(ProgressAbortCallback, nullptr);
  EXPECT_FALSE(WindowTimerRunning(kTimerProgress));

  // A byte above 100 at opening: no bar; the abort key calls back once and closes.
  static std::atomic<uint8_t> done = 200;
  ShowProgressWindow("Copie en cours", &done, [] { aborts++; });
  Advance(5);
  EXPECT_FALSE(ProgressChild(1)->IsVisibleInTree());
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdAbort_2").get()));
  EXPECT_EQ(aborts, 1);
  Advance(5);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

TEST_F(MessagePopups, TheWindowsAreDrawnWithTheirControlsInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr" : "_en";
    SCOPED_TRACE(suffix);

    ASSERT_TRUE(PostAppMessage(kMsgDiskTooSlow));
    Advance(5);
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
    Save("ui_wnd_erreur" + suffix);
    EXPECT_GT(Count(WindowBox("txtErreur"), Bright), 300);
    EXPECT_GT(Count(WindowBox("btnErreurExit"), Green), 50);  // the acknowledge mark
    RemoveTopWindow();

    InfoWindowClosable = 1;
    ShowInfo(lang == kLangFrench ? "Fichier copi\xE9 sur la cl\xE9 USB" : "File copied to the USB disk");
    Advance(5);
    Save("ui_wnd_info" + suffix);
    EXPECT_GT(Count(WindowBox("txtInfo"), Bright), 300);
    EXPECT_GT(Count(WindowBox("btnInfoExit"), Green), 50);
    RemoveTopWindow();

    ASSERT_TRUE(PostAppMessage(kMsgPlotProgress));
    Advance(5);
    MemoryPlotProgress = 60;
    Advance(40);
    Save("ui_wnd_abort" + suffix);
    EXPECT_GT(Count(BoxOf(ProgressChild(0)), Bright), 200);
    const Box bar = BoxOf(ProgressChild(1));
    const int filled = Count({bar.x0, bar.y0, bar.x0 + (bar.x1 - bar.x0) / 2, bar.y1}, Blue);
    const int empty = Count({bar.x1 - (bar.x1 - bar.x0) / 4, bar.y0, bar.x1, bar.y1}, Blue);
    EXPECT_GT(filled, 500);  // 60 %: the left half filled, the right quarter not
    EXPECT_LT(empty, 50);
    EXPECT_GT(Count(WindowBox("btngrdAbort_2"), Red), 50);
    RemoveTopWindow();
    Pump();
  }
}

}  // namespace
