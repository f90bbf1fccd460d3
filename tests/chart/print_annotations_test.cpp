// The print annotations: the table's filling, appending, cutting and
// trimming; the channel bands; the closing labels of a power-network
// recording (two channels in one band, merged zero labels, a zero line
// outside the band); the closing print from its start to its end.
#include "chart/print_annotations.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/print_out.h"
#include "chart/print_state.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/replay_cursors.h"
#include "support/temp_root.h"

namespace {

class PrintAnnotations : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_prefs_ = Prefs;
    std::memset(&::Setup, 0, sizeof ::Setup);
    CurrentGridLayout = &::Setup.GridLayout;
    ResetPrintAnnotationsState();
    ResetRunKeyState();
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    PrintMode = 0;
  }
  void TearDown() override {
    ResetPrintAnnotationsState();
    ResetRunKeyState();
    ::Setup = *saved_;
    Prefs = saved_prefs_;
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    PrintMode = 0;
  }
  std::string Text(int i) const { return PrintAnnotationTable[i].text; }

  std::unique_ptr<SetupBlock> saved_;
  PrefsBlock saved_prefs_;
};

TEST_F(PrintAnnotations, EntriesArePaddedTranslatedAppendedAndCut) {
  char a[64] =
      "d\xE9"
      "but";
  AddPrintAnnotation(3, 40, a);
  EXPECT_EQ(PrintAnnotationTable[3].position, 40);
  EXPECT_EQ(Text(3),
            "d\x82"
            "but" +
                std::string(19, ' '));  // 24 characters, printer codes
  char b[64] = "\xE9t\xE9";
  AddPrintAnnotation(3, 80, b);  // appended as it is, cut at 31
  EXPECT_EQ(PrintAnnotationTable[3].position, 40);
  EXPECT_EQ(Text(3).size(), 31u);
  EXPECT_EQ(Text(3).substr(24), "\xE9t\xE9    ");
  char c[64] = "x";
  AddPrintAnnotation(-1, 1, c);
  AddPrintAnnotation(735, 1, c);
  int used = 0;
  for (const PrintAnnotation& e : PrintAnnotationTable) used += e.position != -1;
  EXPECT_EQ(used, 1);

  char blanks[64] = "    ";
  AddPrintAnnotation(7, 10, blanks);
  TrimPrintAnnotations();
  EXPECT_EQ(Text(7), " ");
  EXPECT_EQ(Text(3),
            "d\x82"
            "but" +
                std::string(19, ' ') + "\xE9t\xE9");
  EXPECT_EQ(AnnotationMaxLength, 27);

  ClearPrintAnnotations();
  EXPECT_EQ(PrintAnnotationTable[3].position, -1);
  EXPECT_EQ(AnnotationMaxLength, 0);
}

TEST_F(PrintAnnotations, TextsShiftRightWithinTheirEntry) {
  char t[32] = "abc";
  EXPECT_EQ(ShiftTextRight(t, 2), 3u);
  EXPECT_STREQ(t, "   abc");
  char full[32];
  std::memset(full, 'x', 31);
  full[31] = 0;
  ShiftTextRight(full, 4);
  EXPECT_EQ(std::string(full), std::string(5, ' ') + std::string(26, 'x'));
}

TEST_F(PrintAnnotations, ChannelBands) {
  ::Setup.GridLayout.ChannelGrid[4] = 2;
  BandStartPercent[1] = 20;
  BandEndPercent[1] = 60;
  uint16_t start = 0;
  EXPECT_EQ(GetChannelScreenBand(4, &start), 40);
  EXPECT_EQ(start, 20);
  ::Setup.GridLayout.ChannelGrid[5] = 3;  // a band of no height
  EXPECT_EQ(GetChannelScreenBand(5, &start), 10);
  ::Setup.GraphType = 1;
  ::Setup.MemoryMode = 1;
  EXPECT_EQ(GetChannelScreenBand(4, &start), 100);
  EXPECT_EQ(start, 0);
  ::Setup.GraphType = 0;

  // The zero line of a range -10 .. 30 sits a quarter into the band; a
  // range of nothing divides by 1.
  ChannelMinTable[4] = -10.0f;
  ChannelMaxTable[4] = 30.0f;
  int16_t s, e, z;
  GetChannelBandPositions(4, &s, &e, &z);
  EXPECT_EQ(s, 20);
  EXPECT_EQ(e, 60);
  EXPECT_EQ(z, 30);
  ChannelMinTable[4] = ChannelMaxTable[4] = 2.0f;
  GetChannelBandPositions(4, &s, &e, &z);
  EXPECT_EQ(z, 20 - 80);
}

