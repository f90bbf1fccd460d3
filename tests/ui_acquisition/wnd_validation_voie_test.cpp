// The six-input channel boxes (window 25) as the XY page opens them, and as
// window 1 would: every tick stored into SetupBlock.ValidChannels at once,
// followed by a CommitConfig.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "acquisition/block_descriptor.h"
#include "picker_fixture.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "ui/shell/deferred_calls.h"

namespace {

using plat::xaml::CheckBox;
using qar_test::PickerTest;

// Checks that ticking a box changes the setup at once and queues a CommitConfig, with no
// confirmation step. Boxes 0 to 5 stand for channels 0 to 5, boxes 6 to 9 for function channels
// 204 to 207, and boxes 10 and 11 for the function and logic flags; button 12 closes. Which boxes
// show depends on globals set before the opening: the XY page flag, memory output, network
// analysis and the fitted inputs. Ticks follow the setup even on hidden boxes, while memory output
// clears what the current block did not record.
class ChannelBoxes : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // Some tests overwrite the recorded channels of this global block, so it is kept here and put
    // back in TearDown.
    saved_block_ = CurrentBlock;
    ChannelSelection& valid = ::Setup.ValidChannels;
    // Cleared first, so that exactly the channels added below are set, whatever the base fixture
    // left.
    std::memset(&valid, 0, sizeof valid);
    for (int c : {0, 2, 3, 5, 204, 206}) ChannelSetAdd(valid.Set, uint8_t(c));
    valid.FunctionChannelsOn = 1;
    valid.LogicChannelsOn = 1;
    ::Setup.XyChannelX = 2;
  }
  void TearDown() override {
    CurrentBlock = saved_block_;
    PickerTest::TearDown();
  }
  void OpenFromXyPage(bool memory_output = false) {
    ValidationFromXyPage = 1;
    ValidationMemoryOutput = memory_output ? 1 : 0;
    // Emptied just before the opening, so any queued call a test finds afterwards comes from the
    // window itself.
    ResetCallQueueState();
    ASSERT_NE(Open(kWndValidationVoieXY), nullptr);
  }
  plat::xaml::Ref<CheckBox> Box(int n) { return El<CheckBox>("chkgrdValidVoie_" + std::to_string(n)); }
  // Visibility is taken through the whole tree, so a box inside a collapsed parent counts as
  // hidden.
  std::vector<int> ShownBoxes() {
    std::vector<int> out;
    for (int n = 0; n < 12; n++)
      if (Box(n)->IsVisibleInTree()) out.push_back(n);
    return out;
  }
  bool Bit(int c) { return ChannelSetTest(::Setup.ValidChannels, uint8_t(c)) != 0; }
  void Close() { ASSERT_TRUE(Tap(El<plat::xaml::Button>("btngrdValidVoie_12").get())); }

  BlockDescriptor saved_block_;
};

TEST_F(ChannelBoxes, FromTheXyPageTheXChannelAndTheLogicBoxAreCollapsed) {
  OpenFromXyPage();
  // Box 2 is missing because channel 2 is the X channel, and box 11 because of the XY page.
  EXPECT_EQ(ShownBoxes(), (std::vector<int>{0, 1, 3, 6, 7, 8, 9, 10}));
  // The names as the setup holds them, blank-padded to 26 characters.
  EXPECT_EQ(Text(Box(0).get()), std::string("Voie A1").append(19, ' '));
  EXPECT_EQ(Text(Box(6).get()), std::string("Funct A1").append(18, ' '));
  EXPECT_EQ(Text(Box(10).get()), "Fonctions");
  EXPECT_EQ(Text(Box(11).get()), "Voies logiques ");
  // Hidden boxes are read as well: 2, 5 and 11 are not shown here yet carry the ticks of the
  // setup.
  std::vector<int> ticked;
  for (int n = 0; n < 12; n++)
    if (Box(n)->GetIsChecked()) ticked.push_back(n);
  EXPECT_EQ(ticked, (std::vector<int>{0, 2, 3, 5, 6, 8, 10, 11}));
  EXPECT_EQ(PendingBackgroundCalls(), 1u);  // the commit of the opening
  EXPECT_EQ(PendingBackgroundCallAt(0), &CommitConfig);
}

TEST_F(ChannelBoxes, OpenedElsewhereTheLogicBoxShows) {
  ValidationFromXyPage = 0;
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  // Box 2 is back although XyChannelX is still 2: the X channel is hidden only for the XY page.
  EXPECT_EQ(ShownBoxes(), (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9, 10, 11}));
}

