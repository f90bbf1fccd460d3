/*
 * Checks the texts shown for the states of a record file: errors, the posted error message, byte
 * sizes, the progress lines and the load errors. The functions under test read global state, so a
 * test sets the globals, calls one function and compares the returned string or the status lines.
 * The fixture puts these globals back after each test, because they would otherwise carry over
 * into the next one.
 */
#include "recording/file_error_texts.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/fpga_port.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/sample_periods.h"
#include "acquisition/status_zone.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/os/window.h"
#include "recording/record_header.h"
#include "recording/record_run_state.h"
#include "ui/shell/app_shell.h"

namespace {

class FileErrorTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_setup = std::make_unique<SetupBlock>(::Setup);
    saved_prefs = std::make_unique<PrefsBlock>(Prefs);
    SetCurrentLanguage(kLangFrench);
    // Filled with a visible character so that a test can tell an untouched line from a cleared
    // one. The fill leaves no terminator, so a line may be read as a string only after a call has
    // written it.
    std::memset(StatusLineTexts, 'x', sizeof StatusLineTexts);
    ErrorHoldTicks = 0;
  }
  // The two blocks get their saved contents back; the other globals go to fixed values, whatever
  // they held before the test.
  void TearDown() override {
    ::Setup = *saved_setup;
    Prefs = *saved_prefs;
    SetCurrentLanguage(kLangFrench);
    RecordFileState = 0;
    FileRecordState = 0;
    TextRecordFormat = 0;
    FileSampleCount = FileSampleLimit = 0;
    FileWordsPerScan = 1;
    VolumeFreeBytes = 0;
    SamplingIndex = 19;
    // The window of the posting test is local to that test and already destroyed here, so the
    // pointer must not stay.
    MainWindow = nullptr;
    PendingToneSequence = 0;
  }
  std::unique_ptr<SetupBlock> saved_setup;
  std::unique_ptr<PrefsBlock> saved_prefs;
};

TEST_F(FileErrorTextsTest, ErrorTextOfEveryState) {
  struct Case {
    uint8_t state;
    const char* french;
    const char* english;
  };
  // States without an error give a single blank, not an empty string. Some French literals are
  // split after \xE9 because a hex escape takes in every hex digit that follows, and the next
  // letter, c, is one.
  const Case cases[] = {
      {0, " ", " "},
      {1, " ", " "},
      {2,
       "Protection \xE9"
       "criture",
       "Write protect"},
      {3, "Erreur disque", "Disk error"},
      {4, "Le fichier existe d\xE9j\xE0", "File already exist"},
      {5, "Erreur nom de fichier", "Name error"},
      {6, "Le fichier\nest plein !", "The file\nis full"},
      {7, "Disque plein", "Disk full"},
      {9, "Disque plein", "Disk full"},  // reader states show as 7
      {255, "Disque plein", "Disk full"},
  };
  char out[64];
  for (const auto& c : cases) {
    SetCurrentLanguage(kLangFrench);
    EXPECT_STREQ(GetFileErrorText(c.state, out), c.french) << int(c.state);
    SetCurrentLanguage(kLangEnglish);
    EXPECT_STREQ(GetFileErrorText(c.state, out), c.english) << int(c.state);
  }
}

TEST_F(FileErrorTextsTest, PostedErrorWindowAndTone) {
  std::string posted;
  uintptr_t code = 0;
  // The handler writes to the two locals by reference. They are declared before the window and so
  // outlive it.
  auto window = plat::Window::Create("main", [&](plat::WindowHandle, uint32_t msg, uintptr_t w, intptr_t l) {
    if (msg == plat::WM_USER) {
      code = w;
      // The message carries only a pointer, so the text is copied while the message is being
      // handled.
      posted = reinterpret_cast<const char*>(l);
    }
    return intptr_t{0};
  });
  MainWindow = window.get();
  RecordFileState = kFileStateExists;
  PostFileErrorText();
  // The text is posted, not sent: the handler runs only when the queue is pumped.
  plat::PumpMessages();
  EXPECT_EQ(code, 16u);
  EXPECT_EQ(posted, "Le fichier existe d\xE9j\xE0");
  EXPECT_EQ(PendingToneSequence, 3);
}

