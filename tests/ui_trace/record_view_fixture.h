// A record made by the recording path, and a trace page that opens it the
// way the user does: the page's "read file" key, "Lire fichier" in the block
// and file window, the record in the file window and its open key, then OK
// in the question of the replay window.
//
// The record (made once, on a data root of its own): A1 and A2 sampled every
// millisecond for two seconds, triggered after the first second; A1 is a
// cosine and A2 a sine of 500 scans a turn, so that A2 against A1 is a
// circle.
#pragma once
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/list_box.h"
#include "recording/record_loading.h"
#include "support/nominal_calibration.h"
#include "support/recording_fixture.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace qar_test {

constexpr uint64_t kRecordPreTriggerScans = 1000;
constexpr uint64_t kRecordScans = 2000;
constexpr double kRecordScansPerTurn = 500.0;
constexpr double kRecordAmplitude = 12000.0;  // raw counts around mid-scale

class TwoChannelRecordMaker : public RecordingFixture {
 public:
  void TestBody() override {}
  // The record file's bytes (made at the first call).
  static const std::string& Bytes() {
    static std::string made;
    if (made.empty()) {
      TwoChannelRecordMaker maker;
      maker.SetUp();
      made = maker.Make();
      maker.TearDown();
    }
    return made;
  }

 private:
  std::string Make() {
    value = [](int ch, uint64_t n) {
      const double a = 2.0 * M_PI * static_cast<double>(n) / kRecordScansPerTurn;
      const double v = ch == 0 ? std::cos(a) : ch == 1 ? std::sin(a) : 0.0;
      return static_cast<uint16_t>(std::lround(32768.0 + kRecordAmplitude * v));
    };
    // A calibrated front end: the record keeps its gains and offsets.
    NominalCalibration();
    FittedChannelCount = static_cast<uint8_t>(ModuleCount * 20);
    ApplyAllChannelSettings();
    Record({0, 1});              // 1 ms
    ::Setup.FilePreTrigger = 1;  // one second of scans before the trigger
    StartRun();
    Frames(kRecordPreTriggerScans);
    Trigger();
    for (uint64_t i = kRecordPreTriggerScans; i < kRecordScans; ++i) {
      Frame();
      if (frame_ % 20 == 0) Flush();
    }
    StopRun();
    return root_.Read("sdcard/FolderREC/File_Record_0001.rec");
  }
};

// Base: a trace page fixture (TracePageTest, XyPageTest).
template <class Base>
class RecordViewTest : public Base {
 protected:
  static void SetUpTestSuite() { TwoChannelRecordMaker::Bytes(); }
  void SetUp() override {
    Base::SetUp();
    this->root_.Write("sdcard/FolderREC/File_Record_0001.rec", TwoChannelRecordMaker::Bytes());
    std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
  }
  void TearDown() override {
    // The replay lets go of its file, the record view and the memory output
    // end.
    ResetRecordingState();
    Base::TearDown();
  }
  static plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  static uint32_t TopId() { return PopupWindowIdAt(PopupDepth); }
  // From the page's "read file" key (pressed by press_read_file) to the
  // record shown.
  void OpenRecord(const std::function<bool()>& press_read_file) {
    ASSERT_TRUE(press_read_file());
    this->Advance(100);
    ASSERT_EQ(TopId(), kWndBlocFichier);
    auto bloc = this->template Find<plat::xaml::Grid>(Top(), "grdBlocFichier");
    ASSERT_TRUE(bloc);
    ASSERT_TRUE(this->Tap(bloc->Children().At(4)));  // "Lire fichier"
    this->Advance(100);
    ASSERT_EQ(TopId(), kWndFichier);
    auto folders = this->template Find<plat::xaml::ListBox>(Top(), "lstDossier");
    size_t folder = folders->ItemCount();
    for (size_t i = 0; i < folders->ItemCount(); i++)
      if (folders->ItemAt(i)->GetName().find("FolderREC") != std::string::npos) folder = i;
    ASSERT_LT(folder, folders->ItemCount()) << "no FolderREC in the folder list";
    ASSERT_TRUE(this->Tap(folders->ItemAt(folder)));
    this->Advance(5);
    auto files = this->template Find<plat::xaml::ListBox>(Top(), "lstFichier");
    size_t file = files->ItemCount();
    for (size_t i = 0; i < files->ItemCount(); i++) {
      auto* item = dynamic_cast<plat::xaml::FrameworkElement*>(files->ItemAt(i)->GetContentElement());
      if (item && item->GetName().find("File_Record_0001.rec") != std::string::npos) file = i;
    }
    ASSERT_LT(file, files->ItemCount()) << "the record is not in the file list";
    ASSERT_TRUE(this->Tap(files->ItemAt(file)));
    this->Advance(5);
    auto keys = this->template Find<plat::xaml::Grid>(Top(), "grdFichier");
    ASSERT_TRUE(this->Tap(keys->Children().At(6)));  // open
    this->Advance(5);
    ASSERT_EQ(TopId(), kWndPlay);
    auto play = this->template Find<plat::xaml::Grid>(Top(), "grdPlay");
    ASSERT_TRUE(this->Tap(play->Children().At(2)));  // OK
    this->Advance(50);
    RunBackgroundCalls();  // what the background thread would run meanwhile
    ASSERT_EQ(Top(), nullptr) << "a window is still open";
  }
};

}  // namespace qar_test
