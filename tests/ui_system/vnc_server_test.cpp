// The VNC server's password as the server reads it back (checked against an
// independent DES), its key setting, and the server program stopped by the
// id this program started it under.
#include "ui/system/vnc_server.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "support/peer_process.h"
#include "support/temp_root.h"

namespace {

using plat::registry::Root;

std::string Hex(const std::vector<uint8_t>& b) {
  std::string s;
  char buf[3];
  for (uint8_t v : b) {
    std::snprintf(buf, sizeof buf, "%02x", v);
    s += buf;
  }
  return s;
}

// The standard DES (pycryptodome) of the zero-padded password under the key
// with each byte's bits mirrored, as VNC servers use their key.
std::string IndependentVncCipher(const std::string& password, const std::string& key_hex) {
  std::string block;
  char buf[3];
  for (size_t i = 0; i < 8; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", i < password.size() ? static_cast<uint8_t>(password[i]) : 0);
    block += buf;
  }
  std::string out = qar_test::RunProcess(
      "/usr/bin/python3 -c \"from Cryptodome.Cipher import DES\n"
      "k = bytes(int(f'{b:08b}'[::-1], 2) for b in bytes.fromhex('" +
      key_hex +
      "'))\n"
      "print(DES.new(k, DES.MODE_ECB).encrypt(bytes.fromhex('" +
      block + "')).hex())\"");
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::vector<uint8_t> Stored() {
  std::vector<uint8_t> b;
  EXPECT_EQ(plat::registry::GetBinary(Root::CurrentUser, kVncServerKey, kVncPasswordValue, &b), 0);
  return b;
}

class VncServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetVncServerState();
    plat::ClearProcessLog();
  }
  void TearDown() override {
    ResetVncServerState();
    plat::ClearProcessLog();
  }
  qar_test::TempRoot root_;
};

TEST_F(VncServerTest, ThePasswordIsStoredAsTheServerDeciphersIt) {
  for (const std::string password : {"secret", "12345678", "", "a"}) {
    SCOPED_TRACE(password);
    ASSERT_EQ(VncSavePassword(password.c_str()), 0);
    const std::vector<uint8_t> stored = Stored();
    ASSERT_EQ(stored.size(), 8u);
    EXPECT_EQ(Hex(stored), IndependentVncCipher(password, "17526b06234e5807"));
    VncLoadPassword();
    EXPECT_EQ(std::string(VncPassword), password);
  }
  // More than 8 characters: the block holds the first 8.
  ASSERT_EQ(VncSavePassword("123456789"), 0);
  VncLoadPassword();
  EXPECT_STREQ(VncPassword, "12345678");
}

TEST_F(VncServerTest, TheKeyIsASettingAndNoStoredPasswordLoadsEmpty) {
  VncLoadPassword();
  EXPECT_STREQ(VncPassword, "");
  const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(plat::registry::SetBinary(Root::LocalMachine, kRecorderSettingsKey, kVncPasswordKeyValue, key, 8), 0);
  ASSERT_EQ(VncSavePassword("pw"), 0);
  EXPECT_EQ(Hex(Stored()), IndependentVncCipher("pw", "0102030405060708"));
  VncLoadPassword();
  EXPECT_STREQ(VncPassword, "pw");
  // The server's key missing: nothing is created.
  ASSERT_EQ(plat::registry::DeleteKey(Root::CurrentUser, kVncServerKey), 0);
  EXPECT_EQ(VncSavePassword("pw"), 1);
  EXPECT_FALSE(plat::registry::KeyExists(Root::CurrentUser, kVncServerKey));
  VncLoadPassword();
  EXPECT_STREQ(VncPassword, "");
}

TEST_F(VncServerTest, TheRegistryFileIsTheOwnersOnly) {
  const std::string file = root_.dir() + "/registry.json";
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(VncSavePassword("secret"), 0);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(VncServerTest, TheServerIsStoppedByTheIdItWasStartedUnder) {
  VncKillServer();  // none started: nothing is stopped
  EXPECT_TRUE(plat::ProcessStopLog().empty());
  VncStartServer();
  const uint32_t first = VncServerProcessId();
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(plat::IsProcessRunning(u"WINVNC.exe"));
  VncKillServer();
  EXPECT_FALSE(plat::IsProcessRunning(u"WINVNC.exe"));
  VncStartServer();
  const auto starts = plat::ProcessLog();
  const auto stops = plat::ProcessStopLog();
  ASSERT_EQ(starts.size(), 2u);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(starts[0].path, kVncServerProgram);
  EXPECT_EQ(starts[0].pid, first);
  EXPECT_EQ(stops[0].pid, first);
  EXPECT_EQ(stops[0].starts_before, 1u);  // stopped before the second start
  EXPECT_NE(starts[1].pid, first);
  EXPECT_EQ(VncServerProcessId(), starts[1].pid);
}

}  // namespace
