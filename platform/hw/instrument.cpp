// The instrument as a whole: configuration from the hardware file and the
// host options, power-on, the power button, the battery and its ADC, the
// module EEPROM files, and what tests watch.
#include "platform/hw/instrument.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <type_traits>

#include "platform/hw/adc.h"
#include "platform/hw/detail/model.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/data_root.h"
#include "platform/os/detail/write_all.h"
#include "platform/os/wlan.h"

namespace plat::hw {
namespace detail {
namespace {

// The one owner of the running model. It holds null until Rebuild fills it, through a
// configuration or through the first call of M().
std::unique_ptr<Model>& Slot() {
  static std::unique_ptr<Model> m;
  return m;
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) a++;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) b--;
  return std::string(s.substr(a, b - a));
}

// Takes the whole text or nothing: leftover characters or a value outside lo..hi give false and
// leave *out as it was. Base 0 lets strtol read "0x10" as 16 and "010" as 8.
bool Int(std::string_view s, long lo, long hi, long* out) {
  const std::string t(s);
  // strtol turns an empty text into 0 with nothing left over, so without this test a missing value
  // would pass as zero.
  if (t.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 0);
  if (*end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// "A".."J" or "0".."9".
int ModuleIndex(std::string_view s) {
  if (s.size() == 1 && std::toupper(static_cast<unsigned char>(s[0])) >= 'A' &&
      std::toupper(static_cast<unsigned char>(s[0])) <= 'J')
    return std::toupper(static_cast<unsigned char>(s[0])) - 'A';
  long v;
  return Int(s, 0, 9, &v) ? static_cast<int>(v) : -1;
}

// "A1".."J20" or "0".."199".
int ChannelIndex(std::string_view s) {
  long v;
  // The plain number is tried first. "B3" fails it because of its letter and goes on to module 1,
  // input 3: 1 * 20 + 3 - 1 = 22. The step is 20 whatever the model.
  if (Int(s, 0, 199, &v)) return static_cast<int>(v);
  if (s.size() < 2) return -1;
  const int m = ModuleIndex(s.substr(0, 1));
  if (m < 0 || !Int(s.substr(1), 1, 20, &v)) return -1;
  return m * 20 + static_cast<int>(v) - 1;
}

// "K1".."K4" or "1".."4" -> 0..3; "DI1".."DI12" or "1".."12" -> 0..11.
int Numbered(std::string_view s, std::string_view prefix, long count) {
  // The prefix must be passed in lower case, since it is compared with the lowered text. It is
  // optional: "DI12" and "12" both give 11.
  std::string t = Lower(s);
  if (t.rfind(prefix, 0) == 0) t = t.substr(prefix.size());
  long v;
  return Int(t, 1, count, &v) ? static_cast<int>(v) - 1 : -1;
}

// Items are parted by white space, and one trailing comma is dropped from each. A bare voltage is
// a point at time 0 and may only come first. Success means at least one point and strictly
// increasing times, which BatteryMillivolts needs for front(), back() and its division; *out is
// replaced only then. "0:12600, 60000:11400" gives two points.
bool ParseBattery(std::string_view v, std::vector<std::pair<uint64_t, int>>* out) {
  std::vector<std::pair<uint64_t, int>> pts;
  std::istringstream in{std::string(v)};
  std::string item;
  while (in >> item) {
    if (!item.empty() && item.back() == ',') item.pop_back();
    const size_t colon = item.find(':');
    long t = 0, mv;
    if (colon == std::string::npos) {
      if (!Int(item, 0, 30000, &mv) || !pts.empty()) return false;
    } else if (!Int(std::string_view(item).substr(0, colon), 0, 0x7FFFFFFF, &t) ||
               !Int(std::string_view(item).substr(colon + 1), 0, 30000, &mv) ||
               (!pts.empty() && static_cast<uint64_t>(t) <= pts.back().first)) {
      return false;
    }
    pts.emplace_back(static_cast<uint64_t>(t), static_cast<int>(mv));
  }
  if (pts.empty()) return false;
  *out = pts;
  return true;
}

// "00-50-C2-8A-10-05" (or with colons).
bool ParseMac(std::string_view s, uint8_t* mac) {
  const std::string t(s);
  unsigned v[6];
  char sep[5];
  // Eleven conversions are six bytes and five separators. %2x would also take a single digit, so
  // the length of 17 is tested too, which shuts out trailing text as well. mac is written after
  // the last test, so a refused text leaves it alone.
  if (std::sscanf(t.c_str(), "%2x%c%2x%c%2x%c%2x%c%2x%c%2x", &v[0], &sep[0], &v[1], &sep[1], &v[2], &sep[2], &v[3],
                  &sep[3], &v[4], &sep[4], &v[5]) != 11 ||
      t.size() != 17)
    return false;
  for (char c : sep)
    if (c != '-' && c != ':') return false;
  for (int i = 0; i < 6; i++) mac[i] = static_cast<uint8_t>(v[i]);
  return true;
}

// "SSID; QUALITY; AUTH; CIPHER; PASS PHRASE" (the pass phrase may be empty).
bool ParseAirNetwork(std::string_view v, plat::wlan::AirNetwork* out, std::string* why) {
  std::vector<std::string> f;
  size_t at = 0;
  // Four semicolons are looked for and the rest of the text is the pass phrase, which may
  // therefore contain semicolons itself.
  for (int i = 0; i < 4; i++) {
    const size_t semi = v.find(';', at);
    if (semi == std::string_view::npos)
      return *why = "a network takes 'SSID; quality; auth; cipher; pass phrase'", false;
    f.push_back(Trim(v.substr(at, semi - at)));
    at = semi + 1;
  }
  f.push_back(Trim(v.substr(at)));
  long q;
  if (f[0].empty() || f[0].size() > 32) return *why = "an SSID takes 1..32 characters", false;
  // Above 100: what a faulty driver reports.
  if (!Int(f[1], 0, 255, &q)) return *why = "a signal quality takes 0..255 (0..100, above: a faulty driver)", false;
  static const std::pair<const char*, uint32_t> kAuth[] = {{"open", plat::wlan::kAuthOpen},
                                                           {"shared", plat::wlan::kAuthShared},
                                                           {"wpapsk", plat::wlan::kAuthWpaPsk},
                                                           {"wpa2psk", plat::wlan::kAuthRsnaPsk}};
  static const std::pair<const char*, uint32_t> kCipher[] = {{"none", plat::wlan::kCipherNone},
                                                             {"wep", plat::wlan::kCipherWep40},
                                                             {"tkip", plat::wlan::kCipherTkip},
                                                             {"aes", plat::wlan::kCipherCcmp}};
  bool auth = false, cipher = false;
  // A match writes straight into *out, so a refusal further down can leave it partly filled.
  for (const auto& [name, value] : kAuth)
    if (Lower(f[2]) == name) out->default_auth = value, auth = true;
  for (const auto& [name, value] : kCipher)
    if (Lower(f[3]) == name) out->default_cipher = value, cipher = true;
  if (!auth) return *why = "an authentication takes open, shared, WPAPSK or WPA2PSK", false;
  if (!cipher) return *why = "a cipher takes none, WEP, TKIP or AES", false;
  if (f[4].size() > 63) return *why = "a pass phrase takes at most 63 characters", false;
  out->ssid = plat::Utf8ToCp1252(f[0]);
  out->signal_quality = static_cast<uint32_t>(q);
  out->pass_phrase = plat::Utf8ToCp1252(f[4]);
  return true;
}

const char* kFileName = kHardwareFileName;

// Module 0 gives "eeprom-module-A.bin". Without a data root the path is empty, which PersistEeprom
// and LoadEeproms take as nothing to write or read.
std::string EepromFile(int module) {
  if (plat::DataRoot().empty()) return "";
  return plat::DataRootFile(std::string("eeprom-module-") + static_cast<char>('A' + module) + ".bin");
}

// Fills the memory with 0xFF and puts six 16-bit words at its start, high byte first. The weld
// number goes to module 0 alone; the others get 0 in its place.
void DefaultEeprom(uint8_t* mem, int module, uint16_t weld) {
  std::fill(mem, mem + kEepromBytes, 0xFF);
  // Adjusted on 2024-01-01: the upper 32 bits of its 64-bit file time.
  const uint64_t filetime = (1704067200ull + 11644473600ull) * 10000000ull;
  // The result is 0x01DA3C45. Word 3 takes the low half 0x3C45 and word 4 the high half 0x01DA, so
  // the halves lie low first although the bytes within a word lie high first.
  const uint32_t date = static_cast<uint32_t>(filetime >> 32);
  uint16_t w[6] = {0,
                   0,
                   static_cast<uint16_t>(module == 0 ? weld : 0),
                   static_cast<uint16_t>(date),
                   static_cast<uint16_t>(date >> 16),
                   0};
  // The sum of words 1 to 4, cut to 16 bits, so it has to follow them. With a weld number of 0 it
  // is 0x3C45 + 0x01DA = 0x3E1F.
  w[5] = static_cast<uint16_t>(w[1] + w[2] + w[3] + w[4]);
  for (int i = 0; i < 6; i++) {
    mem[2 * i] = static_cast<uint8_t>(w[i] >> 8);
    mem[2 * i + 1] = static_cast<uint8_t>(w[i]);
  }
}

// Goes through model, modules, fpga and battery in that order and returns at the first refusal,
// with the fields set before it kept in *cfg. An option without a value leaves the file's setting.
bool ApplyOptions(const InstrumentOptions& o, Config* cfg, std::string* err) {
  if (o.model) {
    if (*o.model != 810 && *o.model != 710) return *err = "model takes 810 or 710", false;
    cfg->model = *o.model;
  }
  if (o.modules) {
    if (*o.modules < 0 || *o.modules > 10) return *err = "modules takes 0..10", false;
    cfg->modules = *o.modules;
  }
  if (o.fpga) {
    bool ok;
    const FpgaKind k = ParseFpgaKind(*o.fpga, &ok);
    if (!ok) return *err = "fpga takes present, blank, bad or absent", false;
    cfg->fpga = k;
  }
  if (o.battery_mv) {
    if (*o.battery_mv < 0 || *o.battery_mv > 30000) return *err = "battery takes 0..30000 mV", false;
    // One point at time 0 is a constant voltage; it replaces a whole profile from the file.
    cfg->battery = {{0, *o.battery_mv}};
  }
  return true;
}

}  // namespace

// Writes beside the target and renames over it, so that a reader of path finds either the old
// contents or the complete new ones. A failed write or rename removes the temporary file and
// leaves the old one in place. Sharing the directory keeps the rename within one file system.
bool WriteFileAtomic(const std::string& path, const uint8_t* data, size_t len) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (!plat::detail::WriteSyncClose(fd, data, len) || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

// Guards the model. It is recursive because functions that hold it call others that lock it again:
// ReadAuxAdc calls BatteryMillivolts, and InputVoltage reaches Model() through InputsPerModule. A
// plain mutex would deadlock there.
std::recursive_mutex& Mu() {
  static std::recursive_mutex mu;
  return mu;
}

// Builds the default instrument on first use. The reference dies with the next Rebuild, so hold
// Mu() while using it and fetch it anew afterwards.
Model& M() {
  if (!Slot()) Rebuild(Config());
  return *Slot();
}

// Milliseconds since the model was built; the times of a battery profile count from that moment.
uint64_t NowMs() { return plat::TickCount64() - M().power_on_ms; }

Config::Config() {
  for (double& t : module_temp) t = 23.0;
  for (int ch = 0; ch < 200; ch++) {
    inputs[ch].kind = Signal::Sine;
    inputs[ch].amp = 1.0;
    inputs[ch].freq = 1.0;
    // Spreads the inputs of a module evenly over one period: channel 5 gets 5 / 20 = 0.25, and so
    // does channel 25, the same input one module on.
    inputs[ch].phase = (ch % 20) / 20.0;
  }
  const double freqs[4] = {50, 1000, 5, 100}, duties[4] = {0.5, 0.5, 0.5, 0.25};
  for (int n = 0; n < 4; n++) {
    special[n].freq = freqs[n];
    special[n].duty = duties[n];
  }
}

Model::Model(const Config& c) : cfg(c) {}

// An unknown word returns Present too, so *ok is what tells it from a real "present".
FpgaKind ParseFpgaKind(std::string_view s, bool* ok) {
  *ok = true;
  const std::string v = Lower(s);
  if (v == "present") return FpgaKind::Present;
  if (v == "blank") return FpgaKind::Blank;
  if (v == "bad") return FpgaKind::Bad;
  if (v == "absent") return FpgaKind::Absent;
  *ok = false;
  return FpgaKind::Present;
}

// Stores into *cfg as it reads, so after a failure *cfg holds the lines before the bad one;
// ConfigureFromText throws it away then. A setting given twice takes the later value. An empty
// text succeeds and changes nothing.
bool ParseHardwareText(std::string_view text, Config* cfg, std::string* err) {
  std::vector<std::pair<int, Signal>> named;   // applied after input.default
  std::map<long, plat::wlan::AirNetwork> air;  // wifi.N, in the order of N
  // Kept aside until the loop ends, so input.default may stand before or after the lines for
  // single inputs.
  std::optional<Signal> all;
  size_t pos = 0;
  int line_no = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    line_no++;
    // The cut comes before the split into key and value, so a '#' also ends a value, such as a
    // pass phrase.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::string l = Trim(line);
    if (l.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& msg) {
      *err = std::string(kFileName) + ":" + std::to_string(line_no) + ": " + msg;
      return false;
    };
    // The split is at the first '='; later ones belong to the value. Keys are lowered, while
    // values keep their case, which SSIDs and pass phrases need.
    const size_t eq = l.find('=');
    if (eq == std::string::npos) return fail("expected 'key = value'");
    const std::string key = Lower(Trim(std::string_view(l).substr(0, eq)));
    const std::string value = Trim(std::string_view(l).substr(eq + 1));
    std::string why;
    long v;
    // A flag set by one of two words: true for `yes`, false for `no`.
    auto two_words = [&](const char* yes, const char* no, bool* flag) {
      const std::string word = Lower(value);
      if (word != yes && word != no) return fail(key + " takes " + yes + " or " + no);
      *flag = word == yes;
      return true;
    };
    // A whole number within lo..hi.
    auto whole = [&](long lo, long hi, auto* field) {
      // The limits must fit the type of the field, because the checked long is cast to it.
      if (!Int(value, lo, hi, &v)) return fail(key + " takes " + std::to_string(lo) + ".." + std::to_string(hi));
      *field = static_cast<std::remove_pointer_t<decltype(field)>>(v);
      return true;
    };
    if (key == "model") {
      if (!Int(value, 710, 810, &v) || (v != 710 && v != 810)) return fail("model takes 810 or 710");
      cfg->model = static_cast<int>(v);
    } else if (key == "modules") {
      if (!whole(0, 10, &cfg->modules)) return false;
    } else if (key == "fpga") {
      bool ok;
      cfg->fpga = ParseFpgaKind(value, &ok);
      if (!ok) return fail("fpga takes present, blank, bad or absent");
    } else if (key == "fpga_version") {
      if (!whole(0, 65535, &cfg->fpga_version)) return false;
    } else if (key == "battery") {
      if (!ParseBattery(value, &cfg->battery))
        return fail("battery takes mV, or a profile of increasing 'ms:mV' points (mV 0..30000)");
    } else if (key == "touch") {
      if (Lower(value) == "none")
        cfg->touch = -1;
      else if (Int(value, 0, 2, &v))
        cfg->touch = static_cast<int>(v);
      else
        return fail("touch takes 0, 1, 2 or none");
    } else if (key == "touch_x_range" || key == "touch_y_range") {
      if (!Int(value, 0, 65535, &v) || (v != 0 && v < 1023)) return fail(key + " takes 0 or 1023..65535");
      (key == "touch_x_range" ? cfg->touch_x_range : cfg->touch_y_range) = static_cast<int>(v);
    } else if (key == "clock_chip") {
      if (!two_words("present", "absent", &cfg->clock_chip)) return false;
    } else if (key == "board_option") {
      if (!two_words("present", "absent", &cfg->board_option)) return false;
    } else if (key == "fifo_frames") {
      if (!whole(16, 65536, &cfg->fifo_frames)) return false;
    } else if (key == "eeprom_busy_polls") {
      if (!whole(0, 100, &cfg->eeprom_busy_polls)) return false;
    } else if (key == "external_clock") {
      char* e = nullptr;
      const double hz = std::strtod(value.c_str(), &e);
      // The negated form also refuses "nan", which strtod accepts and which would slip through a
      // test for hz <= 0 or hz > 1e6.
      if (value.empty() || *e || !(hz > 0 && hz <= 1e6))
        return fail("external_clock takes a frequency in Hz, above 0 up to 1000000");
      cfg->external_clock_hz = hz;
    } else if (key == "weld_number") {
      if (!whole(0, 65535, &cfg->weld_number)) return false;
    } else if (key == "serial") {
      if (!whole(1, 65534, &cfg->serial)) return false;
    } else if (key == "printer") {
      if (!two_words("present", "absent", &cfg->printer)) return false;
    } else if (key == "calibration") {
      if (!two_words("factory", "missing", &cfg->calibrated)) return false;
    } else if (key.rfind("module.", 0) == 0 && key.size() > 19 &&
               key.compare(key.size() - 12, 12, ".temperature") == 0) {
      // "module." has 7 characters and ".temperature" 12, together 19; what lies between names the
      // module. "module.b.temperature" has 20 and leaves "b", module 1.
      const int m = ModuleIndex(std::string_view(key).substr(7, key.size() - 19));
      char* e = nullptr;
      const double t = std::strtod(value.c_str(), &e);
      if (m < 0) return fail("unknown module in '" + key + "'");
      if (*e || value.empty() || !(t >= -40 && t <= 85)) return fail("a module temperature takes -40..85");
      cfg->module_temp[m] = t;
    } else if (key.rfind("calibration.", 0) == 0) {
      const int m = ModuleIndex(std::string_view(key).substr(12));
      if (m < 0) return fail("unknown module in '" + key + "'");
      if (!ParseSignal(value, &cfg->calibration[m], &why)) return fail(why);
    } else if (key.rfind("input.", 0) == 0) {
      Signal s;
      if (!ParseSignal(value, &s, &why)) return fail(why);
      const std::string name = key.substr(6);
      if (name == "default") {
        all = s;
      } else {
        const int ch = ChannelIndex(name);
        if (ch < 0) return fail("unknown input '" + name + "' (A1..J20 or 0..199)");
        named.emplace_back(ch, s);
      }
    } else if (key.rfind("special.", 0) == 0) {
      const int n = Numbered(std::string_view(key).substr(8), "k", 4);
      if (n < 0) return fail("unknown special input in '" + key + "' (K1..K4)");
      if (!ParsePulse(value, &cfg->special[n], &why)) return fail(why);
    } else if (key == "logic") {
      if (!ParseLogicWord(value, &cfg->logic, &why)) return fail(why);
    } else if (key.rfind("logic.", 0) == 0) {
      const int n = Numbered(std::string_view(key).substr(6), "di", 12);
      if (n < 0) return fail("unknown logic input in '" + key + "' (DI1..DI12)");
      if (!ParseLogicBit(value, &cfg->logic.bits[n], &why)) return fail(why);
    } else if (key == "ethernet") {
      if (!two_words("plugged", "unplugged", &cfg->network.ethernet_plugged)) return false;
    } else if (key == "ethernet_mac" || key == "wifi_mac") {
      if (!ParseMac(value, key == "wifi_mac" ? cfg->network.wifi_mac : cfg->network.ethernet_mac))
        return fail(key + " takes six hexadecimal bytes, 00-50-C2-8A-10-05");
    } else if (key == "wifi") {
      if (!two_words("present", "absent", &cfg->network.wifi_fitted)) return false;
    } else if (key == "wifi_address") {
      unsigned a, b, c, d;
      char tail;
      if (std::sscanf(value.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 ||
          d > 255)
        return fail("wifi_address takes a dotted quad, 192.168.43.17");
      cfg->network.wifi_dhcp_address = value;
    } else if (key.rfind("wifi.", 0) == 0) {
      long n;
      if (!Int(std::string_view(key).substr(5), 1, 16, &n))
        return fail("unknown network in '" + key + "' (wifi.1 .. wifi.16)");
      // air[n] reuses the entry of a number already seen, so a repeated wifi.N replaces the
      // earlier network instead of adding a second one.
      if (!ParseAirNetwork(value, &air[n], &why)) return fail(why);
    } else {
      return fail("unknown key '" + key + "'");
    }
    if (end == text.size()) break;
  }
  // The default goes first, then the single inputs in file order; the other way round it would
  // wipe them. For an input named twice the last line wins.
  if (all)
    for (Signal& s : cfg->inputs) s = *all;
  for (const auto& [ch, s] : named) cfg->inputs[ch] = s;
  // The numbers serve for sorting only: wifi.2 and wifi.7 alone are appended one after the other,
  // with no gap.
  for (const auto& [n, network] : air) cfg->network.networks.push_back(network);
  return true;
}

// Saves the whole memory of one module from the current model. Both the on_commit callback and
// SetModuleEeprom come here. Without a data root the contents last only as long as the model.
void PersistEeprom(int module) {
  const std::string path = EepromFile(module);
  if (!path.empty()) WriteFileAtomic(path, M().eeprom[module].mem, kEepromBytes);
}

// Loads ten modules, fitted or not. A module without a file keeps the default contents.
void LoadEeproms(Model& m) {
  for (int i = 0; i < 10; i++) {
    uint8_t* mem = m.eeprom[i].mem;
    DefaultEeprom(mem, i, m.cfg.weld_number);
    const std::string path = EepromFile(i);
    if (path.empty()) continue;
    std::ifstream f(path, std::ios::binary);
    if (!f) continue;
    // Clears the defaults before the read, so that a file shorter than 4096 bytes ends in 0xFF and
    // not in leftover default words. Bytes beyond 4096 are not read.
    std::fill(mem, mem + kEepromBytes, 0xFF);
    f.read(reinterpret_cast<char*>(mem), kEepromBytes);
  }
}

// Puts a new model in place of the old one; ConfigureFromText holds Mu() around it. Interrupts are
// stopped first, because the assignment to Slot() destroys the model they were set up with.
void Rebuild(const Config& cfg) {
  if (Slot()) StopAllInterrupts();
  // The slot is filled before the devices are set up, so a call of M() from here on finds this
  // model and does not start another Rebuild.
  Slot() = std::make_unique<Model>(cfg);
  Model& m = *Slot();
  m.power_on_ms = plat::TickCount64();
  // An absent chip is simply not attached to its bus. Modules from cfg.modules upward are treated
  // alike below: they have a memory but no place on a bus.
  if (cfg.clock_chip) m.rtc_bus.Attach(&m.rtc);
  for (int i = 0; i < 10; i++) {
    m.eeprom[i].busy_polls = cfg.eeprom_busy_polls;
    // The callback captures the index, not a pointer, and looks the memory up through M() when it
    // runs.
    m.eeprom[i].on_commit = [i] { PersistEeprom(i); };
    if (i < cfg.modules) m.module_bus[i].Attach(&m.eeprom[i]);
  }
  LoadEeproms(m);
  m.touch = MakeTouchController(cfg.touch, cfg.touch_x_range, cfg.touch_y_range);
  ResetFpga(m);
  InitGpioStates(m);
}

}  // namespace detail

using detail::Lock;
using detail::M;
using detail::Mu;

// Powers the instrument on even when something is refused. A bad text is dropped whole in favour
// of the defaults, the options are still applied, and the result is false. If both are bad, the
// message about the text is the one reported.
bool ConfigureFromText(std::string_view text, const InstrumentOptions& options, std::string* error) {
  std::string err;
  detail::Config cfg;
  bool ok = detail::ParseHardwareText(text, &cfg, &err);
  // Removes the settings taken from the lines before the bad one.
  if (!ok) cfg = detail::Config();
  std::string opt_err;
  if (!detail::ApplyOptions(options, &cfg, &opt_err)) {
    ok = false;
    if (err.empty()) err = opt_err;
  }
  {
    Lock lk(Mu());
    detail::Rebuild(cfg);
  }
  plat::wlan::Configure(cfg.network);
  detail::InstallProgramFiles();
  if (error) *error = ok ? "" : err;
  return ok;
}

// No data root or no file leaves the text empty, which counts as valid and gives the defaults. A
// refused configuration returns before the factory files are written.
bool Configure(const InstrumentOptions& options, std::string* error) {
  std::string text;
  if (!plat::DataRoot().empty()) {
    std::ifstream f(plat::DataRootFile(kHardwareFileName), std::ios::binary);
    if (f) text.assign(std::istreambuf_iterator<char>(f), {});
  }
  if (!ConfigureFromText(text, options, error)) return false;
  Lock lk(Mu());
  detail::WriteFactoryFiles(M().cfg);
  return true;
}

int Model() {
  Lock lk(Mu());
  return M().cfg.model;
}

int ModuleCount() {
  Lock lk(Mu());
  return M().cfg.modules;
}

int InputsPerModule() { return Model() == 710 ? 10 : 20; }

void PressPowerButton() {
  Lock lk(Mu());
  // The flag goes first: RefreshPin is passed just the pin, so the new state has to be in the
  // model by then.
  M().button = true;
  detail::RefreshPin(kPinPowerButton);
}

void ReleasePowerButton() {
  Lock lk(Mu());
  M().button = false;
  detail::RefreshPin(kPinPowerButton);
}

uint32_t PowerOffCount() {
  Lock lk(Mu());
  return M().power_off_count;
}

// ---- battery and ADC ----
void SetBatteryMillivolts(int mv) {
  Lock lk(Mu());
  // The clamp keeps the value at 0 or above, because BatteryMillivolts takes a negative override
  // as none being set.
  M().battery_override = std::clamp(mv, 0, 30000);
}

// An override wins; otherwise the profile is read at the time since power-on. Up to the first
// point the first voltage holds, after the last point the last one, so a single point is a
// constant.
int BatteryMillivolts() {
  Lock lk(Mu());
  detail::Model& m = M();
  if (m.battery_override >= 0) return m.battery_override;
  const auto& p = m.cfg.battery;
  const uint64_t t = detail::NowMs();
  if (t <= p.front().first) return p.front().second;
  for (size_t i = 1; i < p.size(); i++) {
    if (t <= p[i].first) {
      // Linear between neighbours: with 0:12600 and 60000:11400, at 15000 ms u is 0.25 and the
      // result 12600 - 300 = 12300. Here t lies above p[i - 1].first, so the unsigned subtraction
      // cannot wrap, and increasing times keep the divisor above 0.
      const double u = static_cast<double>(t - p[i - 1].first) / static_cast<double>(p[i].first - p[i - 1].first);
      return static_cast<int>(std::lround(p[i - 1].second + u * (p[i].second - p[i - 1].second)));
    }
  }
  return p.back().second;
}

void SetAdcFailure(bool fail) {
  Lock lk(Mu());
  M().adc_fail = fail;
}

bool InitAdcLib() {
  Lock lk(Mu());
  M().adc_lib = true;
  return true;
}

double AuxAdcMicrovoltsPerCount(int channel) { return channel >= 0 && channel < kAdcChannels ? 100.0 : 0.0; }

int ReadAuxAdc(int channel) {
  Lock lk(Mu());
  // -1 stands for a failure: InitAdcLib not called, a fault set by SetAdcFailure, or an unknown
  // channel. Valid channels other than the battery's read 0.
  if (!M().adc_lib || M().adc_fail || channel < 0 || channel >= kAdcChannels) return -1;
  if (channel != kAdcBatteryChannel) return 0;
  const double volts = BatteryMillivolts() / 10000.0;  // the 1:10 divider
  // 12600 mV is 1.26 V behind the divider, which at 100 uV per count makes 12600 counts. The
  // channel was checked above, so the divisor is not 0.0.
  return static_cast<int>(std::clamp(std::lround(volts * 1e6 / AuxAdcMicrovoltsPerCount(channel)), 0L, 65535L));
}

// ---- FPGA observation ----
InstrumentOutputs Outputs() {
  Lock lk(Mu());
  const detail::Fpga& f = M().fpga;
  InstrumentOutputs o;
  // Register offsets count bytes while regs holds 16-bit words, hence the halving.
  o.alarm_outputs = f.regs[RegAlarmOutputs / 2];
  o.buzzer_divider = f.regs[RegBuzzerDivider / 2];
  // A divider of 250 gives 500000 / 500 = 1000 Hz. Zero is tested first to keep it out of the
  // division.
  o.buzzer_hz = o.buzzer_divider == 0 || o.buzzer_divider == kBuzzerSilence ? 0 : 500000.0 / (2.0 * o.buzzer_divider);
  o.backlight = f.regs[RegBacklight / 2];
  o.blink = f.regs[RegBlinkOutput / 2];
  for (int n = 0; n < 4; n++) o.special_input_mode[n] = f.regs[RegSpecialInputMode / 2 + n];
  return o;
}

uint16_t FpgaRegisterWritten(uint32_t offset) {
  Lock lk(Mu());
  // The mask keeps the index within 128 words: offset 0x100 wraps round to word 0. An odd offset
  // gives the word that contains it.
  return M().fpga.regs[(offset >> 1) & 0x7F];
}

std::vector<FpgaWrite> FpgaWriteLog() {
  Lock lk(Mu());
  return M().fpga.log.Items();
}

std::vector<FpgaWrite> FpgaWriteLog(uint32_t offset) {
  // Works on a copy taken under the lock by the other overload, so the filtering itself needs no
  // lock.
  std::vector<FpgaWrite> all = FpgaWriteLog(), out;
  for (const FpgaWrite& w : all)
    if (w.offset == offset) out.push_back(w);
  return out;
}

void ClearFpgaWriteLog() {
  Lock lk(Mu());
  M().fpga.log.Clear();
}

bool FpgaConfigured() {
  Lock lk(Mu());
  return M().fpga.configured;
}

uint16_t FpgaVersion() {
  Lock lk(Mu());
  // Goes through the FPGA's read path, whereas FpgaRegisterWritten gives back what was stored.
  return detail::FpgaRead(RegVersion);
}

void SetFpgaInitStuck(bool stuck) {
  Lock lk(Mu());
  M().fpga.init_stuck = stuck;
}

ScanSlotWords ScanSlot(int slot) {
  Lock lk(Mu());
  // A slot outside 0..511 gives three zero words.
  return slot >= 0 && slot < 512 ? M().fpga.slots[slot] : ScanSlotWords{};
}

int ScanSlotCount() {
  Lock lk(Mu());
  return M().fpga.scan_length + 1;
}

FifoStats GetFifoStats() {
  Lock lk(Mu());
  // Has to come before the counts are copied, or they would be those of the last catch-up.
  detail::FpgaCatchup();
  const detail::Fpga& f = M().fpga;
  return FifoStats{f.made, f.lost, static_cast<uint32_t>(f.count)};
}

// ---- signals ----
bool SetInputSignal(int channel, std::string_view spec, std::string* error) {
  detail::Signal s;
  if (channel < 0 || channel >= 200) return error && (*error = "channel outside 0..199", false);
  // Parsed into a local before the lock is taken, so a bad spec leaves the running signal
  // untouched.
  if (!detail::ParseSignal(spec, &s, error)) return false;
  Lock lk(Mu());
  // The catch-up runs before the store, so whatever it makes up for is still computed from the old
  // signal. The setters below keep the same order.
  detail::FpgaCatchup();
  M().cfg.inputs[channel] = s;
  return true;
}

bool SetSpecialInput(int input, std::string_view spec, std::string* error) {
  detail::Pulse p;
  if (input < 0 || input >= 4) return error && (*error = "special input outside 0..3", false);
  if (!detail::ParsePulse(spec, &p, error)) return false;
  Lock lk(Mu());
  detail::FpgaCatchup();
  M().cfg.special[input] = p;
  return true;
}

bool SetLogicInputs(std::string_view spec, std::string* error) {
  detail::LogicSpec l;
  if (!detail::ParseLogicWord(spec, &l, error)) return false;
  Lock lk(Mu());
  detail::FpgaCatchup();
  M().cfg.logic = l;
  return true;
}

void SetModuleTemperature(int module, double celsius) {
  if (module < 0 || module >= 10) return;
  Lock lk(Mu());
  detail::FpgaCatchup();
  M().cfg.module_temp[module] = celsius;
}

double InputVoltage(int channel) {
  if (channel < 0 || channel >= 200) return 0;
  Lock lk(Mu());
  detail::Model& m = M();
  // The module decides which terminal temperature applies. Channel 45 belongs to module 2 with 20
  // inputs per module and to module 4 with 10. With 10, channels from 100 up would pass module 9
  // and are held there.
  const int card = std::min(channel / InputsPerModule(), 9);
  // One reading of the clock serves both time arguments, so they agree.
  const uint64_t now = plat::TickCount64();
  return detail::SignalVolts(m.cfg.inputs[channel], static_cast<double>(now - m.power_on_ms) / 1000.0, now,
                             static_cast<uint32_t>(channel), m.cfg.module_temp[card]);
}

// ---- EEPROMs ----
std::vector<uint8_t> ModuleEeprom(int module) {
  if (module < 0 || module >= 10) return {};
  Lock lk(Mu());
  const uint8_t* mem = M().eeprom[module].mem;
  return std::vector<uint8_t>(mem, mem + kEepromBytes);
}

void SetModuleEeprom(int module, const std::vector<uint8_t>& bytes) {
  if (module < 0 || module >= 10) return;
  Lock lk(Mu());
  uint8_t* mem = M().eeprom[module].mem;
  // Short data ends up padded with 0xFF, and data beyond 4096 bytes is cut off. The result goes to
  // the module's file at once.
  std::fill(mem, mem + kEepromBytes, 0xFF);
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), kEepromBytes)), mem);
  detail::PersistEeprom(module);
}

}  // namespace plat::hw
