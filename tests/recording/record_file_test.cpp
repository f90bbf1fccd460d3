// Record files on a data root: the reader, the marker trailer, the header patch
// and the refusal of damaged files. Written files are checked from their bytes at
// the format tables' offsets (record_test_support.h).
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "platform/os/files.h"
#include "record_test_support.h"
#include "recording/file_error_texts.h"
#include "recording/record_header.h"
#include "recording/record_reader.h"
#include "support/clock_at.h"
#include "support/temp_root.h"

namespace {

using namespace rectest;

// kPath and kHost name the same file: the first is the device path given to the code under test,
// the second is relative to the temporary root, where the tests read and write its bytes directly.
constexpr const char* kPath = "\\SD card\\FolderREC\\File_Record_0001.rec";
constexpr const char* kHost = "sdcard/FolderREC/File_Record_0001.rec";

class RecordFileTest : public RecordTestBase {
 protected:
  // A record of `scans` scans (word w of scan s = s x 16 + w) and no trailer.
  Bytes MakeRecord(uint32_t scans, RecordHeaderResult* result = nullptr) {
    // The buffer starts at the builder's full working size and is then cut to the length the
    // builder returns. Without the cut, the samples would be appended behind unused bytes rather
    // than at the data offset stored in the header.
    Bytes b(kRecordHeaderBufferSize);
    // Both flags are off: the trigger field stays 0, and channels come from the block instead of
    // the setup's ring selection.
    const RecordHeaderResult r = BuildRecordHeaderFrom(src, b.data(), false, false);
    if (result) *result = r;
    b.resize(r.length);
    for (uint32_t s = 0; s < scans; ++s)
      for (uint32_t w = 0; w < r.words_per_scan; ++w) {
        // Word 2 of scan 7 becomes 7 x 16 + 2 = 114, stored low byte first. With at most 16 words
        // per scan, neighbouring words differ, so a read that is off by a word or a scan shows up.
        const uint16_t v = static_cast<uint16_t>(s * 16 + w);
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
      }
    return b;
  }
  void Store(const Bytes& b) { root.Write(kHost, std::string(b.begin(), b.end())); }
  Bytes Load() {
    const std::string s = root.Read(kHost);
    return Bytes(s.begin(), s.end());
  }

  qar_test::TempRoot root;
};

// Positions run 6, 1006, 2006 and so on. Each text is given three trailing blanks on purpose, so
// tests that read it back also cover their removal.
std::vector<TextMarker> Markers(int n) {
  std::vector<TextMarker> m(n);
  for (int i = 0; i < n; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "marker %d   ", i);
    FillTextMarker(&m[i], 1000u * i + 6, text);
  }
  return m;
}