TEST_F(ChannelBoxes, EachBoxStoresItsBitOrItsFlag) {
  OpenFromXyPage();
  // Each tap inverts the starting state: 0, 3 and 204 were set and become clear, 1, 205 and 207
  // were clear and become set.
  const struct {
    int box;
    int bit;
    bool after;  // the bit after the tap
  } cases[] = {{0, 0, false}, {1, 1, true}, {3, 3, false}, {6, 204, false}, {7, 205, true}, {9, 207, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // The queue holds three calls at most, so it is emptied in each pass to count this tap's
    // commit alone.
    ResetCallQueueState();
    ASSERT_TRUE(Tap(Box(c.box).get()));
    EXPECT_EQ(Bit(c.bit), c.after);
    EXPECT_EQ(PendingBackgroundCalls(), 1u);
    EXPECT_EQ(PendingBackgroundCallAt(0), &CommitConfig);
  }
  // Only the ticked bits changed.
  EXPECT_TRUE(Bit(2) && Bit(5) && Bit(206));
  // Ticking does not end the dialogue: no result signal has been raised after six taps.
  EXPECT_EQ(results_, 0);
  ValidationFromXyPage = 0;
}

TEST_F(ChannelBoxes, TheFunctionsBoxHidesAndShowsTheFunctionBoxesKeepingTheirBits) {
  OpenFromXyPage();
  ASSERT_TRUE(Tap(Box(10).get()));
  EXPECT_EQ(::Setup.ValidChannels.FunctionChannelsOn, 0);
  for (int n = 6; n < 10; n++) EXPECT_FALSE(Box(n)->IsVisibleInTree()) << n;
  // Switching the functions off clears the flag and leaves the channel bits alone, which is why
  // the ticks come back unchanged below.
  EXPECT_TRUE(Bit(204) && Bit(206) && !Bit(205));
  ASSERT_TRUE(Tap(Box(10).get()));
  EXPECT_EQ(::Setup.ValidChannels.FunctionChannelsOn, 1);
  for (int n = 6; n < 10; n++) EXPECT_TRUE(Box(n)->IsVisibleInTree()) << n;
  EXPECT_TRUE(Box(6)->GetIsChecked());
  EXPECT_FALSE(Box(7)->GetIsChecked());
  EXPECT_TRUE(Box(8)->GetIsChecked());
}

TEST_F(ChannelBoxes, TheLogicBoxStoresTheLogicFlag) {
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  ASSERT_TRUE(Tap(Box(11).get()));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 0);
  ASSERT_TRUE(Tap(Box(11).get()));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
}

TEST_F(ChannelBoxes, InNetworkAnalysisTheInputsOfTheNetworkAreHidden) {
  ::Setup.XyChannelX = 200;  // no box
  // Type 0 takes the first two inputs and leaves boxes 2 and 3; type 2 leaves none. The function
  // and logic boxes are hidden in both cases.
  const struct {
    uint8_t type;
    std::vector<int> shown;
  } cases[] = {{0, {2, 3}}, {2, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    ::Setup.NetworkAnalysisMode = 1;
    ::Setup.NetworkSettings.NetworkType = c.type;
    OpenFromXyPage();
    EXPECT_EQ(ShownBoxes(), c.shown);
    Close();
    Settle();
  }
}

TEST_F(ChannelBoxes, TwoFittedInputsHideInputsThreeAndFour) {
  ::Setup.XyChannelX = 200;
  // Set before the opening, with the X channel at 200 so that any missing input box is due to this
  // count.
  FittedChannelCount = 2;
  OpenFromXyPage();
  EXPECT_EQ(ShownBoxes(), (std::vector<int>{0, 1, 6, 7, 8, 9, 10}));
}

TEST_F(ChannelBoxes, InMemoryOutputAChannelTheBlockDidNotRecordLosesItsBitAtOnce) {
  std::memset(&CurrentBlock.BlockChannels, 0, sizeof CurrentBlock.BlockChannels);
  // The setup holds 0, 2, 3, 5, 204 and 206; what the block also has is 0, 3 and 206, so 2, 5 and
  // 204 must go.
  for (int c : {0, 3, 206}) ChannelSetAdd(CurrentBlock.BlockChannels.Set, uint8_t(c));
  CurrentBlock.BlockChannels.LogicChannelsOn = 0;
  OpenFromXyPage(true);
  // No box is tapped in between: opening and closing alone must have removed the bits, including
  // that of channel 5, whose box is not shown.
  Close();
  EXPECT_EQ(results_, 1);
  Settle();
  EXPECT_TRUE(PopupStackIds().empty());
  // Memory output is back to 0 once the popup has closed, so an opener has to set it again for
  // each opening.
  EXPECT_EQ(ValidationMemoryOutput, 0);
  EXPECT_EQ(ValidationFromXyPage, 1);  // the popup never changes it
  for (int c : {0, 3, 206}) EXPECT_TRUE(Bit(c)) << c;
  for (int c : {2, 5, 204}) EXPECT_FALSE(Bit(c)) << c;
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 0);

  // Reopened outside memory output, what was cleared stays cleared.
  ValidationFromXyPage = 0;
  // The block still lacks channel 2, but with memory output off it no longer hides the box; the
  // tick stays off because the setup bit was cleared earlier.
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  EXPECT_FALSE(Box(2)->GetIsChecked());
  EXPECT_TRUE(Box(2)->IsVisibleInTree());
}

