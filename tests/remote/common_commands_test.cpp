#include "remote/common_commands.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "remote_harness.h"
#include "support/recording_reset.h"

namespace {

using qar_test::Interpreter;

TEST(CommonCommands, IdentificationAndOptions) {
  Interpreter in(false);  // the common queries answer in local state too
  const AppConfigBlock saved_config = AppConfig;
  const uint8_t saved_fitted = FittedChannelCount;
  // The serial number and the battery check come from "ConfApp.bin", the
  // input count from the module scan.
  AppConfig.SerialNumber = 1234;
  AppConfig.BatteryCheckOn = 1;
  FittedChannelCount = 40;
  char version[96] = {};
  FormatFirmwareVersion(version);
  const std::string ident = std::string(ProductBannerText) + version + " (N:01234)";
  EXPECT_EQ(qar_test::Identification(), ident);
  EXPECT_EQ(in.Run("*IDN?\n"), ident + "\n");
  EXPECT_EQ(in.Run("*idn ?\n"), ident + "\n");
  // "on" when the battery-check byte is 0.
  EXPECT_EQ(in.Run("*OPT?\n"), "Channel:40,bat:off\n");
  AppConfig.BatteryCheckOn = 0;
  FittedChannelCount = 200;
  EXPECT_EQ(in.Run("*OPT?\n"), "Channel:200,bat:on\n");
  AppConfig.SerialNumber = 65535;  // no "ConfApp.bin"
  EXPECT_EQ(in.Run("*IDN?\n"), std::string(ProductBannerText) + version + " (N:65535)\n");
  EXPECT_EQ(in.Run("*IST?\n"), "0\n");
  EXPECT_EQ(in.Run("*TST?\n"), "0\n");
  EXPECT_EQ(in.Run("*OPC?\n"), "\n");
  EXPECT_EQ(in.Run("*OPC ?\n"), "\n");
  EXPECT_EQ(in.Run("*TRG;*WAI\n"), "");
  EXPECT_EQ(in.Error(), 0);
  AppConfig = saved_config;
  FittedChannelCount = saved_fitted;
}

TEST(CommonCommands, StatusByteShowsMessageAvailableAfterAnyReply) {
  Interpreter in;
  EXPECT_EQ(in.Run("*STB?\n"), "  0\n");
  EXPECT_EQ(in.Run("*STB?\n"), " 16\n");
  // The service request bit follows the enable mask; bit 6 of the mask
  // itself never sticks.
  EXPECT_EQ(in.Run("*SRE 80;*SRE?\n"), " 16\n");
  EXPECT_EQ(in.Run("*STB?\n"), " 80\n");
  EXPECT_EQ(in.Run("*SRE 0;*STB?\n"), " 16\n");
  EXPECT_EQ(in.Run("*SRE 255;*SRE?\n"), "191\n");
}

TEST(CommonCommands, EventStatusEnableAndRegister) {
  Interpreter in;
  in.Run("*ESE 32\n");
  in.Run("BADCOMMAND\n");
  EXPECT_EQ(EventStatus.load(), 32);
  EXPECT_EQ(StatusByte.load() & 32, 32);
  EXPECT_EQ(in.Run("*ESE?\n"), " 32\n");
  EXPECT_EQ(in.Run("*ESR?\n"), " 32\n");
  EXPECT_EQ(EventStatus.load(), 0);
  EXPECT_EQ(StatusByte.load() & 32, 0);
  // A mask that newly enables a pending event sets the summary at once; one
  // that enables none clears it.
  SetEventStatusBits(kEventPowerOn);
  EXPECT_EQ(StatusByte.load() & 32, 32);  // the mask is still 32, non-zero
  in.Run("*ESE 4\n");
  EXPECT_EQ(StatusByte.load() & 32, 0);
  in.Run("*ESE 132\n");
  EXPECT_EQ(StatusByte.load() & 32, 32);
  in.Run("*CLS\n");
  EXPECT_EQ(EventStatus.load(), 0);
  EXPECT_EQ(StatusByte.load() & 33, 0);
  // A full send buffer is a query error.
  ReplyBufferFull = 1;
  in.Run("*STB?\n");
  EXPECT_EQ(EventStatus.load(), kEventQueryError);
}

TEST(CommonCommands, ServiceRequestEventsAndTheirQueries) {
  Interpreter in;
  in.Run("SRQ_ENABLE 32\n");
  EXPECT_EQ(in.Run("SRQ_ENABLE ?\n"), ":SRQ_ENABLE    32\n");
  RaiseServiceRequest(kServiceAcquisitionStart);
  EXPECT_EQ(StatusByte.load() & 1, 1);
  EXPECT_EQ(in.Run("SRQ_TYPE ?\n"), ":SRQ_TYPE    32\n");
  EXPECT_EQ(ServiceEventWord.load(), 0u);
  EXPECT_EQ(StatusByte.load() & 1, 0);
  // An event that is pending before it is enabled raises the instrument
  // event when the mask enables it, also with a service request mask set.
  in.Run("*SRE 1;SRQ_ENABLE 0\n");
  RaiseServiceRequest(kServicePrintStart);
  EXPECT_EQ(StatusByte.load() & 1, 0);
  in.Run("SRQ_ENABLE 1\n");
  EXPECT_EQ(StatusByte.load() & 65, 65);
  in.Run("SRQ_ENABLE 2\n");
  EXPECT_EQ(StatusByte.load() & 65, 0);
  in.Run("*CLS\n");
  EXPECT_EQ(ServiceEventWord.load(), 0u);
}

TEST(CommonCommands, ErrorQueryReportsThePreviousMessage) {
  Interpreter in;
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  0\n");
  in.Run("BAD\n");
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  1\n");
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  0\n");
  EXPECT_EQ(in.Run("*PRE 300;*PRE?\n"), "  300\n");
}

TEST(CommonCommands, RemoteAndLocalStatePostMessagesTwoAndThree) {
  Interpreter in(false);
  in.messages.Take();
  Prefs.KeyboardLock = 1;
  in.Run("*REM\n");
  EXPECT_EQ(RemoteActiveFlag.load(), 1);
  in.Run("*REM\n");  // already remote: no second message
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{2});
  in.Run("*LOC\n");
  EXPECT_EQ(RemoteActiveFlag.load(), 0);
  EXPECT_EQ(Prefs.KeyboardLock, 0);
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{3});
  // A connection request enters remote state on the next pending-actions step.
  RemoteConnectRequest = 1;
  RunRemotePendingActions();
  EXPECT_EQ(RemoteConnectRequest.load(), 0);
  EXPECT_EQ(RemoteActiveFlag.load(), 1);
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{2});
}

TEST(CommonCommands, ResetRestoresTheFactorySetup) {
  qar_test::ResetRecordingState();  // no run: the factory setup is taken
  std::memset(&Prefs, 0, sizeof Prefs);
  Interpreter in(false);
  std::memset(&::Setup, 0xA5, sizeof ::Setup);
  InitSetupDefaults();
  std::vector<uint8_t> factory(sizeof ::Setup);
  std::memcpy(factory.data(), &::Setup, sizeof ::Setup);
  std::memset(&::Setup, 0xA5, sizeof ::Setup);
  in.Run("*RST\n");
  EXPECT_EQ(std::memcmp(factory.data(), &::Setup, sizeof ::Setup), 0);
}

}  // namespace
