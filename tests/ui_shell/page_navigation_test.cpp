// Page changes: the class of each page id in the cover page's grid, the
// popup page, the ids outside the catalogue, the release of the previous page, and
// a failed creation that leaves the previous page shown and usable.
#include "ui/shell/page_navigation.h"

#include <gtest/gtest.h>

#include "core/main_window.h"
#include "platform/xaml/button.h"
#include "platform/xaml/rectangle.h"
#include "support/shell_fixture.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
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
  struct Shown {
    uint32_t id;
    const char* page_class;
  };
  const Shown pages[] = {{kPageHome, "Page_Home"},
                         {kPageConfig, "Page_Config"},
                         {kPageTrigger, "Page_Trigger"},
                         {kPageVoieLogique, "Page_VoieLogique"},
                         {kPageVoie, "Page_Voie"},
                         {kPageFonction, "Page_Fonction"},
                         {kPageXY, "Page_XY"},
                         {kPageFt, "Page_Ft"},
                         {kPageDMM810, "Page_DMM810"},
                         {kPageAjustage, "Page_Ajustage"},
                         {kPageVisualisationEPA, "Page_VisualisationEPA"},
                         {kPageVoieAnalogique, "Page_VoieAnalogique"},
                         {kPageTriggerEPA, "Page_TriggerEPA"},
                         {kPageAnalyseReseau, "Page_AnalyseReseau"},
                         {kPageFtSecondMode, "Page_Ft"},
                         {kPageDamier, "Page_Damier"}};
  for (const Shown& p : pages) {
    SCOPED_TRACE(p.id);
    ASSERT_EQ(ShowPage(p.id), kHrOk) << plat::xaml::Application::Instance().LastError();
    EXPECT_EQ(CurrentPageId, p.id);
    EXPECT_EQ(GridContent(), Content{p.page_class});
    EXPECT_EQ(TracePageSecondMode, p.id == kPageFtSecondMode ? 1 : 0);
  }
  // The cover page is a cover page of its own, inside the first one's grid.
  ASSERT_EQ(ShowPage(kPageGarde), kHrOk);
  EXPECT_EQ(GridContent(), Content{"Page_Garde"});
}

TEST_F(PageTest, TheTracePagesAreFreshObjectsWithTheirOwnMode) {
  ASSERT_EQ(ShowPage(kPageFt), kHrOk);
  UserControl* first = ShownPage();
  EXPECT_EQ(static_cast<void*>(ShownTracePage), static_cast<void*>(first));
  EXPECT_EQ(TracePageSecondMode, 0);
  ASSERT_EQ(ShowPage(kPageFtSecondMode), kHrOk);
  EXPECT_NE(ShownPage(), first);
  EXPECT_EQ(static_cast<void*>(ShownTracePage), static_cast<void*>(ShownPage()));
  EXPECT_EQ(TracePageSecondMode, 1);
  ASSERT_EQ(ShowPage(kPageXY), kHrOk);
  EXPECT_EQ(ShownTracePage, nullptr);
  EXPECT_EQ(static_cast<void*>(ShownXyPage), static_cast<void*>(ShownPage()));
  EXPECT_EQ(TracePageSecondMode, 0);
}

TEST_F(PageTest, ThePopupPageIsTheWindowOfTheValidChannels) {
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  ASSERT_EQ(ShowPage(kPageValidationVoie), kHrOk);
  EXPECT_EQ(CurrentPageId, kPageValidationVoie);
  EXPECT_EQ(GridContent(), (Content{"Rectangle", "Wnd_ValidationVoie"}));
  ASSERT_TRUE(PopupControls[0]);
  EXPECT_EQ(PopupControls[0]->ClassName(), "Wnd_ValidationVoie");
  EXPECT_EQ(PopupDepth, 0);
  // The opening fade: fully shown over the half-dimmed page after a tick.
  Advance(5);
  EXPECT_EQ(PopupControls[0]->GetOpacity(), 1.0f);
  EXPECT_EQ(DimmingRectangles[0]->GetOpacity(), 0.5f);
  // Closing it leaves the grid empty until the next page change.
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[0].get(), "btngrdValidVoie_12").get()));
  Advance(5);
  EXPECT_EQ(GridContent(), Content{});
  EXPECT_FALSE(PopupControls[0]);
}

