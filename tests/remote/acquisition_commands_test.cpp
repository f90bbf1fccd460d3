// The remote acquisition and run commands through the interpreter: the
// memory periods, the conditions the TRIG commands edit, the START and STOP
// replies, the memory and file settings, and the run state replies.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "remote/command_handlers.h"
#include "remote_harness.h"

namespace {

using qar_test::Interpreter;

// Each test starts from the default setup with the run idle. A command stores its setting in the
// global Setup, so the tests check both sides: the field the command wrote and the text the
// matching query builds from it.
class AcquisitionCommands : public ::testing::Test {
 protected:
  AcquisitionCommands() {
    // The module count goes in before the defaults are built. The destructor keeps the same order,
    // so the setup it leaves is built under the restored count.
    ModuleCount = 2;  // inputs A1..B20 fitted
    InitSetupDefaults();
    Prefs.RecorderState = 0;
    Prefs.RunTraceState = 0;
    ResetAcquisitionCommandState();
    // TRIG commands write through this pointer. A test that sends TRIG without choosing a
    // condition first, as LogicPattern does, relies on it pointing at the start condition.
    RemoteConditionTarget = &::Setup.StartCondition.Trigger;
  }
  ~AcquisitionCommands() override {
    ModuleCount = saved_modules_;
    InitSetupDefaults();
  }
  // The initializer runs before the constructor body, so this holds the count from before the
  // fixture stores 2.
  const uint8_t saved_modules_ = ModuleCount;
  // Runs a command and gives the error it left.
  uint8_t Set(const std::string& command) {
    // The reply is dropped here; a test that needs it calls in.Run itself and supplies the
    // newline.
    in.Run(command + "\n");
    return in.Error();
  }
  Interpreter in;
};

TEST_F(AcquisitionCommands, MemorySpeedTable) {
  struct Case {
    const char* command;
    int32_t index;  // -1: the period stays
    const char* reply;
    uint8_t error;
  };
  // Accepted periods lie on a 1-2-5 scale, one index per step: 5 microseconds is 12, and eleven
  // steps up 20 milliseconds is 23. 3 ms is off that scale, while 1000 MIC, 100 S and 2 HO are
  // refused although their digits fit it.
  const Case cases[] = {
      {"MEMSPEED 20,MIL", 23, ":MEMSPEED  20,MILlisec\n", 0}, {"MEMSPEED 5,MIC", 12, ":MEMSPEED   5,MICro\n", 0},
      {"MEMSPEED 50,S", 33, ":MEMSPEED  50,Sec\n", 0},        {"MEMSPEED 1,HO", 39, ":MEMSPEED   1,HOurs\n", 0},
      {"MEMSPEED 2,MIN", 35, ":MEMSPEED   2,MIn\n", 0},       {"MEMSPEED 1000,MIC", -1, nullptr, kProhibitedArgument},
      {"MEMSPEED 100,S", -1, nullptr, kProhibitedArgument},   {"MEMSPEED 2,HO", -1, nullptr, kProhibitedArgument},
      {"MEMSPEED 3,MIL", -1, nullptr, kProhibitedArgument},
  };
  // Both fields are preset to values no accepted row produces. A refused command must leave 25 and
  // 1, and an accepted one must also switch the external clocking flag off.
  for (const Case& c : cases) {
    ::Setup.MemorySamplingIndex = 25;
    ::Setup.MemorySpeedExt = 1;
    EXPECT_EQ(Set(c.command), c.error) << c.command;
    if (c.index < 0) {
      EXPECT_EQ(::Setup.MemorySamplingIndex, 25) << c.command;
      EXPECT_EQ(::Setup.MemorySpeedExt, 1) << c.command;
      continue;
    }
    EXPECT_EQ(::Setup.MemorySamplingIndex, c.index) << c.command;
    EXPECT_EQ(::Setup.MemorySpeedExt, 0) << c.command;
    EXPECT_EQ(in.Run("MEMSPEED ?\n"), c.reply) << c.command;
  }
  EXPECT_EQ(Set("MEMSPEED:EXT"), 0);
  EXPECT_EQ(in.Run("MEMSPEED ?\n"), ":MEMSPEED:EXT \n");
}

TEST_F(AcquisitionCommands, TrigCommandsEditTheChosenCondition) {
  Set("START:TRIG");
  EXPECT_EQ(Set("TRIG:CHANNEL A1,S2,NEG"), 0);
  const TriggerCondition& start = ::Setup.StartCondition.Trigger;
  EXPECT_EQ(::Setup.StartCondition.Mode, 1);
  EXPECT_EQ(start.Kind, 0);
  // Channels and thresholds are stored from zero: A1 becomes channel 0 and S2 becomes slot 1.
  EXPECT_EQ(start.Channel, 0);
  EXPECT_EQ(start.ThresholdSlot, 1);
  EXPECT_EQ(start.Direction, 1);
  EXPECT_EQ(in.Run("TRIG ?\n"), ":TRIG :CHannel A1,S2,NEG\n");

  // The query alone moves the TRIG target: no STOP:TRIG is sent, yet the next TRIG:CHANNEL lands
  // in the stop condition.
  in.Run("STOP ?\n");
  EXPECT_EQ(Set("TRIG:CHANNEL A2,S1,POS"), 0);
  EXPECT_EQ(::Setup.StopCondition.Trigger.Channel, 1);
  EXPECT_EQ(start.Channel, 0);  // the start condition kept

  // ALARM C picks index 2, and giving that alarm a trigger definition makes the TRIG commands
  // below edit AlarmConditions[2].
  Set("ALARM C");
  Set("ALARM:DEF TR");
  EXPECT_EQ(::Setup.AlarmMode[2], 1);
  EXPECT_EQ(in.Run("ALARM ?\n"), ":ALARM:DEF TRigger\n");
  Set("TRIG:COM AND");
  Set("TRIG:COM:RESET");
  Set("TRIG:COM:ADD A1,S1,NEG");
  Set("TRIG:COM:ADD B3,S2,POS");
  EXPECT_EQ(in.Run("TRIG ?\n"), ":TRIG :COm AND;ADD A1,S1,NEG;ADD B3,S2,POS;\n");
  EXPECT_EQ(::Setup.AlarmConditions[2].Combination, 1);
  // A reset empties the list of conditions but keeps the AND that joins them.
  Set("TRIG:COM:RESET");
  EXPECT_EQ(in.Run("TRIG ?\n"), ":TRIG :COm AND;\n");
}

TEST_F(AcquisitionCommands, LogicPattern) {
  TriggerCondition& t = ::Setup.StartCondition.Trigger;
  // The first character is bit 0. '1' sets its pattern bit, 'X' sets its mask bit and '0' leaves
  // both clear, so '1X0' gives pattern 1 and mask 2 in the low three bits.
  EXPECT_EQ(Set("TRIG:LOG '1X0'"), 0);
  EXPECT_EQ(t.Source, 1);
  EXPECT_EQ(t.LogicPattern & 7u, 1u);
  EXPECT_EQ(t.LogicMask & 7u, 2u);
  EXPECT_EQ(in.Run("TRIG ?\n"), ":TRIG :LOG \"1X00000000000000\"\n");
  const uint32_t level = t.LogicPattern, mask = t.LogicMask;
  // The leading '10' is valid and would clear mask bit 1, so the unchanged mask shows that nothing
  // is stored before the whole text has been checked.
  EXPECT_EQ(Set("TRIG:LOG '10Z'"), kProhibitedArgument);
  EXPECT_EQ(t.LogicPattern, level);
  EXPECT_EQ(t.LogicMask, mask);
}

TEST_F(AcquisitionCommands, StartAndStopReplies) {
  Set("START:WAIT 1,30,0");
  EXPECT_EQ(in.Run("START ?\n"), ":START:WAIT  1,30, 0\n");
  Set("START:DATE 24,12,26,8,5,0");
  EXPECT_EQ(::Setup.StartCondition.TimeKind, 1);
  EXPECT_EQ(in.Run("START ?\n"), ":START:DATE 24,12,26, 8, 5, 0\n");
  Set("START:AUTO");
  EXPECT_EQ(in.Run("START ?\n"), ":START:AUTO \n");

  // Memory mode: no time or length stop.
  ::Setup.MemoryMode = 1;
  const RunCondition before = ::Setup.StopCondition;
  EXPECT_EQ(Set("STOP:WAIT 0,0,10"), kProhibitedArgument);
  EXPECT_EQ(std::memcmp(&before, &::Setup.StopCondition, sizeof before), 0);
  // Unlike the refused STOP:WAIT, this one changes the stop mode despite its error. The query
  // still answers AUTO while memory mode is on.
  EXPECT_EQ(Set("STOP:LENGTH 7"), kProhibitedArgument);
  EXPECT_EQ(::Setup.StopCondition.Mode, 3);  // stored all the same
  EXPECT_EQ(in.Run("STOP ?\n"), ":STOP:AUTO \n");
  Set("STOP:TRIG");
  EXPECT_EQ(in.Run("STOP ?\n"), ":STOP:TRIG \n");

  ::Setup.MemoryMode = 0;
  EXPECT_EQ(Set("STOP:LENGTH 7"), 0);
  EXPECT_EQ(in.Run("STOP ?\n"), ":STOP:LENGTH  7\n");
  // The refusal is not without effect here either: the reply moves from LENGTH to MANUAL.
  EXPECT_EQ(Set("STOP:AUTO"), kProhibitedArgument);
  EXPECT_EQ(in.Run("STOP ?\n"), ":STOP:MANUAL \n");
  // The value entries answer only inside the lists.
  EXPECT_EQ(Set("START:WAIT ?"), kInterrogationProhibited);
}

TEST_F(AcquisitionCommands, MemoryAndFileSettings) {
  EXPECT_EQ(Set("MEMBLOC 3"), kProhibitedArgument);
  EXPECT_EQ(::Setup.MemoryBlockMode, 0);
  // The block count is stored as a power of two: 64 is 2 to the 6th, hence mode 6.
  EXPECT_EQ(Set("MEMBLOC 64"), 0);
  EXPECT_EQ(::Setup.MemoryBlockMode, 6);
  EXPECT_EQ(in.Run("MEMBLOC ?\n"), ":MEMBLOC  64,  0\n");

  Set("POSTRIG -20,ON");
  EXPECT_EQ(::Setup.PreTriggerSetting, -20);
  EXPECT_EQ(in.Run("POSTRIG ?\n"), ":POSTRIG  -20,ON\n");
  Set("MEM:CONT PL,F");
  EXPECT_EQ(::Setup.ShowRecordAfterEndOn, 1);
  EXPECT_EQ(in.Run("MEM:CONT ?\n"), ":MEM:CONT NOPlot,NOFile\n");

  Set("SAVE DIS");
  EXPECT_EQ(in.Run("SAVE ?\n"), ":SAVE DISk\n");
  Set("SAVE:MEM MAN,CON");
  EXPECT_EQ(in.Run("SAVE:MEM ?\n"), ":SAVE:MEM MANual,CONt\n");
  Set("REARM SETUP");
  Set("REARM:SETUP 5");
  EXPECT_EQ(in.Run("REARM ?\n"), ":REARM SETup;:REARM:SETUP  5\n");

  // The space becomes an underscore and the stem is filled with underscores to twelve characters.
  EXPECT_EQ(Set("FILE:NAME BIN,'my data'"), 0);
  EXPECT_STREQ(::Setup.RecordFileStem, "my_data_____");
  EXPECT_EQ(in.Run("FILE:NAME ?\n"), ":FILE:NAME BINary,'my_data_____'\n");
  // A name with path parts is refused as a whole: the stem stays, and so does the file type, still
  // 0 from BIN.
  EXPECT_EQ(Set("FILE:NAME TEX,'..\\..\\boot'"), kProhibitedArgument);
  EXPECT_STREQ(::Setup.RecordFileStem, "my_data_____");
  EXPECT_EQ(::Setup.FileNameMode, 0);

  Set("FILE:LENGTH 20,KS");
  Set("FILE:LENGTH 0,MS");  // unlimited: the unit stays
  EXPECT_EQ(::Setup.FileLengthUnit, 1);
  EXPECT_EQ(in.Run("FILE:LENGTH ?\n"), ":FILE:LENGTH   0,KSample\n");
  Set("FILE:LENGTH 250,MS");
  EXPECT_EQ(in.Run("FILE:LENGTH ?\n"), ":FILE:LENGTH 250,MSample\n");
  Set("FILE:PRETRIG 40");
  Set("FILE:PRETRIG 400");  // ignored
  EXPECT_EQ(in.Run("FILE:PRETRIG ?\n"), ":FILE:PRETRIG  40\n");
}

TEST_F(AcquisitionCommands, ModeAndRunState) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  // With both flags set, file recording decides the answer.
  EXPECT_EQ(in.Run("MODE ?\n"), ":MODE FILE\n");
  ::Setup.FileRecording = 0;
  EXPECT_EQ(in.Run("MODE ?\n"), ":MODE MEMory\n");
  in.messages.Take();
  Set("MODE POW");
  EXPECT_EQ(::Setup.NetworkAnalysisMode, 0);
  Set("FUNCTION ON");
  EXPECT_EQ(in.Run("FUNCTION ?\n"), ":FUNCTION ON\n");

