// The REST resources through real peers: curl makes the requests, Python's
// json module reads the bodies (as strict UTF-8).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "core/channel_set.h"
#include "platform/os/files.h"
#include "remote/rest_resources.h"
#include "rest_harness.h"

namespace {

using qar_test::HttpReply;
using qar_test::LiveValues;
using qar_test::RestServer;

// A small instrument state: A1 a voltage in a -10..10 V range, A2 in
// millivolts, A6 a thermocouple in degrees C with an accented name, the first
// function channel with a user unit, two logic inputs.
void SetInstrument(LiveValues& live) {
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ChannelSetAdd(::Setup.ValidChannels.Set, 5);
  ChannelSetAdd(::Setup.ValidChannels.Set, 204);  // counts only with the function channels on
  ::Setup.ValidChannels.LogicChannelCount = 2;
  LiveValues::SetRange(0, -10.0f, 10.0f);
  live.words[0] = 49152;  // 5 V
  LiveValues::SetRange(1, 0.0f, 1.0f);
  ChannelPrefixPower[1] = -1;
  live.words[1] = 16384;  // 0.25 V
  ::Setup.ChannelType[5] = 3;
  ::Setup.ChannelTempUnit[5] = 0;
  ::Setup.ChannelThermoType[5] = 1;
  LiveValues::SetRange(5, -100.0f, 1300.0f);
  live.words[5] = 32768;  // 600 degrees
  std::memcpy(::Setup.ChannelNames[5], "Four été   ", 11);
  std::memcpy(::Setup.ChannelUserUnits[204], "kg/h", 4);
  live.Publish();
}

TEST(RestPeers, ValuesAre244ChannelObjectsWithAnExactLength) {
  RestServer server;
  LiveValues live;
  SetInstrument(live);
  const HttpReply r = server.Curl("/values");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Content-Type"), "text/plain");
  EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
  EXPECT_EQ(r.Header("Access-Control-Allow-Origin"), "* ");
  // jansson's own form: one line, a blank after each comma and colon.
  EXPECT_EQ(r.body.substr(0, 32), "[{\"channel\": \"A1\", \"enable\": tru");
  EXPECT_EQ(RestServer::PythonJson(r,
                                   "'len(d)' 'd[0]' 'd[1][\"unit\"]' 'd[5]' 'd[204][\"enable\"]' "
                                   "'d[204][\"unit\"]' 'd[243][\"channel\"]'"),
            "244\n"
            "{'channel': 'A1', 'enable': True, 'unit': ' V', 'name': '', 'value': 5.0}\n"
            "'mV'\n"
            "{'channel': 'A6', 'enable': True, 'unit': ' \\xb0C', 'name': 'Four \\xe9t\\xe9', 'value': 600.0}\n"
            "False\n"
            "' kg/h'\n"
            "'FJ4'\n");
}

TEST(RestPeers, ValuesEqualTheSnapshotOfTheSameChannels) {
  RestServer server;
  LiveValues live;
  for (int c = 0; c < 200; ++c) {
    LiveValues::SetRange(static_cast<uint8_t>(c), -1.0f * c, 3.0f * c + 1.0f);
    live.words[c] = static_cast<uint16_t>(c * 331 + 7);
  }
  live.Publish();
  const HttpReply r = server.Curl("/values");
  ASSERT_EQ(r.status, 200);
  // Each value as Python reads it (exactly, as a hexadecimal float), back in
  // single precision, is the snapshot's float: the display word is
  // converted once.
  std::string expressions;
  for (int c = 0; c < 200; c += 13) expressions += " 'd[" + std::to_string(c) + "][\"value\"].hex()'";
  const std::string got = RestServer::PythonJson(r, expressions);
  const char* p = got.c_str();
  for (int c = 0; c < 200; c += 13) {
    ASSERT_EQ(*p, '\'') << got;
    char* end = nullptr;
    const double value = std::strtod(p + 1, &end);
    EXPECT_EQ(static_cast<float>(value), ValueSnapshot[c]) << c;
    p = end + 2;  // the closing quote and the line end
  }
}

TEST(RestPeers, ConfigHas256ObjectsWithTheSetupsFields) {
  RestServer server;
  LiveValues live;
  SetInstrument(live);
  ::Setup.ChannelDisplaySpan[0] = 20.0f;
  ::Setup.ChannelDisplayLevel[0] = -2.5f;
  ::Setup.ChannelScreenPosition[0] = -3;
  ::Setup.ChannelCoeffA[0] = 2.0f;
  ::Setup.ChannelThresholdFlags[0][1] = 1;
  ::Setup.ChannelThresholds[0][0] = 1.5f;
  ::Setup.ChannelColour[0] = 0xFF0000FFu;
  ::Setup.ChannelGridIndex[0] = 2;
  ::Setup.ChannelScaleMode[0] = 2;
  ::Setup.ChannelFilterOn[0] = 1;
  ::Setup.ChannelFilterCutoff[0] = 0.5f;
  ::Setup.ChannelShunt[0] = 10.0f;
  ::Setup.ChannelColdJunction[0] = 1;
  ::Setup.ChannelRtdWiring[0] = 1;
  ::Setup.ChannelFunction[0] = 4;   // with a transfer function the (empty) user unit is shown
  ::Setup.ChannelScaleMode[1] = 9;  // outside the format table: no member
  ::Setup.FunctionSourceA[0] = 3;
  ::Setup.FunctionSourceB[0] = 7;
  ::Setup.FunctionOperator[0] = 2;
  std::memcpy(::Setup.LogicChannelNames[0], "Porte     ", 10);
  const HttpReply r = server.Curl("/config");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
  const std::string c = "d[\"channelConfiguration\"]";
  EXPECT_EQ(
      RestServer::PythonJson(r, "'list(d)' 'len(" + c + ")' '" + c + "[0]' '\"formatISO\" in " + c + "[1]' '" + c +
                                    "[5][\"unit\"]' '" + c + "[5][\"thermocouple\"]' '" + c +
                                    "[5][\"temperatureUnit\"]' '" + c + "[204]' '" + c + "[244]' '" + c + "[246]'"),
      "['channelConfiguration']\n"
      "256\n"
      "{'channel': 'A1', 'enable': True, 'unit': ' ', 'name': '', 'range': 20.0, 'zeroPosition': -2.5, "
      "'positionEcran': -3, 'coeffFoncA': 2.0, 'coeffFoncB': 0.0, 'coeffFoncC': 0.0, 'coeffFoncD': 0.0, "
      "'S1Enable': False, 'S2Enable': True, 'S1': 1.5, 'S2': 0.0, 'color': -16776961, 'thickness': 2, "
      "'formatISO': 'expo', 'filtreEnable': True, 'filter': 0.5, 'shunt': 10.0, 'compensationSF': False, "
      "'ptWires': 3, 'thermocouple': 'J', 'temperatureUnit': '\\xb0C', 'ptResistance': 0.0, "
      "'function': 'aX\\xb2 + bX + c'}\n"
      "False\n"
      "' \\xb0C'\n"
      "'K'\n"
      "'\\xb0C'\n"
      "{'channel': 'FA1', 'enable': False, 'unit': ' kg/h', 'name': '', 'range': 0.0, 'zeroPosition': 0.0, "
      "'positionEcran': 0, 'coeffFoncA': 0.0, 'coeffFoncB': 0.0, 'coeffFoncC': 0.0, 'coeffFoncD': 0.0, "
      "'S1Enable': False, 'S2Enable': False, 'S1': 0.0, 'S2': 0.0, 'color': 0, 'thickness': 0, "
      "'formatISO': 'basic', 'func_chX': 3, 'func_chY': 7, 'func_operation': 'x'}\n"
      "{'channel': 'DI1', 'enable': True, 'name': 'Porte'}\n"
      "{'channel': 'DI3', 'enable': False, 'name': ''}\n");
}

TEST(RestPeers, FileListWalksTheSdCard) {
  RestServer server;
  server.root.Write("sdcard/FolderREC/File_Record_0001.rec", "r");
  server.root.Write("sdcard/FolderREC/Reseau.Rec", "r");
  server.root.Write("sdcard/FolderREC/Old/setup 2.cnf", "c");
  server.root.Write("sdcard/BMP0001.bmp", "b");
  const HttpReply r = server.Curl("/filelist");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
  const std::string base = "http://127.0.0.1/FileSystem/";
  EXPECT_EQ(RestServer::PythonJson(r, "'d'"),
            "[{'text': 'BMP0001.bmp', 'url': '" + base + "BMP0001.bmp', 'imageUrl': 'images/picture.png'}, " +
                "{'text': 'FolderREC', 'imageUrl': 'images/folder.png', 'items': [" +
                "{'text': 'File_Record_0001.rec', 'url': '" + base +
                "FolderREC/File_Record_0001.rec', 'imageUrl': 'images/rec.png'}, " +
                "{'text': 'Old', 'imageUrl': 'images/folder.png', 'items': [{'text': 'setup 2.cnf', 'url': '" + base +
                "FolderREC/Old/setup 2.cnf', 'imageUrl': 'images/cnf.png'}]}, " + "{'text': 'Reseau.Rec', 'url': '" +
                base + "FolderREC/Reseau.Rec', 'imageUrl': 'images/file.png'}]}]\n");
  // The addresses follow the host the client named.
  const HttpReply named = server.Curl("/filelist", "-H 'Host: 192.168.0.5:8080'");
  EXPECT_EQ(RestServer::PythonJson(named, "'d[0][\"url\"]'"), "'http://192.168.0.5/FileSystem/BMP0001.bmp'\n");
}

TEST(RestPeers, FileListOfAMissingCardIsEmpty) {
  RestServer server;
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::SdCard, false));
  const HttpReply r = server.Curl("/filelist");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "[]");
}

