// The time-domain page under a client of the command port (a Python socket
// client): full screen on and off, a channel's and a logic channel's colour,
// and the replay page command's redraw, each as the page shows it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/display_trigger.h"
#include "core/prefs_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/image.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"
#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "support/command_port.h"
#include "support/remote_session.h"
#include "trace_page_fixture.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/view_full_screen.h"

namespace {

using qar_test::CommandPort;
using qar_test::RemoteSession;
using qar_test::UiDriver;

class TracePageRemote : public qar_test::TracePageTest {
 protected:
  void TearDown() override {
    client_.reset();
    port_.reset();
    TracePageTest::TearDown();
  }
  // A client on the command port; every background pass lets the user
  // interface run its 20 ms (messages, timers, the page's refresh).
  RemoteSession& Connect() {
    port_ = std::make_unique<CommandPort>([this](uint32_t ms) {
      Advance(ms);
      RunBackgroundCalls();  // what the background thread would run meanwhile
      if (acquiring_) FeedRows(2);
    });
    client_ = std::make_unique<RemoteSession>("socket", port_->port(), [this] { port_->Pass(); });
    EXPECT_TRUE(client_->ready());
    EXPECT_TRUE(port_->WaitFor([] { return RemoteActiveFlag.load() == 1; }));
    return *client_;
  }
  // Background passes (with the page running) until the condition holds.
  bool WaitFor(const std::function<bool()>& done) { return port_->WaitFor(done); }

  // Channel 0 alone, shown in pure red (before the page loads), -10 .. 10
  // at 0.001 per word around 32768 (ScaleChannelZero, once it has loaded),
  // its ring rows a ramp across the band.
  static void RedChannelZero() {
    ::Setup.ChannelColour[0] = 0x0000FF;
    ::Setup.BackgroundColour = 0x000000;
    ValidAndShown({0});
    FittedChannelCount = 20;
    TraceColumnCount = 1000;
    ChartColumnTime = 100000.0f;  // 100 ms per ring row
  }
  // The part of the chart image on screen: its grid clips it.
  static plat::xaml::Rect ChartArea(Page_Ft* page) {
    const plat::xaml::Rect image = El(page, "ImageVoies")->BoundsInRoot();
    const plat::xaml::Rect grid = El(page, "grdFt")->BoundsInRoot();
    const float x0 = std::max(image.x, grid.x), y0 = std::max(image.y, grid.y);
    const float x1 = std::min(image.x + image.width, grid.x + grid.width);
    const float y1 = std::min(image.y + image.height, grid.y + grid.height);
    return plat::xaml::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // Pixels of the chart image that show the red trace (dimmed too, as the
  // page is drawn while the instrument is in remote state).
  static int RedPixels(Page_Ft* page) {
    const plat::xaml::Rect chart = ChartArea(page);
    VisualHost->UpdateNow();
    const uint32_t* f = VisualHost->Frame();
    int n = 0;
    const int bottom = std::min(int(chart.y + chart.height), int(plat::screen::kHeight));
    const int right = std::min(int(chart.x + chart.width), int(plat::screen::kWidth));
    for (int y = std::max(0, int(chart.y)); y < bottom; y++)
      for (int x = std::max(0, int(chart.x)); x < right; x++) {
        n += IsRed(f[size_t(y) * plat::screen::kWidth + x]);
      }
    return n;
  }
  // The columns of the chart image where the trace shows.
  static int RedColumns(Page_Ft* page) {
    const plat::xaml::Rect chart = ChartArea(page);
    VisualHost->UpdateNow();
    const uint32_t* f = VisualHost->Frame();
    int columns = 0;
    const int bottom = std::min(int(chart.y + chart.height), int(plat::screen::kHeight));
    const int right = std::min(int(chart.x + chart.width), int(plat::screen::kWidth));
    for (int x = std::max(0, int(chart.x)); x < right; x++)
      for (int y = std::max(0, int(chart.y)); y < bottom; y++)
        if (IsRed(f[size_t(y) * plat::screen::kWidth + x])) {
          columns++;
          break;
        }
    return columns;
  }
  static bool IsRed(uint32_t p) {
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r >= 0x60 && g * 4 < r && b * 4 < r;
  }
  static Page_Ft* Shown() { return dynamic_cast<Page_Ft*>(ShownPage()); }
  // What a colour command that did not show went through: the cell's colour,
  // the channels' colour words, the current channel, the remote state and
  // the command ring.
  static std::string LinkState(uint32_t cell) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "cell %06X, A1 %06X, A3 %06X, current channel %d, remote %d, ring %u..%u, %u pending, error %d", cell,
                  unsigned(::Setup.ChannelColour[0]), unsigned(::Setup.ChannelColour[2]), int(CurrentChannel.load()),
                  int(RemoteActiveFlag.load()), unsigned(CommandRingRead.load()), unsigned(CommandRingWrite.load()),
                  unsigned(PendingCommandCount.load()), int(LastRemoteError));
    return text;
  }
  static std::string LanguageTag(uint8_t language) { return language == kLangEnglish ? "en" : "fr"; }

