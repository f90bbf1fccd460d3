// The Modbus server window, opened by its id: the box follows the server,
// unticking stops it and frees the port key, the port typed on the keypad is
// taken only in 1..65535, and ticking again serves a real client (pymodbus)
// on the new port plus the host's port offset.
#include <chrono>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "acquisition/value_arrays.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "remote/modbus_server.h"
#include "remote/network_servers.h"
#include "support/peer_process.h"
#include "support/system_window_fixture.h"

namespace {

using qar_test::UiDriver;

// Waits in real time (the server thread blocks on its socket) until a cycle listens.
bool WaitForListener() {
  // The steady clock keeps the five-second limit independent of changes to the system time. A
  // listen port of 0 means that no cycle is listening yet.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (ModbusListenPort() == 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Offsets into the setup block, which the tests read and write as raw bytes. The port takes four
// bytes, so it goes through memcpy, which needs no alignment at that offset.
constexpr size_t kModbusServerOn = offsetof(SetupBlock, ModbusServerOn);  // u8
constexpr size_t kModbusPort = offsetof(SetupBlock, ModbusPort);          // u32

class ModbusWindow : public qar_test::SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    plat::ClearThreadLog();
  }
  // The server is ended before the port offset returns to 0 and before the base fixture is torn
  // down, so no server is still running on settings that change under it.
  void TearDown() override {
    EndModbusServer();
    plat::net::Configure("127.0.0.1", 0);
    SystemWindowTest::TearDown();
  }
  static uint32_t SetupPort() {
    uint32_t v;
    std::memcpy(&v, SetupBytes() + kModbusPort, 4);
    return v;
  }
  static void SetSetupPort(uint32_t v) { std::memcpy(SetupBytes() + kModbusPort, &v, 4); }
  // A free port of the loopback address.
  static uint16_t FreePort() {
    // Port 0 asks the system to pick an unused port, and LocalPort reads back the one it chose.
    plat::net::Socket s = plat::net::TcpListenOn("127.0.0.1", 0, 1);
    return plat::net::LocalPort(s);
  }
  // Needs the port key enabled, so the server must be unticked first. The two hidden keys show
  // that the keypad is set for whole, unsigned numbers.
  void TypePort(const std::string& digits) {
    EXPECT_TRUE(TapIn("btngrdPort").empty());
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get())) << "a decimal-point key";
    EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get())) << "a sign key";
    Enter(digits);
  }
};

TEST_F(ModbusWindow, TheBoxFollowsTheServerAndThePortIsTakenInItsRange) {
  const uint16_t port = FreePort();
  // The port is stored before the server starts, so the window opens on a running server and shows
  // this number.
  SetSetupPort(port);
  StartModbusServer();
  Open(kWndModbus, 0);
  EXPECT_EQ(TextOf("chkgrdEnable"), "Etat serveur Modbus");
  EXPECT_TRUE(CheckedBox("chkgrdEnable"));
  EXPECT_FALSE(EnabledIn("btngrdPort"));  // greyed while the server runs
  EXPECT_EQ(TextOf("btngrdPort"), std::to_string(port));

  TapIn("chkgrdEnable");
  // Unticking has three effects, checked in turn: the stop request is raised, the stored on flag
  // is cleared, and the port key becomes usable.
  EXPECT_EQ(ModbusStopRequest.load(), 1);
  EXPECT_EQ(SetupByte(kModbusServerOn), 0);
  EXPECT_FALSE(CheckedBox("chkgrdEnable"));
  EXPECT_TRUE(EnabledIn("btngrdPort"));

  TypePort("1502");
  EXPECT_EQ(SetupPort(), 1502u);
  EXPECT_EQ(TextOf("btngrdPort"), "1502");
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndModbus});

  // One value on each side of the range: 0 lies just below it, and 70000 lies above 65535. A port
  // cut to 16 bits would turn 70000 into 4464 and look valid, so the check has to see the full
  // number.
  for (const char* refused : {"0", "70000"}) {
    SCOPED_TRACE(refused);
    TypePort(refused);
    EXPECT_EQ(SetupPort(), 1502u);
    EXPECT_EQ(TextOf("btngrdPort"), "1502");
    ASSERT_EQ(TopId(), kWndErreur);
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Top(), "txtErreur").get())),
              "Port Modbus invalide (1 à 65535)");
    ASSERT_TRUE(Tap(Find<Button>(Top(), "btnErreurExit").get()));
    Advance(5);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndModbus});
  }
  // A cancelled keypad keeps the port.
  TapIn("btngrdPort");
  // The 9 typed before the cancel would be a valid port, so the unchanged 1502 shows that the
  // entry was dropped and not refused.
  Keys({"9", "cancel"});
  EXPECT_EQ(SetupPort(), 1502u);
  // Changing or refusing a port reports nothing to the opener; the single result comes when the
  // window is closed.
  EXPECT_EQ(results_, 0);
  TapIn("btnInfo");
  Advance(5);
  EXPECT_EQ(results_, 1);
}