TEST_F(RecordFileTest, ReaderTakesInAWrittenRecord) {
  RecordHeaderResult r;
  Store(MakeRecord(10, &r));
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kPath, false), kRecordReadOk);
  const RecordFileImage& im = reader.Image();
  EXPECT_EQ(im.entry_count, 7u);
  // Channels 7 and 9 are present only because function channel 204 uses them as sources. Seven
  // entries still give six words per scan: five channels below 204 plus the logic word. Function
  // channels 204 and 210 have entries but no samples.
  const uint8_t channels[] = {0, 5, 7, 9, 203, 204, 210};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(im.entry_channel[i], channels[i]);
  EXPECT_EQ(im.entries[1].Gain, 5.5f);
  EXPECT_EQ(im.logic_count, 16);
  EXPECT_EQ(std::string(im.logic_names[15].Name, 20), std::string(setup->LogicChannelNames[15], 20));
  EXPECT_EQ(std::memcmp(&im.setup, setup, sizeof im.setup), 0);
  EXPECT_TRUE(im.setup_checksum_ok);
  EXPECT_EQ(im.data_offset, r.length);
  EXPECT_EQ(im.words_per_scan, 6);
  EXPECT_EQ(im.scan_count, 10u);
  EXPECT_TRUE(im.markers.empty());

  uint16_t words[6 * 3];
  // Scans 7 to 9 are the last three of ten, so the read ends exactly at the end of the data. The
  // first word expected is 7 x 16 = 112.
  ASSERT_TRUE(reader.ReadScans(7, 3, words));
  for (int s = 0; s < 3; ++s)
    for (int w = 0; w < 6; ++w) EXPECT_EQ(words[s * 6 + w], (7 + s) * 16 + w);
  // Nothing beyond the data.
  EXPECT_FALSE(reader.ReadScans(8, 3, words));
  // A count of zero does not excuse a start past the end: scan 11 is refused, while scan 10, the
  // end position itself, is accepted.
  EXPECT_FALSE(reader.ReadScans(11, 0, words));
  EXPECT_TRUE(reader.ReadScans(10, 0, words));
  reader.Close();
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(RecordFileTest, MarkerTrailerOfZeroOneAndHundredMarkers) {
  RecordHeaderResult r;
  const Bytes record = MakeRecord(10, &r);
  const size_t data_end = record.size();
  for (int n : {0, 1, 100}) {
    // Each pass starts again from the record without a trailer, so the sizes below do not depend
    // on the marker count of the pass before.
    Store(record);
    const std::vector<TextMarker> m = Markers(n);
    ASSERT_EQ(WriteTextMarkerTrailer(kPath, m), 0) << n;
    EXPECT_EQ(SaveFileHandle, 0u);
    const Bytes b = Load();
    // Offset 60 holds the trailer size in bytes, not the number of markers: 100 markers give
    // 15200.
    EXPECT_EQ(U32(b, 60), 152u * n) << n;
    ASSERT_EQ(b.size(), data_end + 152u * n) << n;
    // Everything before the trailer is as it was, apart from the trailer size.
    EXPECT_EQ(std::memcmp(b.data() + 64, record.data() + 64, data_end - 64), 0);
    for (int i = 0; i < n; ++i) {
      // Within a marker's 152 bytes, the position is at 0, a zero word at 8, eleven zero bytes at
      // 12, the text at 23 and its terminator at 147. The text field is padded with zeros to its
      // full 124 bytes.
      const size_t t = data_end + 152u * i;
      EXPECT_EQ(U64(b, t + 0), 1000u * i + 6);
      EXPECT_EQ(U32(b, t + 8), 0u);
      EXPECT_EQ(Str(b, t + 12, 11), std::string(11, '\0'));
      char text[32];
      std::snprintf(text, sizeof text, "marker %d", i);  // trailing blanks removed
      EXPECT_EQ(Str(b, t + 23, 124), std::string(text) + std::string(124 - std::strlen(text), '\0'));
      EXPECT_EQ(U8(b, t + 147), 0);
    }
    RecordFileReader reader;
    ASSERT_EQ(reader.Open(kPath, false), kRecordReadOk) << n;
    EXPECT_EQ(reader.Image().markers.size(), static_cast<size_t>(n));
    EXPECT_EQ(reader.Image().scan_count, 10u) << "the trailer is not sample data";
    if (n == 100) {
      EXPECT_STREQ(reader.Image().markers[99].Text, "marker 99");
    }
  }
}

TEST_F(RecordFileTest, TrailerWrittenTwiceKeepsOneTrailer) {
  const Bytes record = MakeRecord(4);
  Store(record);
  const std::vector<TextMarker> m = Markers(3);
  ASSERT_EQ(WriteTextMarkerTrailer(kPath, m), 0);
  ASSERT_EQ(WriteTextMarkerTrailer(kPath, m), 0);
  Bytes b = Load();
  // The second write has to find the old trailer through the size in the header and replace it.
  // Appending would leave 912 bytes here instead of 456.
  EXPECT_EQ(b.size(), record.size() + 3 * 152);
  EXPECT_EQ(U32(b, 60), 3u * 152);
  // A shorter list later cuts the file: the old markers do not turn into samples.
  ASSERT_EQ(WriteTextMarkerTrailer(kPath, std::span<const TextMarker>(m.data(), 1)), 0);
  b = Load();
  // Going from three markers to one frees 304 bytes. Left in the file while the header says 152,
  // they would count as 25 extra scans of 12 bytes.
  EXPECT_EQ(b.size(), record.size() + 152);
  EXPECT_EQ(U32(b, 60), 152u);
}

