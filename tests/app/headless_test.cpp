// The program itself: `qar810 --headless` starts, runs, and on SIGTERM or
// SIGINT shuts down by the instrument's own path and exits with code 0.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "platform/os/data_root.h"
#include "platform/os/socket.h"
#include "recording/record_reader.h"
#include "support/free_ports.h"
#include "support/peer_process.h"

namespace {

struct ProgramRun {
  int exit_code = -1;
  bool signalled = false;
  std::string stderr_text;
};

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Starts the program on the data root, waits until it runs, does what the
// test asks of the running program (given the port offset), sends the
// signal, waits for its end.
ProgramRun RunAndSignal(const std::string& root, std::vector<std::string> extra, int sig,
                        const std::function<void(int port_offset)>& while_running = {}) {
  const std::string log = root + "/stderr.txt";
  std::filesystem::remove(log);  // a log of an earlier run must not look like this one's
  const int port_offset = qar_test::FreePortOffset();
  const std::string offset = std::to_string(port_offset);
  std::vector<std::string> args = {QAR_BINARY_DIR "/qar810", "--headless",    "--root",
                                   root + "/data",           "--port-offset", offset};
  args.insert(args.end(), extra.begin(), extra.end());
  const pid_t pid = qar_test::SpawnLogged(args, log);
  ProgramRun r;
  if (pid <= 0) {  // no process to signal: kill(-1) would reach every process
    ADD_FAILURE() << "the program did not start";
    return r;
  }
  // Ready once it reports its data root (the signal handler is in place by then).
  for (int i = 0; i < 3000 && ReadAll(log).find("data root") == std::string::npos; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (while_running) while_running(port_offset);
  kill(pid, sig);
  int status = 0;
  for (int i = 0; i < 3000; i++) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (i == 2999) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  r.signalled = WIFSIGNALED(status);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.stderr_text = ReadAll(log);
  return r;
}

// Sends one command line to the command port (23 + offset) on loopback.
bool SendCommand(int port_offset, const std::string& line) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(23 + port_offset));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The servers start after the data root is reported: on a loaded host
  // (or under a sanitizer) that can take a few seconds.
  bool ok = false;
  for (int i = 0; i < 500 && !ok; ++i) {
    ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::string text = line + "\n";
  ok = ok && send(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // taken before the link closes
  close(fd);
  return ok;
}

template <typename T>
T At(const std::string& bytes, size_t offset) {
  T v{};
  if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

class Headless : public ::testing::Test {
 protected:
  Headless() {
    char tmpl[] = "/tmp/qar-headless-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  ~Headless() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string dir_;
};

TEST_F(Headless, SigtermShutsDownAndReleasesThePower) {
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM);
  EXPECT_FALSE(r.signalled);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("power latch released"), std::string::npos) << r.stderr_text;
  // The start-up created its files; the shutdown saved the setup and the preferences.
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/data/flashdisk/name.dat"));
  EXPECT_EQ(std::filesystem::file_size(dir_ + "/data/flashdisk/qar810.cnf"), 34008u);
  EXPECT_EQ(std::filesystem::file_size(dir_ + "/data/flashdisk/qar810.bbb"), 1920u);
}

TEST_F(Headless, SigintDoesTheSame) {
  const ProgramRun r = RunAndSignal(dir_, {}, SIGINT);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("power latch released"), std::string::npos);
}

TEST_F(Headless, UsbMarkerOrMissingFpgaKeepThePower) {
  std::filesystem::create_directories(dir_ + "/data/usbhd/autorun");
  std::ofstream(dir_ + "/data/usbhd/autorun/win.lnk") << "";
  ProgramRun r = RunAndSignal(dir_, {"--usb"}, SIGTERM);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/data/flashdisk/qar810.cnf"));  // saved all the same
  EXPECT_EQ(r.stderr_text.find("power latch released"), std::string::npos);

  std::filesystem::remove_all(dir_ + "/data/usbhd");
  r = RunAndSignal(dir_, {"--fpga", "absent"}, SIGTERM);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_EQ(r.stderr_text.find("power latch released"), std::string::npos);
}

// A FIFO where the setup file belongs does not hold the start: the program
// runs on the factory setup, says so, leaves the FIFO alone and ends on SIGTERM.
TEST_F(Headless, AFifoAsTheSetupFileNeitherBlocksTheStartNorTheEnd) {
  std::filesystem::create_directories(dir_ + "/data/flashdisk");
  const std::string fifo = dir_ + "/data/flashdisk/qar810.cnf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM);
  EXPECT_FALSE(r.signalled);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("is not a regular file"), std::string::npos) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("power latch released"), std::string::npos) << r.stderr_text;
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A port offset that would carry a server past port 65535, and a listen
// address that is no IPv4 address, are refused before anything starts, with
// a message that says what the option takes.
TEST_F(Headless, ABadPortOffsetOrListenAddressIsRefused) {
  const std::string offset_message =
      "--port-offset takes a number 0..57354: port 8181 plus the offset must stay at most 65535";
  const std::string listen_message = "--listen takes an IPv4 address of this host";
  const struct {
    const char* option;
    const char* value;
    const std::string& message;
  } cases[] = {
      {"--port-offset", "57355", offset_message}, {"--port-offset", "60000", offset_message},
      {"--port-offset", "-1", offset_message},    {"--listen", "999.1.1.1", listen_message},
      {"--listen", "1.2.3", listen_message},      {"--listen", "1.2.3.4.5", listen_message},
      {"--listen", "localhost", listen_message},  {"--listen", "::1", listen_message},
      {"--listen", "''", listen_message},
  };
  for (const auto& c : cases) {
    const std::string command = std::string(QAR_BINARY_DIR) + "/qar810 --headless --root " + dir_ + "/data " +
                                c.option + " " + c.value + " 2>&1; echo exit=$?";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
      char buf[512];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
    EXPECT_NE(out.find(c.message), std::string::npos) << c.option << " " << c.value << ": " << out;
    EXPECT_NE(out.find("exit=2"), std::string::npos) << c.option << " " << c.value << ": " << out;
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/data/flashdisk")) << "nothing was started";
  }
}

