/*
 * Writes registry values, loads registry.json again and checks what comes back, so the later reads
 * prove what reached the disk. Each case makes its TempRoot first, and the file lies in that
 * directory. The calls return 0 on success, and a missing value or one of another type gives 2.
 */
#include "platform/os/registry.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace {

using namespace plat::registry;
using qar_test::TempRoot;
constexpr Root HKLM = Root::LocalMachine;

TEST(Registry, ValuesSurviveARestart) {
  TempRoot root;
  // A leading backslash and the case of a key path make no difference: this value is read back
  // below through a lower-case path without the backslash.
  ASSERT_EQ(SetString(HKLM, "\\Comm\\AX88772B1\\Parms\\TcpIp", "IpAddress", u"192.168.0.12"), 0);
  ASSERT_EQ(SetDword(HKLM, "Comm\\AX88772B1\\Parms\\TcpIp", "EnableDHCP", 1), 0);
  // The last byte has its top bit set, so the file format must carry binary data beyond ASCII.
  const uint8_t pw[8] = {1, 2, 3, 4, 5, 6, 7, 0xFF};
  ASSERT_EQ(SetBinary(Root::CurrentUser, "Software\\RealVNC\\WinVNC4", "Password", pw, 8), 0);
  ASSERT_EQ(SetString(HKLM, "Services\\TIMESVC", "Server", u"pool.ntp.org é"), 0);
  // A restart: the process reads the file again.
  ASSERT_TRUE(Load(root.dir() + "/registry.json"));
  std::u16string s;
  EXPECT_EQ(GetString(HKLM, "comm\\ax88772b1\\PARMS\\tcpip", "IpAddress", &s), 0);
  EXPECT_EQ(s, u"192.168.0.12");
  uint32_t d = 0;
  EXPECT_EQ(GetDword(HKLM, "Comm\\AX88772B1\\Parms\\TcpIp", "EnableDHCP", &d), 0);
  EXPECT_EQ(d, 1u);
  std::vector<uint8_t> b;
  EXPECT_EQ(GetBinary(Root::CurrentUser, "Software\\RealVNC\\WinVNC4", "Password", &b), 0);
  EXPECT_EQ(b, std::vector<uint8_t>(pw, pw + 8));
  EXPECT_EQ(GetString(HKLM, "Services\\TIMESVC", "Server", &s), 0);
  EXPECT_EQ(s, u"pool.ntp.org é");
  // Wrong type and missing values are not found.
  EXPECT_EQ(GetDword(HKLM, "Services\\TIMESVC", "Server", &d), 2);
  EXPECT_EQ(GetString(HKLM, "Services\\NONE", "Server", &s), 2);
}

TEST(Registry, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  TempRoot root;
  ASSERT_EQ(SetDword(HKLM, "Drivers\\BuiltIn\\USBFN", "Flags", 4), 0);
  const std::string before = root.Read("registry.json");
  // A hook that returns false makes the write stop before the rename. The setter then reports an
  // error and the file's text stays as it was.
  SetWriteHook([] { return false; });
  EXPECT_NE(SetDword(HKLM, "Drivers\\BuiltIn\\USBFN", "Flags", 5), 0);
  // The hook applies to later writes too, so it is removed as soon as the failure has been seen.
  SetWriteHook(nullptr);
  EXPECT_EQ(root.Read("registry.json"), before);
  ASSERT_TRUE(Load(root.dir() + "/registry.json"));
  uint32_t d = 0;
  EXPECT_EQ(GetDword(HKLM, "Drivers\\BuiltIn\\USBFN", "Flags", &d), 0);
  EXPECT_EQ(d, 4u);
}

TEST(Registry, KeysEnumerateAndDeleteWithTheirSubKeys) {
  TempRoot root;
  // Only the backslash separates keys; "/" and "/FileSystem" are ordinary key names under VROOTS.
  EXPECT_EQ(SetString(HKLM, "\\Comm\\HTTPD\\VROOTS\\/", "Default", u"$REDIRECT"), 0);
  EXPECT_EQ(SetString(HKLM, "\\Comm\\HTTPD\\VROOTS\\/FileSystem", "a", u"\\"), 0);
  EXPECT_EQ(SetString(HKLM, "\\Comm\\HTTPD\\VROOTS", "UserList", u"ADMIN"), 0);
  // All three writes lie below VROOTS, so HTTPD has one direct sub-key. Likewise ValueNames lists
  // UserList but not the values of deeper keys.
  EXPECT_EQ(SubKeys(HKLM, "Comm\\HTTPD").size(), 1u);
  EXPECT_EQ(ValueNames(HKLM, "Comm\\HTTPD\\VROOTS"), std::vector<std::string>{"UserList"});
  EXPECT_EQ(DeleteKey(HKLM, "Comm\\HTTPD"), 0);
  EXPECT_FALSE(KeyExists(HKLM, "Comm\\HTTPD\\VROOTS"));
  EXPECT_TRUE(KeyExists(HKLM, "Comm"));
}

// Nothing is written here first: the keys exist from the start, and VROOTS holds no values yet.
TEST(Registry, ANewRegistryHoldsTheKeysOfTheOsImage) {
  TempRoot root;
  for (const char* k : {"\\Comm\\HTTPD\\VROOTS", "\\SOFTWARE\\Microsoft\\Shell", "Comm\\AX88772B1\\Parms\\TcpIp",
                        "Services\\TIMESVC", "Drivers\\BuiltIn\\USBOTG"})
    EXPECT_TRUE(KeyExists(HKLM, k)) << k;
  EXPECT_TRUE(KeyExists(Root::CurrentUser, "Software\\RealVNC\\WinVNC4"));
  EXPECT_TRUE(ValueNames(HKLM, "Comm\\HTTPD\\VROOTS").empty());
}

TEST(Registry, ABrokenFileStartsEmptyAndIsKeptAside) {
  TempRoot root;
  root.Write("registry.json", "{ not json");
  EXPECT_FALSE(Load(root.dir() + "/registry.json"));
  EXPECT_TRUE(root.Exists("registry.json.bad"));
  // After the failed load the registry is still usable: this write produces a valid file, which
  // the next Load accepts.
  EXPECT_EQ(SetDword(HKLM, "A", "b", 1), 0);
  EXPECT_TRUE(Load(root.dir() + "/registry.json"));
}

}  // namespace
