/*
 * Exercises the channel group table, from its build out of setup and module count to stepping,
 * naming, editing and resetting it under a mutex. Groups 0 and 1 mirror the setup's two custom
 * groups, group 2 holds the special inputs, and the module groups follow from index 3. The tests
 * read the table through locked copies, and a helper thread holds the mutex to show what callers
 * get after a timed-out wait. The last tests cover the setup mutex, a value wrap tied to the
 * hardware edition, and the cleaning of setup texts.
 */
#include "core/channel_groups.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"
#include "support/temp_root.h"

namespace {

class Groups : public ::testing::Test {
 protected:
  // A zeroed setup gives custom groups whose slots read 0, which is channel 0, not the -1 of an
  // emptied slot. The language is fixed because group names depend on it.
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    SetCurrentLanguage(kLangFrench);
  }
  void TearDown() override { SetCurrentLanguage(kLangFrench); }

  // Returns a snapshot, so a test calls it again after a change. The expected 0 means the lock was
  // obtained; on -1 the copy would be the last good one instead.
  static ChannelGroupTable Table() {
    ChannelGroupTable t;
    EXPECT_EQ(CopyGroupTable(&t), 0);
    return t;
  }
  static std::vector<int> Slots(const ChannelGroup& g) { return std::vector<int>(g.Slots, g.Slots + 24); }
  // The second argument is a count, not an end: Range(204, 4) is 204 to 207.
  static std::vector<int> Range(int from, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + i);
    return v;
  }
  static std::vector<int> Cat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(Groups, ModuleGroupsOfBothModels) {
  BuildDefaultGroups(false, 3);
  ChannelGroupTable t = Table();
  EXPECT_EQ(t.CurrentIndex, 3u);
  EXPECT_EQ(t.LastIndex, 5u);
  // Module m, counted from 0, fills group 3 + m with inputs from 20 * m and four function channels
  // from 204 + 4 * m, 24 slots in all. For m = 2 that is 40 to 59, then 212 to 215.
  EXPECT_EQ(Slots(t.Groups[3]), Cat(Range(0, 20), Range(204, 4)));
  EXPECT_EQ(Slots(t.Groups[4]), Cat(Range(20, 20), Range(208, 4)));
  EXPECT_EQ(Slots(t.Groups[5]), Cat(Range(40, 20), Range(212, 4)));
  EXPECT_EQ(t.Groups[4].GroupIndex, 4u);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(t.Groups[4].SlotFlags[k], 1);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(t.Groups[4].TableRows[r], -1);
  EXPECT_EQ(Slots(t.Groups[6]), std::vector<int>(24, 0)) << "beyond the last index: unused";

  // The special inputs.
  EXPECT_EQ(Slots(t.Groups[2]), Cat(Range(200, 4), std::vector<int>(20, -1)));
  EXPECT_EQ(t.Groups[2].SlotFlags[0], 0);

  BuildDefaultGroups(true, 2);
  t = Table();
  // With ten inputs, modules still start 20 channels apart, and the freed slots take function
  // channels, 14 in all. Their start still moves by 4 per module, so neighbouring groups overlap:
  // 204 to 217, then 208 to 221.
  EXPECT_EQ(Slots(t.Groups[3]), Cat(Range(0, 10), Range(204, 14)));
  EXPECT_EQ(Slots(t.Groups[4]), Cat(Range(20, 10), Range(208, 14)));

  BuildDefaultGroups(false, 10);
  t = Table();
  // The last index is modules + 2, here 10 + 2 = 12.
  EXPECT_EQ(t.LastIndex, 12u);
  EXPECT_EQ(Slots(t.Groups[12]), Cat(Range(180, 20), Range(240, 4)));
}

