// The real-time record file: a recording from its start to its patched end,
// read back by the record reader; the pre-trigger part; the file limit; a full
// volume, a write error and a ring overrun in the middle of a run, each ending
// with a record that reads back whole; a text record.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/scan_plan.h"
#include "core/realtime_save.h"
#include "recording/record_format.h"
#include "recording/record_reader.h"
#include "settings/message_records.h"
#include "support/recording_fixture.h"

namespace {

class RealtimeFile : public qar_test::RecordingFixture {
 protected:
  // Reads the record and checks that scan s holds frame first_frame + s of the
  // given channels (and the logic word when logic).
  void ExpectScans(const char* path, const std::vector<int>& channels, bool logic, uint64_t first_frame,
                   uint64_t scans) {
    RecordFileReader reader;
    ASSERT_EQ(reader.Open(path, false), kRecordReadOk) << path;
    const RecordFileImage& image = reader.Image();
    const uint32_t wps = static_cast<uint32_t>(channels.size() + (logic ? 1 : 0));
    ASSERT_EQ(image.words_per_scan, wps);
    ASSERT_EQ(image.scan_count, scans);
    std::vector<uint16_t> words(wps * 1000);
    for (uint64_t s = 0; s < scans; s += 1000) {
      const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(1000, scans - s));
      ASSERT_TRUE(reader.ReadScans(s, n, words.data()));
      for (uint32_t i = 0; i < n; ++i) {
        const uint64_t frame = first_frame + s + i;
        for (size_t c = 0; c < channels.size(); ++c)
          ASSERT_EQ(words[i * wps + c], value(channels[c], frame)) << "scan " << s + i << " channel " << channels[c];
        if (logic) {
          ASSERT_EQ(words[i * wps + channels.size()], frame & 0xFFF) << "scan " << s + i;
        }
      }
    }
  }
  // Frames with a background pass every 20 (the service pass every 20 ms).
  void RunFrames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) {
      Frame();
      if (frame_ % 20 == 0) Flush();
    }
  }
  RecordHeader HeaderOf(const char* path) {
    RecordHeader h{};
    const std::string bytes = root_.Read(Host(path).substr(root_.dir().size() + 1));
    std::memcpy(&h, bytes.data(), std::min(bytes.size(), sizeof h));
    return h;
  }
};

TEST_F(RealtimeFile, ARecordingIsWrittenWhileItRunsAndReadsBackAfterItsEnd) {
  Record({0, 5, 203}, 4);
  StartRun();
  ASSERT_EQ(FileRecordState, 2);
  EXPECT_STREQ(RecordFilePath, kFirstRecord);
  const uint64_t header = SizeOf(kFirstRecord);
  EXPECT_EQ(header, RecordFileDataOffset);
  EXPECT_EQ(FileWordsPerScan, 4);

  // Before its trigger a file run writes nothing (no pre-trigger asked).
  RunFrames(50);
  EXPECT_EQ(SizeOf(kFirstRecord), header);
  Trigger();
  RunFrames(500);
  const uint64_t during = SizeOf(kFirstRecord);
  EXPECT_GT(during, header);  // the file grows while the run goes on
  RunFrames(500);
  EXPECT_GT(SizeOf(kFirstRecord), during);

  StopRun();
  EXPECT_EQ(EndOfAcquisitionState, 0);
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(RealtimeBuffer, nullptr);
  EXPECT_EQ(SaveFileHandle, 0u);
  EXPECT_TRUE(messages_.Errors().empty());
  ExpectScans(kFirstRecord, {0, 5, 203}, true, 50, 1000);
  // The patched header: the start time of the recording, the trigger at 0.
  const RecordHeader h = HeaderOf(kFirstRecord);
  EXPECT_EQ(h.TriggerField, 0);
  EXPECT_EQ(h.StartTime[5], RecordStartClock.ClockYear - 100);
  EXPECT_EQ(h.TrailerSize, 0u);
}

