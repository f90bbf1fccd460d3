// The setup and preferences files: loading by size, the start-up load, the saves
// and what a full or failing volume leaves behind.
#include "core/setup_files.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "core/setup_convert.h"
#include "platform/os/files.h"
#include "recording/record_run_state.h"
#include "setup_fixture.h"
#include "support/message_log.h"

namespace {

class SetupFiles : public qar_test::SetupFixture {
 protected:
  // A checked setup image of the given size with the given version word.
  std::string ImageOfSize(size_t size, int16_t version) {
    InitSetupDefaults();
    std::string bytes(reinterpret_cast<const char*>(&::Setup), sizeof ::Setup);
    bytes.resize(size, '\0');
    std::memcpy(bytes.data(), &version, 2);
    return bytes;
  }
  std::string Current() const { return std::string(reinterpret_cast<const char*>(&::Setup), sizeof ::Setup); }
};

TEST_F(SetupFiles, LoadDispatchesOnTheFileSize) {
  struct Case {
    size_t size;
    int16_t version;  // first word (the old layouts' version where they have one)
    uint32_t result;
  } const cases[] = {
      {34007, 50, 1}, {34008, 49, 1}, {34008, 50, 0}, {34009, 50, 1},
      {6900, 15, 0},  {6900, 13, 1},  {74600, 33, 0}, {74600, 34, 1},
  };
  for (const Case& c : cases) {
    std::string bytes = ImageOfSize(c.size, c.version);
    if (c.size == 34008) bytes[0x4e90] = 2;  // bench mode: forced off by the check after a load
    root_.Write("sdcard/s.cnf", bytes);
    std::memset(&::Setup, 0, sizeof ::Setup);
    ::Setup.ChannelRange[0] = 77;  // the setup before the load
    Prefs.SetupLoadedMarker = 0;
    EXPECT_EQ(LoadSetupFile("/SD card/s.cnf"), c.result) << c.size << " v" << c.version;
    if (c.result == 1) {
      EXPECT_EQ(::Setup.ChannelRange[0], 77) << "a refused file leaves the setup as it was";
      EXPECT_EQ(Prefs.SetupLoadedMarker, 0);
    } else {
      EXPECT_EQ(::Setup.SetupVersion, 50);
      EXPECT_EQ(::Setup.BenchMode, 0);
      EXPECT_EQ(Prefs.SetupLoadedMarker, 0x1234);
      EXPECT_EQ(Prefs.FileContext, 1);
    }
  }
  EXPECT_EQ(LoadSetupFile("\\SD card\\missing.cnf"), 1u);
}

TEST_F(SetupFiles, LoadedImageIsTakenWholeAndChecked) {
  std::string bytes = ImageOfSize(34008, 50);
  bytes[0x298 + 4] = 12;  // ChannelRange[4]
  bytes[0x298 + 5] = 40;  // out of range: clamped by the check
  root_.Write("sdcard/FolderREC/mine.cnf", bytes);
  std::memset(&::Setup, 0, sizeof ::Setup);
  EXPECT_EQ(LoadSetupFile("\\SD card\\FolderREC\\mine.cnf"), 0u);
  EXPECT_EQ(::Setup.ChannelRange[4], 12);
  EXPECT_EQ(::Setup.ChannelRange[5], 18);
}

TEST_F(SetupFiles, LastSetupNameComesFromThePath) {
  const std::string bytes = ImageOfSize(34008, 50);
  root_.Write("sdcard/FolderREC/Test.1.cnf", bytes);
  root_.Write("sdcard/FolderREC/A_very_long_setup_file_name.cnf", bytes);
  EXPECT_EQ(LoadSetupFile("/SD card/FolderREC/Test.1.cnf"), 0u);
  EXPECT_STREQ(Prefs.LastSetupName, "Test.1");
  EXPECT_EQ(LoadSetupFile("/SD card/FolderREC/A_very_long_setup_file_name.cnf"), 0u);
  EXPECT_STREQ(Prefs.LastSetupName, "A_very_long_setup");
  // The instrument's own backslash paths name the setup as well.
  EXPECT_EQ(LoadSetupFile("\\SD card\\FolderREC\\Test.1.cnf"), 0u);
  EXPECT_STREQ(Prefs.LastSetupName, "Test.1");
}

TEST(FileStem, NameBetweenTheLastSeparatorAndTheLastDot) {
  struct Case {
    const char* path;
    const char* stem;
  };
  const Case cases[] = {
      {"/SD card/FolderREC/test.cnf", "test"},
      {"\\SD card\\FolderREC\\File_Record_0001.rec", "File_Record_0001"},
      {"\\USB HD\\a/b\\c.d.e", "c.d"},
      {"\\SD card/x\\y/last", "last"},
      {"test.cnf", ""},
      {"", ""},
      {"\\SD card\\", ""},
      {"\\A_very_long_setup_file_name.cnf", "A_very_long_setup"},
  };
  for (const Case& c : cases) {
    char out[40] = "junk";
    GetFileStem(out, c.path);
    EXPECT_STREQ(out, c.stem) << c.path;
  }
}

TEST_F(SetupFiles, OlderImagesGoThroughTheirConverters) {
  std::string old(6900, '\0');
  old[0] = 16;
  old[3994] = 20;  // screen speed index 30 in this layout
  old[1764 + 27 * 40] = 'Z';
  root_.Write("sdcard/old.cnf", old);
  ::Setup.AlarmConditions[5].Channel = 33;
  EXPECT_EQ(LoadSetupFile("\\SD card\\old.cnf"), 0u);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 30u);
  EXPECT_EQ(::Setup.ChannelNames[208][0], 'Z');
  EXPECT_EQ(::Setup.AlarmConditions[5].Channel, 33);
  EXPECT_EQ(::Setup.SetupVersion, 50);
}