// On an address the host does not have, no server can listen: each says so,
// with the reason the system gave, and the program runs on and shuts down as
// usual.
TEST_F(Headless, EachServerThatCannotListenSaysWhy) {
  const ProgramRun r = RunAndSignal(dir_, {"--listen", "192.0.2.1"}, SIGTERM);
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  for (const char* server : {"command port", "REST server", "value snapshot server", "Modbus server"})
    EXPECT_NE(r.stderr_text.find(std::string(server) + ": cannot listen on 192.0.2.1:"), std::string::npos)
        << server << "\n"
        << r.stderr_text;
  EXPECT_EQ(r.stderr_text.find("(Success)"), std::string::npos) << r.stderr_text;
  EXPECT_NE(r.stderr_text.find("(Cannot assign requested address)"), std::string::npos) << r.stderr_text;
}

// The command port of the running program, as a client sees it: a line
// asked, the bytes that come back.
class CommandClient {
 public:
  explicit CommandClient(int port_offset) {
    const auto port = static_cast<uint16_t>(23 + port_offset);
    for (int i = 0; i < 500 && !s_.Valid(); ++i) {
      s_ = plat::net::TcpConnect("127.0.0.1", port, 1000);
      if (!s_.Valid()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The remote state is entered on the next background pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  bool Connected() const { return s_.Valid(); }
  bool Send(const std::string& text) {
    return plat::net::Send(s_, text.data(), text.size(), 5000) == static_cast<int>(text.size());
  }
  // Reads until `bytes` have come (or the time runs out), then a while longer
  // unless `then_ms` is 0: what came after them counts too.
  std::string Read(size_t bytes, int within_ms, int then_ms = 0) {
    std::string got;
    char buf[4096];
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(within_ms);
    while (got.size() < bytes && std::chrono::steady_clock::now() < until) {
      const int n = plat::net::Recv(s_, buf, sizeof buf, 100);
      if (n == plat::net::kClosed || n == plat::net::kError) return got;
      if (n > 0) got.append(buf, static_cast<size_t>(n));
    }
    for (int n; then_ms > 0 && (n = plat::net::Recv(s_, buf, sizeof buf, then_ms)) > 0;)
      got.append(buf, static_cast<size_t>(n));
    return got;
  }
  std::string AskLine(const std::string& line) {
    if (!Send(line + "\n")) return {};
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) got += Read(1, 1000);
    return got;
  }

 private:
  plat::net::Socket s_;
};

// Headless, nothing formats the time on screen: the clock the remote hour
// query reads runs all the same, two seconds later it shows two more.
TEST_F(Headless, TheRemoteClockRunsWithoutAWindow) {
  int first = -1, second = -1;
  std::string replies;
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM, [&](int port_offset) {
    CommandClient c(port_offset);
    ASSERT_TRUE(c.Connected());
    const auto seconds_of_day = [&] {
      const std::string reply = c.AskLine("HOURS ?");
      replies += reply;
      int h = -1, m = -1, s = -1;
      if (std::sscanf(reply.c_str(), ":HOURS %d,%d,%d", &h, &m, &s) != 3) return -1;
      return h * 3600 + m * 60 + s;
    };
    first = seconds_of_day();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    second = seconds_of_day();
  });
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  ASSERT_GE(first, 0) << replies;
  ASSERT_GE(second, 0) << replies;
  // Two seconds, give or take the second boundaries and a slow reply.
  const int moved = (second - first + 86400) % 86400;
  EXPECT_GE(moved, 2) << replies;
  EXPECT_LE(moved, 4) << replies;
}

// A hundred block queries in one send, as a client that does not wait for
// each block: a hundred blocks of 1,024 bytes come back, and nothing more.
TEST_F(Headless, BackToBackBlockQueriesAreAllAnswered) {
  constexpr size_t kQueries = 100, kBlockBytes = 1024;
  size_t got = 0;
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM, [&](int port_offset) {
    CommandClient c(port_offset);
    ASSERT_TRUE(c.Connected());
    std::string burst;
    for (size_t i = 0; i < kQueries; ++i) burst += "RDCBINARY\n";
    ASSERT_TRUE(c.Send(burst));
    got = c.Read(kQueries * kBlockBytes, 30000, 1000).size();
  });
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  EXPECT_EQ(got, kQueries * kBlockBytes);
}