TEST_F(RealtimeFile, ThePreTriggerPartIsTakenFromTheRing) {
  Record({1, 2});
  ::Setup.FilePreTrigger = 1;  // thousands of scans
  StartRun();
  RunFrames(1500);
  Trigger();
  RunFrames(200);
  StopRun();
  // The last 1,000 scans before the trigger, then the 200 after it.
  ExpectScans(kFirstRecord, {1, 2}, false, 500, 1200);
  EXPECT_EQ(HeaderOf(kFirstRecord).TriggerField, 1000 * 2 / (2 * 2));

  // A pre-trigger longer than what was acquired is shortened to it.
  qar_test::ResetRecordingState();
  frame_ = 0;
  StartRun();
  RunFrames(300);
  Trigger();
  RunFrames(100);
  StopRun();
  ExpectScans("\\SD card\\FolderREC\\File_Record_0002.rec", {1, 2}, false, 0, 400);
  EXPECT_EQ(HeaderOf("\\SD card\\FolderREC\\File_Record_0002.rec").TriggerField, 300 / 2);
}

TEST_F(RealtimeFile, AFullFileStopsExactlyAtItsSampleLimit) {
  Record({0, 1, 2});
  ::Setup.FileLengthUnit = 0;  // the length applies
  ::Setup.FileLengthMode = 0;  // in thousands of scans
  ::Setup.FileLength = 2.0f;
  StartRun();
  EXPECT_EQ(FileSampleLimit, 2000u * 3);
  Trigger();
  RunFrames(5000);
  EXPECT_EQ(FileRecordState, 0);  // the writer ended the recording
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(Prefs.RecorderState, 0);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Le fichier\nest plein !"});
  EXPECT_EQ(CurrentMessageBox.load(), MessageRecord(kMsgRecFileFull));
  while (EndOfAcquisitionState != 0) StepEndOfAcquisition();
  ExpectScans(kFirstRecord, {0, 1, 2}, false, 0, 2000);
}

TEST_F(RealtimeFile, AVolumeThatFillsUpEndsTheRunWithAReadableRecord) {
  Record({0, 1, 2}, 2);
  StartRun();
  Trigger();
  RunFrames(500);  // 400 scans flushed (a flush every 400 scans of 4 words)
  // Room for 1,001 more bytes: the next flush stops in the middle of a scan.
  plat::VolumeFault fault;
  fault.full_after_bytes = 1001;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  RunFrames(1000);
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(RecordFileState, kFileStateDiskFull);  // fewer than 1,000 bytes left
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Disque plein"});
  EXPECT_EQ(CurrentMessageBox.load(), MessageRecord(kMsgRecDiskFull));
  while (EndOfAcquisitionState != 0) StepEndOfAcquisition();
  plat::ClearVolumeFaults();
  // 400 scans before the fault, then the whole scans of the 1,001 bytes.
  const uint64_t scans = 400 + 1001 / (4 * 2);
  ExpectScans(kFirstRecord, {0, 1, 2}, true, 0, scans);
  EXPECT_EQ(SizeOf(kFirstRecord), RecordFileDataOffset + scans * 8);
}

TEST_F(RealtimeFile, AWriteErrorEndsTheRunWithAReadableRecord) {
  SetCurrentLanguage(kLangEnglish);  // the message comes in the current language
  Record({7});
  StartRun();
  Trigger();
  RunFrames(500);  // 400 scans flushed
  plat::VolumeFault fault;
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  RunFrames(1000);
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Disk error"});
  EXPECT_EQ(CurrentMessageBox.load(), MessageRecord(kMsgRecDiskError));
  plat::ClearVolumeFaults();
  while (EndOfAcquisitionState != 0) StepEndOfAcquisition();
  ExpectScans(kFirstRecord, {7}, false, 0, 400);
}

TEST_F(RealtimeFile, ARingOverrunEndsTheRunAndNoOverwrittenScanReachesTheFile) {
  std::vector<int> channels;
  for (int ch = 0; ch < 200; ++ch) channels.push_back(ch);
  ::Setup.ValidChannels = {};
  for (int ch : channels) ::Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
  StartRun();
  ASSERT_EQ(RealtimeRingSize, 4000000u);  // 20,000 scans of 200 words
  Trigger();
  // The writer falls behind: no background pass for longer than the ring holds.
  Frames(25000);
  EXPECT_EQ(RealtimeRingOverrun.load(), 1);
  EXPECT_EQ(DiskErrorFlag, 1);
  Flush();
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Erreur disque"});
  while (EndOfAcquisitionState != 0) StepEndOfAcquisition();
  // Every scan that was queued before the ring was full, none after.
  ExpectScans(kFirstRecord, channels, false, 0, 19999);
}

TEST_F(RealtimeFile, AStopBeforeTheTriggerWritesNoScan) {
  Record({0});
  StartRun();
  RunFrames(100);
  StopRun();
  EXPECT_EQ(SizeOf(kFirstRecord), RecordFileDataOffset);
  RecordFileReader reader;
  EXPECT_EQ(reader.Open(kFirstRecord, false), kRecordReadUnusable);  // no sample data
}