TEST_F(SetupFiles, StartUpLoadFallsBackToTheFactorySetup) {
  Prefs.Brightness = 31;
  Prefs.FileContext = 1;
  LoadConfigFiles();  // no files at all
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
  EXPECT_EQ(Prefs.Brightness, 31);

  root_.Write("flashdisk/qar810.cnf", std::string(1000, '\x05'));  // a size no layout has
  std::memset(&::Setup, 0, sizeof ::Setup);
  LoadConfigFiles();
  EXPECT_EQ(::Setup.ChannelRange[0], 9);

  std::string good = ImageOfSize(34008, 50);
  good[0x298] = 3;
  root_.Write("flashdisk/qar810.cnf", good);
  plat::VolumeFault fault;
  fault.fail_reads = true;  // the file is there but cannot be read
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  std::memset(&::Setup, 0, sizeof ::Setup);
  LoadConfigFiles();
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
  plat::ClearVolumeFaults();
  LoadConfigFiles();
  EXPECT_EQ(::Setup.ChannelRange[0], 3);
}

TEST_F(SetupFiles, ShortPreferencesFileKeepsTheRest) {
  std::string prefs(100, '\0');
  prefs[0] = 1;     // English
  prefs[0x2a] = 5;  // brightness, forced back to 31
  prefs[0x11] = 1;
  root_.Write("flashdisk/qar810.bbb", prefs);
  std::strcpy(Prefs.BrowseFolder, "\\kept\\");  // beyond the 100 bytes
  Prefs.Brightness = 7;
  LoadConfigFiles();
  EXPECT_EQ(Prefs.Language, 1);
  EXPECT_EQ(Prefs.InvertedBargraph, 1);
  EXPECT_EQ(Prefs.Brightness, 31);
  EXPECT_STREQ(Prefs.BrowseFolder, "\\kept\\");
}

