// The legacy adjustment page and the service options menu through the menu
// engine: what each page places, the item ranges and their handlers, the
// usage-counter texts, and the offset calibration, factory recovery and
// electrical adjustment items.
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/auto_adjust.h"
#include "acquisition/background_services.h"
#include "acquisition/run_display.h"
#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/texts/all_texts.h"
#include "legacy_menu_fixture.h"
#include "remote/remote_status.h"
#include "settings/adjustment_handlers.h"
#include "settings/channel_handlers.h"
#include "settings/config_handlers.h"
#include "settings/duration_text.h"

namespace {

// Runs the pages through the real menu engine: a test opens a page, steps or presses records by
// identity, then looks at the slot table, the edited globals, the posted messages and the files.
// Those globals outlive a test, so they are saved before it and put back after it.
class AdjustmentPages : public qar_test::LegacyMenuFixture {
 protected:
  void SetUp() override {
    LegacyMenuFixture::SetUp();
    ResetAdjustmentHandlersState();
    ResetRemoteStatus();
    // Saved before the assignments below overwrite them with the common starting point: range
    // adjustment, first channel, first range.
    saved_mode_ = AdjustMode, saved_channel_ = AdjustChannel, saved_point_ = AdjustPoint;
    saved_inputs_ = OptionalInputCount;
    saved_config_ = AppConfig;
    std::memcpy(saved_counters_, UsageCounters, sizeof UsageCounters);
    AdjustMode = kAdjustRangeZeroOrSpan, AdjustChannel = 0, AdjustPoint = 0;
    AppConfigChanged = 0;
    PlotRunning = 0;
  }
  void TearDown() override {
    AdjustMode = saved_mode_, AdjustChannel = saved_channel_, AdjustPoint = saved_point_;
    OptionalInputCount = saved_inputs_;
    AppConfig = saved_config_;
    AppConfigChanged = 0;
    PlotRunning = 0;
    std::memcpy(UsageCounters, saved_counters_, sizeof UsageCounters);
    ResetAdjustmentHandlersState();
    ResetRemoteStatus();
    // The base goes last, mirroring SetUp, so its own state is still in place while the values
    // above are restored.
    LegacyMenuFixture::TearDown();
  }
  // The records on a level, in slot order, up to the first empty slot.
  static std::vector<const MenuItem*> Level(uint8_t level) {
    std::vector<const MenuItem*> items;
    // The slot bound is tested before the table is read, so a completely full level ends the loop
    // without reading past its last slot. A record placed after a gap would not be returned.
    for (int s = 0; s < kMenuSlots && MenuSlotTable[MenuSlotIndex(level, s)]; ++s)
      items.push_back(MenuSlotTable[MenuSlotIndex(level, s)]);
    return items;
  }
  // Gives the record pointers, so comparing with Level() checks identity, order and count
  // together.
  static std::vector<const MenuItem*> Records(std::initializer_list<MenuRecordId> ids) {
    std::vector<const MenuItem*> items;
    for (const MenuRecordId id : ids) items.push_back(MenuRecord(id));
    return items;
  }
  // Selects the record on the current page's level and steps it once.
  static void Step(uint8_t level, MenuRecordId id, int direction) {
    SetMenuLevel(level);
    for (uint8_t s = 0; s < kMenuSlots; ++s)
      if (MenuSlotItem(s) == MenuRecord(id)) SelectMenuSlot(s);
    // Stops a step with nothing selected. A fatal assertion leaves only this helper; the calling
    // test goes on with its own checks.
    ASSERT_NE(SelectedMenuSlot(), kMenuNone);
    if (direction > 0)
      IncrementMenuValue();
    else
      DecrementMenuValue();
  }
  // Calls the record's handler directly, without selecting the slot. A record that is not on the
  // level is skipped silently, so the caller has to check the effect. The handler may rebuild the
  // level while the loop runs; the remaining slots are then compared with the new contents.
  static void Press(uint8_t level, MenuRecordId id) {
    SetMenuLevel(level);
    for (uint8_t s = 0; s < kMenuSlots; ++s)
      if (MenuSlotItem(s) == MenuRecord(id)) CallItemHandler(MenuRecord(id), MenuSlotIndex(level, s), 0);
  }