TEST_F(RecordFileTest, MarkerTextFilling) {
  TextMarker m;
  const std::string full(124, 'x');
  // The input has 128 characters, so the last four are dropped. The text field has no room for a
  // NUL of its own; the separate terminator byte behind it ends the string.
  FillTextMarker(&m, 5, (full + "tail").c_str());
  EXPECT_EQ(std::string(m.Text, 124), full);  // exactly 124 characters, terminator after
  EXPECT_EQ(m.Terminator, 0);
  // The same marker is filled again while it still holds 124 characters, so the comparison also
  // shows that the old text does not remain behind the single blank.
  FillTextMarker(&m, 5, "    ");
  EXPECT_STREQ(m.Text, " ");  // only blanks: the first stays
}

TEST_F(RecordFileTest, HeaderPatchRewritesStartTimeAndTrigger) {
  const Bytes record = MakeRecord(5);
  Store(record);
  const ClockTime start = qar_test::ClockAt(2024, 1, 28, 10, 20, 30);
  ASSERT_EQ(PatchRecordHeaderOnEnd(kPath, start, -3), 0);
  const Bytes b = Load();
  ASSERT_EQ(b.size(), record.size());
  // The order is second, minute, hour, day, month, then the year as two digits.
  const uint8_t want[6] = {30, 20, 10, 28, 1, 24};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(U8(b, 68 + i), want[i]);
  // The patched start time carries no milliseconds; the field is set to 65535 instead.
  EXPECT_EQ(U16(b, 74), 65535);
  EXPECT_EQ(I64(b, 88), -3);
  // Together with the next two checks this limits the patch to bytes 68 to 75 (start time) and 88
  // to 95 (trigger). Everything else, including the trailer size and the data offset, must stay as
  // it was.
  EXPECT_EQ(std::memcmp(b.data(), record.data(), 68), 0);
  EXPECT_EQ(std::memcmp(b.data() + 76, record.data() + 76, 12), 0);
  EXPECT_EQ(std::memcmp(b.data() + 96, record.data() + 96, record.size() - 96), 0);

  // A text record is left alone.
  TextRecordFormat = 1;
  // The call reports success without writing: the trigger is still the -3 patched above, not 99.
  ASSERT_EQ(PatchRecordHeaderOnEnd(kPath, ClockTime{}, 99), 0);
  EXPECT_EQ(I64(Load(), 88), -3);
}

