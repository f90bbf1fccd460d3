// The shell on a fresh data root with the channel colours, 0..10 V ranges
// (the display word is the raw word), the default groups of two modules and
// the shared brushes: the ground the meter columns' tests stand on.
#pragma once
#include <cstring>
#include <initializer_list>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/value_arrays.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "platform/xaml/grid.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "ui/shell/shared_xaml_objects.h"

namespace qar_test {

class MeterTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // No reading of an earlier test: an engine a fixture held may have run on
    // after that test's TearDown, until the fixture itself went.
    std::memset(RawChannelWords, 0, sizeof RawChannelWords);
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    // The scales from their reset (a test may have set decimals or ranges).
    ResetChannelScalesState();
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 1;
    InitColourMasks();
    InitPalette();
    for (int c = 0; c < 244; c++) {
      ::Setup.ChannelColour[c] = TracePalette[c % kTracePaletteSize];
      if (c < kInputChannelCount) {
        ChannelMinTable[c] = 0.0f;
        ChannelMaxTable[c] = 10.0f;
        ChannelWordGain[c] = 10.0f / 65536.0f;
        ChannelWordOffset[c] = 0.0f;
      }
    }
  }
  void StartMeters(bool model_710 = false) {
    BuildDefaultGroups(model_710, 2);
    StartShell();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  void TearDown() override {
    std::memset(RawChannelWords, 0, sizeof RawChannelWords);
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    ShellTest::TearDown();
  }
  static void SetLive(int channel, int word) {
    RawChannelWords[channel] = uint16_t(word);
    ChannelDisplayWords[channel] = uint16_t(word);
  }
  static void Acquire(std::initializer_list<int> channels, uint8_t functions_on = 1) {
    ChannelSelection& s = ::Setup.ValidChannels;
    ChannelSetClear(s.Set);
    for (int c : channels) ChannelSetAdd(s.Set, uint8_t(c));
    s.FunctionChannelsOn = functions_on;
  }
  // Steps the current group to the one with that identifier.
  static void MakeCurrentGroup(uint32_t id) {
    ChannelGroup g{};
    for (int i = 0; i < kChannelGroupCount && GetCurrentGroup(&g) == 0 && g.GroupIndex != id; i++) NextChannelGroup(&g);
    ASSERT_EQ(g.GroupIndex, id);
  }
  static std::string TextOf(const plat::xaml::UIElement* e) { return plat::Utf16ToCp1252(UiDriver::Text(e)); }
  static plat::xaml::UIElement* Child(const plat::xaml::Panel* p, int i) {
    return p ? p->Children().At(size_t(i)) : nullptr;
  }
};

}  // namespace qar_test
