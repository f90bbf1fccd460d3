/*
 * Turns the global Setup, a block description and the clock into the bytes that stand before a
 * record's samples, and later updates such a file in place. BuildRecordHeader takes a snapshot
 * from LiveRecordHeaderSource, hands it to BuildRecordHeaderFrom and publishes the result in the
 * Record globals, which BuildRecordHeaderFrom itself leaves alone. The patch and trailer functions
 * share SaveFileHandle: OpenRecordForUpdate reads the fixed header, the caller changes its own
 * fields, and WriteHeaderAndClose puts the whole header back. A failure on that path closes the
 * handle and leaves its reason in RecordFileState.
 */
#include "recording/record_header.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/record_view_texts.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "core/texts/recording_texts.h"
#include "core/value_format.h"
#include "platform/os/files.h"

NetworkAnalysisBlock NetworkBlock = {};
uint8_t TextRecordFormat = 0;
ChannelSelection RecordChannels = {};
uint8_t RecordLogicOn = 0;
uint8_t RecordLogicCount = 0;
// Starts at 1, and BuildRecordHeader never stores 0 in it, so it can be used as a divisor.
uint8_t RecordWordsPerScan = 1;
int64_t TextTimeCounter = 0;

namespace {

// ChannelSetCount takes a whole selection, so the bare set is wrapped in an otherwise zero one.
// The callers add the logic word themselves.
unsigned CountInputs(const ChannelSet& set) {
  ChannelSelection sel{};
  sel.Set = set;
  return ChannelSetCount(sel);
}

// Clears channels first..255.
void RemoveFrom(ChannelSet& set, unsigned first) {
  // The counter must be wider than a channel number: as a uint8_t it would stay below 256 for ever
  // and the loop would not end.
  for (unsigned ch = first; ch < 256; ++ch) ChannelSetRemove(set, static_cast<uint8_t>(ch));
}

// Copies at most n bytes of a NUL-terminated field and pads with NULs.
void CopyPadded(char* dst, const char* src, size_t n) {
  // A source of n or more characters fills the field and leaves no NUL in it. Callers that need a
  // terminated string pass a zeroed buffer longer than n or set the last byte themselves.
  size_t i = 0;
  for (; i < n && src[i] != 0; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
}

// A count as a 64-bit integer, saturated (the trigger of a damaged block or a
// window of zero span must not overflow).
int64_t SaturatingTrunc(double v) {
  // NaN would fail both comparisons below and reach the cast, which is undefined for it. The two
  // limits lie just inside the 64-bit range, which ends near 9.223e18.
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(std::trunc(v));
}

// The fields an input channel and a function channel fill alike: span, reference
// value and position, the four coefficients and the name.
void FillDisplayFields(RecordChannelEntry* e, const SetupBlock& s, unsigned ch) {
  *e = RecordChannelEntry{};
  e->DisplaySpan = s.ChannelDisplaySpan[ch];
  e->DisplayLevel = s.ChannelDisplayLevel[ch];
  e->Coefficients[0] = s.ChannelCoeffA[ch];
  e->Coefficients[1] = s.ChannelCoeffB[ch];
  e->Coefficients[2] = s.ChannelCoeffC[ch];
  e->Coefficients[3] = s.ChannelCoeffD[ch];
  CopyPadded(e->Name, s.ChannelNames[ch], sizeof e->Name);
  e->ScreenPosition = s.ChannelScreenPosition[ch];
}

// FillDisplayFields must come first because it resets the entry: BuildRecordHeaderFrom reuses one
// entry for all channels, and SourceX or SourceY of an earlier one must not leak into this one.
void FillInputEntry(RecordChannelEntry* e, const SetupBlock& s, const BlockDescriptor& b, unsigned ch) {
  FillDisplayFields(e, s, ch);
  e->Gain = b.BlockWordGains[ch];
  e->Offset = b.BlockWordOffsets[ch];
  if (s.ChannelFunction[ch] == 0) {
    // The unit of the input type, blank-padded, no NUL.
    char unit[16] = {};
    WriteTypeUnit(static_cast<uint8_t>(ch), unit, -1);
    // Blanks first, then the text over them: a unit "V" is stored as V followed by blanks up to
    // the end of the field.
    std::memset(e->Unit, ' ', sizeof e->Unit);
    std::memcpy(e->Unit, unit, std::min(std::strlen(unit), sizeof e->Unit));
  } else {
    // A channel with a function shows the user's unit, padded with NULs and not with blanks, so a
    // reader meets both paddings in this field.
    CopyPadded(e->Unit, s.ChannelUserUnits[ch], sizeof e->Unit);
  }
  e->ChannelWord = b.BlockChannelWords[ch];
  e->NumberFormat = s.ChannelScaleMode[ch];
  e->FunctionCode = s.ChannelFunction[ch];
}

void FillFunctionEntry(RecordChannelEntry* e, const SetupBlock& s, unsigned ch) {
  // The function arrays of the setup count from 0 while the display arrays use the channel number,
  // so both n and ch are needed. A ch below kFirstFunctionChannel would wrap n to a huge index.
  const unsigned n = ch - kFirstFunctionChannel;
  FillDisplayFields(e, s, ch);
  CopyPadded(e->Unit, s.ChannelUserUnits[ch], sizeof e->Unit);
  e->FunctionCode = s.FunctionChannelOn[n];
  // One field with two meanings: the operator when the code is 0, otherwise the unit mode.
  // ApplyRecordChannelTexts makes the same choice from FunctionCode when it reads the entry back,
  // so both places must change together.
  e->FunctionParameter = s.FunctionChannelOn[n] == 0 ? s.FunctionOperator[n] : s.FunctionUnitMode[n];
  e->SourceX = s.FunctionSourceA[n];
  e->SourceY = s.FunctionSourceB[n];
}

// A name for the third line of a text record: leading and trailing blanks removed.
void AppendTrimmedName(char* line, const char* field, size_t n) {
  // n must stay below 32, so that at least one NUL is left to end the name.
  char name[32] = {};
  CopyPadded(name, field, n);
  std::strcat(line, TrimSpaces(name));
  std::strcat(line, "\t");
}

// The three lines of a text record; returns their length.
uint32_t WriteTextRecordLines(char* out, const RecordHeaderSource& src, const ChannelSelection& sel, bool network,
                              uint8_t logic_count) {
  const SetupBlock& s = Setup;
  // The appends below search for the terminating NUL, and the buffer arrives with whatever it held
  // before.
  out[0] = 0;
  std::strcat(out, GetLangText(TxtRecordTrigger));
  std::strcat(out, "\t");
  std::strncat(out, src.start_time_text, 24);
  std::strcat(out, "\r\n");

  // The separator is replaced in place, so the work is done on a copy and the source text stays as
  // it was.
  char clock[64] = {};
  std::strncat(clock, src.sampling_clock_text, sizeof clock - 1);
  LocaliseDecimalSeparator(clock, CurrentLanguage());
  std::strcat(out, clock);
  std::strcat(out, "\r\n");

  std::strcat(out, GetLangText(TxtRecordDating));
  std::strcat(out, "\t");
  // Each selected channel gives one heading in ascending order, and even an empty one ends in a
  // TAB, which keeps the headings in step with the selection. In network mode the channel number
  // is the index of a quantity.
  for (unsigned ch = 0; ch < kRecordChannelCount; ++ch) {
    if (!ChannelSetTest(sel.Set, ch)) continue;
    if (network) {
      if (ch < kNetworkQuantityCount && src.network)
        AppendTrimmedName(out, src.network->Quantities[ch].Name, sizeof src.network->Quantities[ch].Name);
      else
        std::strcat(out, "\t");
    } else {
      AppendTrimmedName(out, s.ChannelNames[ch], 26);
    }
  }
  for (unsigned i = 0; i < logic_count; ++i) {
    // The extra byte keeps a name terminated when it uses all kRecordLogicNameSize characters.
    char name[kRecordLogicNameSize + 1] = {};
    CopyPadded(name, s.LogicChannelNames[i], kRecordLogicNameSize);
    std::strcat(out, name);
    std::strcat(out, "\t");
  }
  std::strcat(out, "\r\n");
  return static_cast<uint32_t>(std::strlen(out));
}

// A clock reading as the header's six time bytes and milliseconds.
void StoreStartTime(RecordHeader* h, const ClockTime& t) {
  h->StartMilliseconds = StoreStartTimeBytes(t, h->StartTime);
}

// Common exit for failures during an update: it closes the shared handle, so a caller can return
// at once without leaving the file open.
uint8_t Fail(uint8_t state) {
  FileClose(&SaveFileHandle);
  RecordFileState = state;
  return state;
}

// Opens an existing record file read-write into the shared save handle and reads
// its fixed header. 0, or the failure state (the handle is then closed).
uint8_t OpenRecordForUpdate(const char* path, RecordHeader* header) {
  // The handle is shared, so a file still open in it is closed before FileOpen puts a new one
  // there.
  FileClose(&SaveFileHandle);
  // The layer's read-write open creates a missing file: never make one here.
  if (!plat::FileExists(path)) return Fail(kFileStateDiskError);
  if (FileOpen(path, 0, &SaveFileHandle) != 0) {
    // Fail closes whatever the handle holds, so the value left by the failed open is cleared
    // first.
    SaveFileHandle = 0;
    return Fail(kFileStateDiskError);
  }
  uint32_t count = 0;
  if (FileRead(SaveFileHandle, header, sizeof *header, &count) != 0) return Fail(kFileStateDiskError);
  // A file shorter than the fixed header is refused in the same way as one with another magic,
  // before a byte is written.
  if (count != sizeof *header || header->Magic != kRecordMagic) return Fail(kRecordNotARecord);
  return 0;
}

// Overwrites all of the fixed header, so the caller must pass the one OpenRecordForUpdate read,
// changed only in its own fields.
uint8_t WriteHeaderAndClose(const RecordHeader& header) {
  uint32_t count = 0;
  if (FileSeek(SaveFileHandle, 0, nullptr, 0) != 0) return Fail(kFileStateDiskError);
  if (FileWrite(SaveFileHandle, &header, sizeof header, &count) != 0 || count != sizeof header)
    return Fail(kFileStateDiskError);
  // A failed close counts as a failed update. The state is set directly here, since Fail would
  // close the handle a second time.
  if (FileClose(&SaveFileHandle) != 0) {
    RecordFileState = kFileStateDiskError;
    return kFileStateDiskError;
  }
  return 0;
}

}  // namespace

uint16_t StoreStartTimeBytes(const ClockTime& t, uint8_t* bytes) {
  bytes[0] = static_cast<uint8_t>(t.ClockSecond);
  bytes[1] = static_cast<uint8_t>(t.ClockMinute);
  bytes[2] = static_cast<uint8_t>(t.ClockHour);
  bytes[3] = static_cast<uint8_t>(t.ClockDay);
  bytes[4] = static_cast<uint8_t>(t.ClockMonth);
  // ClockYear counts from 1900: 2024 arrives as 124 and is stored as 24.
  bytes[5] = static_cast<uint8_t>(t.ClockYear - 100);  // years since 2000
  return t.ClockMilliseconds;
}

uint16_t SetupImageChecksum(const void* image) {
  const auto* p = static_cast<const uint8_t*>(image);
  uint32_t sum = 0;
  // Only the low 16 bits survive the return, so a byte total of 65,541 is stored as 5.
  for (uint32_t i = 0; i < kRecordSetupImageSize; ++i) sum += p[i];
  return static_cast<uint16_t>(sum);
}

void FormatRecordInstrumentName(char out[13], bool model_710, uint32_t serial) {
  char text[32];
  // The remainder limits the serial to five digits, so model, underscore and digits fill exactly
  // the 12 characters copied below: 1234 prints as 01234 and 123456 as 23456.
  std::snprintf(text, sizeof text, "%s_%05u", model_710 ? "QAR710" : "QAR810", serial % 100000);
  CopyPadded(out, text, 12);
  out[12] = 0;
}

uint8_t ExpandRecordChannelSet(ChannelSet& set) {
  const SetupBlock& setup = Setup;
  if (setup.ValidChannels.FunctionChannelsOn == 1) {
    // Goes downwards so that a source which is itself a lower function channel is met later in the
    // same pass and has its own sources added too.
    for (unsigned ch = kRecordChannelCount - 1; ch >= kFirstFunctionChannel; --ch) {
      if (!ChannelSetTest(set, ch)) continue;
      const unsigned n = ch - kFirstFunctionChannel;
      if (setup.FunctionChannelOn[n] != 0) {
        ChannelSetAdd(set, ch);
      } else {
        ChannelSetAdd(set, setup.FunctionSourceA[n]);
        ChannelSetAdd(set, setup.FunctionSourceB[n]);
      }
    }
  }
  return static_cast<uint8_t>(CountInputs(set) + (setup.ValidChannels.LogicChannelsOn ? 1 : 0));
}

void FillRecordFixedHeader(RecordHeader* h, const BlockDescriptor& block, int64_t trigger, const char* instrument_name,
                           bool network_mode) {
  // The clearing also sets TrailerSize to 0, so the first WriteTextMarkerTrailer on the file
  // appends at its end.
  std::memset(h, 0, sizeof *h);
  h->Magic = kRecordMagic;
  h->FormatByte2 = kRecordFormatByte;
  h->FormatByte3 = kRecordFormatByte;
  CopyPadded(h->InstrumentName, instrument_name, 12);
  h->NetworkMark = network_mode ? kNetworkRecordMark : 0;
  h->SamplePeriod = block.BlockSamplePeriod;
  h->Channels = block.BlockChannels;
  std::memcpy(h->StartTime, block.BlockStartTime, sizeof h->StartTime);
  h->StartMilliseconds = block.BlockStartMilliseconds;
  h->TriggerField = trigger;
}

bool ReadRecordHeader(const RecordHeader& h, BlockDescriptor* block) {
  if (h.Magic != kRecordMagic) return false;
  block->BlockSamplePeriod = h.SamplePeriod;
  // Stored as it stands in the file, in units of two scans; after a full load ReadRecordFile
  // replaces it with a position in words.
  block->BlockTriggerPosition = h.TriggerField;
  block->BlockChannels = h.Channels;
  std::memcpy(block->BlockStartTime, h.StartTime, sizeof h.StartTime);
  block->BlockStartMilliseconds = h.StartMilliseconds;
  return true;
}

RecordHeaderResult BuildRecordHeaderFrom(const RecordHeaderSource& src, uint8_t* buffer, bool with_trigger,
                                         bool from_setup) {
  const SetupBlock& s = Setup;
  const BlockDescriptor& b = *src.block;
  // The ring record of the setup's channels is always a plain binary record.
  const bool network = src.network_mode && !from_setup && src.network != nullptr;
  RecordHeaderResult r;

  ChannelSelection work = b.BlockChannels;
  uint8_t logic_count = from_setup ? 0 : s.ValidChannels.LogicChannelCount;
  bool logic_on = false;
  if (!network) {
    // Keeps the channels that are both in the block and valid in the setup. The expansion must
    // follow, because the sources of a function may lie outside that common part.
    ChannelSetAnd(work.Set, s.ValidChannels.Set);
    ExpandRecordChannelSet(work.Set);
    // Function channels are dropped only when neither the setup nor the block's selection has them
    // on.
    if (s.ValidChannels.FunctionChannelsOn == 0 && work.FunctionChannelsOn != 1)
      RemoveFrom(work.Set, kFirstFunctionChannel);
    if (s.ValidChannels.LogicChannelsOn == 0) logic_count = 0;
    // The ring selection replaces everything worked out above, and logic_on stays false, so a ring
    // record carries no logic word.
    if (from_setup)
      work = s.RingChannels;
    else
      logic_on = work.LogicChannelsOn != 0 && logic_count != 0;
  } else {
    // In network mode the logic inputs count as present only when the last quantity is of the
    // logic kind. The range of n is tested first, so n - 1 is a valid index.
    const uint8_t n = src.network->QuantityCount;
    logic_on = n >= 1 && n <= kNetworkQuantityCount &&
               QuantityKind(src.network->Quantities[n - 1].ParamWord) == kQuantityKindLogic;
  }
  if (!logic_on) logic_count = 0;
  // The setup allows 1..16 logic inputs; a bad count never makes more names.
  if (logic_count > kRecordMaxLogicNames) logic_count = kRecordMaxLogicNames;
  // Channels 244..255 are never recorded.
  RemoveFrom(work.Set, kRecordChannelCount);
  work.LogicChannelsOn = logic_on ? 1 : 0;
  if (logic_on) work.LogicChannelCount = logic_count;

  // The trigger, relative to the first scan of the shown window, in units of two
  // scans; in double precision, so that long records keep their exact position.
  int64_t t = 0;
  if (with_trigger) {
    // Example: trigger at word 40,000 with 4 words per scan is 5,000 units. A window starting at a
    // quarter of 10,000 scans begins at 1,250 units, so the field becomes 3,750.
    const double wps = src.words_per_scan ? src.words_per_scan : 1;
    const double window_start =
        src.record_span > 0 ? std::trunc(static_cast<double>(src.scan_count) * src.zoom_start / src.record_span / 2.0)
                            : 0.0;
    t = SaturatingTrunc(static_cast<double>(b.BlockTriggerPosition) / (2.0 * wps) - window_start);
  }

  r.channels = work;
  r.logic_on = logic_on ? 1 : 0;
  r.logic_count = logic_count;
  // The logic inputs share a single word, so they add 1 however many there are.
  r.words_per_scan = static_cast<uint8_t>(CountInputs(work.Set) + r.logic_on);
  r.trigger = t;

  uint32_t length = 0;
  if (src.text_format && !from_setup) {
    // The counter runs in scans with the trigger at 0: a trigger field of 3,750 starts the time
    // column at -7,500.
    r.time_counter = t == INT64_MIN ? INT64_MAX : -2 * t;
    length = WriteTextRecordLines(reinterpret_cast<char*>(buffer), src, work, network, logic_count);
  } else {
    RecordHeader h;
    FillRecordFixedHeader(&h, b, t, src.instrument_name, network);
    h.Channels = work;
    if (from_setup) {
      // The block's period and start time do not describe the ring frames, so both are replaced by
      // those of the source.
      h.SamplePeriod = src.setup_sample_period;
      StoreStartTime(&h, src.now);
    }
    // Leaves room for the fixed header, which is copied in last because its data offset depends on
    // the length of the sections after it.
    length = kRecordHeaderSize;
    if (network) {
      std::memcpy(buffer + length, src.network, kNetworkAnalysisBlockSize);
      length += kNetworkAnalysisBlockSize;
    }
    RecordChannelEntry entry;
    auto put_entry = [&] {
      std::memcpy(buffer + length, &entry, sizeof entry);
      length += kRecordChannelEntrySize;
    };
    if (network) {
      const uint8_t n = std::min<uint8_t>(src.network->QuantityCount, kNetworkQuantityCount);
      for (uint8_t q = 0; q < n; ++q) {
        const uint32_t word = src.network->Quantities[q].ParamWord;
        // Entries follow the order of the quantities. Quantities of another kind get none, so
        // there can be fewer entries than QuantityCount.
        if (QuantityKind(word) != kQuantityKindChannel) continue;
        FillInputEntry(&entry, s, b, QuantityChannel(word));
        put_entry();
      }
    } else {
      for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch) {
        if (!ChannelSetTest(work.Set, ch)) continue;
        FillInputEntry(&entry, s, b, ch);
        put_entry();
      }
      for (unsigned ch = kFirstFunctionChannel; ch < kRecordChannelCount; ++ch) {
        if (!ChannelSetTest(work.Set, ch)) continue;
        FillFunctionEntry(&entry, s, ch);
        put_entry();
      }
    }
    for (unsigned i = 0; i < logic_count; ++i) {
      RecordLogicName name;
      CopyPadded(name.Name, s.LogicChannelNames[i], kRecordLogicNameSize);
      std::memcpy(buffer + length, &name, sizeof name);
      length += kRecordLogicNameSize;
    }
    // The setup image is appended only after this branch but stands before the samples, so its
    // size is added here and DataOffset ends up equal to the returned length.
    h.DataOffset = length + kRecordSetupImageSize;
    h.Word84 = 0;
    h.SetupChecksum = SetupImageChecksum(&s);
    std::memcpy(buffer, &h, sizeof h);
  }
  std::memcpy(buffer + length, &s, kRecordSetupImageSize);
  length += kRecordSetupImageSize;
  r.length = length;
  return r;
}

