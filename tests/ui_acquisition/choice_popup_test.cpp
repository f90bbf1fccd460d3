// The five period and speed choice popups opened by their ids, each as one
// row of a table: the layout (every named element of its kind at its child
// index, the exit key last), the captions of the buttons, the button of the
// stored value checked, a tap storing its value and handing it to the
// engine, the members that close on a choice and those that stay open, the
// repair of a stored value past the buttons and the values that check no
// button.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/setup_block.h"
#include "page_trigger_fixture.h"
#include "platform/xaml/image.h"
#include "ui/acquisition/averaging_channel.h"

namespace {

using namespace qar_test;
using plat::xaml::Grid;
using plat::xaml::RadioButton;

struct Member {
  const char* name;
  uint32_t window;
  size_t offset;  // the stored value's setup offset
  size_t width;   // its bytes: 4, or 1 for the averaging time of one input
  uint32_t base;
  int buttons;
  const char* grid;
  const char* radio_prefix;
  int first_number;
  const char* exit;
  const char* first_label;
  const char* last_label;
  bool closes;
  std::vector<std::string> load_posts;  // what its load hands to the engine
  std::vector<std::string> choice_posts;
  // A stored value past the buttons that the load sets back to the base (0:
  // none), and one it keeps.
  uint32_t repaired;
  uint32_t kept;
};

constexpr uint8_t kChannel = 3;
constexpr size_t kAveragingTimes = offsetof(SetupBlock, ChannelSamplePeriod);

const std::vector<std::string> kCommit = {"CommitConfig"};

const Member kMembers[] = {
    {"Wnd_Periode", kWndPeriode, kSamplingIndex, 4, 19, 20, "grdPeriode", "rbtgrdPeriode_", 10, "btnPeriodeExit",
     "1 ms (1kHz)", "20 min (0.8 mHz)", true, kCommit, kCommit, 41, 40},
    {"Wnd_SamplingPeriod",
     kWndSamplingPeriod,
     kAveragingTimes + kChannel,
     1,
     0,
     7,
     "grdSamplingPeriode",
     "rbtgrdSampPeriode_",
     10,
     "btnSamplingPeriodeExit",
     "1 ms ",
     "100 ms ",
     true,
     {},
     {"CommitConfig", "DeferredUpdateSelectedChannel"},
     0,
     7},
    {"Wnd_VitessePapier",
     kWndVitessePapier,
     kPaperSpeed,
     4,
     5,
     11,
     "grdVitessePapier",
     "rbtgrdVitessePapier_",
     0,
     "btngrdVitessePapier_11",
     "1 mm/min\n10 min/cm",
     "25 mm/s\n400 ms/cm",
     false,
     {},
     kCommit,
     17,
     16},
    {"Wnd_VitesseReticule",
     kWndVitesseReticule,
     0x49e8,
     4,
     25,
     14,
     "grdVitesseReticule",
     "rbtgrdVitesseReticule_",
     8,
     "btngrdVitesseReticule_22",
     "100 ms/div.",
     "20 mn/div.",
     true,
     {},
     kCommit,
     40,
     39},
    {"Wnd_VitesseTexte",
     kWndVitesseTexte,
     0x46e4,
     4,
     28,
     12,
     "grdVitesseTexte",
     "rbtgrdVitesseTexte_",
     0,
     "btngrdVitesseTexte_11",
     "1 s (1 Hz)",
     "1 heure (0.3 mHz)",
     false,
     {},
     kCommit,
     41,
     40},
};

class ChoicePopup : public PageTriggerTest {
 protected:
  void SetUp() override {
    PageTriggerTest::SetUp();
    AveragingChannel = kChannel;
  }

  static uint32_t Stored(const Member& m) { return m.width == 1 ? SetupByte(m.offset) : U32(m.offset); }
  static void Store(const Member& m, uint32_t v) {
    if (m.width == 1)
      SetSetupByte(m.offset, uint8_t(v));
    else
      SetU32(m.offset, v);
  }
  static std::string RadioName(const Member& m, int i) { return m.radio_prefix + std::to_string(m.first_number + i); }