  // The calibration file of the data root ("flashdisk/Etal<serial>[_Fac].bin").
  static std::string CalibrationFile(uint8_t kind) {
    // The serial is padded to five digits: 42 with kind 1 gives "flashdisk/Etal00042_Fac.bin".
    // That takes 28 bytes with its end, and the buffer has room for a serial of up to nine
    // characters.
    char name[32];
    std::snprintf(name, sizeof name, "flashdisk/Etal%05d%s.bin", AppConfig.SerialNumber, kind == 1 ? "_Fac" : "");
    return name;
  }

  uint8_t saved_mode_ = 0, saved_channel_ = 0, saved_point_ = 0, saved_inputs_ = 0;
  AppConfigBlock saved_config_{};
  uint32_t saved_counters_[6] = {};
};

TEST_F(AdjustmentPages, ThePagePlacesItsItemsByKindAndScope) {
  struct Case {
    uint8_t inputs, kind, scope;
    std::vector<MenuRecordId> type_level;
  };
  // The four cases show what drives the layout: no optional inputs swaps the kind record for its
  // no-options form, scope 1 adds the channel to a range adjustment, a resistance point at scope 1
  // brings the probe instead, and kAdjustNothing leaves out both range and resistance.
  const Case cases[] = {
      {2,
       kAdjustRangeZeroOrSpan,
       0,
       {kMiAdjustKind, kMiAdjustScope, kMiAdjustRange, kMiAdjustLoad, kMiAdjustReadCounters}},
      {0,
       kAdjustRangeZeroOrSpan,
       1,
       {kMiAdjustKindNoOptions, kMiAdjustScope, kMiAdjustChannel, kMiAdjustRange, kMiAdjustLoad,
        kMiAdjustReadCounters}},
      {2,
       kAdjustResistancePoint,
       1,
       {kMiAdjustKind, kMiAdjustScope, kMiAdjustProbe, kMiAdjustResistance, kMiAdjustLoad, kMiAdjustReadCounters}},
      {2, kAdjustNothing, 0, {kMiAdjustKind, kMiAdjustScope, kMiAdjustLoad, kMiAdjustReadCounters}},
  };
  for (const Case& c : cases) {
    OptionalInputCount = c.inputs;
    AdjustMode = c.kind;
    AdjustScope = c.scope;
    OpenAdjustmentPage();
    std::vector<const MenuItem*> expected;
    for (MenuRecordId id : c.type_level) expected.push_back(MenuRecord(id));
    // Compares the whole level, so an extra, missing or reordered item fails, not just an absent
    // one.
    EXPECT_EQ(Level(0), expected) << int(c.kind) << " scope " << int(c.scope);
    EXPECT_EQ(Level(1), Records({kMiAdjustSave}));
    EXPECT_STREQ(GetLangText(*MenuLevelTitles[0]), "Type :");
    EXPECT_STREQ(GetLangText(*MenuLevelTitles[1]), "Sauvegarde :");
    EXPECT_EQ(MenuState.MenuLevelCount, 3);
    EXPECT_EQ(LegacyScreenId.load(), kLegacyScreenAdjustment);
  }
}

TEST_F(AdjustmentPages, TheChoicesKeepTheirRangesAndRebuildThePage) {
  OptionalInputCount = 2;
  OpenAdjustmentPage();
  // The kind wraps over its four entries; "Pt100" brings the resistance list.
  Step(0, kMiAdjustKind, -1);
  EXPECT_EQ(AdjustMode, kAdjustResistancePoint);
  // Slot 2 held the range before the step, so this also proves that the kind's handler rebuilt the
  // page. The scope is still 0 here, hence no probe item in front.
  EXPECT_EQ(Level(0)[2], MenuRecord(kMiAdjustResistance));
  Step(0, kMiAdjustKind, +1);
  EXPECT_EQ(AdjustMode, kAdjustRangeZeroOrSpan);
  // The range runs 0 .. 18 ("0mV" .. "500 V") and wraps.
  Step(0, kMiAdjustRange, -1);
  // One step back from 0 lands on the last of the nineteen entries.
  EXPECT_EQ(AdjustPoint, 18);
  const MenuItem& range = *MenuRecord(kMiAdjustRange);
  EXPECT_STREQ(FindLangField(*range.Second.text, AdjustPoint, nullptr, nullptr), "500 V");
  EXPECT_STREQ(FindLangField(*range.Second.text, 0, nullptr, nullptr), "0mV");
  // One channel (a two-choice item toggles): the channel item, kept below 204.
  EXPECT_EQ(ToggleMenuItem(MenuSlotIndex(0, 1)), 1);
  EXPECT_EQ(AdjustScope, 1);
  // Fatal, because the step below needs the channel item to be on the level.
  ASSERT_EQ(Level(0)[2], MenuRecord(kMiAdjustChannel));
  // 203 is the last channel, so one step up has to return to 0 and not reach 204.
  AdjustChannel = 203;
  Step(0, kMiAdjustChannel, +1);
  EXPECT_EQ(AdjustChannel, 0);
  // The probe choice of a resistance adjustment stays 0..1.
  AdjustMode = kAdjustResistancePoint;
  // AdjustMode was written directly, without its handler, so the page has to be opened again to
  // match it.
  OpenAdjustmentPage();
  AdjustProbeChoice = 7;
  OnAdjustProbeChanged();
  // An out-of-range 7 comes back as 1, the upper end of the range, not as 0.
  EXPECT_EQ(AdjustProbeChoice, 1);
}

TEST_F(AdjustmentPages, SaveAsksFirstThenValidates) {
  OpenAdjustmentPage();
  // Cleared so that the check made between the question and its confirmation can show that no
  // event was raised early.
  ServiceEventWord = 0;
  Press(1, kMiAdjustSave);
  // The question takes the place of the save item on the same level, which is why the confirmation
  // is pressed on level 1 too.
  EXPECT_EQ(Level(1), Records({kMiCancel, kMiConfirm}));
  EXPECT_EQ(ServiceEventWord.load(), 0u) << "nothing before the confirmation";
  Press(1, kMiConfirm);
  EXPECT_EQ(Level(1), Records({kMiAdjustSave})) << "the level comes back";
  EXPECT_EQ(AdjustmentValidated, 0);
  EXPECT_EQ(ServiceEventWord.load() & kSrqAdjustmentDone, kSrqAdjustmentDone);
  EXPECT_EQ(root_.Read(CalibrationFile(0)), root_.Read(CalibrationFile(1)));
  // The comparison above would also hold for two empty results, so this makes sure that something
  // was written.
  EXPECT_FALSE(root_.Read(CalibrationFile(1)).empty());
}

// The limit is tested from both sides: after five presses the counters are compared byte for byte
// with their start values, and the sixth press zeroes them.
TEST_F(AdjustmentPages, TheCounterKeyWritesTheUsageCountersAndClearsThemPastFivePresses) {
  const uint32_t counters[6] = {3600, 90, 2, 0, 86400 * 2, 30};
  std::memcpy(UsageCounters, counters, sizeof counters);
  OpenAdjustmentPage();
  for (int press = 1; press <= 5; ++press) Press(0, kMiAdjustReadCounters);
  EXPECT_EQ(UsageCounterPressCount, 5);
  EXPECT_EQ(std::memcmp(UsageCounters, counters, sizeof counters), 0) << "five presses keep them";
  const char* labels[6] = {"TempsTotal           : ", "TempsChargeur        : ", "TempsAcquisDirect    : ",
                           "TempsAcquisMemoire   : ", "TempsAcquisFichier   : ", "TempsAcquisEPA       : "};
  for (int i = 0; i < 6; ++i) {
    char duration[32];
    // The formatter is given the counter times 1,000,000: a counter of 90 goes in as 90,000,000.
    // As the expected text uses the same formatter, this loop checks label, order and scale, not
    // the wording of a duration.
    FormatDurationText(duration, counters[i] * 1000000.0);
    EXPECT_EQ(std::string(UsageCounterText[i]), std::string(labels[i]) + duration) << i;
  }
  // Guards the loop above: if the formatter gave "0s" for everything, the texts would still match
  // each other.
  EXPECT_NE(std::string(UsageCounterText[0]), std::string(labels[0]) + "0s");
  Press(0, kMiAdjustReadCounters);  // the sixth
  for (int i = 0; i < 6; ++i) EXPECT_EQ(UsageCounters[i], 0u) << i;
  // The sixth press also rewrites the texts, so the cleared value shows without another press.
  EXPECT_STREQ(UsageCounterText[4], "TempsAcquisFichier   : 0s");
  // A refresh of the values starts the count again.
  RefreshAdjustmentValues();
  EXPECT_EQ(UsageCounterPressCount, 0);
}

TEST_F(AdjustmentPages, TheOffsetCalibrationAndRecoveryItemsAskFirst) {
  OpenAdjustmentPage();
  // Set to 1 so that the 0 expected after the confirmation is a real change.
  AdjustmentValidated = 1;
  AskOffsetCalibration();
  EXPECT_EQ(Level(0), Records({kMiCancel, kMiConfirm}));
  ConfirmMenuQuestion(0, 0, 0);
  EXPECT_EQ(AdjustmentValidated, 0);
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(AdjustPanelSuppressed, 1) << "no run is active";
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Lancer l'etalonnage"});

  // While a run is active the stop-first warning comes first and the panel
  // stays.
  messages_.Clear();
  // The first pass left this at 1; without the reset the check after the second pass could not
  // tell whether the panel was suppressed again.
  AdjustPanelSuppressed = 0;
  Shared(Prefs.RecorderState) = 1;
  AskOffsetCalibration();
  ConfirmMenuQuestion(0, 0, 0);
  // Put back before the fatal size check below, which could otherwise end the test with the run
  // still marked as active.
  Shared(Prefs.RecorderState) = 0;
  EXPECT_EQ(AdjustPanelSuppressed, 0);
  // Fatal because the next line indexes the second message. The first one, the stop-first warning,
  // is only counted here.
  ASSERT_EQ(PostedErrors().size(), 2u);
  EXPECT_EQ(PostedErrors()[1], "Lancer l'etalonnage");

  // Without a factory file the recovery changes nothing and says so; with
  // one it reloads it and says it did.
  messages_.Clear();
  AskFactoryRecovery();
  ConfirmMenuQuestion(0, 0, 0);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{GetLangText(TxtFactoryCalibrationMissing)});
  // The refused recovery must not leave a working calibration file behind either.
  EXPECT_FALSE(root_.Exists(CalibrationFile(0)));
  messages_.Clear();
  CalibrationData factory{};
  // Gains of 51000 differ from the references of 50000, so a mix-up of the two tables would show
  // in the file comparison at the end.
  for (auto& g : factory.Gain) g = 51000;
  for (auto& r : factory.Reference) r = 50000;
  // The file is the raw image of the structure, so it has exactly the size and layout of
  // CalibrationData.
  root_.Write(CalibrationFile(1), std::string(reinterpret_cast<const char*>(&factory), sizeof factory));
  AskFactoryRecovery();
  ConfirmMenuQuestion(0, 0, 0);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Récupération des coefficients usine"});
  // Byte equality shows that the recovery rewrote the working file from the factory one and
  // altered none of the words.
  EXPECT_EQ(root_.Read(CalibrationFile(0)), root_.Read(CalibrationFile(1)));
}

