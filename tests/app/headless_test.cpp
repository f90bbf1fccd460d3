// The program itself: `qar810 --headless` starts, runs, and on SIGTERM or
// SIGINT shuts down by the instrument's own path and exits with code 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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

// Starts the program on the data root, waits until it runs, sends the
// signal, waits for its end.
ProgramRun RunAndSignal(const std::string& root, std::vector<std::string> extra, int sig) {
  const std::string log = root + "/stderr.txt";
  std::filesystem::remove(log);  // a log of an earlier run must not look like this one's
  // Its servers on ports of their own, away from the instrument's.
  const std::string offset = std::to_string(20000 + getpid() % 20000);
  std::vector<std::string> args = {QAR_BINARY_DIR "/qar810", "--headless", "--root", root + "/data",
                                   "--port-offset", offset};
  args.insert(args.end(), extra.begin(), extra.end());
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* f = std::freopen(log.c_str(), "w", stderr);
    (void)f;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun r;
  // Ready once it reports its data root (the signal handler is in place by then).
  for (int i = 0; i < 3000 && ReadAll(log).find("data root") == std::string::npos; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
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

}  // namespace
