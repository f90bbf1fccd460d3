// The acquisition page as the user reaches it: the shell started on the home
// page with a checked factory setup (which forces acquisition into a file),
// bytes poked after the check to reach the other layouts, the page shown
// again and its groups read by child index.
#pragma once
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/grid.h"
#include "support/channel_popup_fixture.h"
#include "ui/acquisition/page_trigger.h"
#include "ui/shell/app_shell.h"

namespace qar_test {

// Setup offsets the page reads.
constexpr size_t kGoNoGo = offsetof(SetupBlock, GoNoGoMode), kMemoryMode = offsetof(SetupBlock, MemoryMode),
                 kFileRecording = offsetof(SetupBlock, FileRecording), kValid = offsetof(SetupBlock, ValidChannels),
                 kLogicOn = offsetof(SetupBlock, ValidChannels.LogicChannelsOn),
                 kLogicCount = offsetof(SetupBlock, ValidChannels.LogicChannelCount),
                 kThresholds = offsetof(SetupBlock, ChannelThresholds), kStart = offsetof(SetupBlock, StartCondition),
                 kStop = offsetof(SetupBlock, StopCondition), kRearm = offsetof(SetupBlock, RearmMode),
                 kRealtime = offsetof(SetupBlock, SaveToFileOn), kFileLength = offsetof(SetupBlock, FileLength),
                 kFileMaximum = offsetof(SetupBlock, FileLengthUnit),
                 kFileMillions = offsetof(SetupBlock, FileLengthMode), kTextPlot = offsetof(SetupBlock, DirectPlotOn),
                 kPaperSpeed = offsetof(SetupBlock, PaperSpeedIndex),
                 kExternalClock = offsetof(SetupBlock, MemorySpeedExt),
                 kSamplingIndex = offsetof(SetupBlock, MemorySamplingIndex),
                 kBlockExponent = offsetof(SetupBlock, MemoryBlockMode),
                 kPreTrigger = offsetof(SetupBlock, PreTriggerSetting), kDateFormat = offsetof(SetupBlock, DateFormat),
                 kInhibit = offsetof(SetupBlock, FillPreTriggerFirst),
                 kTemplateChannels = offsetof(SetupBlock, ChannelSelection4E9C);
// Of a run condition.
constexpr size_t kMode = 0, kTimeKind = 1, kLength = 2, kSlopeIndex = 4, kTrigger = 8, kSecond = 0xa8;
// Of its trigger condition.
constexpr size_t kSource = 0, kKind = 1, kCombination = 2, kChannel = 3, kSlot = 4, kDirection = 5, kLevel = 6,
                 kLogicOr = 7, kTested = 8, kFalling = 0x50, kPattern = 0x98, kMask = 0x9c, kSelection = 36;

class PageTriggerTest : public ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetPageTriggerState();
    saved_fitted_ = FittedChannelCount;
    SetCurrentLanguage(kLangFrench);
    ModelFlag = 0;
    ClearChannels(kValid);
    SetBit(kValid, 0);
  }
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    ModelFlag = 0;
    FittedChannelCount = saved_fitted_;
    ResetPageTriggerState();
    ChannelPopupTest::TearDown();
  }
  // Module A fitted (its inputs' conversion times then bound the period).
  void FitModuleA() { FittedChannelCount = 20; }

  // The page shown through the shell; what the load handed to the engine is
  // kept in posts_ (the engine does not run, so the poked bytes stay).
  void Show() {
    ASSERT_EQ(ShowPage(kPageTrigger), kHrOk);
    Pump();
    page_ = ShownPage();
    ASSERT_NE(page_, nullptr);
    posts_ = RunPosted();
  }
  plat::xaml::Grid* Group(const char* name) { return Find<plat::xaml::Grid>(page_, name).get(); }
  plat::xaml::UIElement* Child(const char* group, int i) { return Group(group)->Children().At(size_t(i)); }
  // Texts as the program's own narrow (Windows-1252) texts, like the literals here.
  static std::string Narrow(const plat::xaml::UIElement* e) { return plat::Utf16ToCp1252(UiDriver::Text(e)); }
  std::string Text(const char* group, int i) { return Narrow(Child(group, i)); }
  std::string Caption(const char* name) { return Narrow(Find<plat::xaml::UIElement>(page_, name).get()); }
  // Its own visibility (not its parents').
  bool Shown(plat::xaml::UIElement* e) { return e && e->GetVisibility() == plat::xaml::Visibility::Visible; }
  bool Shown(const char* group, int i) { return Shown(Child(group, i)); }
  bool GroupShown(const char* name) { return Shown(Group(name)); }

  static void ClearChannels(size_t selection) { std::memset(SetupBytes() + selection, 0, 36); }
  static void SetU32(size_t offset, uint32_t v) { std::memcpy(SetupBytes() + offset, &v, 4); }
  static uint32_t U32(size_t offset) {
    uint32_t v;
    std::memcpy(&v, SetupBytes() + offset, 4);
    return v;
  }
  // Chart recording (its real-time save group, not the file group), or memory blocks.
  static void ChartRecording() {
    SetSetupByte(kMemoryMode, 0);
    SetSetupByte(kFileRecording, 0);
  }
  static void MemoryBlocks() {
    SetSetupByte(kMemoryMode, 1);
    SetSetupByte(kFileRecording, 0);
  }

  std::vector<std::string> posts_;
  uint8_t saved_fitted_ = 0;
};

}  // namespace qar_test