TEST_F(AdjustmentPages, TheElectricalAdjustmentIsAnnouncedThenRun) {
  OpenAdjustmentPage();
  AdjustMode = kAdjustNothing;
  AnnounceElectricalAdjustment();
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Ajustage électrique"});
  EXPECT_TRUE(Level(0).empty()) << "the level is cleared";
  EXPECT_EQ(LegacyInputMode.load(), kInputAdjustment);
  // Compared whole and not masked: the announcement raises this event and no other.
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentDone);
  EXPECT_EQ(AdjustRefreshPending.load(), 1);
}

// The width of six includes the sign: 52428 gets one leading space and -12 gets three. The return
// value is the same class that ClassifyValueInRange gives for a reading in its window.
TEST_F(AdjustmentPages, TheReadingIsSixWideAndClassified) {
  char text[16];
  EXPECT_EQ(FormatAdjustmentReading(text, 52428, 44563, 57670, 52428), kAtReference);
  EXPECT_STREQ(text, " 52428");
  EXPECT_EQ(FormatAdjustmentReading(text, -12, -6600, 6600, 0), kInWindow);
  EXPECT_STREQ(text, "   -12");
  EXPECT_STREQ(AdjustmentRangeCaption(0), "  1mV =");
  EXPECT_STREQ(AdjustmentRangeCaption(18), "1000V =");
  // An index without a caption gives an empty string, not a null pointer.
  EXPECT_STREQ(AdjustmentRangeCaption(5), "");
}

