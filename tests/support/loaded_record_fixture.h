// A record written by the recording path for the loading tests: channels 0,
// 5 and 203 with four logic inputs (four words per scan), recorded from the
// trigger on, on a fresh data root with the loading state reset around each
// test.
#pragma once
#include <string>

#include "acquisition/text_markers.h"
#include "recording/record_loading.h"
#include "support/recording_fixture.h"

namespace qar_test {

class LoadedRecordFixture : public RecordingFixture {
 protected:
  static constexpr const char* kHostRecord = "sdcard/FolderREC/File_Record_0001.rec";

  void SetUp() override {
    RecordingFixture::SetUp();
    ResetRecordLoadingState();
  }
  void TearDown() override {
    ResetRecordLoadingState();
    FreeTextMarkers();
    RecordingFixture::TearDown();
  }
  // Records `frames` frames (one scan each) and returns the file.
  std::string RecordScans(uint64_t frames) {
    Record({0, 5, 203}, 4);
    StartRun();
    Trigger();
    for (uint64_t i = 0; i < frames; ++i) {
      Frame();
      if (frame_ % 20 == 0) Flush();
    }
    StopRun();
    return root_.Read(kHostRecord);
  }
};

}  // namespace qar_test