TEST_F(FileErrorTextsTest, ByteSizeTexts) {
  struct Case {
    uint64_t count;
    const char* text;
  };
  // Steps are decimal, with a point even in French. M starts at exactly 1,000,000, but
  // 1,000,000,000 is still shown in M. The last case rounds 123.456789 up to 123.457.
  const Case cases[] = {
      {0, "0.000 K"},
      {512, "0.512 K"},
      {999999, "999.999 K"},
      {1000000, "1.000 M"},
      {1000000000, "1000.000 M"},
      {1500000000, "1.500 G"},
      {123456789012ull, "123.457 G"},
  };
  for (const auto& c : cases) {
    char text[32];
    FormatByteSizeText(text, c.count);
    EXPECT_STREQ(text, c.text) << c.count;
  }
}

std::string Line(int n) { return StatusLineTexts[n]; }

// Expected clock texts come from the formatter itself, so the progress tests check which period is
// shown, not how it is written.
std::string Clock(float period_us) {
  char text[64];
  FormatSamplingClockText(text, period_us);
  return text;
}

TEST_F(FileErrorTextsTest, ProgressLineModes) {
  RecordFileState = kFileStateDiskError;
  // Mode 1 shows the opening even with an error state, and uses one line.
  EXPECT_EQ(BuildFileProgressText(0, 1), 0);
  // The return value is 0 when one line is used and 1 when the progress takes two. The line below
  // was filled with x, so finding it empty shows that the call cleared it.
  EXPECT_EQ(Line(0), "Ouverture");
  EXPECT_EQ(Line(1), "");
  EXPECT_EQ(BuildFileProgressText(0, 2), 0);
  EXPECT_EQ(Line(0), "Fermeture");
  EXPECT_EQ(BuildFileProgressText(0, 3), 0);
  EXPECT_EQ(Line(0), "");
  // Mode 0: the text of the state; reader states as 7.
  EXPECT_EQ(BuildFileProgressText(1, 0), 0);
  EXPECT_EQ(Line(1), "Erreur disque");
  RecordFileState = 9;
  BuildFileProgressText(1, 0);
  EXPECT_EQ(Line(1), "Disque plein");
  RecordFileState = 0;
  BuildFileProgressText(1, 0);
  EXPECT_EQ(Line(1), "");
  // State 1 outside the recording context: a blank.
  RecordFileState = 1;
  Prefs.FileContext = 0;
  Prefs.RecorderState = 3;
  EXPECT_EQ(BuildFileProgressText(0, 0), 0);
  EXPECT_EQ(Line(0), " ");
}

TEST_F(FileErrorTextsTest, ErrorIsHeldWhileARecordFileExists) {
  RecordFileState = kFileStateDiskFull;
  FileRecordState = 0;
  BuildFileProgressText(0, 0);
  EXPECT_EQ(ErrorHoldTicks, 0u);
  // The hold starts only with a record file present: the same error left the ticks at 0 just
  // above.
  FileRecordState = 2;
  BuildFileProgressText(0, 0);
  EXPECT_EQ(ErrorHoldTicks, 100u);
}