  struct Case {
    uint8_t memory, recorder, trace;
    const char* reply;
  };
  // Rows with memory mode on vary the recorder state, where 3 waits for the end and 4 counts as
  // off. Rows with it off vary the trace state, where 2 waits for the trigger and 1 for the end.
  const Case cases[] = {
      {1, 0, 0, "OFF"}, {1, 1, 0, "WAIT TRIGGER"}, {1, 2, 0, "WAIT TRIGGER"}, {1, 3, 0, "WAIT END"},
      {1, 4, 0, "OFF"}, {0, 0, 0, "OFF"},          {0, 0, 2, "WAIT TRIGGER"}, {0, 0, 1, "WAIT END"},
  };
  for (const Case& c : cases) {
    ::Setup.MemoryMode = c.memory;
    Prefs.RecorderState = c.recorder;
    Prefs.RunTraceState = c.trace;
    EXPECT_EQ(in.Run("RECORD ?\n"), std::string(":RECORD ") + c.reply + "\n");
  }
  // The last row leaves the trace state at 1, so both states are cleared before the idle PLOTREC
  // answer is checked.
  Prefs.RecorderState = 0;
  Prefs.RunTraceState = 0;
  EXPECT_EQ(in.Run("PLOTREC ?\n"), ":PLOTREC OFF,100\n");
}

