#include "recording/record_reader.h"

#include <cstring>

#include "core/channel_set.h"
#include "core/file_access.h"
#include "recording/realtime_file.h"
#include "recording/record_header.h"

namespace {

// A marker as the trailer writer leaves it: its always-zero fields zero, its
// text padded with NULs to the end of its field, and its position among the
// record's sample words (a run that failed may have counted up to a ring of
// words it could not write). A trailer read from the wrong place (a file cut
// by whole scans) shows scan words or the shifted bytes of the next marker
// in these fields.
bool WrittenMarker(const TextMarker& m, uint64_t sample_words) {
  if (m.Flags != 0 || m.Terminator != 0) return false;
  if (m.Position > sample_words + kRealtimeRingWords) return false;
  for (size_t i = strnlen(m.Text, sizeof m.Text); i < sizeof m.Text; ++i)
    if (m.Text[i] != 0) return false;
  return true;
}

}  // namespace

RecordFileReader::RecordFileReader() : image_(std::make_unique<RecordFileImage>()) {}

RecordFileReader::~RecordFileReader() { Close(); }

void RecordFileReader::Close() {
  if (handle_ != 0) FileClose(&handle_);
  handle_ = 0;
}

uint8_t RecordFileReader::Refuse(uint8_t state) {
  Close();
  return state;
}

bool RecordFileReader::ReadAt(uint64_t position, void* out, uint32_t bytes) {
  // The file layer seeks by a signed 32-bit distance.
  if (position > 0x7FFFFFFFu) return false;
  if (FileSeek(handle_, static_cast<int32_t>(position), nullptr, 0) != 0) return false;
  uint32_t count = 0;
  return FileRead(handle_, out, bytes, &count) == 0 && count == bytes;
}