// An id outside the catalogue: the previous page stays on screen, released
// (timers stopped, live-instance references cleared, popups closed).
TEST_F(PageTest, IdsOutsideTheCatalogueAreNotImplementedAndReleaseThePreviousPage) {
  for (uint32_t id : {0u, kPageDamier + 1}) {
    ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
    UserControl* page = ShownPage();
    ASSERT_TRUE(StatusControl);
    StartWindowTimer(kTimerStatus, 500, CountTimer);
    ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
    Advance(5);  // the opening fade ends
    PowerQuestionOpen = 1;
    EXPECT_EQ(ShowPage(id), kHrNotImpl);
    EXPECT_EQ(CurrentPageId, id);
    EXPECT_EQ(GridContent(), Content{"Page_Config"}) << "the popup is closed";
    EXPECT_EQ(ShownPage(), page);
    EXPECT_FALSE(StatusControl);
    EXPECT_FALSE(ConfigPageInstance);
    EXPECT_FALSE(WindowTimerRunning(kTimerStatus));
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(PowerQuestionOpen, 0);
  }
}

TEST_F(PageTest, APageChangeReleasesThePreviousPage) {
  ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
  // The status bar of the page that loaded last is the one reached.
  UserControl* page = ShownPage();
  EXPECT_EQ(StatusControl.get(), Find<UserControl>(page, "usrStatusConfig").get());
  EXPECT_EQ(ConfigPageInstance.get(), page);
  EXPECT_TRUE(BargraphDmmInstance);
  const uint32_t page_timers[] = {kTimerStatus, kTimerBargraph, kTimerConfigClock, kTimerEpaValues, kTimerDamier};
  for (uint32_t id : page_timers) StartWindowTimer(id, 100, CountTimer);
  StartWindowTimer(kTimerLockCountdown, 100, CountTimer);
  OpenWindow(kWndAlarme);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAlarme});
  PowerQuestionOpen = 1;

  ASSERT_EQ(ShowPage(kPageVoie), kHrOk);
  EXPECT_EQ(GridContent(), Content{"Page_Voie"});
  EXPECT_FALSE(ConfigPageInstance);
  EXPECT_FALSE(BargraphDmmInstance);
  EXPECT_EQ(StatusControl.get(), Find<UserControl>(ShownPage(), "usrStatusVoies").get());
  for (uint32_t id : page_timers) {
    if (id != kTimerStatus) {
      EXPECT_FALSE(WindowTimerRunning(id)) << id;
    }
  }
  // The new page's status bar started timer 2 again for itself.
  EXPECT_TRUE(WindowTimerRunning(kTimerStatus));
  EXPECT_EQ(WindowTimerCallbackOf(kTimerStatus), &Status::OnStatusTimer);
  EXPECT_TRUE(WindowTimerRunning(kTimerLockCountdown));  // not a page timer
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(PowerQuestionOpen, 0);
}

TEST_F(PageTest, AskingForTheShownPageBuildsItAgain) {
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Ref<UserControl> old(ShownPage());
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  EXPECT_NE(ShownPage(), old.get());
  EXPECT_EQ(old->Parent(), nullptr);
  EXPECT_EQ(old->RefCount(), 1);  // only this test holds it now
}