// A preferences file of another size is damaged: what it holds is taken, and
// the file is kept aside before the shutdown save writes a whole one.
TEST_F(SetupFiles, ADamagedPreferencesFileIsKeptAsideAndTold) {
  std::string whole(1920, '\0');
  whole[0] = 1;
  whole[0x2a] = 9;
  const std::pair<const char*, std::string> cases[] = {
      {"short", whole.substr(0, 100)},
      {"long", whole + std::string(80, '\x55')},
      {"empty", std::string()},
  };
  for (const auto& [what, bytes] : cases) {
    std::filesystem::remove(root_.Host("flashdisk/qar810.bbb.refused"));
    root_.Write("flashdisk/qar810.bbb", bytes);
    std::memset(&Prefs, 0, sizeof Prefs);
    LoadConfigFiles();
    EXPECT_EQ(PrefsFileStartState.load(), kSetupFileRefused) << what;
    EXPECT_STREQ(RefusedPrefsCopyName(), "qar810.bbb.refused") << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.bbb.refused"), bytes) << what;
    EXPECT_EQ(Prefs.Language, bytes.empty() ? 0 : 1) << what;
    EXPECT_EQ(Prefs.Brightness, bytes.size() >= 1920 ? 9 : 31) << what;
    EXPECT_EQ(SaveConfigFiles(), 0u) << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.bbb").size(), 1920u) << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.bbb.refused"), bytes) << what;
  }
  // A whole file is taken with nothing to tell.
  LoadConfigFiles();
  EXPECT_EQ(PrefsFileStartState.load(), kSetupFileTaken);
  // One that cannot be read stays where it is, and is not saved over.
  root_.Write("flashdisk/qar810.bbb", whole);
  plat::VolumeFault fault;
  fault.fail_reads = true;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  LoadConfigFiles();
  plat::ClearVolumeFaults();
  EXPECT_EQ(PrefsFileStartState.load(), kSetupFileRefused);
  EXPECT_STREQ(RefusedPrefsCopyName(), "qar810.bbb");
  EXPECT_NE(SavePrefsFile(), 0u);
  EXPECT_EQ(root_.Read("flashdisk/qar810.bbb"), whole);
}

// A FIFO (or a folder) under the name of either application file is no file:
// the start does not wait on it, the factory setup and the start-up
// preferences are used, and neither save replaces it.
TEST_F(SetupFiles, AFifoOrAFolderAsAnApplicationFileIsLeftAlone) {
  for (const char* name : {"qar810.cnf", "qar810.bbb"}) {
    for (const bool fifo : {true, false}) {
      SCOPED_TRACE(std::string(name) + (fifo ? " fifo" : " folder"));
      std::filesystem::remove_all(root_.Host("flashdisk"));
      std::filesystem::create_directories(root_.Host("flashdisk"));
      const std::string host = root_.Host(std::string("flashdisk/") + name);
      if (fifo)
        ASSERT_EQ(::mkfifo(host.c_str(), 0644), 0);
      else
        std::filesystem::create_directories(host);
      std::memset(&Prefs, 0, sizeof Prefs);
      Prefs.Brightness = 31;
      LoadConfigFiles();  // returns: a FIFO is never opened
      const bool setup = std::string(name) == "qar810.cnf";
      EXPECT_EQ((setup ? SetupFileStartState : PrefsFileStartState).load(), kSetupFileNotAFile);
      EXPECT_EQ((setup ? PrefsFileStartState : SetupFileStartState).load(), kSetupFileMissing);
      EXPECT_EQ(::Setup.ChannelRange[0], 9);
      EXPECT_EQ(Prefs.Brightness, 31);
      SaveConfigFiles();
      EXPECT_EQ(std::filesystem::is_fifo(host), fifo);
      EXPECT_EQ(std::filesystem::is_directory(host), !fifo);
      // Opening it as a file is refused at once, for reading and for writing.
      uint32_t h = 0;
      EXPECT_NE(FileOpen((std::string("\\flashdisk\\") + name).c_str(), 1, &h), 0u);
      EXPECT_NE(FileOpen((std::string("\\flashdisk\\") + name).c_str(), 2, &h), 0u);
    }
  }
}

