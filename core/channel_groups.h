// The thirteen display groups the pages step through: record 0 and 1 the
// custom groups "Perso. 1" and "Perso. 2" (mirrored in the setup as
// CustomGroup1 / CustomGroup2), record 2 the special inputs, records 3 ..
// module count + 2 one group per fitted acquisition module.
//
// The table is guarded by ChannelGroupMutex (20 ms waits); callers get
// copies, never pointers into it. When the mutex cannot be had in time, a
// copying operation hands back the last copy taken under the lock.
//
// Also here: the allowed character table of the setup's free texts and the
// cleaning of those texts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/os/sync.h"

constexpr int kChannelGroupCount = 13;
constexpr int kGroupSlotCount = 24;
constexpr int kGroupTableRowCount = 10;
constexpr int kFirstModuleGroup = 3;
constexpr uint32_t kChannelGroupWaitMs = 20;
constexpr size_t kGroupNameSize = 32;  // room GetGroupName needs

struct ChannelGroupTable {
  ChannelGroup Groups[kChannelGroupCount];
  uint32_t CurrentIndex;
  uint32_t LastIndex;
};

extern plat::Mutex ChannelGroupMutex;

// Builds the groups from the fitted modules (records 2 .. last), copies the
// custom groups from the setup, current index 3, last index modules + 2.
// model_is_710: the 10-inputs-per-module model (ModelFlag); module_count:
// the modules the scan found (0..10).
void BuildDefaultGroups(bool model_is_710, uint8_t module_count);

// The group's name in the current language (dst holds kGroupNameSize).
void GetGroupName(uint32_t group_index, char* dst);

// Copies of the current group (after a step forwards / backwards with
// wrap-around for the two steppers) and of the whole table. They return 0, or
// -1 when the mutex timed out (the copy is then the last good one and the
// table is left unchanged).
int GetCurrentGroup(ChannelGroup* dst);
int NextChannelGroup(ChannelGroup* dst);
int PrevChannelGroup(ChannelGroup* dst);
int CopyGroupTable(ChannelGroupTable* dst);

// The ten parameter-table rows of a group. 0, or -1 when not stored.
int SetGroupExtraSlots(uint32_t group_index, const int32_t rows[kGroupTableRowCount]);
// Stores a channel (or -1) in a slot of custom group 0 or 1 / its diagram
// number, then copies that group into the setup (ConfigMutex nested inside
// ChannelGroupMutex). Other groups store nothing. 0, or -1 when not stored.
int SetCustomGroupSlot(uint32_t group, int32_t value, uint32_t slot);
int SetCustomGroupSlotB(uint32_t group, int32_t value, uint32_t slot);

// Empties both custom groups and hands back a copy of the whole table (for
// the factory setup). 0, or -1 on a time-out: the copy is then the last good
// one with both custom groups reset in it, the table itself unchanged.
int ResetChannelGroups(ChannelGroupTable* dst);
// The table as the program holds it before the start-up builds it: every
// record empty, the current group 0 (tests).
void ResetChannelGroupsState();
// Copies CustomGroup1 / CustomGroup2 of the setup into records 0 and 1.
int LoadGroupsFromSetup();
// Copies a record into its place in the setup under ConfigMutex (5,000 ms;
// the copy is made also when the wait timed out).
void CopyRecordLocked(ChannelGroup* dst_in_setup, ChannelGroup record);

// 0, or -1 on a time-out / when the caller did not hold it.
int LockGroups();
int UnlockGroups();

// Reduces the value modulo 32768 on hardware edition 2; this system is
// edition 4, so the value stays as it is.
void WrapForEdition2(int32_t& value);

// ---- the setup's free texts ----
constexpr int kTextCharsetSize = 108;  // 6 rows of 18
extern const char TextCharset[kTextCharsetSize + 1];
// Every byte of the buffer that is not in TextCharset (NUL included)
// becomes a space.
void SanitiseText(char* buffer, size_t length);
// Cleans the fixed-width texts of the setup and preferences (channel names,
// user units, chart title, next marker text, logic channel names) and
// terminates the chart title.
void SanitiseSetupTexts();
