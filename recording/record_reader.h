// The reader side of the record file format: opens a binary record, checks every
// count and offset it holds against the file's size before using it, takes in the
// header, the analysis block, the channel entries, the logic names, the setup
// image and the marker trailer, and reads the scans on demand.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/setup_block.h"
#include "recording/record_format.h"

// The reader's file states (the values the shared RecordFileState takes after a
// record read).
enum : uint8_t {
  kRecordReadOk = 0,
  kRecordReadUnusable = 1,   // cannot be opened or read, cut short, no sample data, no
                             // channel, or a count or offset that the file cannot hold
  kRecordReadChecksum = 8,   // reserved: the setup checksum is not checked
  kRecordReadWrongMode = 9,  // a power-network analysis record on a normal instrument or the reverse
  kRecordReadBadMagic = 10,  // not a record file
};

// What a checked record file holds.
struct RecordFileImage {
  RecordHeader header = {};
  bool network_record = false;
  NetworkAnalysisBlock network = {};
  uint32_t entry_count = 0;
  uint8_t entry_channel[kRecordChannelCount] = {};  // the channel of each entry
  RecordChannelEntry entries[kRecordChannelCount] = {};
  uint8_t logic_count = 0;  // names read (header byte 58 when byte 57 is set)
  RecordLogicName logic_names[kRecordMaxLogicNames] = {};
  SetupBlock setup = {};
  bool setup_checksum_ok = false;  // bytes 82..83 match the image (not required)
  uint64_t file_size = 0;
  uint32_t data_offset = 0;
  uint64_t data_bytes = 0;     // file size - data offset - trailer size
  uint64_t sample_count = 0;   // data bytes / 2
  uint8_t words_per_scan = 1;  // channels 0..203 of the selection + the logic word
  uint64_t scan_count = 0;
  std::vector<TextMarker> markers;
};

class RecordFileReader {
 public:
  RecordFileReader();
  ~RecordFileReader();
  RecordFileReader(const RecordFileReader&) = delete;
  RecordFileReader& operator=(const RecordFileReader&) = delete;

  // Opens and checks the record at path (a narrow instrument path) for an
  // instrument in (network_mode) or out of power-network analysis. Returns a
  // reader state; only kRecordReadOk leaves the file open.
  uint8_t Open(const char* path, bool network_mode);
  void Close();
  bool IsOpen() const { return handle_ != 0; }
  // The open file, for a reader of its sample data that keeps its own file
  // position (the replay cache); 0 when none is open.
  uint32_t Handle() const { return handle_; }
  const RecordFileImage& Image() const { return *image_; }

  // Reads count whole scans from first_scan (count x words per scan words).
  // False, with nothing read, when they are not all inside the data.
  bool ReadScans(uint64_t first_scan, uint32_t count, uint16_t* out);

 private:
  uint8_t Refuse(uint8_t state);
  bool ReadAt(uint64_t position, void* out, uint32_t bytes);

  std::unique_ptr<RecordFileImage> image_;
  uint32_t handle_ = 0;
};
