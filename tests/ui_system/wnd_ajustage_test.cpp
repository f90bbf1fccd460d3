// The calibration window as the options window opens it: the calibration
// date from the calibration file, the demonstration mode switched at once
// and in "ConfApp.bin", the service page refused in demonstration mode and
// with the FPGA in error, and the recovery of the factory calibration after
// its question (the working file written with the factory file's times).
#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/clock_time.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "platform/os/files.h"
#include "service_screens_fixture.h"

namespace {

using qar_test::UiDriver;

class CalibrationWindow : public qar_test::ServiceScreenTest {
 protected:
  void SetUp() override {
    ServiceScreenTest::SetUp();
    AppConfig = AppConfigBlock{4321, 0, 0, 1, 0};
    SaveConfApp();
  }
  static CalibrationData Words(uint16_t gain) {
    CalibrationData c{};
    for (auto& g : c.Gain) g = gain;
    for (auto& r : c.Reference) r = 50000;
    return c;
  }
  // A calibration file with its words and creation time.
  void WriteCalibration(uint8_t kind, const CalibrationData& c, const plat::SystemTime& created) {
    char path[kPathBufferSize];
    CalibrationFileName(path, kind);
    ASSERT_EQ(WriteFileAtomically(path, &c, sizeof c), 0u);
    ASSERT_TRUE(plat::SetFileTimes(path, created, created, created));
  }
  static CalibrationData Stored(uint8_t kind) {
    char path[kPathBufferSize];
    CalibrationFileName(path, kind);
    CalibrationData c{};
    uint32_t count = 0;
    ReadFileImage(path, false, &c, sizeof c, &count);
    return c;
  }
  static plat::SystemTime Created(uint8_t kind) {
    char path[kPathBufferSize];
    CalibrationFileName(path, kind);
    plat::FileTimes t;
    EXPECT_TRUE(plat::GetFileTimes(path, &t));
    return t.created;
  }
  static plat::SystemTime At(uint16_t year, uint16_t month, uint16_t day, uint16_t h, uint16_t m, uint16_t s) {
    plat::SystemTime t;
    t.year = year, t.month = month, t.day = day, t.hour = h, t.minute = m, t.second = s;
    return t;
  }
  // The window with a popup under it, as the options window leaves it.
  void OpenOverAnother() {
    ASSERT_NE(Open(kWndAjustage, 0), nullptr);
    ASSERT_EQ(OpenWindow(kWndAjustage), kHrOk);  // stands for the popup that opened it
    Advance(500);
    window_ = Top();
  }
};

TEST_F(CalibrationWindow, ShowsTheCalibrationDateAndSwitchesTheDemonstrationMode) {
  WriteCalibration(1, Words(50000), At(2020, 1, 2, 3, 4, 5));
  WriteCalibration(0, Words(51000), At(2023, 6, 7, 8, 9, 10));
  LoadCalibrationFile(0);
  ASSERT_NE(Open(kWndAjustage, 0), nullptr);
  EXPECT_EQ(TextAt("grdAjustage", 1), "Récupération des coefficients usine");
  // The date in numbers, day first in the French order.
  EXPECT_EQ(TextAt("grdAjustage", 3), "Etalonnage Total\nDate de calibration 08:09:10 07/06/2023");
  EXPECT_EQ(TextOf("chkgrdSuppl_0"), "Mode démo");
  EXPECT_FALSE(BoxChecked("chkgrdSuppl_0"));

  TapIn("chkgrdSuppl_0");
  EXPECT_EQ(SimulationMode.load(), 1) << "the engine runs on simulated frames at once";
  EXPECT_EQ(AppConfig.ForceSimulation, 1);
  EXPECT_EQ(root_.Read("flashdisk/ConfApp.bin")[5], 1);
  TapIn("chkgrdSuppl_0");
  EXPECT_EQ(SimulationMode.load(), 0);
  EXPECT_EQ(root_.Read("flashdisk/ConfApp.bin")[5], 0);

  // Opened again: the box follows the stored byte.
  AppConfig.ForceSimulation = 1;
  TapIn("btngrdAjustage_4");
  Advance(500);
  EXPECT_EQ(results_, 1);
  ASSERT_NE(Open(kWndAjustage, 0), nullptr);
  EXPECT_TRUE(BoxChecked("chkgrdSuppl_0"));
}

TEST_F(CalibrationWindow, TheServicePageIsRefusedInDemonstrationModeOrWithTheFpgaInError) {
  for (int c = 0; c < 2; c++) {
    SCOPED_TRACE(c == 0 ? "demonstration mode" : "FPGA in error");
    AppConfig.ForceSimulation = c == 0 ? 1 : 0;
    FpgaLoadErrorFlag = c == 1 ? 1 : 0;
    ASSERT_NE(Open(kWndAjustage, 0), nullptr);
    TapIn("btngrdAjustage_2");
    Advance(500);
    EXPECT_EQ(ErrorShown(), "Mode démo activé, Ajustage Impossible");
    EXPECT_EQ(GridContent().at(0), "Page_Home");
    CloseTop("btnErreurExit");
    Advance(500);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAjustage}) << "the window stays";
    TapIn("btngrdAjustage_4");
    Advance(500);
  }
  FpgaLoadErrorFlag = 0;
  AppConfig.ForceSimulation = 0;
  ReachAdjustmentPage();
}