RecordHeaderSource LiveRecordHeaderSource() {
  // The source only points to these texts, so they must outlive the call; a pair per thread keeps
  // two threads from overwriting each other's.
  thread_local char start_time[64];
  thread_local char sampling_clock[64];
  RecordHeaderSource src;
  src.block = &CurrentBlock;
  src.network = &NetworkBlock;
  src.network_mode = Shared(Setup.NetworkAnalysisMode) == 1;
  src.text_format = TextRecordFormat != 0;
  FormatRecordInstrumentName(src.instrument_name, ModelFlag == 1, AppConfig.SerialNumber);
  src.scan_count = RecordScanCount;
  src.words_per_scan = WordsPerScan;
  src.zoom_start = Prefs.ZoomStart;
  src.record_span = RecordLength;  // the replay window's units for the whole record
  // The ring frames are taken at the ring's own period.
  src.setup_sample_period = GetSamplePeriod(Setup.RingPeriodIndex);
  GetSystemClockTime(&src.now);
  FormatRunStartTime(start_time, 0);
  FormatSamplingClockText(sampling_clock, CurrentBlock.BlockSamplePeriod);
  src.start_time_text = start_time;
  src.sampling_clock_text = sampling_clock;
  return src;
}

uint32_t BuildRecordHeader(uint8_t* buffer, uint8_t with_trigger, uint8_t from_setup) {
  const RecordHeaderResult r =
      BuildRecordHeaderFrom(LiveRecordHeaderSource(), buffer, with_trigger != 0, from_setup != 0);
  // A from_setup call overwrites these four as well, so sample writers must use them before
  // another header is built.
  RecordChannels = r.channels;
  RecordLogicOn = r.logic_on;
  RecordLogicCount = r.logic_count;
  RecordWordsPerScan = r.words_per_scan ? r.words_per_scan : 1;
  // A ring header built while a text record is running must not disturb the counter of its time
  // column.
  if (TextRecordFormat && !from_setup) TextTimeCounter = r.time_counter;
  return r.length;
}