// While a run goes on (or its record is still being written) no setup file
// is loaded: the stop-first warning goes to the main window.
TEST_F(SetupFiles, NoSetupIsLoadedDuringARun) {
  root_.Write("sdcard/s.cnf", ImageOfSize(34008, 50));
  qar_test::MessageLog messages;
  struct Case {
    uint8_t recorder, trace, file;
  } const cases[] = {{3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}};
  for (const Case& c : cases) {
    ::Setup.ChannelRange[0] = 4;
    Prefs.RecorderState = c.recorder;
    Prefs.RunTraceState = c.trace;
    FileRecordState = c.file;
    EXPECT_EQ(LoadSetupFile("\\SD card\\s.cnf"), kSetupLoadBusy);
    EXPECT_EQ(::Setup.ChannelRange[0], 4);
    EXPECT_EQ(messages.Codes(), std::vector<uint32_t>{kMsgErrorText});
    messages.Clear();
  }
  Prefs.RecorderState = Prefs.RunTraceState = 0;
  FileRecordState = 0;
  EXPECT_EQ(LoadSetupFile("\\SD card\\s.cnf"), kSetupLoadTaken);
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
}

TEST_F(SetupFiles, ShutdownSaveAndStartUpLoadRoundTrip) {
  InitSetupDefaults();
  ::Setup.ChannelRange[20] = 4;
  std::strcpy(Prefs.LastSetupName, "kept");
  Prefs.Brightness = 12;
  UsageCounters[0] = 4242;
  EXPECT_EQ(SaveConfigFiles(), 0u);
  EXPECT_EQ(Prefs.BrowseVolume, 1);
  EXPECT_EQ(Prefs.FileContext, 0);
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf").size(), 34008u);
  EXPECT_EQ(root_.Read("flashdisk/qar810.bbb").size(), 1920u);
  EXPECT_EQ(root_.Read("flashdisk/Sniffeur.bin").size(), 24u);
  const std::string saved = Current();

  std::memset(&::Setup, 0, sizeof ::Setup);
  std::memset(&Prefs, 0, sizeof Prefs);
  LoadConfigFiles();
  EXPECT_EQ(::Setup.ChannelRange[20], 4);
  EXPECT_EQ(Current(), saved);
  EXPECT_STREQ(Prefs.LastSetupName, "kept");
  EXPECT_EQ(Prefs.Brightness, 12);
}

// A save that the full volume interrupts leaves the previous file whole.
TEST_F(SetupFiles, FullVolumeDuringASaveKeepsTheOldFile) {
  InitSetupDefaults();
  ASSERT_EQ(SaveSetupFile(), 0u);
  ASSERT_EQ(SavePrefsFile(), 0u);
  const std::string old_setup = root_.Read("flashdisk/qar810.cnf");
  const std::string old_prefs = root_.Read("flashdisk/qar810.bbb");
  plat::VolumeFault fault;
  fault.full_after_bytes = 1000;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  ::Setup.ChannelRange[0] = 1;
  Prefs.Brightness = 3;
  EXPECT_EQ(SaveConfigFiles(), plat::kErrDiskFull);
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf"), old_setup);
  EXPECT_EQ(root_.Read("flashdisk/qar810.bbb"), old_prefs);
  plat::ClearVolumeFaults();
  std::memset(&::Setup, 0, sizeof ::Setup);
  LoadConfigFiles();
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
}

TEST_F(SetupFiles, SaveAsWritesANewFileOnly) {
  InitSetupDefaults();
  EXPECT_EQ(SaveSetupAs("\\SD card\\FolderREC\\mine"), 0u);
  EXPECT_EQ(RecordFileState, kFileStateOpen);
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\mine.cnf");
  EXPECT_EQ(root_.Read("sdcard/FolderREC/mine.cnf"), Current());
  EXPECT_EQ(SaveFileHandle, 0u);

  ::Setup.ChannelRange[0] = 3;
  EXPECT_EQ(SaveSetupAs("\\SD card\\FolderREC\\mine"), 0u);
  EXPECT_EQ(RecordFileState, kFileStateExists);
  EXPECT_NE(root_.Read("sdcard/FolderREC/mine.cnf"), Current()) << "an existing file is not overwritten";
}

