// The adjustment run from the service page's "Ajustage" key: the progress
// popup starts the run on the background thread and moves its bar once a
// second; the run's end comes back on the user-interface thread, closes the
// popup, posts the validation and reports the outcome, also when the popup
// is no longer on top.
#include <gtest/gtest.h>

#include "acquisition/module_bus.h"
#include "platform/os/thread.h"
#include "platform/xaml/progress_bar.h"
#include "service_screens_fixture.h"
#include "support/lock_holder.h"

namespace {

using plat::xaml::BoolChangedEventArgs;
using plat::xaml::Object;
using qar_test::UiDriver;

class AdjustmentRun : public qar_test::ServiceScreenTest {
 protected:
  // The calls waiting for the background thread, taken off the queue.
  static std::vector<BackgroundCall> TakePosted() {
    std::vector<BackgroundCall> calls;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) calls.push_back(PendingBackgroundCallAt(i));
    ResetCallQueueState();
    return calls;
  }
  // "Ajustage": the popup opened, its run handed to the background thread.
  void StartRun() {
    ASSERT_TRUE(Tap(In<Button>("btngrdAjust_17").get()));
    Advance(5);
    ASSERT_EQ(TopId(), kWndEtalonnage);
    EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredAutoAdjust});
  }
  double Bar() {
    auto g = InTop<plat::xaml::Grid>("grdEtalonnage");
    auto* bar = g ? dynamic_cast<plat::xaml::ProgressBar*>(g->Children().At(1)) : nullptr;
    return bar ? bar->GetValue() : -1;
  }
  double BarMaximum() {
    auto g = InTop<plat::xaml::Grid>("grdEtalonnage");
    auto* bar = g ? dynamic_cast<plat::xaml::ProgressBar*>(g->Children().At(1)) : nullptr;
    return bar ? bar->GetMaximum() : -1;
  }
  // The run's end as the background thread gives it to the user interface.
  void EndOfRun() {
    ASSERT_TRUE(PostUiCall(EndAdjustmentRun));
    Pump();
    Advance(500);  // the report's opening fade
  }
};

TEST_F(AdjustmentRun, TheBarCountsTheSecondsAndTheEndReportsTheSavedValues) {
  ReachAdjustmentPage();
  TapIn("rbtgrdAjust_3");
  for (int i = 0; i < 6; i++) TapIn("rbtngrdAjust_14");  // range point 7: a 4 s run
  ASSERT_EQ(CalibrationRunSeconds, 4);
  StartRun();
  EXPECT_EQ(TopTextAt("grdEtalonnage", 0), "Etalonnage en cours…");
  EXPECT_EQ(BarMaximum(), 4.0);
  EXPECT_TRUE(WindowTimerRunning(kTimerEtalonnage));
  std::vector<double> seen = {Bar()};
  for (int s = 0; s < 6; s++) {
    Advance(1000);
    seen.push_back(Bar());
  }
  // The count goes 0, 1, 2, 3, 4, 5 and back to 0; the bar shows the count
  // of 5 as full, its maximum.
  EXPECT_EQ(seen, (std::vector<double>{0, 1, 2, 3, 4, 4, 0}));

  EndOfRun();
  EXPECT_FALSE(WindowTimerRunning(kTimerEtalonnage));
  EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredValidateAdjustment});
  EXPECT_EQ(InfoShown(), "Ajustage effectué\nValeur sauvegardée");
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndInfo}) << "the progress popup went";
}

TEST_F(AdjustmentRun, AFailedRunShowsTheBoardsToCheck) {
  ReachAdjustmentPage();
  for (int c = 0; c < 2; c++) {
    SCOPED_TRACE(c == 0 ? "calibration words out of their windows" : "a step of the run failed");
    StartRun();
    if (c == 0) CalibrationError = 1;
    if (c == 1) AdjustFailureCount = 2;
    EndOfRun();
    EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredValidateAdjustment}) << "validated all the same";
    EXPECT_EQ(ErrorShown(), "Etalonnage incomplet ou incorrect\nCarte Z1 A1 A2");
    CloseTop("btnErreurExit");
    Advance(500);
    CalibrationError = 0;
  }
}

TEST_F(AdjustmentRun, TheEndOfARunWhoseProgressPopupWentIsStillValidatedAndReported) {
  ReachAdjustmentPage();
  StartRun();
  // Another popup over the progress popup: it does not take the run's end.
  ASSERT_EQ(OpenWindow(kWndReglage), kHrOk);
  Advance(500);
  int signals = 0;
  auto count = plat::xaml::MakeDelegate<BoolChangedEventArgs>([&](Object*, BoolChangedEventArgs* args) {
    if (args->new_value) signals++;
    return kHrOk;
  });
  Top()->IsEnabledChanged.Add(count.get());
  EndOfRun();
  EXPECT_EQ(signals, 0);
  Top()->IsEnabledChanged.Remove(count.get());
  EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredValidateAdjustment});
  EXPECT_EQ(InfoShown(), "Ajustage effectué\nValeur sauvegardée");
  EXPECT_FALSE(WindowTimerRunning(kTimerEtalonnage));

  // The page left before the run ended.
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  EndOfRun();
  EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredValidateAdjustment});
  EXPECT_EQ(InfoShown(), "Ajustage effectué\nValeur sauvegardée");
}

TEST_F(AdjustmentRun, AColdJunctionRunOnTheSimulatedInstrument) {
  ModuleCount = 1;
  ReachAdjustmentPage();
  TapIn("rbtgrdAjust_5");
  ASSERT_EQ(CalibrationRunSeconds, 10);
  StartRun();
  // The background thread runs the adjustment in program time, then hands its end over.
  qar_test::LockHolder::RunWhileHeld("background", [] { DeferredAutoAdjust(); });
  Pump();
  Advance(500);
  EXPECT_FALSE(WindowTimerRunning(kTimerEtalonnage));
  EXPECT_NE(TopId(), kWndEtalonnage);
  EXPECT_EQ(TakePosted(), std::vector<BackgroundCall>{DeferredValidateAdjustment});
  EXPECT_NE(ModuleEepromImage[0][0], 0) << "the module's cold-junction word was measured";
  EXPECT_TRUE(TopId() == kWndInfo || TopId() == kWndErreur);
  ModuleCount = 0;
}

TEST_F(AdjustmentRun, TheLayoutShowsItsControls) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    ReachAdjustmentPage();
    StartRun();
    Advance(2000);
    qar_test::ExpectLayout(Top(), {{"grdEtalonnage", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>}});
    EXPECT_EQ(TopTextAt("grdEtalonnage", 0), lang == kLangFrench ? "Etalonnage en cours…" : "Calibrating…");
    ExpectTitle(InTop<plat::xaml::Grid>("grdEtalonnage").get(), 2, lang == kLangFrench ? "Etalonnage" : "Calibration");
    SavePng(lang == kLangFrench ? "ui_wnd_etalonnage_fr.png" : "ui_wnd_etalonnage_en.png");
    EndOfRun();
    TakePosted();
    CloseTop("btnInfoExit");
    Advance(500);
    TapIn("btngrdAjust_19");
    Advance(5);
  }
}

}  // namespace