  // The member opened with its value stored first.
  void OpenWith(const Member& m, uint32_t value) {
    Store(m, value);
    ASSERT_NE(Open(m.window, kChannel), nullptr);
  }
  Grid* Buttons(const Member& m) { return In<Grid>(m.grid).get(); }
  std::vector<int> CheckedButtons(const Member& m) {
    std::vector<int> checked;
    for (int i = 0; i < m.buttons; ++i)
      if (Checked(RadioName(m, i).c_str())) checked.push_back(i);
    return checked;
  }
};

TEST_F(ChoicePopup, LayoutsHoldTheButtonsInValueOrderAndTheExitKeyLast) {
  const size_t names[] = {22, 9, 13, 16, 14};
  for (size_t k = 0; k < std::size(kMembers); ++k) {
    const Member& m = kMembers[k];
    SCOPED_TRACE(m.name);
    OpenWith(m, m.base);
    std::vector<LayoutElement> table = {{m.grid, nullptr, -1, &IsKind<Grid>}};
    std::vector<std::string> radio_names;
    for (int i = 0; i < m.buttons; ++i) radio_names.push_back(RadioName(m, i));
    for (int i = 0; i < m.buttons; ++i) table.push_back({radio_names[i].c_str(), m.grid, i, &IsKind<RadioButton>});
    table.push_back({m.exit, m.grid, m.buttons, &IsKind<Button>});
    EXPECT_EQ(table.size(), names[k]);
    ExpectLayout(window_, table);
    EXPECT_EQ(Buttons(m)->Children().Count(), size_t(m.buttons) + 1);
    EXPECT_NE(dynamic_cast<plat::xaml::Image*>(In<Button>(m.exit)->GetContentElement()), nullptr) << "exit picture";
    CloseWindow(1);
    Advance(5);
  }
}

TEST_F(ChoicePopup, ShowsTheLabelsOfItsValuesAndChecksTheStoredOne) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    OpenWith(m, m.base + 2);
    EXPECT_EQ(opened_posts_, m.load_posts);
    EXPECT_EQ(TextOf(RadioName(m, 0).c_str()), m.first_label);
    EXPECT_EQ(TextOf(RadioName(m, m.buttons - 1).c_str()), m.last_label);
    EXPECT_EQ(CheckedButtons(m), std::vector<int>{2});
    EXPECT_EQ(Stored(m), m.base + 2);
    CloseWindow(1);
    Advance(5);
  }
}

TEST_F(ChoicePopup, ATapStoresItsValueAndClosesOrStaysOpen) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    OpenWith(m, m.base);
    const int last = m.buttons - 1;
    EXPECT_EQ(TapIn(RadioName(m, last).c_str()), m.choice_posts);
    EXPECT_EQ(Stored(m), m.base + uint32_t(last));
    EXPECT_EQ(StillOpen(), !m.closes);
    EXPECT_EQ(results_, m.closes ? 1 : 0);
    if (m.closes) continue;
    // One that stays takes another choice, and its exit key closes it.
    EXPECT_EQ(TapIn(RadioName(m, 1).c_str()), m.choice_posts);
    EXPECT_EQ(Stored(m), m.base + 1);
    EXPECT_EQ(CheckedButtons(m), std::vector<int>{1});
    EXPECT_TRUE(TapIn(m.exit).empty());
    EXPECT_FALSE(StillOpen());
    EXPECT_EQ(results_, 1);
    EXPECT_EQ(Stored(m), m.base + 1);
  }
}

TEST_F(ChoicePopup, AValuePastTheButtonsIsRepairedOrChecksNone) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    if (m.repaired) {
      OpenWith(m, m.repaired);
      EXPECT_EQ(Stored(m), m.base);
      EXPECT_EQ(CheckedButtons(m), std::vector<int>{0});
      std::vector<std::string> posts = m.load_posts;
      posts.push_back("CommitConfig");
      EXPECT_EQ(opened_posts_, posts);
      CloseWindow(1);
      Advance(5);
    }
    // Kept: on the exit key or past it, and below the base; no button checked.
    std::vector<uint32_t> kept = {m.kept, m.base + uint32_t(m.buttons)};
    if (m.base > 0) kept.push_back(m.base - 1);
    for (uint32_t v : kept) {
      SCOPED_TRACE(v);
      OpenWith(m, v);
      EXPECT_EQ(Stored(m), v);
      EXPECT_TRUE(CheckedButtons(m).empty());
      EXPECT_EQ(opened_posts_, m.load_posts);
      CloseWindow(1);
      Advance(5);
    }
  }
}

TEST_F(ChoicePopup, AreDrawnInFrenchAndEnglish) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    for (const Member& m : kMembers) {
      SCOPED_TRACE(std::string(m.name) + suffix);
      OpenWith(m, m.base + 1);
      if (m.window == kWndVitesseTexte) {
        EXPECT_EQ(TextOf(RadioName(m, m.buttons - 1).c_str()),
                  lang == kLangFrench ? "1 heure (0.3 mHz)" : "1 hour (0.3 mHz)");
      }
      EXPECT_EQ(CheckedButtons(m), std::vector<int>{1});
      SavePng(std::string("ui_") + m.name + suffix);
      CloseWindow(1);
      Advance(5);
    }
  }
}

}  // namespace