// Links on the card that lead back into the tree (two to their own folder,
// one to the card's root) are listed as empty folders, never walked: the list
// ends, and clients that leave in the middle of a request do not hold the
// server.
TEST(RestPeers, LoopingLinksOnTheCardEndTheListAndTheServerStaysResponsive) {
  RestServer server;
  server.root.Write("sdcard/FolderREC/File_Record_0001.rec", "r");
  for (const char* link : {"sdcard/FolderREC/a", "sdcard/FolderREC/b"})
    std::filesystem::create_directory_symlink(".", server.root.Host(link));
  std::filesystem::create_directory_symlink("..", server.root.Host("sdcard/FolderREC/up"));
  // Clients that ask for the list and leave at once.
  for (int i = 0; i < 5; i++) {
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
    ASSERT_TRUE(c.Valid());
    const std::string request = "GET /filelist HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    EXPECT_EQ(plat::net::Send(c, request.data(), request.size(), 2000), static_cast<int>(request.size()));
  }
  const HttpReply r = server.Curl("/filelist");
  ASSERT_EQ(r.status, 200);
  EXPECT_LT(r.body.size(), 2000u);
  EXPECT_EQ(RestServer::PythonJson(r, "'[(e[\"text\"], len(e.get(\"items\", []))) for e in d[0][\"items\"]]'"),
            "[('a', 0), ('b', 0), ('File_Record_0001.rec', 0), ('up', 0)]\n");
  const HttpReply values = server.Curl("/values");
  EXPECT_EQ(values.status, 200);
  EXPECT_EQ(RestServer::PythonJson(values, "'len(d)'"), "244\n");
  // The card is as it was.
  EXPECT_EQ(server.root.Read("sdcard/FolderREC/File_Record_0001.rec"), "r");
  EXPECT_TRUE(std::filesystem::is_symlink(server.root.Host("sdcard/FolderREC/a")));
}