TEST_F(RecordFileTest, EndOfRecordingFailuresAreReported) {
  const std::vector<TextMarker> m = Markers(2);
  // The file is gone: reported, and no empty file is made in its place.
  EXPECT_EQ(PatchRecordHeaderOnEnd(kPath, ClockTime{}, 0), kFileStateDiskError);
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
  EXPECT_EQ(WriteTextMarkerTrailer(kPath, m), kFileStateDiskError);
  EXPECT_FALSE(root.Exists(kHost));

  // Not a record: nothing is written into it.
  root.Write(kHost, std::string(200, 'z'));
  EXPECT_EQ(PatchRecordHeaderOnEnd(kPath, ClockTime{}, 0), kRecordNotARecord);
  EXPECT_EQ(WriteTextMarkerTrailer(kPath, m), kRecordNotARecord);
  EXPECT_EQ(root.Read(kHost), std::string(200, 'z'));

  // A trailer size the file cannot hold: the writer does not seek into the header.
  Bytes bad = MakeRecord(2);
  // Subtracting this size from the file length gives a negative position, so the writer has to
  // compare it with the file before seeking to the old trailer.
  PutU32(bad, 60, 0x7FFFFFF0u);
  Store(bad);
  EXPECT_EQ(WriteTextMarkerTrailer(kPath, m), kRecordNotARecord);
  EXPECT_EQ(Load(), bad);

  // Failing writes and a write-protected medium.
  const Bytes record = MakeRecord(2);
  Store(record);
  plat::VolumeFault fault;
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  // The failures above have already set this state. Overwriting it makes the check after the call
  // depend on what this write stores.
  RecordFileState = 1;
  EXPECT_EQ(WriteTextMarkerTrailer(kPath, m), kFileStateDiskError);
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
  EXPECT_EQ(PatchRecordHeaderOnEnd(kPath, ClockTime{}, 5), kFileStateDiskError);
  // Starting from a fresh fault drops fail_writes, so the next refusal comes from write protection
  // alone.
  fault = plat::VolumeFault{};
  fault.write_protected = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  EXPECT_EQ(PatchRecordHeaderOnEnd(kPath, ClockTime{}, 5), kFileStateDiskError);
  plat::ClearVolumeFaults();
  EXPECT_EQ(Load(), record);
  EXPECT_EQ(SaveFileHandle, 0u);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

// Damaged records: each refused with its state and its text, reading nothing
// outside the file.
TEST_F(RecordFileTest, DamagedRecordsAreRefused) {
  RecordHeaderResult r;
  Bytes good = MakeRecord(10, &r);
  // That is 34928 bytes. The ten scans add 120 bytes, and the two markers after them 304.
  const uint32_t offset = r.length;  // 96 + 7 x 72 + 16 x 20 + 34008
  const uint32_t data = 10 * 6 * 2;
  for (const TextMarker& m : Markers(2)) {
    const auto* p = reinterpret_cast<const uint8_t*>(&m);
    good.insert(good.end(), p, p + sizeof m);
  }
  PutU32(good, 60, 2 * 152);

  // The length is clamped because an iterator past the end of the vector would be undefined
  // behaviour.
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + std::min(n, good.size())); };
  auto with = [&](size_t off, uint32_t v) {
    Bytes b = good;
    PutU32(b, off, v);
    return b;
  };
  auto with_byte = [&](size_t off, uint8_t v) {
    Bytes b = good;
    b[off] = v;
    return b;
  };
  // The trailer size is set to 0 in this and the next two files. Otherwise they would be refused
  // for the missing trailer, and the scan count would not be tested. Five bytes are less than one
  // scan of 12; 18 bytes hold one whole scan.
  Bytes no_trailer_data_cut = cut(offset + 5);
  PutU32(no_trailer_data_cut, 60, 0);
  Bytes one_and_a_half = cut(offset + 18);
  PutU32(one_and_a_half, 60, 0);
  Bytes at_data_offset = cut(offset);
  PutU32(at_data_offset, 60, 0);
  Bytes all_channels = good;
  // The channel set is 32 bytes from offset 24, one bit for each of 256 channels. With all set,
  // the entries alone need 18432 bytes, far more than the unchanged data offset leaves for them.
  for (int w = 0; w < 8; ++w) PutU32(all_channels, 24 + 4 * w, 0xFFFFFFFFu);
  Bytes no_channel = good;
  for (int w = 0; w < 8; ++w) PutU32(no_channel, 24 + 4 * w, 0);
  // The logic word is switched off and the data offset moved to 34104, which fits a header with no
  // entries and no names. The offset therefore agrees with the sections, and the empty channel set
  // is what remains to refuse.
  no_channel[57] = 0;
  PutU32(no_channel, 64, 96 + 34008);
  Bytes odd_trailer = good;
  // The file grows by the same ten bytes as the stored size, so the trailer still fits the file
  // and only its odd length of 314 is wrong.
  odd_trailer.insert(odd_trailer.end(), 10, 0);
  PutU32(odd_trailer, 60, 2 * 152 + 10);

  struct Case {
    const char* what;
    Bytes file;
    uint8_t state;
    size_t markers;
  };
  // The magic is judged before the length: four wrong bytes are a bad magic, while a single byte
  // is too short to hold one and counts as unusable. Most other rows change one field of the good
  // record and leave the rest consistent.
  const Case cases[] = {
      {"the record itself", good, kRecordReadOk, 2},
      {"empty file", Bytes{}, kRecordReadUnusable, 0},
      {"one byte", cut(1), kRecordReadUnusable, 0},
      {"cut in the header", cut(50), kRecordReadUnusable, 0},
      {"not a record", with(0, 0x12345678), kRecordReadBadMagic, 0},
      {"not a record, and short", Bytes{'M', 'Z', 0, 0}, kRecordReadBadMagic, 0},
      {"cut in the entries", cut(96 + 100), kRecordReadUnusable, 0},
      {"cut in the setup image", cut(offset - 1000), kRecordReadUnusable, 0},
      {"cut at the data offset", at_data_offset, kRecordReadUnusable, 0},
      {"cut inside the first scan", no_trailer_data_cut, kRecordReadUnusable, 0},
      {"a scan and a half: one whole scan", one_and_a_half, kRecordReadOk, 0},
      {"cut in the data, trailer size kept", cut(offset + data / 2), kRecordReadUnusable, 0},
      {"trailer larger than the file", with(60, 0x7FFFFFFFu), kRecordReadUnusable, 0},
      {"trailer size all ones", with(60, 0xFFFFFFFFu), kRecordReadUnusable, 0},
      {"data offset beyond the file", with(64, offset + 100000), kRecordReadUnusable, 0},
      {"data offset all ones", with(64, 0xFFFFFFFFu), kRecordReadUnusable, 0},
      {"data offset short of the sections", with(64, offset - 72), kRecordReadUnusable, 0},
      {"17 logic names", with_byte(58, 17), kRecordReadUnusable, 0},
      {"255 logic names", with_byte(58, 255), kRecordReadUnusable, 0},
      {"every channel bit set", all_channels, kRecordReadUnusable, 0},
      {"no channel at all", no_channel, kRecordReadUnusable, 0},
      {"a network record on a normal instrument", with_byte(19, 'E'), kRecordReadWrongMode, 0},
      {"trailer size not a multiple of 152", odd_trailer, kRecordReadUnusable, 0},
  };
  for (const auto& c : cases) {
    Store(c.file);
    RecordFileReader reader;
    const uint8_t state = reader.Open(kPath, false);
    EXPECT_EQ(state, c.state) << c.what;
    if (state == kRecordReadOk) {
      EXPECT_EQ(reader.Image().markers.size(), c.markers) << c.what;
      // Only the accepted file is closed here. After a refusal, Open must have released the file
      // itself, or the open-file count below would not be zero.
      reader.Close();
    } else {
      EXPECT_FALSE(reader.IsOpen()) << c.what;
      const char* text = GetRecordLoadErrorText(state);
      if (state == kRecordReadWrongMode)
        EXPECT_STREQ(text, "ATTENTION\nFichier faux  \nou vide") << c.what;
      else
        EXPECT_STREQ(text, "Attention le fichier est erron\xE9\nent\xEAte faux pour ce mode\nou le fichier est vide")
            << c.what;
    }
    EXPECT_EQ(plat::OpenFileCount(), 0) << c.what;
  }
  // A missing file.
  RecordFileReader reader;
  EXPECT_EQ(reader.Open("\\SD card\\FolderREC\\none.rec", false), kRecordReadUnusable);
}

