// The chart speed caption of every paper speed index, its paper and second
// speed styles, the external clock, and indexes past the tables.
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "chart/chart_render.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "settings/paper_speed.h"

namespace {

class ChartSpeedText : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    language_ = CurrentLanguage();
    SetCurrentLanguage(kLangFrench);
    ::Setup.ExternalSpeedOn = 0;
    ::Setup.StartCondition.Mode = 1;
    MaxPaperSpeedIndex = 18;
  }
  void TearDown() override {
    ::Setup = *saved_;
    SetCurrentLanguage(language_);
    MaxPaperSpeedIndex = 18;
  }
  static std::string Caption(uint32_t index, uint8_t style) {
    char text[64];
    std::memset(text, '#', sizeof text);
    FormatChartSpeedText(text, index, style);
    return text;
  }

  std::unique_ptr<SetupBlock> saved_;
  uint8_t language_ = 0;
};

const char* const kCaptions[19] = {
    "1mm/h-10 h/cm",     "2mm/h-5 h/cm",     "5mm/h-2 h/cm",     "10mm/h-1 h/cm",     "20mm/h-30 min/cm",
    "1mm/min-10 min/cm", "2mm/min-5 min/cm", "5mm/min-2 min/cm", "10mm/min-1 min/cm", "20mm/min-30 s/cm",
    "1mm/s-10 s/cm",     "2mm/s-5 s/cm",     "5mm/s-2 s/cm",     "10mm/s-1 s/cm",     "20mm/s-500ms/cm",
    "25mm/s-400ms/cm",   "50mm/s-200ms/cm",  "100mm/s-100ms/cm", "200mm/s-50ms/cm",
};

TEST_F(ChartSpeedText, EveryIndexHasItsCaptionFollowedByTwoSpaces) {
  for (uint32_t i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Caption(i, 1), std::string(kCaptions[i]) + "  ");
    // A second speed within the top speed plus one reads the same.
    EXPECT_EQ(Caption(i, 2), std::string(kCaptions[i]) + "  ");
    // On paper the hyphen is the printer's character 131.
    std::string paper = std::string(kCaptions[i]) + "  ";
    paper[paper.find('-')] = static_cast<char>(131);
    EXPECT_EQ(Caption(i, 0), paper);
  }
}

TEST_F(ChartSpeedText, SecondSpeedExternalClockAndIndexesPastTheTables) {
  // No second speed: above the top speed plus one, or a manual or automatic start.
  MaxPaperSpeedIndex = 15;
  EXPECT_EQ(Caption(16, 2), "50mm/s-200ms/cm  ");
  EXPECT_EQ(Caption(17, 2), "Sans");
  MaxPaperSpeedIndex = 18;
  for (uint8_t mode : {uint8_t{0}, uint8_t{3}}) {
    ::Setup.StartCondition.Mode = mode;
    EXPECT_EQ(Caption(4, 2), "Sans") << int(mode);
    EXPECT_EQ(Caption(4, 1), "20mm/h-30 min/cm  ") << "style 1 does not look at the start";
  }
  SetCurrentLanguage(kLangEnglish);
  EXPECT_EQ(Caption(4, 2), "None");
  ::Setup.StartCondition.Mode = 1;
  // The external paper clock has no speed of its own.
  ::Setup.ExternalSpeedOn = 1;
  EXPECT_EQ(Caption(4, 1), "External ");
  SetCurrentLanguage(kLangFrench);
  EXPECT_EQ(Caption(12, 0), "Externe ");
  ::Setup.ExternalSpeedOn = 0;
  // Past the tables (the speed handler lets the top plus two through): the
  // fastest speed's caption, no read past the end.
  for (uint32_t i : {19u, 20u, 255u, 1000u}) EXPECT_EQ(Caption(i, 1), "200mm/s-50ms/cm  ") << i;
}

}  // namespace