TEST_F(PrintAnnotations, ClosingLabelsOfAPowerNetworkRecording) {
  ::Setup.NetworkAnalysisMode = 1;
  // Channels 0 and 1 in band 1 (0..50 %) with the same range; channel 2 in
  // band 2 (50..100 %) with a range above 0.
  for (uint8_t c : {0, 1, 2}) AnnotationChannelList[AnnotationChannelCount++] = c;
  ::Setup.GridLayout.ChannelGrid[0] = ::Setup.GridLayout.ChannelGrid[1] = 1;
  ::Setup.GridLayout.ChannelGrid[2] = 2;
  BandStartPercent[0] = 0;
  BandEndPercent[0] = 48;
  BandStartPercent[1] = 52;
  BandEndPercent[1] = 100;
  ChannelMinTable[0] = ChannelMinTable[1] = -24.0f;
  ChannelMaxTable[0] = ChannelMaxTable[1] = 24.0f;
  ChannelMinTable[2] = 5.0f;
  ChannelMaxTable[2] = 10.0f;
  AnnotateRecordingEnd();

  EXPECT_EQ(PrintAnnotationTable[0].position, 48);       // upper label at the band's end
  EXPECT_EQ(PrintAnnotationTable[1].position, 48 - 4);   // one column inside
  EXPECT_EQ(PrintAnnotationTable[244 + 0].position, 4);  // lower label
  EXPECT_EQ(PrintAnnotationTable[244 + 1].position, 8);  // one column inside the other way
  EXPECT_EQ(static_cast<uint8_t>(Text(0)[0]), 183);      // the upper glyph in printer codes
  EXPECT_EQ(static_cast<uint8_t>(Text(244)[0]), 182);
  // Equal zero positions merge into one label joined by ",".
  EXPECT_EQ(static_cast<uint8_t>(Text(488)[0]), 185);
  EXPECT_NE(Text(488).find(','), std::string::npos);
  EXPECT_EQ(Text(488 + 1), "");
  // A zero line below the band: an empty zero label.
  EXPECT_EQ(Text(488 + 2), "");
  EXPECT_NE(Text(2), "");
}

TEST_F(PrintAnnotations, TheClosingPrintStaysPendingUntilItIsEnded) {
  ::Setup.NetworkAnalysisMode = 0;
  AnnotateRecordingEnd();  // outside power-network analysis: the scales bitmap
  EXPECT_NE(AnnotationBitmap, nullptr);
  EXPECT_EQ(AnnotationBitmapMode, 1);
  StartClosingPrint();
  EXPECT_EQ(PrintMode, 5);
  // Nothing renders without a printer: the background step waits.
  CompletePrintOut();
  EXPECT_EQ(PrintMode, 5);
  EXPECT_NE(AnnotationBitmap, nullptr);
  // A remote recording start cancels it; the next step frees and ends it.
  ClosingPrintCancelled = 1;
  ClosingPrintDone = 1;
  CompletePrintOut();
  EXPECT_EQ(AnnotationBitmap, nullptr);
  EXPECT_EQ(ClosingPrintDone, 0);
  EXPECT_EQ(PrintMode, 0);

  // Done with the cursor print-out asked for after a memory run: the cursor
  // block is composed instead of ending the feed.
  PrintMode = 5;
  ClosingPrintCancelled = 0;
  ClosingPrintDone = 1;
  Prefs.PaperRunning = 1;
  Prefs.PrintCursors = 1;
  CompletePrintOut();
  EXPECT_EQ(PrintMode, 5);
  EXPECT_EQ(ClosingPrintCancelled, 2);
  EXPECT_EQ(AnnotationBitmapMode, 0);
  EXPECT_NE(PrintAnnotationTable[0].position, -1);
}