TEST_F(CalibrationWindow, RecoveryReloadsTheFactoryCalibration) {
  const plat::SystemTime factory_time = At(2021, 3, 4, 10, 20, 30);
  CalibrationData factory = Words(52000);
  factory.Offset[2] = 9000;  // out of its window: repaired on the way
  WriteCalibration(1, factory, factory_time);
  WriteCalibration(0, Words(51000), At(2024, 1, 1, 0, 0, 0));
  CalibrationBlock = Words(51000);
  AdjustmentValidated = 1;

  // Answered no: the three popups go and nothing is reloaded.
  OpenOverAnother();
  TapIn("btngrdAjustage_0");
  Advance(500);
  EXPECT_EQ(Question(), "Récupération coefficients usine");
  Answer(false);
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(CalibrationBlock.Gain[0], 51000);
  EXPECT_EQ(Stored(0).Gain[0], 51000);

  // Answered yes.
  OpenOverAnother();
  TapIn("btngrdAjustage_0");
  Advance(500);
  Answer(true);
  Advance(500);
  EXPECT_EQ(InfoShown(), "Récupération des coefficients effectuée");
  EXPECT_EQ(InfoWindowClosable, 1);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndInfo});
  EXPECT_EQ(CalibrationBlock.Gain[0], 52000);
  EXPECT_EQ(CalibrationBlock.Offset[2], kOffsetReplacement);
  EXPECT_EQ(Stored(0).Gain[5], 52000);
  EXPECT_EQ(Stored(0).Offset[2], kOffsetReplacement);
  EXPECT_EQ(Stored(1).Offset[2], 9000) << "the factory file is left as it is";
  EXPECT_EQ(AdjustmentValidated, 0);
  const plat::SystemTime created = Created(0);
  EXPECT_EQ(plat::SystemTimeToMs(created) / 1000, plat::SystemTimeToMs(factory_time) / 1000);
}

TEST_F(CalibrationWindow, RecoveryWithoutAFactoryFileChangesNothing) {
  WriteCalibration(0, Words(51000), At(2024, 1, 1, 0, 0, 0));
  CalibrationBlock = Words(51000);
  OpenOverAnother();
  TapIn("btngrdAjustage_0");
  Advance(500);
  Answer(true);
  Advance(500);
  EXPECT_EQ(ErrorShown(), "Coefficients usine introuvables");
  EXPECT_EQ(CalibrationBlock.Gain[0], 51000);
  EXPECT_EQ(Stored(0).Gain[0], 51000);
  EXPECT_EQ(plat::SystemTimeToMs(Created(0)) / 1000, plat::SystemTimeToMs(At(2024, 1, 1, 0, 0, 0)) / 1000);
}

TEST_F(CalibrationWindow, TheLayoutShowsItsControls) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    ::Setup.DateFormat = lang == kLangEnglish ? 1 : 0;  // the month first in English
    ASSERT_NE(Open(kWndAjustage, 0), nullptr);
    // The date in numbers: no month name run into the day.
    const std::string status = TextAt("grdAjustage", 3);
    ASSERT_GE(status.size(), 10u);
    const std::string date = status.substr(status.size() - 10);
    EXPECT_TRUE(date[2] == '/' && date[5] == '/' && date.find_first_not_of("0123456789/") == std::string::npos)
        << status;
    qar_test::ExpectLayout(window_, {
                                        {"grdAjustage", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>},
                                        {"btngrdAjustage_0", "grdAjustage", 0, qar_test::IsKind<Button>},
                                        {"btngrdAjustage_2", "grdAjustage", 2, qar_test::IsKind<Button>},
                                        {"chkgrdSuppl_0", "grdAjustage", 4, qar_test::IsKind<plat::xaml::CheckBox>},
                                        {"btngrdAjustage_4", "grdAjustage", 5, qar_test::IsKind<Button>},
                                    });
    EXPECT_EQ(TextAt("grdAjustage", 1),
              lang == kLangFrench ? "Récupération des coefficients usine" : "Recover the factory coefficients");
    ExpectTitle(G("grdAjustage"), 6, lang == kLangFrench ? "Ajustage électrique" : "Electronic calibration");
    SavePng(lang == kLangFrench ? "ui_wnd_ajustage_fr.png" : "ui_wnd_ajustage_en.png");
    TapIn("btngrdAjustage_4");
    Advance(500);
  }
}

}  // namespace