TEST_F(AdjustmentPages, TheOptionMenuSetsTheApplicationConfiguration) {
  OpenOptionMenu();
  EXPECT_EQ(LegacyScreenId.load(), kLegacyScreenOptions);
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[0]), "Batterie");
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[1]), "Min reglage LCD ");
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[3]), "Réglage moteur");
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[4]), "Modif Xilimp par JTAG");
  EXPECT_EQ(Level(4), Records({kMiOptionJtagLoad}));

  AppConfig.BatteryOffset = 4;
  Step(0, kMiOptionBattery, +1);
  EXPECT_EQ(AppConfig.BatteryOffset, 5);
  EXPECT_EQ(AppConfigChanged, 1);

  // The minimum backlight stays 0..25; the backlight goes to it + 7.
  struct Case {
    uint8_t before;
    int direction;
    uint8_t after;
  };
  // One step inside the range and one against each end. At 25 and at 0 the value holds instead of
  // wrapping, unlike the range and channel items of the adjustment page.
  for (const Case c : {Case{10, +1, 11}, Case{25, +1, 25}, Case{0, -1, 0}}) {
    // Cleared in each pass, so the flag checked below comes from this step. It is expected even
    // when the value stays at its limit.
    AppConfigChanged = 0;
    AppConfig.MinimumBacklight = c.before;
    Step(1, kMiOptionMinimumBacklight, c.direction);
    EXPECT_EQ(AppConfig.MinimumBacklight, c.after) << int(c.before);
    // The level follows the value after limiting: 25 gives 32 and 0 gives 7.
    EXPECT_EQ(BacklightLevel, c.after + 7) << int(c.before);
    EXPECT_EQ(AppConfigChanged, 1);
  }

  // The head has no JTAG chain here: the load fails and says so.
  Press(4, kMiOptionJtagLoad);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Erreur de sauvegarde"});

  // A printer-less model shows no motor setting.
  PrinterlessModel = 1;
  // The model flag is read while the page is being built, so it can be put back before the check.
  OpenOptionMenu();
  PrinterlessModel = 0;
  EXPECT_TRUE(Level(3).empty());
}

}  // namespace
