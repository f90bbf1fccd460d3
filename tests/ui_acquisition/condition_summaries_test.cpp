// The start and stop condition summaries of the acquisition page: titles,
// the cells of threshold conditions with their images and signs, the slope
// period, the "..." of a long combination, logic patterns, delays and dates
// cut to each summary's limit, and the zone warning.
#include "page_trigger_fixture.h"
#include "ui/acquisition/page_trigger.h"

namespace {

using namespace qar_test;

constexpr int kZoneWarning = 16;
constexpr size_t kStartTrigger = kStart + kTrigger, kStopTrigger = kStop + kTrigger;

class ConditionSummary : public PageTriggerTest {
 protected:
  void SetUp() override {
    PageTriggerTest::SetUp();
    SetSetupByte(kStop + kMode, 3);
    SetSetupByte(kStart + kMode, 1);
    SetSetupByte(kStartTrigger + kSource, 0);
    Show();
  }
  Page_Trigger* Page() { return dynamic_cast<Page_Trigger*>(page_); }
  // A combination of the start condition: S1 of a1, S2 of a2 falling.
  void Combination(uint8_t combine, uint8_t level) {
    const size_t t = kStartTrigger;
    SetSetupByte(t + kKind, 1);
    SetSetupByte(t + kCombination, combine);
    SetSetupByte(t + kLevel, level);
    for (size_t s = 0; s < 4; ++s) ClearChannels(t + kTested + s * kSelection);
    SetBit(t + kTested, 0);
    SetBit(t + kTested + kSelection, 1);
    SetBit(t + kFalling + kSelection, 1);
  }
  void Zone(uint8_t c, float centre, float span) {
    SetSetupFloat(0x158c + 4 * c, centre);
    SetSetupFloat(0x11bc + 4 * c, span);
  }
};

TEST_F(ConditionSummary, ACombinationOnEdgesShowsItsImages) {
  Combination(0, 0);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 0), "Départ sur voie");
  EXPECT_EQ(Text("grdStart", 2), " A1");
  EXPECT_TRUE(Shown("grdStart", 3));
  EXPECT_FALSE(Shown("grdStart", 4));
  EXPECT_FALSE(Text("grdStart", 5).empty());
  EXPECT_EQ(Text("grdStart", 6), " ou  A2");
  EXPECT_FALSE(Shown("grdStart", 7));
  EXPECT_TRUE(Shown("grdStart", 8));
  EXPECT_FALSE(Text("grdStart", 9).empty());
  EXPECT_EQ(Text("grdStart", 10), "");
  EXPECT_FALSE(Shown("grdStart", kZoneWarning));
  // All thresholds: "et".
  Combination(1, 0);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 6), " et  A2");
}

TEST_F(ConditionSummary, ACombinationOnLevelsShowsSigns) {
  Combination(0, 1);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 2), " A1 >");
  EXPECT_EQ(Text("grdStart", 6), " ou  A2 <");
  for (int i : {3, 4, 7, 8, 11, 12}) EXPECT_FALSE(Shown("grdStart", i)) << i;
}

TEST_F(ConditionSummary, ASlopeShowsItsPeriodThreeCellsFurther) {
  Combination(2, 0);
  SetU32(kStart + kSlopeIndex, 22);
  Page()->ShowStartSummary();
  const std::string cell = Text("grdStart", 2);
  ASSERT_FALSE(cell.empty());
  EXPECT_EQ(cell.rfind(" A1 ", 0), 0u) << cell;
  EXPECT_EQ(cell.back(), '/');
  EXPECT_EQ(Text("grdStart", 5), "10 ms (100 Hz)");
  EXPECT_EQ(Text("grdStart", 6), "");  // S2 does not take part in slopes
  // Three slopes fill the row; a channel after them that is only an S2
  // member still ends it with "...".
  for (uint8_t c : {2, 3}) SetBit(kStartTrigger + kTested, c);
  SetBit(kStartTrigger + kTested + kSelection, 4);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 10).rfind(" ou  A4 ", 0), 0u) << Text("grdStart", 10);
  EXPECT_EQ(Text("grdStart", 14), "...");
  // Without it the row ends after the third slope.
  ClearChannels(kStartTrigger + kTested + kSelection);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 14), "");
}

TEST_F(ConditionSummary, AFourthEntryEndsTheRowAndLeavesTheWarning) {
  // The warning shown by a one-channel start outside its zone ...
  SetSetupByte(kStartTrigger + kKind, 0);
  SetSetupByte(kStartTrigger + kChannel, 0);
  SetSetupByte(kStartTrigger + kSlot, 0);
  SetSetupFloat(kThresholds, 50.0f);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 0), "Départ  sur voies");
  EXPECT_EQ(Text("grdStart", 2), "A1, Seuil S1");
  EXPECT_TRUE(Shown("grdStart", 3));
  EXPECT_TRUE(Shown("grdStart", kZoneWarning));
  // ... stays while four entries fill the row.
  SetSetupFloat(kThresholds, 0.5f);
  Combination(0, 0);
  SetBit(kStartTrigger + kTested, 2);
  SetBit(kStartTrigger + kTested, 3);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 10).rfind(" ou  A2", 0), std::string::npos);
  EXPECT_FALSE(Text("grdStart", 10).empty());
  EXPECT_EQ(Text("grdStart", 14), "...");
  EXPECT_TRUE(Shown("grdStart", kZoneWarning));
}

