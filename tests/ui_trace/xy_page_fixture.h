// The XY page shown on the running shell the way the user reaches it
// (ShowPage 9), with two fitted 20-input modules (the groups of the
// time-domain page's fixture), and the channel set-up its scales read.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "core/setup_block.h"
#include "platform/xaml/grid.h"
#include "support/element_table.h"
#include "support/ui_driver.h"
#include "ui/shell/page_navigation.h"
#include "ui/trace/page_xy.h"
#include "ui_trace/trace_page_fixture.h"

namespace qar_test {

class XyPageTest : public TracePageTest {
 protected:
  void TearDown() override {
    TracePageTest::TearDown();
    ResetXyPageState();
  }
  Page_XY* ShowXy() {
    EXPECT_EQ(ShowPage(kPageXY), kHrOk) << plat::xaml::Application::Instance().LastError();
    Pump();
    RunBackgroundCalls();
    return dynamic_cast<Page_XY*>(ShownPage());
  }
  template <class T = plat::xaml::FrameworkElement>
  static T* El(Page_XY* page, const char* name) {
    return qar_test::NamedElement<T>(page, kXyElements, name);
  }
  static plat::xaml::UIElement* Child(Page_XY* page, const char* panel, int child) {
    auto* grid = El<plat::xaml::Grid>(page, panel);
    return grid ? grid->Children().At(static_cast<size_t>(child)) : nullptr;
  }
  static std::string ChildText(Page_XY* page, const char* panel, int child) {
    return UiDriver::TextUtf8(Child(page, panel, child));
  }
  // Label, value and unit of a side-panel cell.
  static std::string Cell(Page_XY* page, const char* cell) {
    return ChildText(page, cell, 1) + "|" + ChildText(page, cell, 2) + "|" + ChildText(page, cell, 3);
  }
  // A voltage input (or a function channel) with the display range
  // min .. min + span, its zero at the position mark, and a name.
  static void Channel(uint8_t c, float level, float span, int8_t position, const char* name,
                      uint8_t type = kInputVoltage, uint8_t format = 0) {
    if (c < kScaleInputCount) {
      ::Setup.ChannelType[c] = type;
      ::Setup.ChannelFunction[c] = 0;
    }
    ::Setup.ChannelDisplayLevel[c] = level;
    ::Setup.ChannelDisplaySpan[c] = span;
    ::Setup.ChannelScreenPosition[c] = position;
    ::Setup.ChannelScaleMode[c] = format;
    std::memset(::Setup.ChannelNames[c], ' ', sizeof ::Setup.ChannelNames[c] - 1);
    std::memcpy(::Setup.ChannelNames[c], name, std::strlen(name));
    ::Setup.ChannelNames[c][sizeof ::Setup.ChannelNames[c] - 1] = '\0';
    UpdateChannelScaleRange(c);
  }
};

}  // namespace qar_test