uint8_t RecordFileReader::Open(const char* path, bool network_mode) {
  Close();
  *image_ = RecordFileImage{};
  RecordFileImage& im = *image_;
  uint32_t h = 0;
  if (FileOpen(path, 1, &h) != 0) return kRecordReadUnusable;
  handle_ = h;
  im.file_size = FileGetSize(handle_);
  if (im.file_size == UINT64_MAX) return Refuse(kRecordReadUnusable);

  // The first word decides whether this is a record at all, before the size is
  // used for anything else.
  uint32_t count = 0;
  if (FileRead(handle_, &im.header, sizeof im.header, &count) != 0) return Refuse(kRecordReadUnusable);
  if (count >= 2 && im.header.Magic != kRecordMagic) return Refuse(kRecordReadBadMagic);
  if (count < sizeof im.header) return Refuse(kRecordReadUnusable);
  const RecordHeader& hd = im.header;

  // Data offset and trailer inside the file, with sample data between them.
  if (hd.DataOffset > im.file_size || hd.TrailerSize > im.file_size - hd.DataOffset) return Refuse(kRecordReadUnusable);
  im.data_offset = hd.DataOffset;
  im.data_bytes = im.file_size - hd.DataOffset - hd.TrailerSize;
  if (im.data_bytes == 0) return Refuse(kRecordReadUnusable);

  im.network_record = hd.NetworkMark == kNetworkRecordMark;
  if (im.network_record != network_mode) return Refuse(kRecordReadWrongMode);

  // The counts the sections need, each checked against the data offset.
  uint64_t position = kRecordHeaderSize;
  if (im.network_record) {
    if (hd.DataOffset < position + kNetworkAnalysisBlockSize) return Refuse(kRecordReadUnusable);
    if (!ReadAt(position, &im.network, sizeof im.network)) return Refuse(kRecordReadUnusable);
    position += kNetworkAnalysisBlockSize;
    if (im.network.QuantityCount > kNetworkQuantityCount) return Refuse(kRecordReadUnusable);
    for (uint8_t q = 0; q < im.network.QuantityCount; ++q) {
      const uint32_t word = im.network.Quantities[q].ParamWord;
      if (QuantityKind(word) == kQuantityKindChannel) im.entry_channel[im.entry_count++] = QuantityChannel(word);
    }
  } else {
    for (unsigned ch = 0; ch < kRecordChannelCount; ++ch)
      if (ChannelSetTest(hd.Channels.Set, static_cast<uint8_t>(ch)))
        im.entry_channel[im.entry_count++] = static_cast<uint8_t>(ch);
  }
  const bool logic = hd.Channels.LogicChannelsOn != 0;
  if (logic) {
    // The setup allows 1..16 logic inputs: more is a damaged header.
    if (hd.Channels.LogicChannelCount > kRecordMaxLogicNames) return Refuse(kRecordReadUnusable);
    im.logic_count = hd.Channels.LogicChannelCount;
  }
  if (hd.DataOffset != RecordDataOffset(im.network_record, im.entry_count, im.logic_count))
    return Refuse(kRecordReadUnusable);

  const unsigned words = ChannelSetCount(hd.Channels) + (logic ? 1 : 0);
  if (words == 0 && !network_mode) return Refuse(kRecordReadUnusable);
  im.words_per_scan = static_cast<uint8_t>(words == 0 ? 1 : words);
  // The trigger's place in sample words is the field times 2 x words per
  // scan. A field that puts it further from the data than any medium holds
  // words is a damaged header: taken, its product overflowed 64 bits.
  constexpr int64_t kMaxTriggerWords = int64_t{1} << 47;
  const int64_t trigger_unit = 2 * int64_t{im.words_per_scan};
  if (hd.TriggerField > kMaxTriggerWords / trigger_unit || hd.TriggerField < -kMaxTriggerWords / trigger_unit)
    return Refuse(kRecordReadUnusable);

  if (im.entry_count > 0 && !ReadAt(position, im.entries, im.entry_count * kRecordChannelEntrySize))
    return Refuse(kRecordReadUnusable);
  position += im.entry_count * kRecordChannelEntrySize;
  if (im.logic_count > 0 && !ReadAt(position, im.logic_names, im.logic_count * kRecordLogicNameSize))
    return Refuse(kRecordReadUnusable);
  position += im.logic_count * kRecordLogicNameSize;
  if (!ReadAt(position, &im.setup, kRecordSetupImageSize)) return Refuse(kRecordReadUnusable);
  im.setup_checksum_ok = SetupImageChecksum(&im.setup) == hd.SetupChecksum;

  im.sample_count = im.data_bytes / 2;
  im.scan_count = im.sample_count / im.words_per_scan;
  if (im.scan_count == 0) return Refuse(kRecordReadUnusable);

  // The trailer: whole markers that end the file. A trailer is appended
  // behind whole scans, so data that ends inside a scan, a size that is no
  // whole number of markers or a marker that is not as the writer leaves it
  // means the file was cut or damaged: the trailer does not sit where the
  // header says, and reading it would take scan bytes for markers.
  if (hd.TrailerSize % kTextMarkerSize != 0) return Refuse(kRecordReadUnusable);
  const uint32_t markers = hd.TrailerSize / kTextMarkerSize;
  if (markers > 0) {
    if (im.data_bytes % (2u * im.words_per_scan) != 0) return Refuse(kRecordReadUnusable);
    im.markers.resize(markers);
    if (!ReadAt(im.file_size - hd.TrailerSize, im.markers.data(), markers * kTextMarkerSize))
      return Refuse(kRecordReadUnusable);
    for (const TextMarker& m : im.markers)
      if (!WrittenMarker(m, im.sample_count)) return Refuse(kRecordReadUnusable);
  }
  return kRecordReadOk;
}

bool RecordFileReader::ReadScans(uint64_t first_scan, uint32_t count, uint16_t* out) {
  const RecordFileImage& im = *image_;
  if (handle_ == 0 || first_scan > im.scan_count || count > im.scan_count - first_scan) return false;
  const uint64_t bytes = static_cast<uint64_t>(count) * im.words_per_scan * 2;
  if (bytes > 0x7FFFFFFFu) return false;
  if (bytes == 0) return true;
  return ReadAt(im.data_offset + first_scan * im.words_per_scan * 2, out, static_cast<uint32_t>(bytes));
}
