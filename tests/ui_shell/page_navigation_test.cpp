// Page changes: the class of each page id in the cover page's grid, page 8
// as a popup, the ids outside 1..18, the release of the previous page, and
// a failed creation that leaves the previous page shown and usable.
#include <gtest/gtest.h>

#include "core/main_window.h"
#include "platform/xaml/button.h"
#include "platform/xaml/rectangle.h"
#include "shell_fixture.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Ref;
using plat::xaml::UserControl;
using qar_test::ShellTest;
using Content = std::vector<std::string>;

int g_timer_calls = 0;
size_t g_kept = 0;
std::string g_name_after;
void CountTimer() { g_timer_calls++; }

class PageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
  }
};

TEST_F(PageTest, EachPageIdPutsItsClassInTheCoverGrid) {
  const char* const classes[19] = {nullptr,        "Page_Garde",       "Page_Home",          "Page_Config",
                                   "Page_Trigger", "Page_VoieLogique", "Page_Voie",          "Page_Fonction",
                                   nullptr,        "Page_XY",          "Page_Ft",            "Page_DMM810",
                                   "Page_Ajustage", "Page_VisualisationEPA", "Page_VoieAnalogique", "Page_TriggerEPA",
                                   "Page_AnalyseReseau", "Page_Ft",    "Page_Damier"};
  for (uint32_t id = 2; id <= 18; id++) {
    if (id == 8) continue;
    SCOPED_TRACE(id);
    ASSERT_EQ(ShowPage(id), kHrOk) << plat::xaml::Application::Instance().LastError();
    EXPECT_EQ(CurrentPageId, id);
    EXPECT_EQ(GridContent(), Content{classes[id]});
    EXPECT_EQ(TracePageSecondMode, id == 17 ? 1 : 0);
  }
  // Page 1 is a cover page of its own, inside the first one's grid.
  ASSERT_EQ(ShowPage(1), kHrOk);
  EXPECT_EQ(GridContent(), Content{"Page_Garde"});
}

TEST_F(PageTest, TheTracePagesAreFreshObjectsWithTheirOwnMode) {
  ASSERT_EQ(ShowPage(10), kHrOk);
  UserControl* first = ShownPage();
  EXPECT_EQ(static_cast<void*>(ShownTracePage), static_cast<void*>(first));
  EXPECT_EQ(TracePageSecondMode, 0);
  ASSERT_EQ(ShowPage(17), kHrOk);
  EXPECT_NE(ShownPage(), first);
  EXPECT_EQ(static_cast<void*>(ShownTracePage), static_cast<void*>(ShownPage()));
  EXPECT_EQ(TracePageSecondMode, 1);
  ASSERT_EQ(ShowPage(9), kHrOk);
  EXPECT_EQ(ShownTracePage, nullptr);
  EXPECT_EQ(static_cast<void*>(ShownXyPage), static_cast<void*>(ShownPage()));
  EXPECT_EQ(TracePageSecondMode, 0);
}

TEST_F(PageTest, PageEightIsThePopupOfTheValidChannels) {
  ASSERT_EQ(ShowPage(2), kHrOk);
  ASSERT_EQ(ShowPage(8), kHrOk);
  EXPECT_EQ(CurrentPageId, 8u);
  EXPECT_EQ(GridContent(), (Content{"Rectangle", "Wnd_ValidationVoie"}));
  ASSERT_TRUE(PopupControls[0]);
  EXPECT_EQ(PopupControls[0]->ClassName(), "Wnd_ValidationVoie");
  EXPECT_EQ(PopupDepth, 0);
  // The opening fade: fully shown over the half-dimmed page after a tick.
  Advance(5);
  EXPECT_EQ(PopupControls[0]->GetOpacity(), 1.0f);
  EXPECT_EQ(DimmingRectangles[0]->GetOpacity(), 0.5f);
  // Closing it leaves the grid empty until the next page change.
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[0].get(), "btnValidationVoieExit").get()));
  Advance(5);
  EXPECT_EQ(GridContent(), Content{});
  EXPECT_FALSE(PopupControls[0]);
}

