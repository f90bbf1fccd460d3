// The name file of the measurement CSV export: read at start-up, written when
// the name's text entry closes.
#include "settings/math_file.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "analysis/measurement_readout.h"
#include "core/file_access.h"
#include "platform/os/files.h"
#include "settings/legacy_menu.h"
#include "settings/menu_items.h"
#include "settings/system_menus.h"
#include "settings/text_entry.h"
#include "settings_fixture.h"

namespace {

using MathFile = qar_test::SettingsFixture;

TEST_F(MathFile, TheNameFileGivesTheCsvName) {
  ResetMeasurementReadoutState();
  // No file: the name stays empty.
  LoadMathFile();
  EXPECT_STREQ(MeasurementFileName, "");
  // Ten bytes and more: the first ten, ended.
  root_.Write("flashdisk/mathfile", "essai_2024_long");
  // The file holds 15 characters; the first 10 are taken and "_long" is dropped.
  LoadMathFile();
  EXPECT_STREQ(MeasurementFileName, "essai_2024");
  // A 4-byte file takes its bytes; the rest of the name keeps what it held,
  // and the eleventh byte stays the end.
  std::memset(MeasurementFileName, 'z', sizeof MeasurementFileName);
  root_.Write("flashdisk/mathfile", "mesu");
  LoadMathFile();
  // The 4 bytes read replace the first four characters and the six after them stay z. A short file
  // therefore does not clear an older name.
  EXPECT_EQ(std::string(MeasurementFileName, 10), "mesuzzzzzz");
  // The whole buffer was filled with z, its last byte included, so this zero was written by the
  // load.
  EXPECT_EQ(MeasurementFileName[10], '\0');
  ResetMeasurementReadoutState();
}

TEST_F(MathFile, AnUnsafeNameFromTheFileReachesNoPath) {
  // Exactly ten characters, so the load takes the name whole and the refusal has to come from the
  // building of the path.
  root_.Write("flashdisk/mathfile", "..\\..\\evil");
  LoadMathFile();
  char path[kPathBufferSize];
  EXPECT_FALSE(BuildMeasurementCsvPath(path));
  // A refusal also empties the path, so a caller that ignores the result does not hold a partial
  // one.
  EXPECT_STREQ(path, "");
  root_.Write("flashdisk/mathfile", "mesures   ");
  LoadMathFile();
  EXPECT_TRUE(BuildMeasurementCsvPath(path));
  // The three blanks that pad the name to ten characters are removed before the extension is
  // added.
  EXPECT_STREQ(path, "\\SD card\\mesures.csv");
  ResetMeasurementReadoutState();
}

TEST_F(MathFile, SavingWritesTheTenBytesAndReadsBack) {
  // 11 bytes: nine characters, the written zero and the literal's own terminator, which fills the
  // last byte of the buffer.
  std::memcpy(MeasurementFileName, "releve_01\0", 11);
  EXPECT_EQ(SaveMathFile(), 0u);
  // The length is given because the file holds all ten bytes, the zero after the name included.
  EXPECT_EQ(root_.Read("flashdisk/mathfile"), std::string("releve_01\0", 10));
  EXPECT_FALSE(root_.Exists("flashdisk/mathfile.tmp"));
  // Cleared so that the name checked below can only come from the file.
  std::memset(MeasurementFileName, 0, sizeof MeasurementFileName);
  LoadMathFile();
  EXPECT_STREQ(MeasurementFileName, "releve_01");
  EXPECT_TRUE(PostedErrors().empty());
  ResetMeasurementReadoutState();
}

TEST_F(MathFile, AFullVolumeKeepsTheOldFileWholeAndIsReported) {
  root_.Write("flashdisk/mathfile", "ancien_nom");
  std::memcpy(MeasurementFileName, "nouveau_nm", 11);
  plat::VolumeFault fault;
  // The volume fills up after 4 of the 10 bytes, in the middle of the name.
  fault.full_after_bytes = 4;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  EXPECT_NE(SaveMathFile(), 0u);
  plat::ClearVolumeFaults();
  // The old name survives because the new one does not reach the real file until it has been
  // written completely.
  EXPECT_EQ(root_.Read("flashdisk/mathfile"), "ancien_nom");
  EXPECT_FALSE(root_.Exists("flashdisk/mathfile.tmp"));
  // An ASSERT, since the next line reads the first entry and must not run on an empty list.
  ASSERT_EQ(PostedErrors().size(), 1u);
  EXPECT_EQ(PostedErrors()[0], "Erreur de sauvegarde");
  ResetMeasurementReadoutState();
}

TEST_F(MathFile, TheNameEntrySavesTheNameWhenItCloses) {
  ResetLegacyMenuState();
  ResetTextEntryState();
  std::memcpy(MeasurementFileName, "abc       ", 11);
  PlaceMenuItem(0, MenuRecord(kMiRecordMathFileName));
  SelectMenuSlot(0);
  const MenuItem* item = MenuRecord(kMiRecordMathFileName);
  // The handler takes the address of its record as its first argument, and works on the slot
  // selected just before.
  item->Handler(reinterpret_cast<uintptr_t>(item), 0, 0);
  ASSERT_EQ(TextEntry.Open, 1);
  EXPECT_EQ(TextEntry.Length, 10);
  // The key overwrites the first character and does not insert, so "abc" becomes "xbc" and the
  // padding keeps its length.
  TextEntryKey('x');
  // Closing the entry is what writes the file; typing alone changes the name in memory.
  CloseTextEntry();
  EXPECT_STREQ(MeasurementFileName, "xbc       ");
  EXPECT_EQ(root_.Read("flashdisk/mathfile"), "xbc       ");
  // Another text item's entry saves nothing.
  root_.Write("flashdisk/mathfile", "autre_nom ");
  PlaceMenuItem(0, MenuRecord(kMiMarkerText));
  SelectMenuSlot(0);
  ASSERT_TRUE(OpenTextEntryForItem());
  CloseTextEntry();
  // The file still holds the text planted above. A save on closing would have replaced it with
  // "xbc" and its padding.
  EXPECT_EQ(root_.Read("flashdisk/mathfile"), "autre_nom ");
  ResetLegacyMenuState();
  ResetTextEntryState();
  ResetMeasurementReadoutState();
}

}  // namespace