// A fast run on the external sampling clock (20 kHz from the hardware file):
// the setup asks for it, the command port starts and stops the recording, and
// the record is read back here on its own terms (header, data offset, scans).
TEST_F(Headless, AFastRunOnTheExternalClockRecordsAReadableFile) {
  // A first start writes the setup file; the fast setup is made from it.
  ASSERT_EQ(RunAndSignal(dir_, {}, SIGTERM).exit_code, 0);
  const std::string cnf = dir_ + "/data/flashdisk/qar810.cnf";
  std::string setup = ReadAll(cnf);
  ASSERT_EQ(setup.size(), 34008u);
  setup[0x45] = 1;    // memory mode
  setup[0x46] = 1;    // recorded to a file
  setup[0x46e1] = 1;  // the external sampling clock
  setup[0x4560] = 3;  // started at once
  for (int i = 0; i < 36; ++i) setup[0x4c + i] = 0;
  setup[0x4c] = 1;  // input A1 alone, no logic word
  std::ofstream(cnf, std::ios::binary) << setup;
  std::ofstream(dir_ + "/data/hardware.ini") << "external_clock = 20000\ninput.A1 = sine 1 1000\n";

  const std::string path = dir_ + "/data/sdcard/FolderREC/File_Record_0001.rec";
  // On a loaded host the run may take a while to start and to end: the file's
  // own state says when, within generous limits.
  const auto wait_for = [](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  // The real time the run could have sampled in: from the start command to
  // the last growth of the file seen.
  std::chrono::steady_clock::time_point sent_on, grown_last;
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM, [&](int port_offset) {
    sent_on = std::chrono::steady_clock::now();
    ASSERT_TRUE(SendCommand(port_offset, "RECord ON"));
    wait_for([&] { return ReadAll(path).size() > 96u; });
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(SendCommand(port_offset, "RECord OFF"));
    size_t last = 0;
    wait_for([&] {  // the end of the recording: the file stops growing
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      const size_t now = ReadAll(path).size();
      const bool still = now == last;
      if (!still) grown_last = std::chrono::steady_clock::now();
      last = now;
      return still;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  });
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;

  const std::string rec = ReadAll(path);
  ASSERT_GT(rec.size(), 96u);
  const uint32_t trailer = At<uint32_t>(rec, 60);
  const uint32_t offset = At<uint32_t>(rec, 64);
  ASSERT_GE(offset, 96u);
  ASSERT_LE(static_cast<uint64_t>(offset) + trailer, rec.size());
  EXPECT_EQ(At<float>(rec, 20), 0.0f);   // the external clock has no period
  EXPECT_EQ(At<uint32_t>(rec, 24), 1u);  // the channel set: A1
  const uint64_t data = rec.size() - offset - trailer;
  ASSERT_EQ(data % 2, 0u);
  const uint64_t scans = data / 2;
  // Most of a second at 20 kHz (the program's start of the run and its end
  // take their share of real time), and never more than the clock gives in
  // the time the run was going: a loaded host may take the stop late.
  const double going = std::chrono::duration<double>(grown_last - sent_on).count();
  EXPECT_GT(scans, 10000u);
  EXPECT_LE(double(scans), 20000.0 * going) << going << " s";
  uint16_t lo = 65535, hi = 0;
  for (uint64_t i = 0; i < scans; ++i) {
    const uint16_t w = At<uint16_t>(rec, offset + 2 * i);
    lo = std::min(lo, w);
    hi = std::max(hi, w);
  }
  EXPECT_GT(hi - lo, 1000);  // the sine, not a constant word
}

// A Python client on the command port starts and stops a recording; the
// record reader takes the file it leaves.
TEST_F(Headless, APythonClientRecordsAReadableFile) {
  std::string out;
  const ProgramRun r = RunAndSignal(dir_, {}, SIGTERM, [&out](int port_offset) {
    const std::string cmd = std::string("/usr/bin/python3 ") + QAR_SOURCE_DIR +
                            "/tests/remote/peers/remote_client.py record " + std::to_string(23 + port_offset) + " 2>&1";
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[512];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
  });
  EXPECT_EQ(r.exit_code, 0) << r.stderr_text;
  // Running (waiting for its pre-trigger part or its end), then stopped.
  EXPECT_EQ(out.find("MODE ':MODE FILE\\n'\nRECORD ':RECORD WAIT "), 0u) << out;
  EXPECT_NE(out.find("\nRECORD ':RECORD OFF\\n'\n"), std::string::npos) << out;
  std::vector<std::string> records;
  for (const auto& e : std::filesystem::directory_iterator(dir_ + "/data/sdcard/FolderREC"))
    if (e.path().extension() == ".rec") records.push_back(e.path().filename().string());
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(plat::InitDataRoot(dir_ + "/data"));
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(("\\SD card\\FolderREC\\" + records[0]).c_str(), false), kRecordReadOk);
  EXPECT_GT(reader.Image().scan_count, 100u);  // a second of 1 ms sampling, give or take
}

}  // namespace