// A record with three markers cut at its end, from the whole trailer down to
// none of it (the header keeps its trailer size): the reader must never take
// scan or setup bytes for markers.
TEST_F(RecordFileTest, ARecordCutInItsTrailerIsRefused) {
  Bytes good = MakeRecord(10);
  const std::vector<TextMarker> markers = Markers(3);
  for (const TextMarker& m : markers) {
    const auto* p = reinterpret_cast<const uint8_t*>(&m);
    good.insert(good.end(), p, p + sizeof m);
  }
  PutU32(good, 60, 3 * kTextMarkerSize);
  // The header still says 456 bytes, so a cut of 12 makes the supposed trailer start one scan too
  // early. Up to a cut of 108, at least one whole scan would remain before it and the sizes alone
  // look valid; the marker bytes themselves have to give the damage away.
  for (uint32_t kept = 0; kept <= 3 * kTextMarkerSize; ++kept) {
    const size_t cut = 3 * kTextMarkerSize - kept;
    Store(Bytes(good.begin(), good.end() - static_cast<std::ptrdiff_t>(cut)));
    RecordFileReader reader;
    const uint8_t state = reader.Open(kPath, false);
    if (cut == 0) {
      ASSERT_EQ(state, kRecordReadOk);
      ASSERT_EQ(reader.Image().markers.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reader.Image().markers[i].Position, markers[i].Position);
        EXPECT_STREQ(reader.Image().markers[i].Text, markers[i].Text);
      }
    } else {
      EXPECT_EQ(state, kRecordReadUnusable) << "trailer bytes kept: " << kept;
      EXPECT_FALSE(reader.IsOpen());
    }
    reader.Close();
  }
  // A trailer whose always-zero bytes are not zero is no trailer either.
  Bytes flagged = good;
  // This is the terminator of the last marker, five bytes before the end of the file. The file
  // length and trailer size stay correct, so this byte is the only reason to refuse.
  flagged[flagged.size() - kTextMarkerSize + offsetof(TextMarker, Terminator)] = 'S';
  Store(flagged);
  RecordFileReader reader;
  EXPECT_EQ(reader.Open(kPath, false), kRecordReadUnusable);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(RecordFileTest, NetworkRecords) {
  src.network_mode = true;
  network->QuantityCount = 2;
  // The low bits hold the kind and the channel starts at bit 10. Kind 7 stands for an input
  // channel, here channel 4; the second quantity has another kind and gets no channel entry.
  network->Quantities[0].ParamWord = 7 | (4u << 10);
  network->Quantities[1].ParamWord = 2;
  ChannelSet q{};
  // In network mode the bits of this set select quantities by index, not input channels, so bits 0
  // and 1 mean the two quantities above.
  SetBit(q, 0);
  SetBit(q, 1);
  block.BlockChannels.Set = q;
  block.BlockChannels.LogicChannelsOn = 0;
  RecordHeaderResult r;
  const Bytes record = MakeRecord(3, &r);
  // The 2244 bytes are the analysis block, placed between the fixed header and the single channel
  // entry. With the logic word off, no names follow.
  ASSERT_EQ(r.length, 96u + 2244 + 72 + 34008);
  Store(record);
  RecordFileReader reader;
  // The record is intact; only the mode passed to Open differs. The same reader then opens it, so
  // a refusal must leave the reader usable.
  EXPECT_EQ(reader.Open(kPath, false), kRecordReadWrongMode);
  ASSERT_EQ(reader.Open(kPath, true), kRecordReadOk);
  EXPECT_EQ(reader.Image().entry_count, 1u);
  EXPECT_EQ(reader.Image().entry_channel[0], 4);
  EXPECT_EQ(reader.Image().scan_count, 3u);
  // The data counts every byte after the data offset: the analysis block lies before it.
  EXPECT_EQ(reader.Image().data_bytes, 3u * 2 * 2);
  reader.Close();

  // A normal record on an instrument in network-analysis mode.
  src.network_mode = false;
  // The block still holds quantity indexes in its channel set, so it is rebuilt before a normal
  // record is made from it.
  block = MakeBlock();
  Store(MakeRecord(3));
  EXPECT_EQ(reader.Open(kPath, true), kRecordReadWrongMode);

  // A damaged quantity count, and a file cut inside the analysis block.
  Bytes bad = record;
  // The quantity count is the byte at offset 3 of the analysis block, which starts at 96.
  bad[96 + 3] = 200;
  Store(bad);
  EXPECT_EQ(reader.Open(kPath, true), kRecordReadUnusable);
  Store(Bytes(record.begin(), record.begin() + 96 + 1000));
  EXPECT_EQ(reader.Open(kPath, true), kRecordReadUnusable);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

}  // namespace
