#include "core/channel_groups.h"

#include <cstdio>
#include <cstring>

#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/common_texts.h"

plat::Mutex ChannelGroupMutex;

namespace {

// The live table, reached only under ChannelGroupMutex.
ChannelGroupTable LiveGroupTable = {};
bool g_model_is_710 = false;

// The last copy of the table taken under ChannelGroupMutex: what a copy hands
// back when the mutex cannot be had in time.
plat::Mutex g_last_good_lock;
ChannelGroupTable g_last_good = {};

void KeepLastGood() {
  plat::MutexLock hold(g_last_good_lock);
  g_last_good = LiveGroupTable;
}

ChannelGroupTable LastGood() {
  plat::MutexLock hold(g_last_good_lock);
  return g_last_good;
}

// Runs fn on the live table under ChannelGroupMutex and refreshes the last
// good copy; false (fn not run) on a time-out.
template <typename Fn>
bool WithTable(Fn&& fn) {
  if (!ChannelGroupMutex.Lock(kChannelGroupWaitMs)) return false;
  fn(LiveGroupTable);
  KeepLastGood();
  ChannelGroupMutex.Unlock();
  return true;
}

uint32_t NextGroupIndex(uint32_t g) { return (g + 1) % kChannelGroupCount; }

void ResetCustomGroup(ChannelGroup& g, uint32_t index) {
  g.GroupIndex = index;
  for (int k = 0; k < kGroupSlotCount; ++k) {
    g.Slots[k] = -1;
    g.SlotFlags[k] = 1;
    g.Diagrams[k] = -1;
  }
  for (auto& row : g.TableRows) row = -1;
  g.GroupWord = 1;
}

ChannelGroup* SetupCopyOf(uint32_t group) { return group == 0 ? &Setup.CustomGroup1 : &Setup.CustomGroup2; }

// The two custom groups of the setup into the table, as groups 0 and 1.
void TakeSetupGroups(ChannelGroupTable& t) {
  t.Groups[0] = Setup.CustomGroup1;
  t.Groups[1] = Setup.CustomGroup2;
  t.Groups[0].GroupIndex = 0;
  t.Groups[1].GroupIndex = 1;
}

template <typename Store>
int EditCustomGroup(uint32_t group, Store&& store) {
  if (!ChannelGroupMutex.Lock(kChannelGroupWaitMs)) return -1;
  if (group <= 1) {
    ChannelGroup& g = LiveGroupTable.Groups[group];
    store(g);
    CopyRecordLocked(SetupCopyOf(group), g);
    KeepLastGood();
  }
  return UnlockGroups();
}

}  // namespace

int LockGroups() { return ChannelGroupMutex.Lock(kChannelGroupWaitMs) ? 0 : -1; }

int UnlockGroups() { return ChannelGroupMutex.Unlock() ? 0 : -1; }

void BuildDefaultGroups(bool model_is_710, uint8_t module_count) {
  if (module_count > 10) module_count = 10;
  plat::MutexLock hold(ChannelGroupMutex);  // start-up: no other user yet, wait as long as needed
  ChannelGroupTable& t = LiveGroupTable;
  g_model_is_710 = model_is_710;
  t.CurrentIndex = kFirstModuleGroup;
  t.LastIndex = module_count + 2u;
  const int inputs = model_is_710 ? 10 : 20;
  for (uint32_t g = kFirstModuleGroup; g <= t.LastIndex && g != 0; g = NextGroupIndex(g)) {
    ChannelGroup& r = t.Groups[g];
    const int module = static_cast<int>(g) - kFirstModuleGroup;
    for (int k = 0; k < kGroupSlotCount; ++k) {
      r.Slots[k] = k < inputs ? module * 20 + k : kFunctionChannelFirst + module * 4 + (k - inputs);
      r.SlotFlags[k] = 1;
    }
    for (auto& row : r.TableRows) row = -1;
    r.GroupIndex = g;
  }
  // The records past the last module group stay unused (empty).
  for (uint32_t g = t.LastIndex + 1; g < kChannelGroupCount; ++g) t.Groups[g] = ChannelGroup{};
  TakeSetupGroups(t);
  ChannelGroup& special = t.Groups[2];
  special.GroupIndex = 2;
  for (int k = 0; k < kGroupSlotCount; ++k) special.Slots[k] = k < 4 ? kSpecialInputFirst + k : -1;
  KeepLastGood();
}

void ResetChannelGroupsState() {
  plat::MutexLock hold(ChannelGroupMutex);
  LiveGroupTable = ChannelGroupTable{};
  g_model_is_710 = false;
  KeepLastGood();
}

void GetGroupName(uint32_t group_index, char* dst) {
  switch (group_index) {
    case 0: std::snprintf(dst, kGroupNameSize, "%s", GetLangText(TxtGroupCustom1)); return;
    case 1: std::snprintf(dst, kGroupNameSize, "%s", GetLangText(TxtGroupCustom2)); return;
    case 2: std::snprintf(dst, kGroupNameSize, "%s", GetLangText(TxtGroupLogicalFunctions)); return;
    default: break;
  }
  // Every module group is named by its channels, on the 10-input unit too
  // ("B1-B10"): a fitted module's group named "warning" would hide which
  // channels it holds.
  if (group_index >= kFirstModuleGroup && group_index < kChannelGroupCount) {
    const char letter = static_cast<char>('A' + (group_index - kFirstModuleGroup));
    const int inputs = g_model_is_710 ? 10 : 20;
    std::snprintf(dst, kGroupNameSize, "%c1-%c%d", letter, letter, inputs);
    return;
  }
  std::snprintf(dst, kGroupNameSize, "warning");
}