TEST_F(FileErrorTextsTest, TwoLineProgressOfARecordBeingWritten) {
  RecordFileState = 1;
  Prefs.FileContext = 1;
  std::strcpy(RecordNameBuffer, "File_Record_0007");
  SamplingIndex = 19;  // 1,000 µs
  ::Setup.MemorySpeedExt = 0;
  FileWordsPerScan = 2;
  FileSampleCount = 12000;  // 6,000 scans
  // In words, like the count: 499,994,000 more scans, or 499,994 s at 1,000 µs. That is longer
  // than any case below, so free space decides there.
  FileSampleLimit = 1000000000;

  // Waiting for the trigger.
  Prefs.RecorderState = 2;
  EXPECT_EQ(BuildFileProgressText(0, 0), 1);
  EXPECT_EQ(Line(0), "File_Record_0007 " + Clock(1000.0f));
  EXPECT_EQ(Line(1),
            "Attente de d\xE9"
            "clenchement");

  struct Case {
    const char* what;
    uint64_t free_scans;
    uint8_t text_format;
    const char* left;
  };
  const Case cases[] = {
      {"one hour of free space", 3600000, 0, "1H00min00s"},
      {"three days and two hours: the day count only", (3 * 86400 + 7200) * 1000ull, 0, "3J"},
      {"0.4 s", 400, 0, "0s"},
      {"text records take ten times the space", 36000000, 1, "1H00min00s"},
  };
  Prefs.RecorderState = 3;
  for (const auto& c : cases) {
    // Two bytes per word: 3,600,000 scans of 2 words are 14,400,000 bytes, and at 1 ms a scan they
    // last 3,600 s. A text record fits a tenth of the scans, hence 36,000,000 for the same hour.
    VolumeFreeBytes = c.free_scans * 2 * FileWordsPerScan;
    TextRecordFormat = c.text_format;
    EXPECT_EQ(BuildFileProgressText(0, 0), 1) << c.what;
    EXPECT_EQ(Line(1), std::string("6.000 Ks reste : ") + c.left) << c.what;
  }
  // The sample limit ends first.
  TextRecordFormat = 0;
  VolumeFreeBytes = 1ull << 40;
  // 180,000 words left are 90,000 scans, so 90 s, far less than the free space would allow.
  FileSampleLimit = FileSampleCount + 2 * 90000;
  BuildFileProgressText(0, 0);
  EXPECT_EQ(Line(1), "6.000 Ks reste : 1min30s");
  // In English.
  SetCurrentLanguage(kLangEnglish);
  BuildFileProgressText(0, 0);
  EXPECT_EQ(Line(1), "6.000 Ks left : 1min30s");
  // An external clock has no period: no time left.
  ::Setup.MemorySpeedExt = 1;
  BuildFileProgressText(0, 0);
  EXPECT_EQ(Line(0), "File_Record_0007 " + Clock(0.0f));
  EXPECT_EQ(Line(1), "6.000 Ks left : 0s");
  // A word count of 0 is taken, and kept, as 1.
  FileWordsPerScan = 0;
  BuildFileProgressText(0, 0);
  EXPECT_EQ(FileWordsPerScan, 1);
}

TEST_F(FileErrorTextsTest, ProgressModeFollowsTheRecordFile) {
  RecordFileState = kFileStateDiskError;
  FileRecordState = 0;
  SetFileProgressMode(1);
  EXPECT_EQ(StatusLineTexts[0][0], 'x');  // no record file: untouched
  FileRecordState = 1;
  ::Setup.FileRecording = 1;
  SetFileProgressMode(1);
  EXPECT_EQ(Line(0), "Ouverture");
  ::Setup.FileRecording = 0;
  // With file recording off the text goes to the second line, with it on to the first.
  SetFileProgressMode(2);
  EXPECT_EQ(Line(1), "Fermeture");
  // In memory mode without a run the line is left as it is.
  ::Setup.MemoryMode = 1;
  Prefs.RecorderState = 0;
  ClearFileProgressUnlessRecording();
  EXPECT_EQ(Line(1), "Fermeture");
  Prefs.RecorderState = 3;
  // With the recorder in state 3 the line is rebuilt from the file state, so the closing text
  // gives way to the disk error.
  ClearFileProgressUnlessRecording();
  EXPECT_EQ(Line(1), "Erreur disque");
}

// Codes 8 and 9 have texts of their own, while 10 and 1 give the wrong-header text, checked here
// in one language each.
TEST_F(FileErrorTextsTest, RecordLoadErrorTexts) {
  EXPECT_STREQ(GetRecordLoadErrorText(8), "Attention\nLe checksum du fichier est\nerron\xE9");
  EXPECT_STREQ(GetRecordLoadErrorText(9), "ATTENTION\nFichier faux  \nou vide");
  EXPECT_STREQ(GetRecordLoadErrorText(10),
               "Attention le fichier est erron\xE9\nent\xEAte faux pour ce mode\nou le fichier est vide");
  SetCurrentLanguage(kLangEnglish);
  EXPECT_STREQ(GetRecordLoadErrorText(1),
               "Warning the file is wrong\nheader wrong for this mode\nor the file is empty");
}

}  // namespace
