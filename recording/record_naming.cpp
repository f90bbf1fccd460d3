#include "recording/record_naming.h"

#include <cstdio>
#include <cstring>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/files.h"
#include "recording/record_header.h"
#include "recording/record_run_state.h"
#include "recording/storage_volumes.h"

int32_t LastRecordNumber = 0;

namespace {

constexpr int kPrefixLength = 12;
constexpr int kNameLength = 16;        // prefix and the four digits
constexpr size_t kMaxListedName = 22;  // longer names are no records of ours
// Names tried past taken ones before a record is refused (every number of one
// prefix and more).
constexpr int kMaxNameAttempts = 10001;

const char* RecordExtension() {
  if (TextRecordFormat) return ".txt";
  return Shared(Setup.NetworkAnalysisMode) == 1 ? ".Rec" : ".rec";
}

// What a numbering works on: the setup's stem and the working name.
struct Naming {
  char* stem;      // 13 bytes of the setup (its 12th character advances after 9999)
  char* name;      // prefix and number
  uint8_t* known;  // 1 once the folder was listed for this prefix
};

uint8_t RecordNumberKnown = 0;
Naming RecordNaming() { return {Setup.RecordFileStem, RecordNameBuffer, &RecordNumberKnown}; }
char RingNameBuffer[kRecordNameLength] = {};
uint8_t RingNumberKnown = 0;
Naming RingNaming() { return {Setup.RingFileStem, RingNameBuffer, &RingNumberKnown}; }

// The setup's prefix as it may stand in a path: the name sanitiser's 12
// file-name characters, with control characters made '_' as well.
void WorkingPrefix(const Naming& n, char out[kPrefixLength + 1]) {
  char stem[13];
  std::memcpy(stem, n.stem, sizeof stem);
  SanitiseName12(stem);
  for (int i = 0; i < kPrefixLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(stem[i]);
    out[i] = (c < 0x20 || c == 0x7F) ? '_' : static_cast<char>(c);
  }
  out[kPrefixLength] = 0;
}

bool FourDigits(const char* p) {
  for (int i = 0; i < 4; ++i)
    if (p[i] < '0' || p[i] > '9') return false;
  return true;
}

int NumberOfName(const char* name) {
  int n = 0;
  for (int i = kPrefixLength; i < kNameLength && name[i] >= '0' && name[i] <= '9'; ++i) n = n * 10 + (name[i] - '0');
  return n;
}

// The character after c that the last place of the prefix takes.
char NextPrefixChar(char c) {
  const char old = c;
  do {
    c = static_cast<char>(static_cast<unsigned char>(c) + 1);
    SanitiseFileNameChar(&c);
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= ' ' || c == '_' || u == 0x7F) c = '0';
  } while (c == old);
  return c;
}

void BuildPath(const char* name) {
  char folder[kFolderTextMax + 32];
  BuildCurrentFolderPath(folder);
  std::snprintf(PathBuffer, kPathBufferSize, "%s%.*s%s", folder, kNameLength, name, RecordExtension());
}

uint8_t ListFiles(const Naming& n, const char* folder);

uint8_t FindHighest(const Naming& n) {
  char prefix[kPrefixLength + 1];
  WorkingPrefix(n, prefix);
  std::memset(n.name, 0, kRecordNameLength);
  std::memcpy(n.name, prefix, kPrefixLength);
  n.name[kPrefixLength] = '*';
  char folder[kFolderTextMax + 32];
  BuildCurrentFolderPath(folder);
  *n.known = 0;
  if (!PathExists(StorageVolumeRoot(GetCurrentVolume()))) return 1;
  if (ListFiles(n, folder) != 0) return 1;
  *n.known = 1;
  return 0;
}

uint8_t NextName(const Naming& nm) {
  // A working name of another prefix (never scanned, or the setup's prefix
  // changed since): scan for this one first.
  char prefix[kPrefixLength + 1];
  WorkingPrefix(nm, prefix);
  if ((!*nm.known || std::memcmp(nm.name, prefix, kPrefixLength) != 0) && FindHighest(nm) != 0) return 1;
  int n = NumberOfName(nm.name) + 1;
  if (n >= 10000) {
    nm.stem[kPrefixLength - 1] = NextPrefixChar(nm.stem[kPrefixLength - 1]);
    if (FindHighest(nm) != 0) return 1;
    n = NumberOfName(nm.name) + 1;
    if (n >= 10000) n = 1;  // every number of the new prefix is taken too: the collision check goes on
  }
  char digits[16];
  std::snprintf(digits, sizeof digits, "%4.4d", n);
  std::memcpy(nm.name + kPrefixLength, digits, 4);
  nm.name[kNameLength] = 0;
  LastRecordNumber = n;
  BuildPath(nm.name);
  return 0;
}