// A card with more entries than a list holds: the list stops at its bound and
// is sent whole. (The program clock stands still: only the entry bound acts.)
TEST(RestPeers, AListStopsAtItsEntryBound) {
  qar_test::VirtualClock clock;
  RestServer server;
  const std::string folder = server.root.Host("sdcard/Many");
  std::filesystem::create_directories(folder);
  for (uint32_t i = 0; i < kFileListEntryMax + 50; i++) {
    char name[32];
    std::snprintf(name, sizeof name, "/f%05u.txt", i);
    std::ofstream(folder + name).put('x');
  }
  const HttpReply r = server.Curl("/filelist");
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
  // The folder's own entry and every file but the last 51.
  EXPECT_EQ(RestServer::PythonJson(r, "'len(d)' 'len(d[0][\"items\"])'"),
            "1\n" + std::to_string(kFileListEntryMax - 1) + "\n");
}

TEST(RestPeers, FileConfigDownloadsTheSetupImage) {
  RestServer server;
  ::Setup.SetupVersion = 50;
  std::memcpy(::Setup.ChartTitle, "Essai", 5);
  const HttpReply r = server.Curl("/fileConfig");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(r.Header("Content-Length"), "34008");
  EXPECT_EQ(r.Header("Content-Disposition"), "attachement;filename = \"myCurrentConfig.cnf\"");
  ASSERT_EQ(r.body.size(), 34008u);
  EXPECT_EQ(r.body.substr(0, 2), std::string("\x32\x00", 2));
  EXPECT_EQ(std::memcmp(r.body.data(), &::Setup, sizeof ::Setup), 0);
}

TEST(RestPeers, PreflightOtherMethodsVersionsAndResources) {
  RestServer server;
  const HttpReply options = server.Curl("/config", "-X OPTIONS");
  EXPECT_EQ(options.status, 200);
  EXPECT_EQ(options.Header("Access-Control-Allow-Origin"), "* ");
  EXPECT_EQ(options.Header("Access-Control-Allow-Methods"), "POST, GET");
  EXPECT_EQ(options.Header("Access-Control-Allow-Headers"),
            "access-control-allow-origin, origin, content-type, accept");
  EXPECT_EQ(options.Header("Content-Length"), "");
  EXPECT_EQ(options.body, "");
  EXPECT_EQ(server.Curl("/values", "-X POST -d 'a=1'").status, 501);
  EXPECT_EQ(server.Curl("/values", "-X DELETE").status, 501);
  EXPECT_EQ(server.Curl("/values", "--http1.0").status, 412);
  EXPECT_EQ(server.Curl("/index.html").status, 404);
}

}  // namespace
