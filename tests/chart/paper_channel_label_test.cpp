// The paper label of a channel, and of a trace in power-network analysis.
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "analysis/network_quantities.h"
#include "chart/print_annotations.h"
#include "core/measure_text.h"
#include "core/setup_block.h"

namespace {

// Checks the label in both modes: the channel identifier outside network analysis and, inside it,
// the input channel or quantity name chosen by the trace's parameter word; the globals it
// overwrites are put back at the end.
TEST(PaperChannelLabel, IdentifierOrTheQuantityATraceShows) {
  auto saved = std::make_unique<SetupBlock>(::Setup);
  char text[64];
  ::Setup.NetworkAnalysisMode = 0;
  FormatPaperChannelLabel(text, 0);
  EXPECT_STREQ(text, "A1");
  FormatPaperChannelLabel(text, 205);
  EXPECT_STREQ(text, "FA2");

  ::Setup.NetworkAnalysisMode = 1;
  const uint32_t saved_words[3] = {LiveEpaParamWords[0], LiveEpaParamWords[1], LiveEpaParamWords[2]};
  char saved_label[kMeasureLabelSize];
  std::memcpy(saved_label, MeasureLabels[1], sizeof saved_label);
  // The channel field starts at bit 10 and counts from 0, so 12 comes out as A13.
  LiveEpaParamWords[0] = 7 | (12u << 10);  // input channel 12
  LiveEpaParamWords[1] = 3;                // a quantity
  std::memset(MeasureLabels[1], 0, kMeasureLabelSize);
  std::memcpy(MeasureLabels[1], "Urms L1 moyen", 13);
  FormatPaperChannelLabel(text, 0);
  EXPECT_STREQ(text, "A13");
  FormatPaperChannelLabel(text, 1);
  EXPECT_STREQ(text, "Urms L1 moyen");
  // A full 14-character name still ends.
  std::memset(MeasureLabels[1], 'x', kMeasureLabelSize);
  // The table entry is now filled to its last byte without a terminator, so the formatter must
  // stop at the entry's size and end the text itself.
  FormatPaperChannelLabel(text, 1);
  EXPECT_EQ(std::string(text), std::string(14, 'x'));
  // Past the quantities: the identifier.
  FormatPaperChannelLabel(text, 100);
  EXPECT_STREQ(text, "F1");

  std::memcpy(LiveEpaParamWords, saved_words, sizeof saved_words);
  std::memcpy(MeasureLabels[1], saved_label, sizeof saved_label);
  ::Setup = *saved;
}

}  // namespace