// ---- the lines the paper takes ----

class AnnotationLines : public PrintAnnotations {
 protected:
  void SetUp() override {
    PrintAnnotations::SetUp();
    std::ifstream f(std::string(QAR_SOURCE_DIR) + "/resources/police.bin", std::ios::binary);
    root_.Write("flashdisk/police.bin", std::string(std::istreambuf_iterator<char>(f), {}));
    ASSERT_EQ(LoadPrinterFont(), 0);
    std::memset(PrintLine, 0, sizeof PrintLine);
    std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  }
  void TearDown() override {
    ResetPaperDriveState();
    PrintAnnotations::TearDown();
  }
  qar_test::TempRoot root_;
};

TEST_F(AnnotationLines, TableTextsRunAlongThePaperOneGlyphRowALine) {
  // "AB" at 12 % (word 2), "C" at 40 % (word 9), "x" at 3 % (too close to
  // the edge: not printed).
  char ab[64] = "AB", c[64] = "C", x[64] = "x";
  AddPrintAnnotation(0, 12, ab);
  AddPrintAnnotation(1, 40, c);
  AddPrintAnnotation(2, 3, x);
  TrimPrintAnnotations();
  ASSERT_EQ(AnnotationMaxLength, 2);
  for (int i = 0; i < 32; ++i) {
    PrintLine[0] = 0xFFFFFFFFu;  // the composition line is cleared with it
    RenderAnnotationLine();
    SCOPED_TRACE(i);
    const int ch = i / 16, row = i % 16;
    ASSERT_EQ(ClosingPrintDone, 0);
    EXPECT_EQ(PrintLine[0], 0u);
    for (int w = 0; w < kPrintLineWords32; ++w) {
      uint32_t want = 0;
      if (w == 2) want = GlyphColumn(static_cast<uint8_t>("AB"[ch]), row);
      if (w == 9 && ch == 0) want = GlyphColumn('C', row);
      EXPECT_EQ(PrintLineBuffer[w], want) << "word " << w;
    }
  }
  RenderAnnotationLine();
  EXPECT_EQ(ClosingPrintDone, 1) << "every character printed";
}

TEST_F(AnnotationLines, TheBitmapGoesOutLineByLine) {
  AllocAnnotationBitmap();
  for (int l = 0; l < 4800; ++l) AnnotationBitmap[l * kAnnotationLineWords + 3] = static_cast<uint32_t>(l + 1);
  AnnotationBitmapMode = 1;
  AnnotationBitmapLines = 3;
  for (uint32_t l = 0; l < 3; ++l) {
    RenderAnnotationLine();
    EXPECT_EQ(PrintLineBuffer[3], l + 1);
    EXPECT_EQ(ClosingPrintDone, 0);
  }
  RenderAnnotationLine();
  EXPECT_EQ(ClosingPrintDone, 1);
  EXPECT_EQ(PrintLineBuffer[3], 0u) << "past the picture the line is blank";

  // The memory plot's copy and overlay wrap at 4,800 lines; the overlay
  // only on the first line of a memory run.
  AnnotationBitmapLine = 4799;
  CopyPrintBitmapLine();
  EXPECT_EQ(PrintLineBuffer[3], 4800u);
  EXPECT_EQ(AnnotationBitmapLine, 0);
  PrintLine[3] = 0x10000000u;
  PrintFirstLineFlag = 0;
  Prefs.PaperRunning = 1;
  OverlayPrintBitmapLine();
  EXPECT_EQ(AnnotationBitmapLine, 0);
  PrintFirstLineFlag = 1;
  OverlayPrintBitmapLine();
  EXPECT_EQ(PrintLine[3], 0x10000001u);
  EXPECT_EQ(AnnotationBitmapLine, 1);
  Prefs.PaperRunning = 0;
  OverlayPrintBitmapLine();
  EXPECT_EQ(AnnotationBitmapLine, 1);

  // Without a bitmap the copy ends the job: no blank paper is fed.
  FreePrintBitmap();
  PaperDriveRunning = 1;
  CopyPrintBitmapLine();
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  PrintFirstLineFlag = 0;
}

}  // namespace