TEST_F(PageTest, IdsOutsideOneToEighteenAreNotImplementedAndChangeNothing) {
  ASSERT_EQ(ShowPage(3), kHrOk);
  UserControl* page = ShownPage();
  UserControlRef status = StatusControl;
  ASSERT_TRUE(status);
  StartWindowTimer(2, 500, CountTimer);
  for (uint32_t id : {0u, 19u}) {
    EXPECT_EQ(ShowPage(id), kHrNotImpl);
    EXPECT_EQ(CurrentPageId, id);
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(StatusControl, status);
    EXPECT_TRUE(WindowTimerRunning(2));
  }
}

TEST_F(PageTest, APageChangeReleasesThePreviousPage) {
  ASSERT_EQ(ShowPage(3), kHrOk);
  // The status bar of the page that loaded last is the one reached.
  UserControl* page = ShownPage();
  EXPECT_EQ(StatusControl.get(), Find<UserControl>(page, "usrStatusConfig").get());
  EXPECT_EQ(ConfigPageInstance.get(), page);
  EXPECT_TRUE(BargraphDmmInstance);
  for (uint32_t id : {2u, 3u, 4u, 14u, 19u}) StartWindowTimer(id, 100, CountTimer);
  StartWindowTimer(15, 100, CountTimer);
  OpenWindow(12);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{12});
  PowerQuestionOpen = 1;

  ASSERT_EQ(ShowPage(6), kHrOk);
  EXPECT_EQ(GridContent(), Content{"Page_Voie"});
  EXPECT_FALSE(ConfigPageInstance);
  EXPECT_FALSE(BargraphDmmInstance);
  EXPECT_EQ(StatusControl.get(), Find<UserControl>(ShownPage(), "usrStatusVoies").get());
  for (uint32_t id : {2u, 3u, 4u, 14u, 19u}) EXPECT_FALSE(WindowTimerRunning(id)) << id;
  EXPECT_TRUE(WindowTimerRunning(15));  // not a page timer
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(PowerQuestionOpen, 0);
}

TEST_F(PageTest, AskingForTheShownPageBuildsItAgain) {
  ASSERT_EQ(ShowPage(2), kHrOk);
  Ref<UserControl> old(ShownPage());
  ASSERT_EQ(ShowPage(2), kHrOk);
  Pump();
  EXPECT_NE(ShownPage(), old.get());
  EXPECT_EQ(old->Parent(), nullptr);
  EXPECT_EQ(old->RefCount(), 1);  // only this test holds it now
}

// The Mend: a page that cannot be created leaves the previous one as it was.
TEST_F(PageTest, AFailedCreationLeavesThePreviousPageShownAndUsable) {
  ASSERT_EQ(ShowPage(2), kHrOk);
  UserControl* home = ShownPage();
  UserControlRef status = StatusControl;
  StartWindowTimer(2, 500, CountTimer);
  // The layout of Page_Config lacks one element its class binds.
  UseResourcesWithEditedLayout("114_Page_Config.xaml", [](std::string* text) {
    const size_t at = text->find("x:Name=\"txtClassName\"");
    ASSERT_NE(at, std::string::npos);
    text->replace(at, std::string("x:Name=\"txtClassName\"").size(), "x:Name=\"txtOtherName\"");
  });
  // A popup in its opening fade, which has stopped the page's timer.
  ASSERT_EQ(OpenWindow(12), kHrOk);
  ASSERT_FALSE(WindowTimerRunning(2));
  EXPECT_EQ(ShowPage(3), kHrUnexpected);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});  // the popup is closed
  EXPECT_EQ(ShownPage(), home);
  EXPECT_TRUE(WindowTimerRunning(2));
  EXPECT_EQ(CurrentPageId, 2u);
  EXPECT_EQ(StatusControl, status);
  EXPECT_FALSE(ConfigPageInstance);  // the failed page's own reference is gone with it
  g_timer_calls = 0;
  Advance(500);
  EXPECT_EQ(g_timer_calls, 1);  // the home page's timer runs on
  // The home page still works: its keys change the page.
  ASSERT_TRUE(Tap(Find<Button>(home, "btngrdPage_1").get()));
  EXPECT_EQ(CurrentPageId, 4u);
  EXPECT_EQ(GridContent(), Content{"Page_Trigger"});
}