TEST_F(SetupFiles, SaveAsRefusedWhileRunning) {
  Prefs.RecorderState = 2;
  RecordFileState = 0;
  EXPECT_NE(SaveSetupAs("\\SD card\\run"), 0u);
  EXPECT_FALSE(root_.Exists("sdcard/run.cnf"));
  EXPECT_EQ(RecordFileState, 0);
}

TEST_F(SetupFiles, SaveAsOnAFullOrFailingVolumeLeavesNoFile) {
  InitSetupDefaults();
  plat::VolumeFault fault;
  fault.free_bytes = 0;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  SaveSetupAs("\\SD card\\none");
  EXPECT_EQ(RecordFileState, kFileStateDiskFull);
  EXPECT_FALSE(root_.Exists("sdcard/none.cnf"));
  fault = {};
  fault.full_after_bytes = 5000;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  SaveSetupAs("\\SD card\\half");
  EXPECT_EQ(RecordFileState, kFileStateDiskFull);
  EXPECT_FALSE(root_.Exists("sdcard/half.cnf")) << "no half-written setup file";
}

TEST_F(SetupFiles, NamesThatWouldLeaveTheirFolderAreRefused) {
  InitSetupDefaults();
  for (const char* path : {"\\SD card\\..\\flashdisk\\qar810", "\\SD card\\a:b", "\\SD card\\FolderREC\\"}) {
    RecordFileState = 0;
    EXPECT_EQ(SaveSetupAs(path), 0u) << path;
    EXPECT_EQ(RecordFileState, kFileStateNameError) << path;
  }
  for (const char* name : {"..\\flashdisk\\qar810", "x/y", "c:z", "..", ""}) {
    RecordFileState = 0;
    EXPECT_EQ(StoreSetupOnCard(name), 1u) << name;
    EXPECT_EQ(RecordFileState, kFileStateNameError);
    EXPECT_EQ(RecallSetupFromCard(name), 1u) << name;
  }
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf"), "");
  EXPECT_EQ(StoreSetupOnCard("remote1"), 0u);
  EXPECT_EQ(RecordFileState, kFileStateOpen);
  EXPECT_TRUE(root_.Exists("sdcard/remote1.cnf"));
  ::Setup.ChannelRange[0] = 3;
  EXPECT_EQ(RecallSetupFromCard("remote1"), 0u);
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
}

TEST_F(SetupFiles, FactoryResetCopyOnTheCard) {
  InitSetupDefaults();
  ::Setup.ChannelRange[1] = 2;
  root_.Write("sdcard/SETUP_ERROR.cnf", "older copy");
  SaveSetupErrorFile();
  EXPECT_EQ(root_.Read("sdcard/SETUP_ERROR.cnf"), Current());
  EXPECT_EQ(SaveFileHandle, 0u);
  EXPECT_FALSE(root_.Exists("sdcard/SETUP_ERROR.cnf.tmp"));
}

