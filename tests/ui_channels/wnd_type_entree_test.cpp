// The input type window as the channel pages open it: the type stored with
// its panels, the thermocouple, cold junction, unit and wiring choices, the
// shunt and the lead resistance typed on the keypad, stored values off their
// lists repaired at the load, each change handed to the engine once.
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"

namespace {

// Exercises the input type window through the setup block: stored bytes and floats are planted at
// these offsets, the window is opened on a channel, and taps or keypad entries are judged by the
// bytes they leave, the panels shown and the posts they return. ChannelChange() is the post list
// expected for one hand-over to the engine, and comparing with it catches a missing or doubled
// one. Values must be planted before Open, because the load is what ticks, repairs and hides.
constexpr size_t kInputType = offsetof(SetupBlock, ChannelType);
// The offsets count bytes, so a float field of channel c lies at offset + 4 * c, while a byte
// field lies at offset + c. For channel 20 the shunt is 80 bytes past this start.
constexpr size_t kShunt = offsetof(SetupBlock, ChannelShunt);  // f32
constexpr size_t kWiring = offsetof(SetupBlock, ChannelRtdWiring);
constexpr size_t kThermo = offsetof(SetupBlock, ChannelThermoType);
constexpr size_t kColdJunction = offsetof(SetupBlock, ChannelColdJunction);
constexpr size_t kTempUnit = offsetof(SetupBlock, ChannelTempUnit);
constexpr size_t kLeadResistance = offsetof(SetupBlock, ChannelLeadResistance);  // f32, hundredths of an ohm

// The order gives each flag of Panels() its meaning, and the expected lists rely on it: {true,
// false, true, true, false} reads as Comp, Thermo and Unite shown. Moving a name here means moving
// the flags in the tests.
const char* const kPanels[] = {"grdEntreeComp", "grdEntreeShunt", "grdEntreeThermo", "grdEntreeUnite", "grdEntreePT"};

class InputTypeWindow : public qar_test::ChannelPopupTest {
 protected:
  // The panels shown, in the order of kPanels.
  std::vector<bool> Panels() {
    std::vector<bool> shown;
    for (const char* p : kPanels) shown.push_back(Shown(p));
    return shown;
  }
  // Flag i belongs to the radio with suffix i, which is not the stored type: radio 2 stores 3 and
  // radio 4 stores 7.
  std::vector<bool> TypesChecked() {
    std::vector<bool> checked;
    for (int i = 0; i < 6; i++) checked.push_back(Checked(("rbtgrdEntreeType_" + std::to_string(i)).c_str()));
    return checked;
  }
  // The time step after the tap lets the window go before a test opens the next one.
  void Close() {
    TapIn("btnEntreeExit");
    Advance(5);
  }
};

TEST_F(InputTypeWindow, ATypeIsStoredAndShowsItsPanels) {
  // Channels count from 0 with twenty to a letter: 0 is A1, 20 is B1, 21 is B2.
  const uint8_t c = 21;  // B2
  SetSetupByte(kInputType + c, 0);
  Open(kWndTypeEntree, c);
  EXPECT_EQ(opened_posts_, ChannelChange());  // once for the load
  const struct {
    const char* key;
    uint8_t type;
    std::vector<bool> panels;  // comp, shunt, thermo, unit, PT
  } cases[] = {
      {"rbtgrdEntreeType_4", 7, {false, false, false, true, true}},   // PT1000
      {"rbtgrdEntreeType_2", 3, {true, false, true, true, false}},    // thermocouple
      {"rbtgrdEntreeType_3", 2, {false, false, false, true, true}},   // PT100
      {"rbtgrdEntreeType_1", 1, {false, true, false, false, false}},  // current
      {"rbtgrdEntreeType_5", 8, {false, false, false, false, false}},
      {"rbtgrdEntreeType_0", 0, {false, false, false, false, false}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(TapIn(k.key), ChannelChange());
    EXPECT_EQ(SetupByte(kInputType + c), k.type);
    // Checks the panels that must vanish as well as those that appear. Going from PT1000 to
    // thermocouple, PT goes, Comp and Thermo come, and Unite stays.
    EXPECT_EQ(Panels(), k.panels);
    EXPECT_TRUE(Checked(k.key));
  }
  Close();
  EXPECT_EQ(results_, 1);
}

TEST_F(InputTypeWindow, ASpecialInputTypeChecksNoneAndKeepsTheLayoutsPanels) {
  SetSetupByte(kInputType + 5, 4);  // frequency
  Open(kWndTypeEntree, 5);
  EXPECT_EQ(TypesChecked(), std::vector<bool>(6, false));
  // A type without a radio switches no panel, so the thermocouple panel shows because the layout
  // starts that way. The type itself is kept, unlike the thermocouple and unit bytes, which are
  // repaired when off their lists.
  EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(SetupByte(kInputType + 5), 4);
}

TEST_F(InputTypeWindow, TheStoredChoicesAreCheckedAndOffListValuesRepaired) {
  const uint8_t c = 40;
  SetSetupByte(kInputType + c, 3);
  // 12 is past the ten thermocouple radios (0 to 9), and the 9 stored below as unit is past the
  // three unit radios (0 to 2). The cold junction's 1 is on its list and must survive the load.
  SetSetupByte(kThermo + c, 12);
  SetSetupByte(kColdJunction + c, 1);
  SetSetupByte(kTempUnit + c, 9);
  Open(kWndTypeEntree, c);
  EXPECT_EQ(opened_posts_, ChannelChange());  // the repairs ride on the load's one hand-over
  EXPECT_EQ(SetupByte(kThermo + c), 0);       // J
  EXPECT_TRUE(Checked("rbtgrdEntreeThermo_0"));
  EXPECT_TRUE(Checked("rbtgrdEntreeComp_1"));
  EXPECT_FALSE(Checked("rbtgrdEntreeComp_0"));
  EXPECT_EQ(SetupByte(kTempUnit + c), 0);
  EXPECT_TRUE(Checked("rbtgrdEntreeUnite_0"));
  EXPECT_EQ(TextOf("rbtgrdEntreeThermo_9"), "R");

  EXPECT_EQ(TapIn("rbtgrdEntreeThermo_6"), ChannelChange());
  EXPECT_EQ(SetupByte(kThermo + c), 6);  // N
  EXPECT_FALSE(Checked("rbtgrdEntreeThermo_0"));
  EXPECT_EQ(TapIn("rbtgrdEntreeComp_0"), ChannelChange());
  EXPECT_EQ(SetupByte(kColdJunction + c), 0);
  EXPECT_EQ(TapIn("rbtgrdEntreeUnite_2"), ChannelChange());
  EXPECT_EQ(SetupByte(kTempUnit + c), 2);  // Kelvin
  Close();
}

TEST_F(InputTypeWindow, TheWiringClickStoresAndShowsTheLeadResistanceKey) {
  const uint8_t c = 2;
  SetSetupByte(kInputType + c, 2);  // PT100
  SetSetupByte(kWiring + c, 2);     // four wires
  // Hundredths of an ohm: 125 is drawn as 1.25 once the key shows.
  SetSetupFloat(kLeadResistance + 4 * c, 125.0f);
  Open(kWndTypeEntree, c);
  // A stored 2 has no radio of its own and ticks the second one. The lead resistance key stays
  // hidden for it, as it does for 1; only wiring 0 brings the key out.
  EXPECT_TRUE(Checked("rbtgrdPTWire3_1"));
  EXPECT_FALSE(Checked("rbtgrdPTWire2_0"));
  EXPECT_FALSE(Shown("btngrdPT100_5"));
  EXPECT_EQ(TapIn("rbtgrdPTWire2_0"), ChannelChange());  // once, not twice
  EXPECT_EQ(SetupByte(kWiring + c), 0);
  EXPECT_TRUE(Shown("btngrdPT100_5"));
  EXPECT_EQ(WideTextOf("btngrdPT100_5"), u"1.25 \u03A9");
  EXPECT_EQ(TapIn("rbtgrdPTWire3_1"), ChannelChange());
  EXPECT_EQ(SetupByte(kWiring + c), 1);
  EXPECT_FALSE(Shown("btngrdPT100_5"));
  Close();
}

// The window stores the lead resistance as typed; the channel check that
// the opener then runs holds it to 30 ohms, or resets one above 1,000 ohms.
TEST_F(InputTypeWindow, TheLeadResistanceIsStoredAsTypedAndTheChannelCheckLimitsIt) {
  const uint8_t c = 0;
  SetSetupByte(kInputType + c, 7);  // PT1000
  SetSetupByte(kWiring + c, 0);
  SetSetupFloat(kLeadResistance, 0.0f);
  Open(kWndTypeEntree, c);
  // The typed ohms are stored times 100. 45 becomes 4500, shown as 45.00, and the check then cuts
  // it to 3000; 1001 becomes 100100, above the 100000 limit, and goes to 0.
  const struct {
    const char* typed;
    float stored;
    const char16_t* shown;
    float checked;
  } cases[] = {
      {"1.5", 150.0f, u"1.50 \u03A9", 150.0f},
      {"45", 4500.0f, u"45.00 \u03A9", 3000.0f},
      {"1001", 100100.0f, u"1001.00 \u03A9", 0.0f},
      {"0", 0.0f, u"0.00 \u03A9", 0.0f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    // Opening the keypad changes nothing yet, so the tap posts nothing. The hand-over comes only
    // when RunPosted runs what the entry left queued.
    EXPECT_TRUE(TapIn("btngrdPT100_5").empty());
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), "Résistance du fil A1");
    EXPECT_FALSE(Find<Button>(Keypad(), "btngrdNum_11")->IsVisibleInTree());           // no sign key
    EXPECT_FALSE(Find<plat::xaml::Grid>(Keypad(), "grdNumUnite")->IsVisibleInTree());  // no prefix keys
    Enter(k.typed);
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(SetupFloat(kLeadResistance), k.stored);
    // Read before the channel check runs, so the caption shows the value as typed, not as limited.
    EXPECT_EQ(WideTextOf("btngrdPT100_5"), k.shown);
    // What the opener's result then does.
    CheckChannelFieldsIn(c, &::Setup);
    EXPECT_FLOAT_EQ(SetupFloat(kLeadResistance), k.checked);
  }
  TapIn("btngrdPT100_5");
  // Cancel drops the typed 9: nothing is posted, the 0 left by the last case stays, and the type
  // window is alone on the stack again.
  Keys({"9", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kLeadResistance), 0.0f);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTypeEntree});
  Close();
}