TEST_F(RealtimeFile, ATextRecordHasOneLinePerScan) {
  // Text records are slow (1,000 words a second): three words every 10 ms.
  Record({0, 1}, 3, 22);
  ::Setup.FileNameMode = 1;
  StartRun(10);
  EXPECT_STREQ(RecordFilePath, "\\SD card\\FolderREC\\File_Record_0001.txt");
  Trigger();
  RunFrames(2500);
  StopRun();
  EXPECT_EQ(SaveFileHandle, 0u);
  const std::string text = root_.Read("sdcard/FolderREC/File_Record_0001.txt");
  const size_t data = static_cast<size_t>(RecordFileDataOffset);
  ASSERT_GT(text.size(), data);
  const std::string lines = text.substr(data);
  size_t count = 0;
  for (size_t p = lines.find("\r\n"); p != std::string::npos; p = lines.find("\r\n", p + 2)) ++count;
  EXPECT_EQ(count, 250u);
  // The time column in seconds with the French decimal comma, then two values
  // and the three logic inputs of frame 0 (all 0).
  EXPECT_EQ(lines.substr(0, 9), "0,000000\t");
  const std::string first = lines.substr(0, lines.find("\r\n"));
  EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 1 + 2 + 3);
  EXPECT_EQ(first.substr(first.size() - 6), "0\t0\t0\t");
}

TEST_F(RealtimeFile, AFastRunCopiesTheNewPartOfTheSampleMemory) {
  Record({0, 1}, 0, 18);  // 500 us: paced by the FPGA, its memory copied through the port
  StartRun();
  ASSERT_EQ(FastRealtimeMode, 1);
  EXPECT_EQ(FpgaRingEnd, 1000000u);  // 500,000 scans of two words
  Trigger();
  FpgaMemPort.read_data = 0x1234;
  RealtimeSaveTick();  // the write pointer has not moved: nothing
  EXPECT_EQ(RealtimeWriteIndex.load(), 0);
  SetFpgaStatusWord32(plat::hw::kStatusWritePointer, 401);  // bit 0 is cleared
  RealtimeSaveTick();
  EXPECT_EQ(RealtimeWriteIndex.load(), 400);
  EXPECT_EQ(FileSampleCount.load(), 400u);
  EXPECT_EQ(RealtimeDataReady, 1);
  EXPECT_EQ(RealtimeBuffer[399], 0x1234);
  // The run's memory ring wrapped: up to its end now, its start at the next call.
  SetFpgaStatusWord32(plat::hw::kStatusWritePointer, 100);
  RealtimeSaveTick();
  EXPECT_EQ(RealtimeWriteIndex.load(), 1000000 - 0);
  EXPECT_EQ(LastFpgaWritePointer, FpgaRingStart);
  RealtimeSaveTick();
  EXPECT_EQ(RealtimeWriteIndex.load(), 1000100);
  // A memory that stays busy: each part is tried a bounded number of times.
  const uint32_t give_ups = FpgaBusyGiveUps;
  SetFpgaStatusWord(kStatusAcqStatus, kAcqStatusMemoryBusy);
  SetFpgaStatusWord32(plat::hw::kStatusWritePointer, 300);
  RealtimeSaveTick();
  EXPECT_GT(FpgaBusyGiveUps, give_ups);
  EXPECT_EQ(RealtimeWriteIndex.load(), 1000300);
  SetFpgaStatusWord(kStatusAcqStatus, 0);
  // A pointer read while the FPGA wrapped round (the high half from before the
  // wrap, the low half after it) lies past the ring: nothing is taken from it,
  // and the next, whole pointer is copied as usual.
  const uint32_t rejects = FpgaPointerRejects.load();
  SetFpgaStatusWord32(plat::hw::kStatusWritePointer, 0x00100000u + 300);
  RealtimeSaveTick();
  EXPECT_EQ(RealtimeWriteIndex.load(), 1000300);
  EXPECT_EQ(LastFpgaWritePointer, 300u);
  EXPECT_EQ(FpgaPointerRejects.load(), rejects + 1);
  SetFpgaStatusWord32(plat::hw::kStatusWritePointer, 500);
  RealtimeSaveTick();
  EXPECT_EQ(RealtimeWriteIndex.load(), 1000500);
}

}  // namespace
