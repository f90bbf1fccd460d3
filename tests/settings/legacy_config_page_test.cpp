// The legacy configuration level driven by its keys: the factory reset
// behind its question, the setup saved under a typed name (and the question
// when the file exists), the setup recovered from the list of setup files,
// the file number; and the mode clock text of the trace screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/buzzer.h"
#include "acquisition/clock_time.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "legacy_pages_fixture.h"
#include "recording/legacy_file_manager.h"
#include "settings/config_handlers.h"
#include "settings/legacy_page_values.h"
#include "settings/text_entry.h"

namespace {

class LegacyConfigPage : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    ResetLegacyFileManagerState();
    std::strcpy(Prefs.BrowseFolder, "\\");
    Prefs.FolderMarker = kFolderMarkerValue;
    PendingToneSequence = 0;
  }
  void TearDown() override {
    ResetLegacyFileManagerState();
    PendingToneSequence = 0;
    LegacyPages::TearDown();
  }
  // The name typed on the text entry of "Sauve", then its "Retour".
  void SaveAs(const char* name) {
    Press(kMiSetupFileName);
    ASSERT_EQ(LegacyInputMode, kInputTextEntry);
    std::memset(TextEntry.Buffer, ' ', TextEntry.Length);
    std::memcpy(TextEntry.Buffer, name, std::strlen(name));
    Press(kMiReturn);
  }
  std::string Saved(const char* rel) const { return root_.Read(std::string("sdcard/") + rel); }
};

TEST_F(LegacyConfigPage, ResetConfigurationAsksThenRestoresTheFactorySetup) {
  OpenConfigurationPage();
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiSetupReset), MenuRecord(kMiSetupSave),
                                                   MenuRecord(kMiSetupRecover)}));
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[ConfigurationLevel]), "Configuration");
  EXPECT_EQ(IsPrintMenuShown(), 0);
  ::Setup.DateFormat = 2;
  // While a run goes on nothing is asked.
  Prefs.RecorderState = 1;
  Press(kMiSetupReset);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{qar_test::kStopFirst});
  EXPECT_EQ(KeyOf(kMiConfirm), -1);
  Prefs.RecorderState = 0;
  // "Annuler" keeps the setup and gives the level back.
  Press(kMiSetupReset);
  Press(kMiCancel);
  EXPECT_EQ(::Setup.DateFormat, 2);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiSetupReset));
  Prefs.Language = kLangEnglish;
  Press(kMiSetupReset);
  Press(kMiConfirm);
  EXPECT_EQ(::Setup.DateFormat, 0);
  EXPECT_EQ(Prefs.Language, kLangEnglish);
  EXPECT_EQ(PendingToneSequence, kToneSettingsReset);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiSetupReset));
}

TEST_F(LegacyConfigPage, TheSetupIsSavedUnderTheTypedNameAndAnExistingFileIsAskedFor) {
  OpenConfigurationPage();
  Press(kMiSetupSave);
  EXPECT_EQ(IsPrintMenuShown(), 1);
  // "Numéro fichier" stays within 1..15.
  Press(kMiSetupFileNumber);
  MenuState.MenuEditStep = 20;
  Plus();
  EXPECT_EQ(SetupFilesPage.FileNumber, 15);
  Minus();
  EXPECT_EQ(SetupFilesPage.FileNumber, 1);
  MenuState.MenuEditStep = 1;
  ::Setup.DateFormat = 1;
  SaveAs("BENCH1");
  EXPECT_EQ(PostedErrors().back(), "Ecriture OK ");
  ASSERT_EQ(Saved("BENCH1.cnf").size(), sizeof ::Setup);
  EXPECT_EQ(static_cast<uint8_t>(Saved("BENCH1.cnf")[offsetof(SetupBlock, DateFormat)]), 1);
  // Again: the file exists; "Valider" replaces it with the setup of now.
  ::Setup.DateFormat = 2;
  SaveAs("BENCH1");
  EXPECT_EQ(static_cast<uint8_t>(Saved("BENCH1.cnf")[offsetof(SetupBlock, DateFormat)]), 1);
  Press(kMiConfirm);
  EXPECT_EQ(static_cast<uint8_t>(Saved("BENCH1.cnf")[offsetof(SetupBlock, DateFormat)]), 2);
  EXPECT_EQ(PostedErrors().back(), "Ecriture OK ");
  // A name that is no file name is refused, nothing written.
  SaveAs("..");
  EXPECT_EQ(PostedErrors().back(), "Nom de fichier trop long ou faux");
  // "Retour" goes back to the configuration level.
  Press(kMiReturn);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiSetupReset));
}

TEST_F(LegacyConfigPage, RecoverFromDiskLoadsAChosenSetupAndListsAgain) {
  ::Setup.DateFormat = 2;
  ASSERT_EQ(WriteFileAtomically("\\SD card\\kept.cnf", &::Setup, sizeof ::Setup), 0u);
  ::Setup.DateFormat = 0;
  OpenConfigurationPage();
  Prefs.RecorderState = 1;
  Press(kMiSetupRecover);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{qar_test::kStopFirst});
  EXPECT_EQ(FileListEntries, nullptr);
  Prefs.RecorderState = 0;
  Press(kMiSetupRecover);
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  EXPECT_EQ(MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 0)], MenuRecord(kMiReturn));  // the list's own level
  ASSERT_EQ(FileManager.FileListCount, 1u);
  Touch(MenuPanelLeft() + 10, kFileListTop + 5);
  DispatchLegacyInput(0);
  const uint32_t builds = FileManager.ListBuilds;
  Press(kMiFilesLoad);
  EXPECT_EQ(::Setup.DateFormat, 2);
  EXPECT_GT(FileManager.ListBuilds, builds);  // the list opened again
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  Press(kMiReturn);  // back to the configuration page
  EXPECT_EQ(MenuSlotItem(2), MenuRecord(kMiSetupRecover));
}

TEST_F(LegacyConfigPage, TheModeClockTextIsWrittenOnTheTraceScreenWhenItChanges) {
  CurrentClockTime.ClockHour = 10;
  CurrentClockTime.ClockMinute = 20;
  CurrentClockTime.ClockSecond = 30;
  LegacyScreenId = kLegacyScreenMainMenu;
  DrawModeClockText();
  EXPECT_EQ(ModeClockWrites, 0u);
  LegacyScreenId = kLegacyScreenTrace;
  DrawModeClockText();
  DrawModeClockText();
  EXPECT_EQ(ModeClockWrites, 1u);
  EXPECT_EQ(std::string(ModeClockText).rfind("10:20:30", 0), 0u) << ModeClockText;
  CurrentClockTime.ClockSecond = 31;
  DrawModeClockText();
  EXPECT_EQ(ModeClockWrites, 2u);
}

}  // namespace
