// The transformer ratio popup as the power-network setup opens it: a stored
// ratio off the list repaired at once, a choice stored and committed, the
// popup staying open until its exit key.
#include <cstddef>
#include <gtest/gtest.h>

#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"

namespace {

// Checks the transformer ratio popup against the single setup byte at this offset, which serves
// the whole network, not one channel. Each round writes the byte, opens the popup, compares what
// the opening posted with what is ticked, then taps a ratio and leaves by the exit key. The exit
// and the time step after it matter, as every loop opens the popup again on a clean stack.
constexpr size_t kTransformerRatio = offsetof(SetupBlock, NetworkVoltageRatioExponent);

class TransformerPopup : public qar_test::ChannelPopupTest {};

// A ratio past the grid's six children is repaired to "/ 1000" and committed;
// 5 stays with no ratio ticked.
TEST_F(TransformerPopup, ARatioPastTheGridIsRepairedAndAChoiceIsStored) {
  // 5 and 6 sit on either side of the limit: 5 is kept although no radio matches it, 6 becomes 0,
  // and 255 shows that the top of the byte's range is repaired in the same way.
  const struct { uint8_t stored, kept; } cases[] = {{5, 5}, {6, 0}, {7, 0}, {255, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.stored));
    SetSetupByte(kTransformerRatio, c.stored);
    Open(kWndTransfo, 0);
    EXPECT_EQ(SetupByte(kTransformerRatio), c.kept);
    // Here kept == 0 means "was repaired", which holds because no case stores a 0 to begin with. A
    // case of {0, 0} would need its own test, as a valid ratio posts nothing.
    EXPECT_EQ(opened_posts_, c.kept == 0 ? std::vector<std::string>{"CommitConfig"} : std::vector<std::string>{});
    EXPECT_EQ(Checked("rbtgrdTransfo_0"), c.kept == 0);
    for (const char* other : {"rbtgrdTransfo_1", "rbtgrdTransfo_2", "rbtgrdTransfo_3", "rbtgrdTransfo_4"})
      EXPECT_FALSE(Checked(other)) << other;
    EXPECT_EQ(TapIn("rbtgrdTransfo_3"), std::vector<std::string>{"CommitConfig"});
    EXPECT_EQ(SetupByte(kTransformerRatio), 3);
    EXPECT_TRUE(Checked("rbtgrdTransfo_3"));
    EXPECT_FALSE(Checked("rbtgrdTransfo_0"));
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTransfo});
    TapIn("btngrdTransfo_5");
    Advance(5);
    EXPECT_EQ(results_, 1);
    EXPECT_TRUE(PopupStackIds().empty());
  }
}

TEST_F(TransformerPopup, AStoredRatioIsShownAndNothingIsPostedAtOpening) {
  const char* keys[] = {"rbtgrdTransfo_0", "rbtgrdTransfo_1", "rbtgrdTransfo_2", "rbtgrdTransfo_3", "rbtgrdTransfo_4"};
  for (uint8_t ratio = 0; ratio < 5; ratio++) {
    SCOPED_TRACE(int(ratio));
    SetSetupByte(kTransformerRatio, ratio);
    Open(kWndTransfo, 0);
    EXPECT_TRUE(opened_posts_.empty());
    for (uint8_t k = 0; k < 5; k++) EXPECT_EQ(Checked(keys[k]), k == ratio) << keys[k];
    // The keys are tapped in mirror order: ratio 0 taps key 4, ratio 1 taps key 3. At ratio 2 the
    // key is the one already ticked, and its tap must still commit.
    EXPECT_EQ(TapIn(keys[4 - ratio]), std::vector<std::string>{"CommitConfig"});
    EXPECT_EQ(SetupByte(kTransformerRatio), 4 - ratio);
    TapIn("btngrdTransfo_5");
    Advance(5);
  }
}

TEST_F(TransformerPopup, TheLayoutHasThePartsNamesKindsAndOrder) {
  using qar_test::IsKind;
  SetSetupByte(kTransformerRatio, 2);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    Open(kWndTransfo, 0);
    std::vector<qar_test::LayoutElement> table = {{"grdTranfo", nullptr, -1, IsKind<plat::xaml::Grid>}};
    const char* names[] = {"rbtgrdTransfo_0", "rbtgrdTransfo_1", "rbtgrdTransfo_2", "rbtgrdTransfo_3",
                           "rbtgrdTransfo_4"};
    for (int i = 0; i < 5; i++) table.push_back({names[i], "grdTranfo", i, IsKind<RadioButton>});
    // The exit key is child 5 of the same grid, so a stored 5 counts as within the grid while
    // matching no ratio.
    table.push_back({"btngrdTransfo_5", "grdTranfo", 5, IsKind<Button>});
    qar_test::ExpectLayout(window_, table);
    const char* captions[] = {"/ 1000", "/ 10", "X 1", "X 10", "X 1000"};  // not translated
    for (int i = 0; i < 5; i++) {
      EXPECT_EQ(TextOf(names[i]), captions[i]);
      EXPECT_EQ(In<RadioButton>(names[i])->GetGroupName(), "grpTransfo");
    }
    SavePng(lang == kLangFrench ? "ui_wnd_transfo_fr.png" : "ui_wnd_transfo_en.png");
    TapIn("btngrdTransfo_5");
    Advance(5);
  }
}

}  // namespace
