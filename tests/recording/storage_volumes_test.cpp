// The storage volumes and the folders of the file contexts: the current folder
// cut back to what exists, the first initialisation of the folder strings, the
// USB choice without a USB disk, the volume-and-folder text, free space and
// media presence.
#include "recording/storage_volumes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/recording_fixture.h"

namespace {

class StorageVolumes : public qar_test::RecordingFixture {
 protected:
  std::string EnsureFor(const char* folder) {
    Prefs.FileContext = 1;
    std::strcpy(::Setup.RecordFolder, folder);
    EnsureCurrentFolder();
    return ::Setup.RecordFolder;
  }
};

TEST_F(StorageVolumes, TheCurrentFolderIsItsDeepestExistingLevel) {
  root_.Write("sdcard/FolderREC/Deep/Er/file.txt", "x");
  root_.Write("sdcard/ABCDEFGHIJKLMNOP/file.txt", "x");
  struct Case {
    const char* folder;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"\\FolderREC\\", "\\FolderREC\\"},
      {"\\FolderREC\\Sub\\", "\\FolderREC\\"},
      {"\\FolderREC\\Deep\\Er\\", "\\FolderREC\\Deep\\Er\\"},
      {"\\folderrec\\deep\\", "\\folderrec\\deep\\"},  // the media are case-blind
      {"\\FolderREC\\Deep", "\\FolderREC\\Deep\\"},    // a closing "\" is added
      {"\\Missing\\FolderREC\\", "\\"},
      {"", "\\"},
      {"\\", "\\"},
      {"\\FolderREC\\\\Deep\\", "\\FolderREC\\"},  // an empty level counts as missing
      // Only the first 16 characters of a level are a level.
      {"\\ABCDEFGHIJKLMNOPQRST\\", "\\ABCDEFGHIJKLMNOP\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnsureFor(c.folder), c.expected) << c.folder;
  EXPECT_EQ(Prefs.FolderMarker, kFolderMarkerValue);
}

TEST_F(StorageVolumes, TheFirstCheckRepairsTheFolderStringsAndKeepsTheRecordingFolder) {
  Prefs.FolderMarker = 0;  // preferences of an older or empty image
  std::strcpy(Prefs.BrowseFolder, "garbage");
  std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
  std::memset(Prefs.ChartImageFolder, 'x', sizeof Prefs.ChartImageFolder);  // no terminator
  std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
  Prefs.FileContext = 1;
  EnsureCurrentFolder();
  EXPECT_STREQ(::Setup.RecordFolder, "\\FolderREC\\");
  EXPECT_STREQ(Prefs.BrowseFolder, "");
  EXPECT_STREQ(Prefs.FolderText57B, "\\FolderREC\\");
  EXPECT_STREQ(Prefs.ChartImageFolder, "");
  EXPECT_EQ(Prefs.FolderMarker, kFolderMarkerValue);
  // Once initialised, a string is only cut back by its own context's check.
  std::strcpy(Prefs.BrowseFolder, "garbage");
  EnsureCurrentFolder();
  EXPECT_STREQ(Prefs.BrowseFolder, "garbage");
}

TEST_F(StorageVolumes, AUsbChoiceWithoutAUsbDiskBecomesTheSdCard) {
  Prefs.FileContext = 1;
  ::Setup.RecordingVolume = 1;
  EXPECT_EQ(GetCurrentVolume(), 0);
  EXPECT_EQ(::Setup.RecordingVolume, 0);  // stored so
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  ::Setup.RecordingVolume = 1;
  EXPECT_EQ(GetCurrentVolume(), 1);
  EXPECT_EQ(StorageMediaCount, 2);
  char path[300];
  std::strcpy(::Setup.RecordFolder, "\\");
  EXPECT_STREQ(BuildCurrentFolderPath(path), "\\USB HD\\");
  // Each context keeps its own volume and folder.
  Prefs.FileContext = 0;
  Prefs.BrowseVolume = 0;
  std::strcpy(Prefs.BrowseFolder, "\\FolderREC\\");
  EXPECT_STREQ(BuildCurrentFolderPath(path), "\\SD card\\FolderREC\\");
}

TEST_F(StorageVolumes, VolumeAndFolderText) {
  Prefs.FileContext = 1;
  root_.Write("sdcard/ABCDEFGHIJ/f", "x");
  std::strcpy(::Setup.RecordFolder, "\\ABCDEFGHIJ\\");
  char text[64];
  // 8 + 12 + 1 >= 15: the label, "..", the folder without its first 9 characters.
  EXPECT_EQ(FormatVolumeAndFolder(text, 15), 12u);
  EXPECT_STREQ(text, "Carte SD..IJ\\");
  EXPECT_EQ(FormatVolumeAndFolder(text, 40), 12u);
  EXPECT_STREQ(text, "Carte SD\\ABCDEFGHIJ\\");
  SetCurrentLanguage(kLangEnglish);
  FormatCurrentLocation();
  EXPECT_STREQ(LocationText, "SD card..HIJ\\");
}

TEST_F(StorageVolumes, FreeSpaceAndPresence) {
  plat::VolumeFault fault;
  fault.free_bytes = 4242;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  EXPECT_EQ(GetVolumeFreeBytes(0), 4242u);
  EXPECT_EQ(GetVolumeFreeBytes(1), ~uint64_t{0});  // no USB disk: all ones
  EXPECT_EQ(RefreshMediaPresence(), 0);
  EXPECT_EQ(WarnIfNoMedia(), 0);
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::SdCard, false));
  EXPECT_EQ(WarnIfNoMedia(), 1);
  EXPECT_EQ(StorageMediaCount, 0);
  ASSERT_EQ(messages_.Errors().size(), 1u);
  EXPECT_EQ(messages_.Errors()[0], "Pas de disque ou de cl\xE9 USB ");
  // An empty USB disk is a present one.
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  EXPECT_EQ(RefreshMediaPresence(), 1);
  EXPECT_EQ(PathExists("\\USB HD"), 1);
  EXPECT_EQ(PathExists("\\USB HD\\none.rec"), 0);
}

TEST_F(StorageVolumes, FileNamesCompareWithoutCase) {
  EXPECT_EQ(CompareFileNames("rec.TXT", "REC.txt"), 0);
  EXPECT_EQ(CompareFileNames("rec.TXT", "REC.txt2"), 1);
  const std::string longer(200, 'a');
  EXPECT_EQ(CompareFileNames(longer.c_str(), (std::string(127, 'A') + "b").c_str()), 0);  // 127 compared
}

}  // namespace