TEST_F(Groups, CustomGroupsComeFromTheSetup) {
  ::Setup.CustomGroup1.Slots[0] = 17;
  ::Setup.CustomGroup1.GroupIndex = 9;
  ::Setup.CustomGroup2.Slots[5] = 210;
  BuildDefaultGroups(false, 1);
  ChannelGroupTable t = Table();
  EXPECT_EQ(t.Groups[0].Slots[0], 17);
  // The index stored in the setup, 9, is replaced by the record's position in the table.
  EXPECT_EQ(t.Groups[0].GroupIndex, 0u);
  EXPECT_EQ(t.Groups[1].Slots[5], 210);
  EXPECT_EQ(t.Groups[1].GroupIndex, 1u);

  ::Setup.CustomGroup2.Slots[5] = 3;
  // The slot was edited directly in the setup, so this load has to carry it into the table.
  EXPECT_EQ(LoadGroupsFromSetup(), 0);
  EXPECT_EQ(Table().Groups[1].Slots[5], 3);
}

// One walk around the ring of groups. It starts at group 3, the first module's; with no modules
// the last index is 2, so the first step already lands on 0.
struct StepCase {
  bool model_710;
  uint8_t modules;
  std::vector<uint32_t> forward;  // indexes visited stepping forward from the start
  uint32_t back_from_zero;
};

TEST_F(Groups, SteppingWrapsForZeroToTenModules) {
  std::vector<StepCase> cases = {
      {false, 3, {4, 5, 0, 1, 2, 3}, 5},
      {false, 0, {0, 1, 2, 0}, 2},
      {true, 1, {0, 1, 2, 3, 0}, 3},
      {false, 10, {4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3}, 12},
      {true, 10, {4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, 12},
  };
  // Fills in 2 to 9 modules, alternating the models. For m = 5 the last index is 7, so the walk is
  // 4 to 7, then 0 to 3.
  for (uint8_t m = 2; m <= 9; ++m) {
    StepCase c{m % 2 == 0, m, {}, static_cast<uint32_t>(m + 2)};
    for (uint32_t g = 4; g <= m + 2u; ++g) c.forward.push_back(g);
    for (uint32_t g : {0u, 1u, 2u, 3u}) c.forward.push_back(g);
    cases.push_back(c);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "modules " << int(c.modules) << (c.model_710 ? " (10 inputs)" : ""));
    BuildDefaultGroups(c.model_710, c.modules);
    ChannelGroup g;
    for (uint32_t expected : c.forward) {
      EXPECT_EQ(NextChannelGroup(&g), 0);
      EXPECT_EQ(g.GroupIndex, expected);
      EXPECT_EQ(Table().CurrentIndex, expected);
    }
    // Now back at 0 or 3; go to 0 and step back.
    while (Table().CurrentIndex != 0) NextChannelGroup(&g);
    // Stepping back from 0 wraps to the last index, and the current group read afterwards must be
    // that same record.
    EXPECT_EQ(PrevChannelGroup(&g), 0);
    EXPECT_EQ(Table().CurrentIndex, c.back_from_zero);
    EXPECT_EQ(GetCurrentGroup(&g), 0);
    EXPECT_EQ(g.GroupIndex, c.back_from_zero);
  }
}

TEST_F(Groups, NamesInTheCurrentLanguage) {
  BuildDefaultGroups(false, 10);
  char name[kGroupNameSize];
  struct Case {
    uint8_t lang;
    uint32_t group;
    const char* name;
  } cases[] = {
      {kLangFrench, 0, "Perso. 1"},
      {kLangGerman, 0, "Benutzer 1"},
      {kLangItalian, 1, "Personale 2"},
      {kLangSwedish, 1, "Custom 2"},
      {kLangFrench, 2, "Fonctions Logiques"},
      {kLangItalian, 2, "Funz. Logica"},
      {kLangEnglish, 3, "A1-A20"},
      {kLangEnglish, 4, "B1-B20"},
      {kLangEnglish, 12, "J1-J20"},
      {kLangEnglish, 13, "warning"},
      {kLangEnglish, 99, "warning"},
  };
  for (const auto& c : cases) {
    // Names follow the language set at the time of the call. A module group's letter comes from
    // its index less 3, so 12 gives the tenth letter, J; an index past the last group gives
    // "warning".
    SetCurrentLanguage(c.lang);
    GetGroupName(c.group, name);
    EXPECT_STREQ(name, c.name) << c.group << " in " << int(c.lang);
  }
  // The 10-input model names its module groups by ten inputs.
  BuildDefaultGroups(true, 10);
  GetGroupName(3, name);
  EXPECT_STREQ(name, "A1-A10");
  GetGroupName(4, name);
  EXPECT_STREQ(name, "B1-B10");
}