TEST_F(PageTest, APageReplacedFromItsOwnHandlerLivesUntilTheHandlerReturns) {
  ASSERT_EQ(ShowPage(6), kHrOk);
  Pump();
  // A handler of the page that changes the page and then goes on with its
  // own elements: they are still there (no use after free under ASan).
  UserControl* voie = ShownPage();
  auto* key = Find<Button>(Find<UserControl>(voie, "usrStatusVoies").get(), "btngrdStatus_38").get();
  ASSERT_NE(key, nullptr);
  size_t kept = 0;
  std::string name_after;
  auto handler = Ref<plat::xaml::Delegate<plat::xaml::RoutedEventArgs>>(new XamlFunctionDelegate<plat::xaml::RoutedEventArgs>(
      [](plat::xaml::Object* sender, plat::xaml::RoutedEventArgs*) -> HRESULT {
        auto* self = static_cast<Button*>(sender)->OwnerScope();
        ShowPage(3);
        g_kept = ElementsKeptAlive();
        g_name_after = self->FindName<plat::xaml::Grid>("grdStatus") ? self->ClassName() : "";
        return kHrOk;
      }));
  key->Click.Add(handler.get());
  ASSERT_TRUE(Tap(key));  // the status bar's own handler goes first: home
  kept = g_kept;
  name_after = g_name_after;
  EXPECT_EQ(CurrentPageId, 3u);
  EXPECT_GE(kept, 1u);
  EXPECT_EQ(name_after, "Status");
  EXPECT_EQ(ElementsKeptAlive(), 0u);
  EXPECT_EQ(GridContent(), Content{"Page_Config"});
  // The real thing: the menu key of a page's status bar replaces that page.
  ASSERT_TRUE(Tap(Find<Button>(StatusControl.get(), "btngrdStatus_38").get()));
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

TEST_F(PageTest, ThePagesReturnToTheHomePage) {
  // Through the status bar's menu key, or the page's own return key.
  for (uint32_t id : {3u, 4u, 10u, 12u, 18u}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(ShowPage(id), kHrOk);
    UserControl* page = ShownPage();
    Button* key = nullptr;
    if (StatusControl)
      key = Find<Button>(StatusControl.get(), "btngrdStatus_38").get();
    else
      key = Find<Button>(page, id == 12 ? "btnAjustageExit" : "btnDamierExit").get();
    ASSERT_TRUE(Tap(key));
    EXPECT_EQ(CurrentPageId, 2u);
    EXPECT_EQ(GridContent(), Content{"Page_Home"});
  }
}

TEST_F(PageTest, TheHomePageKeysLeadToTheirPages) {
  ASSERT_EQ(ShowPage(2), kHrOk);
  struct Key {
    const char* name;
    uint32_t page;
  };
  const Key keys[] = {{"btngrdPage_0", 3}, {"btngrdPage_2", 5}, {"btngrdPage_3", 6}, {"btngrdPage_4", 7},
                      {"btngrdPage_6", 15}, {"btngrdVisu_0", 9}, {"btngrdVisu_1", 10}, {"btngrdVisu_2", 11},
                      {"btngrdVisu_3", 13}};
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(ShowPage(2), kHrOk);
    ASSERT_TRUE(Tap(Find<Button>(ShownPage(), k.name).get()));
    EXPECT_EQ(CurrentPageId, k.page);
  }
  // The channel-selection key opens the window of the model.
  for (uint32_t model : {0u, 1u}) {
    ModelFlag = model;
    ASSERT_EQ(ShowPage(2), kHrOk);
    ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdPage_5").get()));
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{model ? 69u : 59u});
    Advance(5);
  }
}

}  // namespace