// A refused "qar810.cnf" is kept under a name that says so before the
// factory setup is taken, the start says so once, and the shutdown save then
// writes the factory setup beside the user's kept bytes.
TEST_F(SetupFiles, ARefusedSetupIsKeptAsideAndTold) {
  std::string truncated = ImageOfSize(34008, 50);
  truncated.resize(20000);
  std::string random_bytes(34008, '\0');
  for (size_t i = 0; i < random_bytes.size(); ++i) random_bytes[i] = static_cast<char>(i * 7919 + 13);
  const std::pair<const char*, std::string> cases[] = {
      {"version 49", ImageOfSize(34008, 49)},
      {"truncated", truncated},
      {"oversized", ImageOfSize(34009, 50)},
      {"random", random_bytes},
  };
  for (const auto& [what, bytes] : cases) {
    std::filesystem::remove(root_.Host("flashdisk/qar810.cnf.refused"));
    root_.Write("flashdisk/qar810.cnf", bytes);
    std::memset(&::Setup, 0, sizeof ::Setup);
    LoadConfigFiles();
    EXPECT_EQ(::Setup.ChannelRange[0], 9) << what;  // the factory setup
    EXPECT_EQ(SetupFileStartState.load(), kSetupFileRefused) << what;
    EXPECT_STREQ(RefusedSetupCopyName(), "qar810.cnf.refused") << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.cnf.refused"), bytes) << what;
    EXPECT_FALSE(root_.Exists("flashdisk/qar810.cnf")) << what;
    EXPECT_EQ(SaveConfigFiles(), 0u) << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.cnf"), Current()) << what;
    EXPECT_EQ(root_.Read("flashdisk/qar810.cnf.refused"), bytes) << what;
  }
  // An older kept copy is not replaced: the next one takes the next name.
  root_.Write("flashdisk/qar810.cnf", "second refusal");
  LoadConfigFiles();
  EXPECT_STREQ(RefusedSetupCopyName(), "qar810.cnf.refused2");
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf.refused2"), "second refusal");
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf.refused"), random_bytes);
  // A good file afterwards is taken, with nothing to tell.
  root_.Write("flashdisk/qar810.cnf", ImageOfSize(34008, 50));
  LoadConfigFiles();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileTaken);
}

// A file that cannot be read stays where it is and is not overwritten by the
// saves of that run; a new data root has nothing to tell.
TEST_F(SetupFiles, AnUnreadableSetupIsLeftInPlaceAndNeverOverwritten) {
  LoadConfigFiles();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileMissing);
  const std::string good = ImageOfSize(34008, 50);
  root_.Write("flashdisk/qar810.cnf", good);
  plat::VolumeFault fault;
  fault.fail_reads = true;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  LoadConfigFiles();
  plat::ClearVolumeFaults();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileRefused);
  EXPECT_STREQ(RefusedSetupCopyName(), "qar810.cnf");
  EXPECT_NE(SaveSetupFile(), 0u);
  EXPECT_EQ(root_.Read("flashdisk/qar810.cnf"), good);
}

// A setup path that is no regular file is told, not silently skipped.
TEST_F(SetupFiles, ASetupPathThatIsNoFileIsTold) {
  std::filesystem::create_directories(root_.Host("flashdisk/qar810.cnf"));
  LoadConfigFiles();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileNotAFile);
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
  EXPECT_NE(SaveSetupFile(), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(root_.Host("flashdisk/qar810.cnf")));
  std::filesystem::remove(root_.Host("flashdisk/qar810.cnf"));
  std::filesystem::create_symlink("/dev/zero", root_.Host("flashdisk/qar810.cnf"));
  LoadConfigFiles();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileNotAFile);
  EXPECT_TRUE(std::filesystem::is_symlink(root_.Host("flashdisk/qar810.cnf")));
}

// The setup check repairs a Modbus port no server can listen on.
TEST_F(SetupFiles, TheCheckRepairsAnInvalidModbusPort) {
  for (const auto& [port, repaired] : {std::pair<uint32_t, uint32_t>{0, 502},
                                       {65536, 502},
                                       {0xFFFFFFFFu, 502},
                                       {1, 1},
                                       {65535, 65535},
                                       {1502, 1502}}) {
    InitSetupDefaults();
    ::Setup.ModbusPort = port;
    CheckSetup();
    EXPECT_EQ(::Setup.ModbusPort, repaired) << port;
  }
  std::string image = ImageOfSize(34008, 50);
  const uint32_t bad = 70000;
  std::memcpy(image.data() + offsetof(SetupBlock, ModbusPort), &bad, 4);
  root_.Write("flashdisk/qar810.cnf", image);
  LoadConfigFiles();
  EXPECT_EQ(SetupFileStartState.load(), kSetupFileTaken);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(SaveSetupFile(), 0u);
  uint32_t saved = 0;
  std::memcpy(&saved, root_.Read("flashdisk/qar810.cnf").data() + offsetof(SetupBlock, ModbusPort), 4);
  EXPECT_EQ(saved, 502u);
}

}  // namespace