TEST_F(Groups, CustomSlotEditsWriteThroughToTheSetup) {
  BuildDefaultGroups(false, 2);
  ChannelGroupTable reset;
  // The reset puts -1 and 1 into fields that are 0 in the zeroed setup, so the whole-record
  // comparison below cannot pass on zeros alone.
  ASSERT_EQ(ResetChannelGroups(&reset), 0);
  // The arguments are group, channel, slot: channel 7 goes into slot 0 of group 1, which the setup
  // keeps as CustomGroup2.
  EXPECT_EQ(SetCustomGroupSlot(1, 7, 0), 0);
  const ChannelGroupTable t = Table();
  EXPECT_EQ(::Setup.CustomGroup2.Slots[0], 7);
  EXPECT_EQ(0, std::memcmp(&::Setup.CustomGroup2, &t.Groups[1], sizeof(ChannelGroup)))
      << "the rest of the record equals record 1";
  EXPECT_EQ(SetCustomGroupSlotB(0, 2, 23), 0);
  EXPECT_EQ(::Setup.CustomGroup1.Diagrams[23], 2);
  EXPECT_EQ(Table().Groups[0].Diagrams[23], 2);

  // Other groups and slots store nothing.
  const ChannelGroupTable before = Table();
  // A return of 0 does not prove that something was stored: a module group is passed over with 0,
  // while slot 24, one past the last, is refused with -1.
  EXPECT_EQ(SetCustomGroupSlot(3, 9, 0), 0);
  EXPECT_EQ(SetCustomGroupSlot(0, 9, 24), -1);
  const ChannelGroupTable after = Table();
  EXPECT_EQ(after.Groups[3].Slots[0], before.Groups[3].Slots[0]);

  const int32_t rows[10] = {1, 2, 3, -1, -1, -1, -1, -1, -1, 9};
  // Unlike the slot edits, table rows are also accepted for a module group.
  EXPECT_EQ(SetGroupExtraSlots(4, rows), 0);
  EXPECT_EQ(Table().Groups[4].TableRows[9], 9);
  EXPECT_EQ(SetGroupExtraSlots(13, rows), -1);
}

TEST_F(Groups, ResetEmptiesBothCustomGroups) {
  ::Setup.CustomGroup1.Slots[0] = 5;
  BuildDefaultGroups(false, 1);
  ChannelGroupTable t;
  ASSERT_EQ(ResetChannelGroups(&t), 0);
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(t.Groups[g].GroupIndex, static_cast<uint32_t>(g));
    EXPECT_EQ(t.Groups[g].GroupWord, 1u);
    for (int k = 0; k < 24; ++k) {
      EXPECT_EQ(t.Groups[g].Slots[k], -1);
      EXPECT_EQ(t.Groups[g].SlotFlags[k], 1);
      EXPECT_EQ(t.Groups[g].Diagrams[k], -1);
    }
    for (int r = 0; r < 10; ++r) EXPECT_EQ(t.Groups[g].TableRows[r], -1);
  }
  EXPECT_EQ(t.Groups[3].Slots[0], 0) << "module groups untouched";
  // The reset changes the shared table as well as the copy handed back.
  EXPECT_EQ(Table().Groups[0].Slots[0], -1);
}

