// The acquisition summary of the acquisition page (recorded channels,
// samples and durations, the disk-rate, period and trigger-channel warnings,
// the repair of an empty selection) and the duration texts other windows
// take from it.
#include "ui/acquisition/acquisition_summary.h"

#include "acquisition/fpga_port.h"
#include "page_trigger_fixture.h"
#include "ui/acquisition/page_trigger.h"
#include "ui/shell/value_text.h"

namespace {

using namespace qar_test;

TEST(DurationText, TakesTheLargestUnitsAndTruncates) {
  const struct {
    double ms;
    uint8_t lang;
    const char* text;
  } cases[] = {
      {60000, kLangFrench, "60.000 s"},     {60001, kLangFrench, "1 mn 0 s"},     {3600000, kLangFrench, "60 mn 0 s"},
      {86400000, kLangFrench, "24 h 0 mn"}, {90061000, kLangFrench, "1 j 1 h"},   {90061000, kLangGerman, "1 T 1 St"},
      {20, kLangFrench, "0.020 s"},         {3660000, kLangEnglish, "1 h 1 min"}, {61000, kLangGerman, "1 Min 1 S"},
      {90061000, kLangItalian, "1 g 1 o"},  {90061000, kLangSwedish, "1 d 1 t"},  {0, kLangSpanish, "0.000 s"},
  };
  for (const auto& c : cases) {
    SetCurrentLanguage(c.lang);
    char text[100] = "old";
    const int n = FormatDuration(c.ms, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.ms << " in language " << int(c.lang);
    EXPECT_EQ(n, int(std::strlen(c.text)));
  }
  char small[6];
  SetCurrentLanguage(kLangGerman);
  FormatDuration(90061000, small, sizeof small);
  SetCurrentLanguage(kLangFrench);
  EXPECT_STREQ(small, "1 T 1");  // cut, still terminated
}

class AcquisitionSummary : public PageTriggerTest {
 protected:
  Page_Trigger* Page() { return dynamic_cast<Page_Trigger*>(page_); }
  static void ValidInputs(unsigned n, bool logic) {
    ClearChannels(kValid);
    for (unsigned c = 0; c < n; ++c) SetBit(kValid, uint8_t(c));
    SetSetupByte(kLogicOn, logic ? 1 : 0);
    SetSetupByte(kLogicCount, 4);
  }
};

TEST_F(AcquisitionSummary, CountsTheRecordedChannels) {
  SetSetupByte(kStop + kMode, 3);
  Show();
  EXPECT_EQ(Text("grdAcquisition", 0), "1 voie active : A1 ");
  EXPECT_EQ(RecordedChannelCount, 1);
  SetBit(kValid, 1);
  SetSetupByte(kLogicOn, 1);
  SetSetupByte(kLogicCount, 3);
  Show();
  EXPECT_EQ(Text("grdAcquisition", 0), "2 voies actives : A1 A2 , 3 voies logiques");
  EXPECT_EQ(RecordedChannelCount, 2);
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Shown("grdAcquisition", i)) << i;
}

TEST_F(AcquisitionSummary, AnEmptySelectionTakesA1AndReloadsThePage) {
  // Chart recording without real-time save posts one commit a pass, so the
  // repair and the second pass fit the engine's queue.
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kStart + kMode, 0);
  ClearChannels(kValid);
  Show();
  EXPECT_EQ(SetupByte(kValid), 1);
  EXPECT_EQ(posts_, (std::vector<std::string>{"CommitConfig", "CommitConfig", "CommitConfig"}));
  EXPECT_EQ(Text("grdAcquisition", 0), "1 voie active : A1 ");
  // From a shown page (a popup's result), the page is shown anew.
  ClearChannels(kValid);
  Page()->ShowAcquisitionSummary();
  Pump();
  EXPECT_EQ(SetupByte(kValid), 1);
  EXPECT_NE(ShownPage(), page_);
  page_ = ShownPage();
  EXPECT_EQ(Text("grdAcquisition", 0), "1 voie active : A1 ");
  RunPosted();
}

TEST_F(AcquisitionSummary, BlocksShowTheirSamplesAndDurations) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kStart + kMode, 0);
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kBlockExponent, 0);
  SetU32(kSamplingIndex, 19);  // 1 ms
  SetSetupByte(kPreTrigger, 10);
  SetSetupByte(kInhibit, 1);
  SetSetupByte(kExternalClock, 0);
  Show();
  EXPECT_EQ(Text("grdAcquisition", 1), "1 k échantillons/voie\nTemps acquisition 1.000 s\nDéclencheur  0.100 s");
  EXPECT_EQ(Text("grdAcquisition", 7), "Inhibition des déclencheurs en pré-déclenchement oui");
  char hint[100];
  FormatPreTriggerHint(hint, sizeof hint);
  EXPECT_STREQ(hint, "0.100 s");
  // After the trigger, and with two channels the memory holds no thousand.
  SetSetupByte(kPreTrigger, uint8_t(int8_t(-50)));
  Page()->ShowAcquisitionSummary();
  EXPECT_EQ(Text("grdAcquisition", 1), "1 k échantillons/voie\nTemps acquisition 1.000 s\nDéclencheur - 0.500 s");
  SetBit(kValid, 1);
  Page()->ShowAcquisitionSummary();
  EXPECT_EQ(Text("grdAcquisition", 1), "0 k échantillons/voie\nTemps acquisition 0.000 s\nDéclencheur - 0.000 s");
  // An automatic start has no trigger; an outside clock no durations.
  SetSetupByte(kStart + kMode, 3);
  Page()->ShowAcquisitionSummary();
  EXPECT_EQ(Text("grdAcquisition", 1), "0 k échantillons/voie\nTemps acquisition 0.000 s");
  EXPECT_EQ(Text("grdAcquisition", 7), "");
  FormatPreTriggerHint(hint, sizeof hint);
  EXPECT_STREQ(hint, "");
  SetSetupByte(kExternalClock, 1);
  SetSetupByte(kStart + kMode, 0);
  Page()->ShowAcquisitionSummary();
  EXPECT_EQ(Text("grdAcquisition", 1), "0 k échantillons/voie\n\n");
}

