// The writer side of the record file format: the header builder, the fixed
// header primitives, the header patch at the end of a recording, the marker
// trailer and the text record's line pieces. The reader is in record_reader.h.
#pragma once
#include <cstdint>
#include <span>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/record_format.h"

// ---- state shared with the recording ----

// The power-network analysis block of the current setup (filled by the trace
// parameter computation), copied into every ".Rec" record.
extern NetworkAnalysisBlock NetworkBlock;
// 1 while the record being written (or exported) is a text record.
extern uint8_t TextRecordFormat;

// Left by the last BuildRecordHeader: the record's channel selection (the one the
// sample writers walk), its logic inputs, its words per scan (what a reader will
// take: the channels 0..203 of the selection plus the logic word) and, for a text
// record, the first value of the time-column counter.
extern ChannelSelection RecordChannels;
extern uint8_t RecordLogicOn;
extern uint8_t RecordLogicCount;
extern uint8_t RecordWordsPerScan;
extern int64_t TextTimeCounter;

// ---- the builder ----

// What a header is built from besides the live setup (Setup). BuildRecordHeader
// (buffer, a, b) fills it from the live state (CurrentBlock, Prefs, NetworkBlock,
// the clock); tests and the remote transfer may give their own.
struct RecordHeaderSource {
  const BlockDescriptor* block = nullptr;
  const NetworkAnalysisBlock* network = nullptr;  // used in network-analysis mode
  bool network_mode = false;                      // the instrument is in power-network analysis mode
  bool text_format = false;                       // a text record (ignored with the from-setup flag)
  char instrument_name[13] = {};                  // "QAR810_01234"
  int64_t scan_count = 0;                         // scans of the current record or block
  uint8_t words_per_scan = 1;                     // words per scan of the current record or block
  double zoom_start = 0;                          // the shown window's start, record units
  double record_span = 1e9;
  float setup_sample_period = 0;  // period of the setup's sampling index (from-setup flag)
  ClockTime now;                  // the clock (from-setup flag)
  // Text record lines 1 and 2 and the decimal separator of the language.
  uint8_t language = 0;
  const char* start_time_text = "";      // the block's start date and time
  const char* sampling_clock_text = "";  // " period " or " Externe "
};

struct RecordHeaderResult {
  uint32_t length = 0;  // the data offset
  ChannelSelection channels = {};
  uint8_t logic_on = 0;
  uint8_t logic_count = 0;
  uint8_t words_per_scan = 1;
  int64_t trigger = 0;       // the trigger field
  int64_t time_counter = 0;  // text record: the first scan counter, -2 x trigger
};

// Builds sections 1 to 5 of a binary record, or the three lines and the setup
// image of a text record, into buffer (kRecordHeaderBufferSize bytes). with_trigger
// takes the block's trigger relative to the shown window; from_setup describes the
// setup's ring channels (always binary).
RecordHeaderResult BuildRecordHeaderFrom(const RecordHeaderSource& src, uint8_t* buffer, bool with_trigger,
                                         bool from_setup);
// The same from the live state; sets the Record* variables above and returns the
// length.
uint32_t BuildRecordHeader(uint8_t* buffer, uint8_t with_trigger, uint8_t from_setup);
// The live state as a source (the texts it points to stay valid until the next call).
RecordHeaderSource LiveRecordHeaderSource();

// Adds the sources of the recorded function channels to the set (in place) and
// returns the setup's words per scan: channels 0..203 plus 1 when the setup's logic
// channels are on.
uint8_t ExpandRecordChannelSet(ChannelSet& set);

// The 96 fixed bytes from a block: magic, the format bytes, the instrument name,
// the network mark, the block's period, selection and start time, the trigger, a
// zero trailer size and zero words. Data offset and checksum are left at 0.
void FillRecordFixedHeader(RecordHeader* header, const BlockDescriptor& block, int64_t trigger,
                           const char* instrument_name, bool network_mode);
// False when the magic is not 0x0810; otherwise the period, trigger field,
// selection and start time go into the block.
bool ReadRecordHeader(const RecordHeader& header, BlockDescriptor* block);

// A clock reading as the six start-time bytes of a block or a record header
// (second, minute, hour, day, month 0..11, years since 2000); returns its
// milliseconds.
uint16_t StoreStartTimeBytes(const ClockTime& t, uint8_t* bytes);

// Sum of the setup image bytes, modulo 65536.
uint16_t SetupImageChecksum(const void* image);

// The instrument's name in a header: model "_" serial "%05d".
void FormatRecordInstrumentName(char out[13], bool model_710, uint32_t serial);

// ---- end of a recording ----

// Results of the header patch and the trailer writer: 0, or the file state that
// says why the file was left as it was (also stored in RecordFileState).
// kFileStateDiskError: the file could not be opened, read or written;
// kRecordNotARecord: it holds no record header (nothing was written).
constexpr uint8_t kRecordNotARecord = 10;

// Rewrites the start time (bytes 68..75) and the trigger field of the record file
// at path. Closes the shared save handle first and leaves it closed.
uint8_t PatchRecordHeaderOnEnd(const char* path, const ClockTime& start, int64_t trigger);

// Writes the markers over the previous trailer of the record file at path and
// sets the trailer size (count x 152); a shorter trailer than before cuts the
// file. Closes the shared save handle first and leaves it closed.
uint8_t WriteTextMarkerTrailer(const char* path, std::span<const TextMarker> markers);

// Fills a marker as it is added: position, flag 0, the first 124 characters of the
// text with trailing blanks removed, reserved bytes 0.
void FillTextMarker(TextMarker* marker, uint64_t position, const char* text);

// ---- text record lines ----

// The time column of a data line: "%-6f" of counter x period / 1,000,000 with the
// language's decimal separator, blanks removed, then a TAB.
void AppendTextRecordTime(char* line, int64_t counter, float period_us, uint8_t language);
// "0" or "1" and a TAB per logic input, input 1 first (bit 0).
void AppendTextRecordLogic(char* line, uint16_t logic_word, uint8_t count);

// The binary record format (tests).
void ResetRecordHeaderState();
