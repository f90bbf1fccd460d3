// The legacy recording page driven by its keys: the levels it builds for the
// storage chosen, the start choice and the storage radios that build it
// again on the level they were on, the supplementary channels' page and its
// channel keys, and the modes in which there is no such page.
#include <gtest/gtest.h>
#include <vector>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "legacy_pages_fixture.h"
#include "settings/system_menus.h"

namespace {

class LegacyRecordingPage : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    ResetSystemMenusState();
    ::Setup.MemoryMode = 0;
    ::Setup.NetworkAnalysisMode = 0;
    ::Setup.NetworkModeRequest = 0;
    LegacyInputMode = kInputMenu;
  }
  void TearDown() override {
    ResetSystemMenusState();
    LegacyPages::TearDown();
  }
  static void NextLevel() { DispatchMenuEditKey(4304); }
  static void PreviousLevel() { DispatchMenuEditKey(1248); }
  static void ToLevel(uint8_t level) {
    for (int i = 0; i < kRecordLevelCount && CurrentMenuLevel() != level; ++i)
      CurrentMenuLevel() < level ? NextLevel() : PreviousLevel();
    ASSERT_EQ(CurrentMenuLevel(), level);
  }
  static std::vector<const MenuItem*> Records(std::initializer_list<MenuRecordId> ids) {
    std::vector<const MenuItem*> items;
    for (MenuRecordId id : ids) items.push_back(MenuRecord(id));
    return items;
  }
};

TEST_F(LegacyRecordingPage, TheStorageChoiceBuildsTheBlocksOrTheFileLevel) {
  ::Setup.SaveOnRunKey = 1;
  ::Setup.SaveToFileOn = 0;
  OpenRecordingPage();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenChannelList);  // screen 8
  EXPECT_EQ(MenuAfterPaintHook, DrawAcquisitionInfo);
  EXPECT_EQ(Slots(), Records({kMiRecordStart, kMiRecordStartLine}));
  ToLevel(kRecordLevelBlocksOrFile);
  EXPECT_EQ(Slots(), Records({kMiRecordBlocks, kMiRecordResetBlocks, kMiRecordBlocksLine}));
  // "FICHIER" on the storage level: saving to a file, the level after it
  // now the record file's name.
  ToLevel(kRecordLevelStorage);
  EXPECT_EQ(SystemMenus.StorageChoice, kStorageMemory);
  Press(kMiRecordFile);
  EXPECT_EQ(::Setup.SaveToFileOn, 1);
  EXPECT_EQ(SystemMenus.StorageChoice, kStorageFile);
  EXPECT_EQ(CurrentMenuLevel(), kRecordLevelStorage);  // built again where it was
  NextLevel();
  NextLevel();
  EXPECT_EQ(Slots(), Records({kMiRecordFileName, kMiRecordFolder, kMiRecordRealTimeLine}));
  // "Mémoire ": the blocks again.
  ToLevel(kRecordLevelStorage);
  Press(kMiRecordMemory);
  EXPECT_EQ(SystemMenus.StorageChoice, kStorageMemory);
  ToLevel(kRecordLevelBlocksOrFile);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRecordBlocks));
  // The start choice stepped: the page built again on its level, the line
  // showing the new choice.
  ToLevel(kRecordLevelStart);
  ::Setup.StartCondition.Mode = 0;
  Press(kMiRecordStart);
  Plus();
  EXPECT_EQ(::Setup.StartCondition.Mode, 1);
  EXPECT_EQ(CurrentMenuLevel(), kRecordLevelStart);
  PaintMenu();
  EXPECT_NE(std::string(SystemMenus.StartLine).find("Déclencheur"), std::string::npos) << SystemMenus.StartLine;
  // "Après fin tracé": the configuration number only with the change of
  // configuration.
  ::Setup.RearmMode = 2;
  OpenRecordingPage();
  ToLevel(kRecordLevelAfterEnd);
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiRecordAfterEndSetup));
}

TEST_F(LegacyRecordingPage, TheSupplementaryChannelKeysSwitchTheirChannel) {
  ChannelSetClear(::Setup.RingChannels.Set);
  OpenRecordingPage();
  ToLevel(kRecordLevelExtra);
  Press(kMiRecordExtraChannelsPage);
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[0]), "Voies supplémentaire");
  EXPECT_EQ(MenuState.MenuLevelCount, 4);  // twenty keys, six a level beside "Retour"
  // The key in slot 2 of the second level is channel 7 (A8).
  NextLevel();
  ASSERT_EQ(CurrentMenuLevel(), 1);
  for (int k = 0; k < kMenuKeys; ++k)
    if (MenuState.MenuKeyMap[k] == 2) Key(k);
  EXPECT_EQ(ChannelSetTest(::Setup.RingChannels.Set, 7), 1);
  EXPECT_EQ(ChannelSetCountAll(::Setup.RingChannels), 1);
  for (int k = 0; k < kMenuKeys; ++k)
    if (MenuState.MenuKeyMap[k] == 2) Key(k);
  EXPECT_EQ(ChannelSetTest(::Setup.RingChannels.Set, 7), 0);
  // "Retour": the recording page.
  Press(kMiReturn);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenChannelList);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRecordStart));
}

TEST_F(LegacyRecordingPage, NoPageInNetworkAnalysisOrMemoryModeATitleAloneInFftMode) {
  struct Case {
    uint8_t memory, network, fft;
    bool built;
    uint8_t levels;
  };
  for (const Case& c : {Case{1, 0, 0, false, 0}, Case{0, 1, 0, false, 0}, Case{0, 0, 1, true, 1}}) {
    SCOPED_TRACE(testing::Message() << int(c.memory) << int(c.network) << int(c.fft));
    ClearMenuTree();
    LegacyScreenId = kLegacyScreenMainMenu;
    ::Setup.MemoryMode = c.memory;
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.NetworkModeRequest = c.fft;
    OpenRecordingPage();
    EXPECT_EQ(LegacyScreenId, c.built ? kLegacyScreenChannelList : kLegacyScreenMainMenu);
    if (c.built) {
      EXPECT_EQ(MenuState.MenuLevelCount, c.levels);
      EXPECT_TRUE(Slots().empty());
    }
  }
}

}  // namespace