  std::unique_ptr<CommandPort> port_;
  std::unique_ptr<RemoteSession> client_;
  bool acquiring_ = false;  // rows keep coming into the ring, two a pass
};

// "SCREEN:FT ...,FULLON" shows the page again over the whole screen: no
// status bar and no toolbar, the exit key over the chart; FULLOFF brings
// them back. The query answers the chart's own full-screen byte, which the
// view's full screen leaves off.
TEST_F(TracePageRemote, TheScreenCommandPutsThePageInFullScreenAndBack) {
  StartShell();
  RedChannelZero();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(LanguageTag(language));
    SetCurrentLanguage(language);
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    ScaleChannelZero();
    RemoteSession& client = Connect();
    for (int i = 0; i < 20; i++) {
      FeedRows(8);
      Advance(55);
    }
    ASSERT_GT(RedPixels(page), 100);
    const std::string png = QAR_BINARY_DIR "/ui_trace_remote_full_screen_" + LanguageTag(language);
    ASSERT_TRUE(El(page, "usrStatusFt")->IsVisible());
    ASSERT_TRUE(VisualHost->SavePng(png + "_before.png"));
    const std::vector<uint32_t> before(VisualHost->Frame(), VisualHost->Frame() + 60 * plat::screen::kWidth);

    client.Send("SCREEN:FT BOUNOFF,FULLON");
    ASSERT_TRUE(WaitFor([&] { return Shown() != page && Shown() != nullptr; })) << "the page is shown again";
    page = Shown();
    ScaleChannelZero();
    for (int i = 0; i < 10; i++) {
      FeedRows(8);
      Advance(55);
    }
    EXPECT_EQ(ViewFullScreen.load(), 1);
    EXPECT_EQ(client.Ask("SCREEN:FT ?"), ":SCREEN:FT BOUNOFF,FULLOFF");
    EXPECT_FALSE(El(page, "usrStatusFt")->IsVisible());
    EXPECT_FALSE(El(page, "grdBoutonsFt")->IsVisible());
    EXPECT_TRUE(El(page, "btnPleinEcranFt")->IsVisible());
    ASSERT_TRUE(VisualHost->SavePng(png + "_full.png"));
    const std::vector<uint32_t> full(VisualHost->Frame(), VisualHost->Frame() + 60 * plat::screen::kWidth);
    EXPECT_NE(full, before) << "the status bar's place shows the view";
    EXPECT_GT(RedPixels(page), 100) << "the chart goes on in full screen";

    client.Send("SCREEN:FT BOUNOFF,FULLOFF");
    ASSERT_TRUE(WaitFor([&] { return Shown() != page && Shown() != nullptr; }));
    page = Shown();
    ScaleChannelZero();
    for (int i = 0; i < 10; i++) {
      FeedRows(8);
      Advance(55);
    }
    EXPECT_EQ(ViewFullScreen.load(), 0);
    EXPECT_TRUE(El(page, "usrStatusFt")->IsVisible());
    EXPECT_TRUE(El(page, "grdBoutonsFt")->IsVisible());
    EXPECT_FALSE(El(page, "btnPleinEcranFt")->IsVisible());
    ASSERT_TRUE(VisualHost->SavePng(png + "_after.png"));
    client_.reset();
    port_.reset();
  }
}