uint8_t NextFreeName(const Naming& n) {
  for (int i = 0; i < kMaxNameAttempts; ++i) {
    if (NextName(n) != 0) return 1;
    // The media are case-blind: any file of that name (".Rec" for ".rec") is taken.
    if (!PathExists(PathBuffer)) return 0;
  }
  return 1;
}

uint8_t ListFiles(const Naming& n, const char* folder) {
  char pattern[kPathBufferSize];
  const size_t len = std::strlen(folder);
  std::snprintf(pattern, sizeof pattern, "%s%s%s", folder, len > 0 && folder[len - 1] == '\\' ? "" : "\\", n.name);
  const char* ext = RecordExtension();
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(pattern, &entry);
  if (h == plat::kInvalidFind) return plat::GetLastError() == plat::kErrFileNotFound ? 0 : 1;
  do {
    if (entry.attributes & plat::kAttrDirectory) continue;
    if (entry.name.size() >= kMaxListedName) continue;
    char name[64] = {};
    WideToNarrow(entry.name.c_str(), name, sizeof name);
    const size_t l = std::strlen(name);
    if (l < kNameLength + 4 || CompareFileNames(name + l - 4, ext) != 0) continue;
    if (std::memcmp(name, n.name, kPrefixLength) != 0 || !FourDigits(name + kPrefixLength)) continue;
    if (std::memcmp(name, n.name, kNameLength) > 0) std::memcpy(n.name, name, kNameLength);
  } while (plat::FindNextFile(h, &entry));
  const bool complete = plat::GetLastError() == plat::kErrNoMoreFiles;
  plat::FindClose(h);
  return complete ? 0 : 1;
}

}  // namespace

uint8_t ActivePeriodIndex() {
  const int32_t i = SamplingIndex;
  return static_cast<uint8_t>(i < 0 ? 0 : i >= kSamplePeriodCount ? kSamplePeriodCount - 1 : i);
}

uint32_t GetMaxFileSampleRate() {
  if (Setup.FileNameMode == 1) return kRateText;
  if (GetCurrentVolume() == 0) return kRateSdBinary;
  return Setup.MemoryMode != 0 ? kRateUsbMemory : kRateUsbDirect;
}

uint8_t CheckFileRecordAllowed() {
  if (Shared(Setup.NetworkAnalysisMode) == 1) return 0;
  uint8_t r = 0;
  // Direct mode drawing a chart: the fastest chart speeds cannot be recorded.
  if (Setup.MemoryMode == 0 && Shared(Setup.DirectPlotOn) == 0 && Setup.PaperSpeedIndex > 15) r = 1;
  if (Shared(Setup.MemorySpeedExt) == 0 && r == 0) {
    uint32_t n = ChannelSetCount(Setup.ValidChannels) + (Shared(Setup.ValidChannels.LogicChannelsOn) == 1 ? 1 : 0);
    if (n == 0) n = 1;
    const float period = GetSamplePeriod(ActivePeriodIndex());
    const float rate = static_cast<float>(n) * 1000000.0f / period;
    if (static_cast<float>(GetMaxFileSampleRate()) < rate) r = 2;
  }
  return r;
}

uint8_t FindHighestRecordNumber() { return FindHighest(RecordNaming()); }

uint8_t NextRecordFileName(uint8_t /*ignored*/) { return NextName(RecordNaming()); }

uint8_t NextFreeRecordFileName() { return NextFreeName(RecordNaming()); }

uint8_t NextFreeRingFileName() {
  // Each ring recording starts from the folder's own highest number.
  if (FindHighest(RingNaming()) != 0) return 1;
  return NextFreeName(RingNaming());
}

void ResetRecordNamingState() { LastRecordNumber = 0; }
