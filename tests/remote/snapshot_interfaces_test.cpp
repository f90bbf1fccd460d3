// The instrument as it starts: the REST, snapshot and Modbus servers that
// the start-up opens serve the same physical values of the same channels.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/value_arrays.h"
#include "remote/modbus_server.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"
#include "rest_harness.h"
#include "support/engine_harness.h"

namespace {

// Gives 200 channels known values, takes one snapshot over the socket, and holds that snapshot
// against ValueSnapshot and against what REST and Modbus answer for five of the channels. The
// comparisons are exact, so a path that rounds a value or shifts a channel by one fails.
TEST(SnapshotInterfaces, TheStartedServersServeTheSameValues) {
  qar_test::EngineHarness engine;
  ASSERT_NE(RestListenPort(), 0);
  ASSERT_NE(LiveValuesListenPort(), 0);
  // The other two ports must be open by now; the Modbus port is polled because it may open a
  // little later.
  ASSERT_TRUE(qar_test::WaitUntil([] { return ModbusListenPort() != 0; }));

  qar_test::LiveValues live;
  for (int c = 0; c < 200; ++c) {
    // Each channel gets a range of its own, so a mixed-up channel gives a wrong value: channel 57
    // runs from -62 to 48.5.
    qar_test::LiveValues::SetRange(static_cast<uint8_t>(c), -5.0f - c, 20.0f + 0.5f * c);
    // The highest word, for channel 199, is 1 + 199 * 327 = 65074, which still fits 16 bits.
    live.words[c] = static_cast<uint16_t>(1 + c * 327);
  }
  // Bits 0 and 11 set the first and the twelfth logic input, read back below as snapshot values
  // 204 and 215.
  live.logic = 0x0801;
  live.Publish();

  // The snapshot, with a socket client.
  plat::net::Socket s = plat::net::TcpConnect("127.0.0.1", LiveValuesListenPort(), 2000);
  ASSERT_EQ(plat::net::Send(s, "GET", 3, 2000), 3);
  float snapshot[kSnapshotValueCount];
  size_t got = 0;
  // TCP may deliver the snapshot in pieces, so reading goes on at the byte offset reached; a close
  // or a timeout ends the test instead of looping.
  while (got < sizeof snapshot) {
    const int n = plat::net::Recv(s, reinterpret_cast<char*>(snapshot) + got, sizeof snapshot - got, 5000);
    ASSERT_GT(n, 0);
    got += static_cast<size_t>(n);
  }

  // The same channels over REST (curl, Python's json) and Modbus (pymodbus).
  const int channels[] = {0, 1, 57, 120, 199};
  std::string rest_expressions, modbus_checks;
  for (int c : channels) {
    rest_expressions += " 'd[" + std::to_string(c) + "][\"value\"].hex()'";
    // A float fills two registers, starting at 8: channel 57 is read at 8 + 2 * 57 = 122.
    modbus_checks += " floats:" + std::to_string(8 + 2 * c) + ":1";
  }
  const std::string url = "http://127.0.0.1:" + std::to_string(RestListenPort()) + "/values";
  const std::string body = engine.root().Host("values.json");
  ASSERT_EQ(qar_test::RunProcess("curl -s -S --max-time 20 -o " + body + " -w '%{http_code}' '" + url + "'"), "200");
  const std::string rest = qar_test::RunProcess(qar_test::PythonPeer("rest_json.py") + " " + body + rest_expressions);
  const std::string modbus = qar_test::RunProcess(qar_test::PythonPeer("modbus_client.py") + " " +
                                                  std::to_string(ModbusListenPort()) + modbus_checks);
  const char* r = rest.c_str();
  const char* m = modbus.c_str();
  for (int c : channels) {
    char* end = nullptr;
    // strtod reads Python's hexadecimal notation, so no decimal text is rounded on the way. One
    // character before each number and two after it are skipped.
    const float from_rest = static_cast<float>(std::strtod(r + 1, &end));
    r = end + 2;
    const float from_modbus = std::strtof(m, &end);
    m = end + 1;
    EXPECT_EQ(snapshot[c], ValueSnapshot[c]) << c;
    EXPECT_EQ(from_rest, snapshot[c]) << c << "\n" << rest;
    EXPECT_EQ(from_modbus, snapshot[c]) << c << "\n" << modbus;
  }
  EXPECT_EQ(snapshot[204], 1.0f);  // DI1
  EXPECT_EQ(snapshot[215], 1.0f);  // DI12
  // Twelve inputs from address 8: only the first and the last are set, as in the word 0x0801.
  EXPECT_EQ(qar_test::RunProcess(qar_test::PythonPeer("modbus_client.py") + " " + std::to_string(ModbusListenPort()) +
                                 " inputs:8:12"),
            "100000000001\n");
}

}  // namespace
