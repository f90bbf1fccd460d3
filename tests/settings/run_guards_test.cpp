// The run guards: which run-state bytes each one looks at, how it tells the
// user, and the two idle-only actions.
#include "settings/run_guards.h"

#include <gtest/gtest.h>
#include <string>

#include "acquisition/fpga_table.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "settings_fixture.h"
#include "ui/shell/app_shell.h"

namespace {

// Sets the recorder, trace and record file states and checks which of them each guard heeds.
// WarnIfRunning heeds the recorder and the file and fills ErrorText at once; PostWarnIfRunning
// heeds the recorder and the trace and posts a message instead. The later tests cover actions that
// depend on such states: a menu block, a channel setting and a block reset. ErrorText and the
// posted messages outlast a call, so they are cleared where a test looks for a new warning or for
// none.
const char* const kStopFirst = "Arrêter le tracé ou l'acquisition";

class RunGuards : public qar_test::SettingsFixture {};

TEST_F(RunGuards, EachGuardReadsItsOwnRunBytes) {
  struct Case {
    const char* what;
    uint8_t recorder, trace, file;
    uint8_t warn, running, post_warn;
  };
  // File state 2 alone trips only WarnIfRunning, while trace state 1 or 2 alone trips only the
  // other two guards. Recorder state 3 trips all three.
  const Case cases[] = {
      {"idle", 0, 0, 0, 0, 0, 0},
      {"a record file still being written", 0, 0, 2, 1, 0, 0},
      {"only a plot running", 0, 1, 0, 0, 1, 1},
      {"a paper recording", 0, 2, 0, 0, 1, 1},
      {"an acquisition", 3, 0, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs.RecorderState = c.recorder;
    Prefs.RunTraceState = c.trace;
    FileRecordState = c.file;
    messages_.Clear();
    calls_.Clear();
    ErrorText[0] = u'\0';

    EXPECT_EQ(WarnIfRunning() != 0, c.warn != 0);
    EXPECT_EQ(ErrorText[0] != u'\0', c.warn != 0);  // the error window's text
    if (c.warn) {
      EXPECT_EQ(std::u16string(ErrorText), u"Arrêter le tracé ou l'acquisition");
    }
    EXPECT_TRUE(PostedErrors().empty()) << "the UI-thread guard opens its window at once";

    EXPECT_EQ(IsRecorderRunning(), c.running);
    // WarnIfRunning may have filled the text above; emptied here, it shows whether the posting
    // guard writes it too.
    ErrorText[0] = u'\0';
    EXPECT_EQ(PostWarnIfRunning(), c.post_warn);
    EXPECT_EQ(ErrorText[0], u'\0') << "the posting guard opens no window itself";
    if (c.post_warn) {
      EXPECT_EQ(PostedErrors(), std::vector<std::string>{kStopFirst});
    } else {
      EXPECT_TRUE(PostedErrors().empty());
    }
  }
}

TEST_F(RunGuards, TheWarningIsInTheInterfaceLanguage) {
  Prefs.RunTraceState = 1;
  SetCurrentLanguage(kLangEnglish);
  EXPECT_EQ(PostWarnIfRunning(), 1);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Stop trace or recording"});
  SetCurrentLanguage(kLangGerman);
  // WarnIfRunning ignores a plot alone, so the recorder state must be set to get a text from it.
  Prefs.RecorderState = 2;
  EXPECT_EQ(WarnIfRunning(), 1);
  EXPECT_EQ(std::u16string(ErrorText), u"Darstellung oder Speicherung anhalten");
}

TEST_F(RunGuards, MenuActionsInNetworkModeWarnOnce) {
  Prefs.RunTraceState = 1;
  ::Setup.NetworkAnalysisMode = 1;
  // In network mode a blocked action also clears PlotRunning, yet it posts one message, just as it
  // does outside that mode.
  PlotRunning = 1;
  EXPECT_EQ(IsMenuActionBlocked(), 1);
  EXPECT_EQ(PlotRunning, 0);
  EXPECT_EQ(PostedErrors().size(), 1u);

  ::Setup.NetworkAnalysisMode = 0;
  messages_.Clear();
  EXPECT_EQ(IsMenuActionBlocked(), 1);
  EXPECT_EQ(PostedErrors().size(), 1u);
  Prefs.RunTraceState = 0;
  messages_.Clear();
  EXPECT_EQ(IsMenuActionBlocked(), 0);
  EXPECT_TRUE(PostedErrors().empty());
}

TEST_F(RunGuards, ChannelReapplicationOnlyWhileIdle) {
  CurrentChannel = 5;
  ErrorText[0] = u'\0';
  ::Setup.ChannelScreenPosition[5] = 120;  // out of range until checked
  Prefs.RecorderState = 3;
  ApplyChannelSettingIfIdle();
  EXPECT_EQ(::Setup.ChannelScreenPosition[5], 120) << "stays unchecked during a run";
  EXPECT_TRUE(PostedErrors().empty());
  EXPECT_EQ(ErrorText[0], u'\0');  // no error window

  // Once idle, the same call cuts the current channel's position from 120 to 100.
  Prefs.RecorderState = 0;
  ApplyChannelSettingIfIdle();
  EXPECT_EQ(::Setup.ChannelScreenPosition[5], 100);
}

TEST_F(RunGuards, BlocksAreResetOnlyWhenNothingRuns) {
  auto fill = [] {
    RecordLoaded = 1;
    RecordTypeWord = 1234;
    ActiveBlockExponent = 3;
  };
  fill();
  const uint16_t words[] = {0x1234, 0x5678};
  SetPendingFpgaTable(words, 2);
  // A nonzero file state is enough to refuse the reset: the three values from fill and the two
  // pending words stay. The second call, with file state 0, clears them all.
  FileRecordState = 1;
  ErrorText[0] = u'\0';
  ResetBlocksIfIdle();
  EXPECT_EQ(RecordLoaded, 1);
  EXPECT_EQ(RecordTypeWord, 1234u);
  EXPECT_EQ(ActiveBlockExponent, 3);
  EXPECT_EQ(std::u16string(ErrorText), u"Arrêter le tracé ou l'acquisition");
  EXPECT_EQ(PendingFpgaTableWords(), 2u) << "the pending words wait";

  FileRecordState = 0;
  calls_.Clear();
  ErrorText[0] = u'\0';
  ResetBlocksIfIdle();
  EXPECT_EQ(RecordLoaded, 0);
  EXPECT_EQ(RecordTypeWord, 0u);
  EXPECT_EQ(ActiveBlockExponent, 0);
  EXPECT_EQ(ErrorText[0], u'\0');
  EXPECT_EQ(PendingFpgaTableWords(), 0u) << "the pending words written out";
}

}  // namespace