// Every command of the family reaches a built handler: none answers the
// context error of a command still to come.
TEST_F(AcquisitionCommands, EveryCommandIsBuilt) {
  const char* commands[] = {
      "MODE ?",          "FUNCTION ?",         "ALARM A",        "ALARM ?",          "ALARM:DEF NO",
      "TRIG:TYPE LEVEL", "TRIG:COM:DELTA 1,S", "START:MAN",      "START ?",          "STOP:MAN",
      "STOP ?",          "REARM AUT",          "REARM ?",        "SAVE NO",          "SAVE ?",
      "MEMSPEED 1,S",    "MEMBLOC 2",          "POSTRIG 10,OFF", "MEM:CONT NOP,NOF", "FILE:PRETRIG 5",
      "RECORD MEMTRIG",  "RECORD ?",           "PLOTREC OFF",    "PLOTREC ?",
  };
  // Only the context error fails here; a command refused for another reason still passes.
  for (const char* c : commands) EXPECT_NE(Set(c), kContextError) << c;
  EXPECT_EQ(::Setup.StartCondition.Trigger.LevelMode, 1);
  // TRIG:COM:DELTA 1,S uses the MEMSPEED scale: 50 s is 33, and five steps down 1 s is 28.
  EXPECT_EQ(::Setup.StartCondition.ConditionSamplingIndex, 28);
}

}  // namespace