// A page that cannot be created: the previous page stays on screen in the
// same released state; its keys still change the page.
TEST_F(PageTest, AFailedCreationLeavesThePreviousPageShownAndReleased) {
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  UserControl* home = ShownPage();
  const UserControlRef home_status = StatusControl;
  ASSERT_TRUE(home_status);
  StartWindowTimer(kTimerStatus, 500, CountTimer);
  // The layout of Page_Config lacks one element its class binds.
  UseResourcesWithEditedLayout("114_Page_Config.xaml", [](std::string* text) {
    const size_t at = text->find("x:Name=\"btngrdReseau_0\"");
    ASSERT_NE(at, std::string::npos);
    text->replace(at, std::string("x:Name=\"btngrdReseau_0\"").size(), "x:Name=\"btnOtherName\"");
  });
  ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
  EXPECT_EQ(ShowPage(kPageConfig), kHrUnexpected);
  EXPECT_EQ(GridContent(), Content{"Page_Home"});  // the popup is closed
  EXPECT_EQ(ShownPage(), home);
  EXPECT_EQ(CurrentPageId, kPageConfig);
  EXPECT_NE(StatusControl, home_status) << "the home page's reference is cleared";
  g_timer_calls = 0;
  Advance(500);
  EXPECT_EQ(g_timer_calls, 0) << "the home page's timers are stopped";
  ASSERT_TRUE(Tap(Find<Button>(home, "btngrdPage_1").get()));
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  EXPECT_EQ(GridContent(), Content{"Page_Trigger"});
}

TEST_F(PageTest, APageReplacedFromItsOwnHandlerLivesUntilTheHandlerReturns) {
  ASSERT_EQ(ShowPage(kPageVoie), kHrOk);
  Pump();
  // A handler of the page that changes the page and then goes on with its
  // own elements: they are still there (no use after free under ASan).
  UserControl* voie = ShownPage();
  auto* key = Find<Button>(Find<UserControl>(voie, "usrStatusVoies").get(), "btngrdStatus_38").get();
  ASSERT_NE(key, nullptr);
  size_t kept = 0;
  std::string name_after;
  auto handler =
      Ref<plat::xaml::Delegate<plat::xaml::RoutedEventArgs>>(new XamlFunctionDelegate<plat::xaml::RoutedEventArgs>(
          [](plat::xaml::Object* sender, plat::xaml::RoutedEventArgs*) -> HRESULT {
            auto* self = static_cast<Button*>(sender)->OwnerScope();
            ShowPage(kPageConfig);
            g_kept = ElementsKeptAlive();
            g_name_after = self->FindName<plat::xaml::Grid>("grdStatus") ? self->ClassName() : "";
            return kHrOk;
          }));
  key->Click.Add(handler.get());
  ASSERT_TRUE(Tap(key));  // the status bar's own handler goes first: home
  kept = g_kept;
  name_after = g_name_after;
  EXPECT_EQ(CurrentPageId, kPageConfig);
  EXPECT_GE(kept, 1u);
  EXPECT_EQ(name_after, "Status");
  EXPECT_EQ(ElementsKeptAlive(), 0u);
  EXPECT_EQ(GridContent(), Content{"Page_Config"});
  // The real thing: the menu key of a page's status bar replaces that page.
  ASSERT_TRUE(Tap(Find<Button>(StatusControl.get(), "btngrdStatus_38").get()));
  EXPECT_EQ(GridContent(), Content{"Page_Home"});
}

TEST_F(PageTest, ThePagesReturnToTheHomePage) {
  // Through the status bar's menu key, or the page's own return key (the
  // checkerboard test page has none: it stays until another page is shown).
  for (uint32_t id : {kPageConfig, kPageTrigger, kPageFt, kPageAjustage}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(ShowPage(id), kHrOk);
    UserControl* page = ShownPage();
    Button* key = nullptr;
    if (StatusControl)
      key = Find<Button>(StatusControl.get(), "btngrdStatus_38").get();
    else
      key = Find<Button>(page, "btngrdAjust_19").get();
    ASSERT_TRUE(Tap(key));
    EXPECT_EQ(CurrentPageId, kPageHome);
    EXPECT_EQ(GridContent(), Content{"Page_Home"});
  }
}

}  // namespace