// "COLOR" recolours the current channel's brush at once and "DEFLOG" a logic
// channel's: the legend cell's texts and the logic row change colour on the
// page shown, with no setup reload.
TEST_F(TracePageRemote, TheColourCommandsRecolourThePageAtOnce) {
  StartShell();
  ValidAndShown({0, 2});
  CustomGroup({{0, -1}, {2, -1}});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 2;
  ::Setup.ParameterTablesShown = 1;
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  RemoteSession& client = Connect();
  ASSERT_NE(dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA1_0", 1)), nullptr);
  const auto colour_of = [](const plat::xaml::Brush* b) { return UiDriver::BrushColor(b) & 0xFFFFFFu; };
  // The cell's name as drawn now (a recoloured legend may rebuild its cells).
  const auto a1_colour = [&] {
    page = dynamic_cast<Page_Ft*>(ShownPage());
    auto* name = page ? dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA1_0", 1)) : nullptr;
    return name ? colour_of(name->GetForeground()) : 0xFFFFFFFFu;
  };
  const auto a3_colour = [&] {
    auto* name = page ? dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA2_1", 1)) : nullptr;
    return name ? colour_of(name->GetForeground()) : 0xFFFFFFFFu;
  };
  const uint32_t a3_before = a3_colour();
  ASSERT_NE(a3_before, 0xFFFFFFFFu);
  // Colours that read on the cell as they are (a dark one would be lightened).
  client.Send("CHAN A1;COLOR 100,100,0");
  ASSERT_TRUE(WaitFor([&] { return a1_colour() == 0x00FFFFu; })) << LinkState(a1_colour());
  EXPECT_EQ(client.Ask("COLOR ?"), ":COLOR 100,100,  0");
  client.Send("COLOR 100,50,0");
  ASSERT_TRUE(WaitFor([&] { return a1_colour() == 0x007FFFu; }));
  // The other channel's cell keeps its colour.
  EXPECT_EQ(a3_colour(), a3_before);

  // Logic channel 2 in green; its row's line on the page takes it.
  plat::xaml::Polyline* row = LegendPolylines[1].get();
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Parent(), nullptr) << "the logic row is on the page";
  client.Send("DEFLOG 2,0,100,0,'Pump'");
  ASSERT_TRUE(WaitFor([&] { return colour_of(row->GetStroke()) == 0x00FF00u; }));
  EXPECT_EQ(std::string(::Setup.LogicChannelNames[1], 4), "Pump");
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_remote_colours.png"));
}

// "PAGE REPLAY" during the post-trigger part of a memory run, on the chart
// display, shows the record view and asks the chart for a whole redraw: the
// page's refresh takes the request and draws the ring, which the live step
// does not do in that view while the rows keep coming.
TEST_F(TracePageRemote, ThePageReplayRedrawReachesTheChart) {
  StartShell();
  RedChannelZero();
  ::Setup.MemoryMode = 1;
  ::Setup.GoNoGoMode = 0;
  // The trigger has come; the page shows the post-trigger view, where the
  // chart stays as it is while the rows come.
  Prefs.RecorderState = kRecorderTriggered;
  PostTriggerViewOpen = 1;
  RecordViewActive = 1;
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  ScaleChannelZero();
  DisarmDisplayTrigger();  // no captured sweep draws the chart meanwhile
  RemoteSession& client = Connect();
  acquiring_ = true;
  for (int i = 0; i < 40; i++) port_->Pass();
  ASSERT_EQ(Shown(), page);
  ASSERT_LT(RedColumns(page), 5) << "the live step draws nothing in this view";

  client.Send("PAGE REPLAY");
  EXPECT_EQ(client.Ask("PAGE ?"), ":PAGE REPLay");
  ASSERT_TRUE(WaitFor([] { return ChartRedrawRequest.load() == 0; }));
  // The whole ring drawn: a column per row since the view began.
  ASSERT_TRUE(WaitFor([&] { return Shown() != nullptr && RedColumns(Shown()) > 40; })) << "the chart drawn again";
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_remote_replay.png"));
  acquiring_ = false;
  Prefs.RecorderState = kRecorderIdle;
  PostTriggerViewOpen = 0;
  RecordViewActive = 0;
}

}  // namespace