TEST_F(ChannelBoxes, InMemoryOutputTheBoxesOfChannelsNotRecordedAreHidden) {
  std::memset(&CurrentBlock.BlockChannels, 0, sizeof CurrentBlock.BlockChannels);
  for (int c : {0, 1, 204}) ChannelSetAdd(CurrentBlock.BlockChannels.Set, uint8_t(c));
  CurrentBlock.BlockChannels.LogicChannelsOn = 1;
  ValidationFromXyPage = 0;
  ValidationMemoryOutput = 1;
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  // Visibility follows the block, not the setup: box 1 shows although its bit is clear, and box 2
  // is hidden although its bit was set. The functions box remains.
  EXPECT_EQ(ShownBoxes(), (std::vector<int>{0, 1, 6, 10, 11}));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
}

TEST_F(ChannelBoxes, QuickTicksQueueAtMostThreeCommits) {
  OpenFromXyPage();
  // Seven posts in all, one from the opening and six from the taps: three fit and four are
  // dropped. Bit 1 starts clear, so an even number of taps brings it back to clear.
  for (int i = 0; i < 6; i++) ASSERT_TRUE(Tap(Box(1).get()));
  EXPECT_EQ(PendingBackgroundCalls(), 3u);
  EXPECT_EQ(DroppedBackgroundCalls(), 4u);  // the opening's commit and six ticks' posts
  EXPECT_FALSE(Bit(1));                     // ticked six times: every store made
}

TEST_F(ChannelBoxes, ItIsDrawnInFrenchAndEnglish) {
  ValidationFromXyPage = 0;
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_channel_boxes.png"));
  Close();
  Settle();
  // The language is switched between two openings, after the first popup has gone.
  ShowInLanguage(kLangEnglish);
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  EXPECT_EQ(Text(Box(10).get()), "Functions");
  EXPECT_EQ(Text(Box(11).get()), "Logic channels ");
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_channel_boxes_en.png"));
}

TEST_F(ChannelBoxes, ItsLayoutKeepsItsContract) {
  ASSERT_NE(Open(kWndValidationVoie), nullptr);
  std::ifstream in(std::string(QAR_RESOURCE_DIR) + "/layouts/179_Wnd_ValidationVoie.xaml");
  // The layout is also read as plain text, because the style names are checked there and not on
  // the created objects.
  const std::string xaml((std::istreambuf_iterator<char>(in)), {});
  auto root = El<plat::xaml::Grid>("grdValidVoie");
  EXPECT_EQ(static_cast<const plat::xaml::UIElement*>(window_->GetContent()), root.get());
  ASSERT_EQ(root->Children().Count(), 13u);
  for (int n = 0; n < 12; n++) {
    const std::string name = "chkgrdValidVoie_" + std::to_string(n);
    // A box's place among the children must equal its number, with the exit button last at index
    // 12.
    EXPECT_EQ(root->Children().At(n), Box(n).get()) << name;
    const size_t at = xaml.find("x:Name=\"" + name + "\"");
    // Stops here if the name is absent, since substr with npos as its start would throw.
    ASSERT_NE(at, std::string::npos);
    // The searched piece runs from the name to the end of the tag, so Style has to be written
    // after x:Name to be found.
    EXPECT_NE(xaml.substr(at, xaml.find('>', at) - at).find("Style=\"{StaticResource CheckBoxGeante}\""),
              std::string::npos)
        << name;
  }
  auto exit = El<plat::xaml::Button>("btngrdValidVoie_12");
  EXPECT_EQ(root->Children().At(12), exit.get());
  // The cast gives null for content that is not an image; the assertion below ends the test before
  // it is used.
  auto* picture = dynamic_cast<plat::xaml::Image*>(exit->GetContentElement());
  ASSERT_TRUE(picture && picture->GetSource());
  EXPECT_EQ(picture->GetSource()->PixelWidth(), 40);
  const size_t key = xaml.find("x:Name=\"btngrdValidVoie_12\"");
  // This piece reaches to the closing tag, so it includes the nested Image element as well as the
  // button's own attributes.
  const std::string tag = xaml.substr(key, xaml.find("</Button>", key) - key);
  EXPECT_NE(tag.find("Style=\"{StaticResource Button_DarkTheme}\""), std::string::npos);
  EXPECT_NE(tag.find("<Image Source=\"#237\""), std::string::npos);
}

}  // namespace
