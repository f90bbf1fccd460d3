// Setup rules, defaults and checks: the factory image (InitSetupDefaults), the
// repair of any image field by field (CheckSetup) and the re-derivation of the
// engine state that depends on the setup (ApplySetup).
//
// Most limits and defaults are data: the rule tables below name a field, an
// element count, a minimum, a maximum and a default. The rest are checks in code
// that pages and remote handlers may also call one by one. Nothing here fails or
// reports: every bad value is replaced. No lock is taken: callers do not run two
// of these at once.
#pragma once
#include <cstdint>
#include <span>

#include "core/setup_block.h"

// One byte rule: `count` consecutive bytes from `field`, clamped to min..max and
// filled with `def`. min == max == 255: an analog channel index (0 ..
// AnalogChannelCount - 1); min == max == 254: an input or function channel index
// (above 244 becomes 0, then 0..243).
struct ByteFieldRule {
  uint8_t* field;
  uint8_t count;
  uint8_t min;
  uint8_t max;
  uint8_t def;
};

// One word rule: 16-bit elements outside min..max are replaced by the default.
struct WordFieldRule {
  uint16_t* field;
  uint16_t count;
  uint16_t min;
  uint16_t max;
  uint16_t def;
};

constexpr uint8_t kAnalogChannelRule = 255;
constexpr uint8_t kAnyChannelRule = 254;

// The rule tables, in their order of filling and clamping.
std::span<const ByteFieldRule> MainByteRules();
std::span<const ByteFieldRule> IndexWordRules();
std::span<const ByteFieldRule> ConditionByteRules();
std::span<const ByteFieldRule> PrefsByteRules();
std::span<const WordFieldRule> WordRules();

// ---- whole image ----
void InitSetupDefaults();  // the factory image, then ApplySetup
void CheckSetup();         // repairs the whole image in place (idempotent)
void ApplySetup();         // CheckSetup, then the dependent engine state

// ---- table walkers ----
void FillByteDefaults(std::span<const ByteFieldRule> rules);
void ClampByteFields(std::span<const ByteFieldRule> rules);
void ClearRuleFieldBytes(std::span<const ByteFieldRule> rules);  // bytes 1..3 of each field
void FillWordDefaults();
void ClampWordFields();
void ClampConditionFields();

// ---- per-field checks ----
void CheckChannelSetup(uint8_t channel);  // one input channel 0..203 of Setup
// The lighter check of one channel inside a page's private copy of the setup.
void CheckChannelFieldsIn(uint8_t channel, SetupBlock* image);
void ClampFilterCutoff(uint8_t channel);
// Non-finite becomes 1.0; the magnitude is limited to 1e15, below 1e-15 it is 0.
void ClampFloatField(float* value);
void CheckGridLayout(GridLayout* layout);
void ResetGridLayout(GridLayout* layout);
void CheckCurrentGridLayout();

// ---- names ----
// \ / : * ? " < > | become '_'.
void SanitiseFileNameChar(char* c);
// Makes the 13 bytes exactly 12 file-name characters and a NUL.
void SanitiseName12(char* name);
// True for a name that may become one path component: not empty, no "\", "/",
// ":", no "..", no other character a file name cannot hold.
bool IsSafeFileName(const char* name);
// The two folder fields of the setup (RecordFolder, PictureFolder): "\" (the
// volume root) or a single folder level "\Name\" with file-name characters.
bool IsSafeVolumeFolder(const char* folder);

// ---- channel indexes ----
void RemoveUnavailableChannels(ChannelSet* set);
void ClampChannelIndex(uint8_t* channel);
void ClampSourceChannel(uint8_t slot, uint8_t* source);
void CheckMathSourceChannels(uint8_t slot);
void RefreshMathChannelScale(uint8_t slot);

// ---- condition records ----
void CheckConditionRecord(TriggerCondition* record, uint8_t limit);
void CheckAlarmAndConditionRecords();

// ---- edition ----
void CheckEditionChannels();
void SetChannelByteLimits();  // start-up: the two engine limits of this edition (250)
// The upper limit CheckSetup applies to LogicTraceHeight.
extern uint8_t LogicTraceHeightLimit;

// The C library substring search.
const char* StrStr(const char* text, const char* pattern);