// Holds ChannelGroupMutex on a platform thread until released.
class GroupHolder {
 public:
  // Returns after the thread has tried the lock, so held() is settled by then. The lock needs its
  // own thread because the mutex belongs to the thread that took it.
  GroupHolder() {
    thread_ = plat::Thread::Create(
        "holder",
        [this] {
          held_ = LockGroups() == 0;
          ready_.Set();
          release_.Wait();
          UnlockGroups();
          return 0u;
        },
        false);
    ready_.Wait();
  }
  ~GroupHolder() {
    // The release must come before the join, or the thread would wait forever. Joining here also
    // keeps the events alive until the thread, which uses them through this, has ended.
    release_.Set();
    EXPECT_TRUE(thread_->Join());
  }
  bool held() const { return held_; }

 private:
  plat::Event ready_{true, false};
  plat::Event release_{true, false};
  std::atomic<bool> held_{false};
  std::shared_ptr<plat::Thread> thread_;
};

TEST_F(Groups, ATimedOutCopyIsTheLastGoodOne) {
  // With virtual time the wait can be compared exactly with its limit.
  qar_test::VirtualClock clock;
  ::Setup.CustomGroup1.Slots[0] = 42;
  BuildDefaultGroups(false, 3);
  ChannelGroup g;
  ASSERT_EQ(NextChannelGroup(&g), 0);  // current 4
  const ChannelGroupTable good = Table();
  {
    // The inner block ends the holder's life, which frees the mutex before the table is read again
    // below.
    GroupHolder holder;
    ASSERT_TRUE(holder.held());
    const uint64_t start = plat::TickCount64();
    ChannelGroup copy;
    // The fill pattern shows that a timed-out call still writes the whole record instead of
    // leaving the caller's memory as it was.
    std::memset(&copy, 0xCD, sizeof copy);
    EXPECT_EQ(GetCurrentGroup(&copy), -1);
    EXPECT_EQ(plat::TickCount64() - start, kChannelGroupWaitMs) << "waits 20 ms";
    EXPECT_EQ(0, std::memcmp(&copy, &good.Groups[4], sizeof copy));

    EXPECT_EQ(NextChannelGroup(&copy), -1);
    EXPECT_EQ(copy.GroupIndex, 4u) << "the index did not move";

    ChannelGroupTable table;
    std::memset(&table, 0xCD, sizeof table);
    EXPECT_EQ(CopyGroupTable(&table), -1);
    EXPECT_EQ(0, std::memcmp(&table, &good, sizeof table));

    EXPECT_EQ(SetCustomGroupSlot(0, 9, 0), -1);
    EXPECT_EQ(::Setup.CustomGroup1.Slots[0], 42) << "nothing stored";
    EXPECT_EQ(LockGroups(), -1);

    // The factory setup still gets reset custom groups.
    EXPECT_EQ(ResetChannelGroups(&table), -1);
    // After a timeout the copy combines freshly reset custom groups with module groups from the
    // last good table: group 4 still starts at channel 20.
    EXPECT_EQ(table.Groups[0].Slots[0], -1);
    EXPECT_EQ(table.Groups[4].Slots[0], 20);
  }
  EXPECT_EQ(Table().Groups[0].Slots[0], 42) << "the table itself was not reset";
  EXPECT_EQ(Table().CurrentIndex, 4u);
  EXPECT_EQ(UnlockGroups(), -1) << "not held by the caller";
}