uint8_t PatchRecordHeaderOnEnd(const char* path, const ClockTime& start, int64_t trigger) {
  // A text record has no fixed header to patch, so this is a success and the file is not opened.
  if (TextRecordFormat) return 0;
  RecordHeader h;
  if (const uint8_t e = OpenRecordForUpdate(path, &h)) return e;
  StoreStartTime(&h, start);
  h.TriggerField = trigger;
  return WriteHeaderAndClose(h);
}

uint8_t WriteTextMarkerTrailer(const char* path, std::span<const TextMarker> markers) {
  // The seek below takes a signed 32-bit distance, so a trailer must stay under 2 GB: with 152
  // bytes per marker that allows 14,128,181 markers.
  if (markers.size() > 0x7FFFFFFFu / kTextMarkerSize) return Fail(kFileStateDiskError);
  RecordHeader h;
  if (const uint8_t e = OpenRecordForUpdate(path, &h)) return e;
  const uint64_t size = FileGetSize(SaveFileHandle);
  if (size == UINT64_MAX) return Fail(kFileStateDiskError);
  // The old trailer must lie after the header and the data start: never write into them.
  if (h.DataOffset < kRecordHeaderSize || h.DataOffset > size || h.TrailerSize > size - h.DataOffset ||
      h.TrailerSize > 0x7FFFFFFFu)
    return Fail(kRecordNotARecord);
  const uint32_t bytes = static_cast<uint32_t>(markers.size() * kTextMarkerSize);
  uint32_t count = 0;
  // Seeks back from the end of the file over the old trailer. With 304 old bytes and one new
  // marker, 152 bytes are written there and the last 152 are cut off. With no markers the position
  // stays here and the whole trailer goes.
  if (FileSeek(SaveFileHandle, -static_cast<int32_t>(h.TrailerSize), nullptr, 2) != 0) return Fail(kFileStateDiskError);
  if (bytes > 0 && (FileWrite(SaveFileHandle, markers.data(), bytes, &count) != 0 || count != bytes))
    return Fail(kFileStateDiskError);
  // A shorter trailer than the old one: the rest of the old one must not read as samples.
  if (bytes < h.TrailerSize && !plat::SetEndOfFile(SaveFileHandle)) return Fail(kFileStateDiskError);
  h.TrailerSize = bytes;
  return WriteHeaderAndClose(h);
}