TEST_F(ConditionSummary, TheZoneTestStopsAtTheFirstThresholdOutside) {
  Combination(0, 0);
  Zone(0, 0.0f, 10.0f);
  Zone(1, 0.0f, 10.0f);
  SetSetupFloat(kThresholds, 50.0f);          // S1 of A1 outside
  SetSetupFloat(kThresholds + 8 + 4, -0.5f);  // S2 of A2 inside
  Page()->ShowStartSummary();
  EXPECT_TRUE(Shown("grdStart", kZoneWarning));
  SetSetupFloat(kThresholds, 0.5f);
  Page()->ShowStartSummary();
  EXPECT_FALSE(Shown("grdStart", kZoneWarning));
  // One channel on its level: the sign follows the threshold's number.
  SetSetupByte(kStartTrigger + kKind, 0);
  SetSetupByte(kStartTrigger + kChannel, 1);
  SetSetupByte(kStartTrigger + kSlot, 1);
  SetSetupByte(kStartTrigger + kDirection, 1);
  SetSetupByte(kStartTrigger + kLevel, 1);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 2), "A2, Seuil S2 <");
  EXPECT_FALSE(Shown("grdStart", 4));
}

TEST_F(ConditionSummary, LogicInputsGlitchesAndEmptyCombinations) {
  const size_t t = kStartTrigger;
  SetSetupByte(t + kSource, 1);
  SetU32(t + kPattern, 0x3);
  SetU32(t + kMask, 0x4);
  SetSetupByte(t + kLogicOr, 1);
  SetSetupByte(t + kLevel, 1);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 0), "Départ sur voies logiques");
  EXPECT_EQ(Text("grdStart", 1), "11X000000000, OU logique, Sur niveau");
  SetSetupByte(t + kLogicOr, 0);
  SetSetupByte(t + kLevel, 0);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "11X000000000, ET logique, Sur front");
  SetSetupByte(t + kSource, 0);
  SetSetupByte(t + kKind, 2);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 0), "Départ sur parasites");
  EXPECT_EQ(Text("grdStart", 1), "");
  Combination(0, 0);
  for (size_t s = 0; s < 2; ++s) ClearChannels(t + kTested + s * kSelection);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "Pas de déclencheur");
}

TEST_F(ConditionSummary, DatesAreCutToEachSummarysLimit) {
  // Chart recording keeps a waiting stop.
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kDateFormat, 0);
  for (size_t base : {kStart, kStop}) {
    SetSetupByte(base + kMode, 2);
    SetSetupByte(base + kTimeKind, 1);
    const uint8_t date[] = {9, 5, 14, 5, 1, 25};  // 14:05:09, 5 January 2025
    std::memcpy(SetupBytes() + base + kSecond, date, sizeof date);
  }
  SetSetupByte(kStart + kSecond + 2, 9);  // the start at 9 h
  Show();
  EXPECT_EQ(Text("grdArret", 0), "Arrêt sur date");
  EXPECT_EQ(Text("grdArret", 1), "Date et heure de l'arrêt 05 janvier 2025, 14:05:0");
  EXPECT_EQ(Text("grdStart", 0), "Départ sur date");
  EXPECT_EQ(Text("grdStart", 1), "Date et heure 05 janvier 2025,  9:05:09");
  SetSetupByte(kDateFormat, 1);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "Date et heure janvier, 05 2025,  9:05:09");
  SetSetupByte(kDateFormat, 2);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "Date et heure 2025 janvier 05,  9:05:09");
  // A month outside 1..12 has no name; another date order no text.
  SetSetupByte(kStart + kSecond + 4, 13);
  SetSetupByte(kDateFormat, 0);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "Date et heure 05  2025,  9:05:09");
  SetSetupByte(kDateFormat, 3);
  Page()->ShowStartSummary();
  EXPECT_EQ(Text("grdStart", 1), "");
  // Delays.
  SetSetupByte(kStart + kTimeKind, 0);
  SetSetupByte(kStop + kTimeKind, 0);
  Page()->ShowStartSummary();
  Page()->ShowStopSummary();
  EXPECT_EQ(Text("grdStart", 0), "Départ sur délai");
  EXPECT_EQ(Text("grdStart", 1), "Attente  09:05:09");
  EXPECT_EQ(Text("grdArret", 1), "Attente 14:05:09");
}

TEST_F(ConditionSummary, TitlesOfManualAutomaticAndPaperLength) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kStart + kMode, 0);
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kStop + kLength, 5);
  Show();
  EXPECT_EQ(Text("grdStart", 0), "Départ manuel");
  EXPECT_EQ(Text("grdArret", 0), "Arrêt longueur papier 50 mm");
  SetSetupByte(kStop + kMode, 0);
  Page()->ShowStopSummary();
  EXPECT_EQ(Text("grdArret", 0), "Arrêt manuel");
  // Memory acquisition: an automatic stop, and none at all after an
  // automatic start.
  SetSetupByte(kMemoryMode, 1);
  SetSetupByte(kStop + kMode, 3);
  Page()->ShowStopSummary();
  EXPECT_EQ(Text("grdArret", 0), "Arrêt automatique");
  EXPECT_TRUE(GroupShown("grdArret"));
  SetSetupByte(kStart + kMode, 3);
  Page()->ShowStopSummary();
  Page()->ShowStartSummary();
  EXPECT_FALSE(GroupShown("grdArret"));
  EXPECT_EQ(Text("grdStart", 0), "Départ automatique");
  // The stop summary's own one-channel title.
  SetSetupByte(kStart + kMode, 0);
  SetSetupByte(kStop + kMode, 1);
  SetSetupByte(kStopTrigger + kSource, 0);
  SetSetupByte(kStopTrigger + kKind, 0);
  Page()->ShowStopSummary();
  EXPECT_EQ(Text("grdArret", 0), "Arrêt sur voie");
  EXPECT_TRUE(GroupShown("grdArret"));
}

}  // namespace