TEST_F(AcquisitionSummary, PreTriggerHintOfEachMode) {
  SetSetupByte(kStop + kMode, 3);
  Show();
  char hint[100] = "old";
  SetU32(kSamplingIndex, 19);
  SetU32(0x4e94, 5);  // thousands of samples before the trigger of a file
  FormatPreTriggerHint(hint, sizeof hint);
  EXPECT_STREQ(hint, "5.000 s");
  SetSetupByte(kInhibit, 1);
  Page()->ShowAcquisitionSummary();
  EXPECT_EQ(Text("grdAcquisition", 1), "Déclencheur 5.000 s");
  ChartRecording();
  FormatPreTriggerHint(hint, sizeof hint);
  EXPECT_STREQ(hint, "");
  // No recorded channel: nothing to divide by.
  MemoryBlocks();
  SetSetupByte(kStart + kMode, 0);
  ClearChannels(kValid);
  std::strcpy(hint, "old");
  FormatPreTriggerHint(hint, sizeof hint);
  EXPECT_STREQ(hint, "");
  EXPECT_EQ(RecordedChannelCount, 0);
}

TEST_F(AcquisitionSummary, WarnsOfTheDiskRateAtOneWordPerFiveMicroseconds) {
  SetSetupByte(kStop + kMode, 3);
  SetU32(kSamplingIndex, 19);  // 1,000 us
  ValidInputs(199, true);      // 200 words: 1,000 us, not above
  Show();
  EXPECT_NE(Text("grdAcquisition", 9), "Sauvegarde impossible");
  ValidInputs(200, true);  // 201 words
  Page()->ShowAcquisitionSummary();
  EXPECT_TRUE(Shown("grdAcquisition", 8));
  EXPECT_TRUE(Shown("grdAcquisition", 9));
  EXPECT_EQ(Text("grdAcquisition", 9), "Sauvegarde impossible");
  // An outside clock has no period to compare with.
  SetSetupByte(kExternalClock, 1);
  MinimumSamplingIndex = 0;
  Page()->ShowRateWarnings();
  EXPECT_FALSE(Shown("grdAcquisition", 9));
  // A period below what the inputs allow.
  MinimumSamplingIndex = 20;
  Page()->ShowRateWarnings();
  EXPECT_TRUE(Shown("grdAcquisition", 9));
  EXPECT_EQ(Text("grdAcquisition", 9), "La fréquence d'échantillonage d'enregistrement est trop élevée");
}

TEST_F(AcquisitionSummary, WarnsOfATriggerOnAChannelThatIsNotAcquired) {
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kStart + kMode, 1);
  const size_t t = kStart + kTrigger;
  SetSetupByte(t + kSource, 0);
  SetSetupByte(t + kKind, 0);
  SetSetupByte(t + kChannel, 3);  // A4
  Show();
  EXPECT_TRUE(Shown("grdAcquisition", 10));
  EXPECT_EQ(Text("grdAcquisition", 11), "Des voies utilisées pour le déclenchement sont inactives");
  SetSetupByte(t + kChannel, 0);
  Page()->ShowRateWarnings();
  EXPECT_FALSE(Shown("grdAcquisition", 10));
  EXPECT_FALSE(Shown("grdAcquisition", 11));
  // A combination reaching FJ4, the last channel, while the function
  // channels are off.
  SetSetupByte(t + kKind, 1);
  ClearChannels(t + kTested);
  ClearChannels(t + kTested + kSelection);
  SetBit(t + kTested + kSelection, 243);
  SetSetupByte(t + kTested + kSelection + 32, 1);  // the tested set's function channels count
  Page()->ShowRateWarnings();
  EXPECT_TRUE(Shown("grdAcquisition", 10));
  // Logic inputs never count.
  SetSetupByte(t + kSource, 1);
  Page()->ShowRateWarnings();
  EXPECT_FALSE(Shown("grdAcquisition", 10));
  SetSetupByte(t + kSource, 0);
  SetSetupByte(kStart + kMode, 0);
  Page()->ShowRateWarnings();
  EXPECT_FALSE(Shown("grdAcquisition", 10));
}

}  // namespace