TEST_F(InputTypeWindow, TheShuntIsTypedOnTheKeypadInOhms) {
  const uint8_t c = 20;  // B1
  SetSetupByte(kInputType + c, 1);
  // The shunt is held in plain ohms, without the factor of 100 of the lead resistance: 50.0 is
  // drawn as 50, and a typed 2.5 is stored as 2.5.
  SetSetupFloat(kShunt + 4 * c, 50.0f);
  Open(kWndTypeEntree, c);
  EXPECT_TRUE(Shown("btngrdEntreeSeuil_0"));
  EXPECT_EQ(WideTextOf("btngrdEntreeSeuil_0"), u"50 \u03A9");
  EXPECT_TRUE(TapIn("btngrdEntreeSeuil_0").empty());
  EXPECT_EQ(KeypadLegend(), "Valeur shunt B1");
  // The keypad starts from the stored value, drawn with its sign and unit.
  EXPECT_EQ(KeypadDisplay(), u"+50\u03A9");
  Enter("2.5");
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kShunt + 4 * c), 2.5f);
  EXPECT_EQ(WideTextOf("btngrdEntreeSeuil_0"), u"2.5 \u03A9");
  Close();
}

TEST_F(InputTypeWindow, TheLayoutHasThePartsNamesKindsAndOrder) {
  using plat::xaml::Grid;
  using qar_test::IsKind;
  std::vector<qar_test::LayoutElement> table = {
      {"grdType", nullptr, -1, IsKind<Grid>},
      {"grdEntreeType", nullptr, -1, IsKind<Grid>},
      {"grdEntreePT", nullptr, -1, IsKind<Grid>},
      {"rbtgrdPTWire2_0", "grdEntreePT", 0, IsKind<RadioButton>},
      {"rbtgrdPTWire3_1", "grdEntreePT", 1, IsKind<RadioButton>},
      {"btngrdPT100_5", "grdEntreePT", 2, IsKind<Button>},
      {"grdEntreeThermo", nullptr, -1, IsKind<Grid>},
      {"grdEntreeComp", nullptr, -1, IsKind<Grid>},
      {"rbtgrdEntreeComp_0", "grdEntreeComp", 0, IsKind<RadioButton>},
      {"rbtgrdEntreeComp_1", "grdEntreeComp", 1, IsKind<RadioButton>},
      {"grdEntreeUnite", nullptr, -1, IsKind<Grid>},
      {"grdEntreeShunt", nullptr, -1, IsKind<Grid>},
      {"btngrdEntreeSeuil_0", "grdEntreeShunt", 1, IsKind<Button>},
      {"btnEntreeExit", nullptr, -1, IsKind<Button>},
  };
  // Static storage keeps these strings in place, so the pointers taken with c_str() stay good
  // while the table is used for all the views.
  static const std::string type[6] = {"rbtgrdEntreeType_0", "rbtgrdEntreeType_1", "rbtgrdEntreeType_2",
                                      "rbtgrdEntreeType_3", "rbtgrdEntreeType_4", "rbtgrdEntreeType_5"};
  static std::string thermo[10], unit[3];
  for (int i = 0; i < 6; i++) table.push_back({type[i].c_str(), "grdEntreeType", i, IsKind<RadioButton>});
  for (int i = 0; i < 10; i++) {
    // The name is assigned before c_str() is called on it, since a later assignment could leave
    // that pointer dangling.
    thermo[i] = "rbtgrdEntreeThermo_" + std::to_string(i);
    table.push_back({thermo[i].c_str(), "grdEntreeThermo", i, IsKind<RadioButton>});
  }
  for (int i = 0; i < 3; i++) {
    unit[i] = "rbtgrdEntreeUnite_" + std::to_string(i);
    table.push_back({unit[i].c_str(), "grdEntreeUnite", i, IsKind<RadioButton>});
  }
  // The views share out the panels: type 3 in both languages for the cold junction texts, type 2
  // for the wiring, type 1 for the shunt. A null panel_key marks the view whose text is not on a
  // named key.
  const struct {
    uint8_t lang;
    uint8_t type;
    const char* png;
    const char* caption0;
    const char* shown_panel_text;
    const char* panel_key;
  } views[] = {
      {kLangFrench, 3, "ui_wnd_type_entree_fr.png", "Tension ", "Non compensé", "rbtgrdEntreeComp_1"},
      {kLangEnglish, 3, "ui_wnd_type_entree_en.png", "Voltage ", "Not compensated", "rbtgrdEntreeComp_1"},
      {kLangFrench, 2, "ui_wnd_type_entree_pt_fr.png", "Tension ", "3 fils", "rbtgrdPTWire3_1"},
      {kLangEnglish, 1, "ui_wnd_type_entree_shunt_en.png", "Voltage ", "Shunt value", nullptr},
  };
  SetSetupFloat(kShunt, 0.1f);
  for (const auto& v : views) {
    SCOPED_TRACE(v.png);
    ShowInLanguage(v.lang);
    SetSetupByte(kInputType, v.type);
    Open(kWndTypeEntree, 0);
    // One table serves every view, so the parts of hidden panels must be present and in order too.
    qar_test::ExpectLayout(window_, table);
    EXPECT_EQ(In<RadioButton>("rbtgrdEntreeThermo_3")->GetGroupName(), "grpThermocouple");
    EXPECT_EQ(In<RadioButton>("rbtgrdPTWire2_0")->GetGroupName(), "grpPT_Wire");
    EXPECT_EQ(TextOf("rbtgrdEntreeType_0"), v.caption0);
    if (v.panel_key) {
      EXPECT_EQ(TextOf(v.panel_key), v.shown_panel_text);
    } else {
      // The shunt text is reached by its place, child 0 of the panel, which is why the value key
      // is listed as child 1 in the table.
      auto shunt = In<Grid>("grdEntreeShunt");
      EXPECT_EQ(plat::Utf16ToCp1252(qar_test::UiDriver::Text(shunt->Children().At(0))), v.shown_panel_text);
    }
    SavePng(v.png);
    Close();
  }
}

}  // namespace