TEST_F(Groups, CopyIntoTheSetupWaitsForConfigMutexAndStoresAnyway) {
  qar_test::VirtualClock clock;
  plat::Event ready(true, false), release(true, false);
  auto holder = plat::Thread::Create(
      "config",
      [&] {
        EXPECT_TRUE(ConfigMutex.Lock());
        ready.Set();
        release.Wait();
        ConfigMutex.Unlock();
        return 0u;
      },
      false);
  // Without this wait the copy could take the mutex first and return with no delay to measure.
  ready.Wait();
  ChannelGroup r{};
  r.Slots[3] = 77;
  const uint64_t start = plat::TickCount64();
  // In contrast to the group edits, which store nothing on a timeout, this copy waits its full
  // time and then writes without the lock.
  CopyRecordLocked(&::Setup.CustomGroup2, r);
  EXPECT_EQ(plat::TickCount64() - start, kConfigMutexWaitMs);
  EXPECT_EQ(::Setup.CustomGroup2.Slots[3], 77);
  release.Set();
  EXPECT_TRUE(holder->Join());
}

TEST(Edition, WrapOnlyOnEdition2) {
  const uint8_t saved = HardwareEdition;
  int32_t v = 40000;
  HardwareEdition = 4;
  WrapForEdition2(v);
  EXPECT_EQ(v, 40000);
  HardwareEdition = 2;
  WrapForEdition2(v);
  // The value is changed in place: 40000 - 32768 = 7232.
  EXPECT_EQ(v, 7232);
  HardwareEdition = saved;
}

TEST(SetupTexts, CharacterTableAndCleaning) {
  EXPECT_EQ(std::strlen(TextCharset), 108u);
  EXPECT_EQ(TextCharset[0], ' ');
  // The cast matters where plain char is signed, since the byte would then compare as a negative
  // number.
  EXPECT_EQ(static_cast<unsigned char>(TextCharset[89]), 0xB0) << "row 5 ends with the degree sign";
  EXPECT_EQ(TextCharset[107], ':');
  EXPECT_EQ(std::string(TextCharset + 90, 3), "\xE8\xE9\xEA");

  // The literal is split because a hex escape takes in all hex digits that follow, and the c would
  // become part of \x80.
  char text[] =
      "A\tb\x80"
      "c\xE9\0d";
  // The length, not a zero byte, ends the cleaning: the zero inside the text becomes a space and
  // the d after it is kept. The accented byte stays because it is in the character table.
  SanitiseText(text, sizeof text - 1);
  EXPECT_EQ(std::string(text, sizeof text - 1), "A b c\xE9 d");

  std::memset(&::Setup, 0, sizeof ::Setup);
  std::memcpy(::Setup.ChannelNames[3], "Temp\x80rature", 12);
  std::memcpy(::Setup.ChannelUserUnits[3], "m\x01", 2);
  std::memcpy(::Setup.ChartTitle, "Essai\t1", 7);
  std::memcpy(Prefs.NextMarkerText, "x\x7f", 2);
  Prefs.NextMarkerText[130] = '\x7f';
  ::Setup.ChartTitleTerminator = 'Z';
  SanitiseSetupTexts();
  // Zero bytes become spaces too, so the field is filled to its full width: 11 characters and 16
  // spaces make 27.
  EXPECT_EQ(std::string(::Setup.ChannelNames[3], 27), "Temp rature" + std::string(16, ' '));
  EXPECT_EQ(std::string(::Setup.ChannelNames[0], 27), std::string(27, ' ')) << "an unused name slot";
  EXPECT_EQ(std::string(::Setup.ChannelUserUnits[3], 7), "m      ");
  EXPECT_EQ(std::string(::Setup.ChartTitle, 7), "Essai 1");
  EXPECT_EQ(std::string(::Setup.LogicChannelNames[15], 20), std::string(20, ' '));
  EXPECT_EQ(::Setup.LogicChannelNames[16][0], '\0') << "16 logic names only";
  EXPECT_EQ(std::string(Prefs.NextMarkerText, 2), "x ");
  EXPECT_EQ(Prefs.NextMarkerText[130], '\x7f') << "124 characters only";
  // The terminator, set to 'Z' above, goes back to 0 and not to a space as in the text fields.
  EXPECT_EQ(::Setup.ChartTitleTerminator, 0);
}

}  // namespace