void FillTextMarker(TextMarker* m, uint64_t position, const char* text) {
  std::memset(m, 0, sizeof *m);
  m->Position = position;
  m->Flags = 0;
  // A text that fills the field leaves no NUL in it, hence the bounded length below and the
  // separate Terminator.
  CopyPadded(m->Text, text, sizeof m->Text);
  // Trailing blanks removed; a text of blanks only keeps its first one.
  size_t n = strnlen(m->Text, sizeof m->Text);
  while (n > 1 && m->Text[n - 1] == ' ') m->Text[--n] = 0;
  m->Terminator = 0;
}

void AppendTextRecordTime(char* line, int64_t counter, float period_us, uint8_t language) {
  char text[64];
  // Counter -7,500 at a period of 1,000 microseconds gives -7.500000 seconds.
  std::snprintf(text, sizeof text, "%-6f", static_cast<double>(counter) * period_us / 1000000.0);
  LocaliseDecimalSeparator(text, language);
  std::strcat(line, TrimSpaces(text));
  std::strcat(line, "\t");
}

void AppendTextRecordLogic(char* line, uint16_t logic_word, uint8_t count) {
  size_t n = std::strlen(line);
  // The word holds 16 inputs, so a larger count adds no columns. Word 5 with count 3 gives 1, 0,
  // 1.
  for (unsigned i = 0; i < count && i < 16; ++i) {
    line[n++] = ((logic_word >> i) & 1) ? '1' : '0';
    line[n++] = '\t';
  }
  line[n] = 0;
}

// The Record variables and TextTimeCounter keep what the last BuildRecordHeader left.
void ResetRecordHeaderState() { TextRecordFormat = 0; }