TEST_F(ModbusWindow, TickingAgainServesARealClientOnTheNewPort) {
  // The port offset that puts instrument port 1502 on a free host port.
  const uint16_t host = FreePort();
  // With a free host port of 50000 the offset is 48498, and instrument port 1502 then listens on
  // 1502 + 48498 = 50000.
  plat::net::Configure("127.0.0.1", host - 1502);
  // The server is stopped and its stored flag cleared, so the window opens unticked and the tap
  // below is a start.
  StopModbusServer();
  SetSetupByte(kModbusServerOn, 0);
  Open(kWndModbus, 0);
  EXPECT_FALSE(CheckedBox("chkgrdEnable"));
  TypePort("1502");
  float a1 = 0.25f;
  // 0.25 has an exact binary form, so the client's printed text can be compared as it stands.
  std::memcpy(&ModbusValues.Values[0], &a1, sizeof a1);

  TapIn("chkgrdEnable");  // starts the server, whatever the box showed
  EXPECT_EQ(ModbusStopRequest.load(), 0);
  EXPECT_EQ(SetupByte(kModbusServerOn), 1);
  EXPECT_TRUE(CheckedBox("chkgrdEnable"));
  EXPECT_FALSE(EnabledIn("btngrdPort"));
  // The server thread opens its socket in its own time; a client started before that would be
  // refused.
  ASSERT_TRUE(WaitForListener());
  EXPECT_EQ(ModbusListenPort(), host);
  EXPECT_EQ(qar_test::RunProcess(qar_test::PythonPeer("modbus_client.py") + " " + std::to_string(host) + " floats:8:1"),
            "0.25\n");
  // The value array outlives the test, so the float is set back to zero.
  std::memset(&ModbusValues.Values[0], 0, sizeof a1);
}

TEST_F(ModbusWindow, TheLayoutShowsItsControls) {
  const uint16_t port = FreePort();
  SetSetupPort(port);
  StartModbusServer();
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    Open(kWndModbus, 0);
    // Each row names an element, its parent and its place among the parent's children. Places 1
    // and 3 are missing here because they are unnamed captions, read by index below.
    qar_test::ExpectLayout(window_, {
                                        {"grdModbus", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>},
                                        {"chkgrdEnable", "grdModbus", 2, qar_test::IsKind<plat::xaml::CheckBox>},
                                        {"btngrdPort", "grdModbus", 4, qar_test::IsKind<Button>},
                                        {"btnInfo", "grdModbus", 5, qar_test::IsKind<Button>},
                                    });
    auto grid = In<plat::xaml::Grid>("grdModbus");
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(grid->Children().At(1))),
              lang == kLangFrench ? "Serveur Modbus TCP" : "Modbus TCP server");
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(grid->Children().At(3))), lang == kLangFrench ? "Port" : "Port");
    SavePng(lang == kLangFrench ? "ui_wnd_modbus_fr.png" : "ui_wnd_modbus_en.png");
    TapIn("btnInfo");
    Advance(5);
  }
}

}  // namespace
