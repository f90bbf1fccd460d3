// The Ethernet adapter's TCP/IP settings in the registry, as the network
// window and the configuration page's network summary read them.
#pragma once
#include <string>

#include "platform/os/registry.h"
#include "remote/network_config.h"

namespace qar_test {

constexpr char kTcpIp[] = "Comm\\AX88772B1\\Parms\\TcpIp";

inline void SetTcpIp(const char* name, const char16_t* text) {
  EXPECT_EQ(plat::registry::CreateKey(plat::registry::Root::LocalMachine, kTcpIp), 0);
  EXPECT_EQ(plat::registry::SetString(plat::registry::Root::LocalMachine, kTcpIp, name, std::u16string(text) + u'\0'),
            0);
}

// A fixed address 192.168.1.5/24 through 192.168.1.1, DHCP off (its lease
// 10.20.30.40 kept), loaded as the program loads them.
inline void LoadFixedEthernetAddresses() {
  SetTcpIp("IpAddress", u"192.168.1.5");
  SetTcpIp("SubNetMask", u"255.255.255.0");
  SetTcpIp("DefaultGateway", u"192.168.1.1");
  SetTcpIp("DhcpIPAddress", u"10.20.30.40");
  EXPECT_EQ(plat::registry::SetDword(plat::registry::Root::LocalMachine, kTcpIp, "EnableDHCP", 0), 0);
  LoadNetworkSettings();
}

}  // namespace qar_test