namespace {

ChannelGroup CurrentOf(const ChannelGroupTable& t) { return t.Groups[t.CurrentIndex % kChannelGroupCount]; }

// Runs step on the table and copies out the current group, or hands back the
// last good current group on a time-out.
template <typename Step>
int StepAndCopy(ChannelGroup* dst, Step&& step) {
  if (WithTable([&](ChannelGroupTable& t) {
        step(t);
        *dst = CurrentOf(t);
      }))
    return 0;
  *dst = CurrentOf(LastGood());
  return -1;
}

}  // namespace

int GetCurrentGroup(ChannelGroup* dst) {
  return StepAndCopy(dst, [](ChannelGroupTable&) {});
}

int NextChannelGroup(ChannelGroup* dst) {
  return StepAndCopy(dst, [](ChannelGroupTable& t) {
    t.CurrentIndex = t.CurrentIndex + 1 <= t.LastIndex ? NextGroupIndex(t.CurrentIndex) : 0;
  });
}

int PrevChannelGroup(ChannelGroup* dst) {
  return StepAndCopy(
      dst, [](ChannelGroupTable& t) { t.CurrentIndex = t.CurrentIndex == 0 ? t.LastIndex : t.CurrentIndex - 1; });
}

int CopyGroupTable(ChannelGroupTable* dst) {
  if (WithTable([&](ChannelGroupTable& t) { *dst = t; })) return 0;
  *dst = LastGood();
  return -1;
}

int SetGroupExtraSlots(uint32_t group_index, const int32_t rows[kGroupTableRowCount]) {
  if (group_index >= kChannelGroupCount) return -1;
  const bool ok = WithTable([&](ChannelGroupTable& t) {
    for (int i = 0; i < kGroupTableRowCount; ++i) t.Groups[group_index].TableRows[i] = rows[i];
  });
  return ok ? 0 : -1;
}

int SetCustomGroupSlot(uint32_t group, int32_t value, uint32_t slot) {
  if (slot >= kGroupSlotCount) return -1;
  return EditCustomGroup(group, [&](ChannelGroup& g) { g.Slots[slot] = value; });
}

int SetCustomGroupSlotB(uint32_t group, int32_t value, uint32_t slot) {
  if (slot >= kGroupSlotCount) return -1;
  return EditCustomGroup(group, [&](ChannelGroup& g) { g.Diagrams[slot] = value; });
}

int ResetChannelGroups(ChannelGroupTable* dst) {
  const bool ok = WithTable([&](ChannelGroupTable& t) {
    ResetCustomGroup(t.Groups[0], 0);
    ResetCustomGroup(t.Groups[1], 1);
    *dst = t;
  });
  if (ok) return 0;
  *dst = LastGood();
  ResetCustomGroup(dst->Groups[0], 0);
  ResetCustomGroup(dst->Groups[1], 1);
  return -1;
}

int LoadGroupsFromSetup() { return WithTable(TakeSetupGroups) ? 0 : -1; }

void CopyRecordLocked(ChannelGroup* dst_in_setup, ChannelGroup record) {
  const bool held = ConfigMutex.Lock(kConfigMutexWaitMs);
  *dst_in_setup = record;  // stored also when the wait timed out
  if (held) ConfigMutex.Unlock();
}

void WrapForEdition2(int32_t& value) {
  if (HardwareEdition == 2) value %= 32768;
}

// ---- the setup's free texts ----

const char TextCharset[kTextCharsetSize + 1] =
    " 0123456789+-*/;,."
    "ABCDEFGHIJKLMNOPQR"
    "STUVWXYZ()[]<>{}_?"
    "abcdefghijklmnopqr"
    "stuvwxyz&#=!%\"|\\'°"
    "èéêàáâìíîµïçåñß±²:";
static_assert(sizeof(TextCharset) == kTextCharsetSize + 1, "the character table has 6 rows of 18");

namespace {

struct AllowedBytes {
  bool allowed[256] = {};
  AllowedBytes() {
    for (int i = 0; i < kTextCharsetSize; ++i) allowed[static_cast<unsigned char>(TextCharset[i])] = true;
  }
};

}  // namespace

void SanitiseText(char* buffer, size_t length) {
  static const AllowedBytes table;
  for (size_t i = 0; i < length; ++i) {
    if (!table.allowed[static_cast<unsigned char>(buffer[i])]) buffer[i] = ' ';
  }
}

void SanitiseSetupTexts() {
  SanitiseText(&Setup.ChannelNames[0][0], sizeof Setup.ChannelNames);
  SanitiseText(&Setup.ChannelUserUnits[0][0], sizeof Setup.ChannelUserUnits);
  SanitiseText(Setup.ChartTitle, sizeof Setup.ChartTitle);
  SanitiseText(Prefs.NextMarkerText, 124);
  SanitiseText(&Setup.LogicChannelNames[0][0], 16 * 20);
  // The OEM text is cleaned only in the OEM edition, which this system never is.
  Setup.ChartTitleTerminator = 0;
}
