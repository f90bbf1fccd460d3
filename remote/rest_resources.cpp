#include "remote/rest_resources.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "remote/rest_server.h"

namespace {

constexpr size_t kMaxPathChars = 259;  // longest instrument path walked
constexpr size_t kHostNameMax = 63;    // longest host name taken from "Host: "
constexpr size_t kUnitCutValues = 7;
constexpr size_t kUnitCutConfig = 6;

// Index texts of the configuration members; an index outside a table has no
// text, and its member is left out.
constexpr const char* kNumberFormats[] = {"basic", "thermo", "expo", "fixe"};
constexpr const char* kThermocouples[] = {"J", "K", "T", "S", "B", "E", "N", "C", "L", "R"};
constexpr const char* kTemperatureUnits[] = {"°C", "°F", "°K"};
constexpr const char* kFunctions[] = {"no",          "unitChange",         "aX + b",        "a|X| + b",  "aX² + bX + c",
                                      "a ln(X) + b", "a sqrt(dX + c) + b", "a exp(cX) + b", "a(1/X) + b"};
constexpr const char* kOperations[] = {"+", "-", "x", "/"};

template <size_t N>
const char* IndexText(const char* const (&table)[N], unsigned index) {
  return index < N ? table[index] : nullptr;
}

// Members are added only with a value the JSON library accepts: valid UTF-8
// texts and finite numbers; otherwise the member is left out.
void SetUtf8(json_t* object, const char* key, std::string_view utf8) {
  json_object_set_new(object, key, json_stringn(utf8.data(), utf8.size()));
}
// Serialises the root (and releases it), then sends header and text at once.
void SendJson(plat::net::Socket& connection, json_t* root) {
  char* text = root ? json_dumps(root, 0) : nullptr;
  json_decref(root);
  if (text == nullptr) {
    char header[kHttpHeaderRoom];
    HttpBuildResponseHeader(kHttpInternalError, 0, header, sizeof header);
    HttpSendText(connection, header);
    return;
  }
  const size_t length = std::strlen(text);
  std::vector<char> buffer(length + kHttpHeaderRoom);
  const size_t head = HttpBuildResponseHeader(kHttpOk, static_cast<int64_t>(length), buffer.data(), kHttpHeaderRoom);
  std::memcpy(buffer.data() + head, text, length);
  std::free(text);
  HttpSendBytes(connection, buffer.data(), head + length);
}

// The body of the values and config answers, written straight into a text
// in the form the JSON library writes (", " and ": " separators, reals with
// 17 significant digits and a decimal point, members in the order added).
class JsonBody {
 public:
  void Begin() {
    text_.clear();
    depth_ = 0;
    first_[0] = true;
  }
  void OpenArray(std::string_view key = {}) { Open(key, '['); }
  void OpenObject(std::string_view key = {}) { Open(key, '{'); }
  void CloseArray() { Close(']'); }
  void CloseObject() { Close('}'); }

  // An instrument text (Windows-1252) of the given length.
  void Text(std::string_view key, std::string_view text) {
    Key(key);
    text_ += '"';
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
      // Runs of plain characters go in at once.
      size_t run = i;
      while (run < n && IsPlain(static_cast<unsigned char>(text[run]))) ++run;
      text_.append(text.data() + i, run - i);
      if (run == n) break;
      AppendEscaped(plat::Cp1252ToUnicode(static_cast<unsigned char>(text[run])));
      i = run + 1;
    }
    text_ += '"';
  }
  // A text of an index table; a null text leaves the member out.
  void TableText(std::string_view key, const char* text) {
    if (text != nullptr) Text(key, text);
  }
  // Not-a-number and infinities have no JSON form: the member is left out.
  void Real(std::string_view key, double value) {
    if (!std::isfinite(value)) return;
    // The shortest text of 17 significant digits ("%.17g"), with a decimal
    // point or an exponent, the exponent without "+" or leading zeros.
    char buf[40];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf - 3, value, std::chars_format::general, 17);
    if (r.ec != std::errc()) return;
    size_t n = static_cast<size_t>(r.ptr - buf);
    buf[n] = '\0';
    if (std::memchr(buf, '.', n) == nullptr && std::memchr(buf, 'e', n) == nullptr) {
      buf[n++] = '.';
      buf[n++] = '0';
      buf[n] = '\0';
    }
    if (char* e = static_cast<char*>(std::memchr(buf, 'e', n))) {
      char* start = e + 1;
      char* end = start + 1;
      if (*start == '-') ++start;
      while (*end == '0') ++end;
      if (end != start) {
        std::memmove(start, end, static_cast<size_t>(buf + n + 1 - end));
        n -= static_cast<size_t>(end - start);
      }
    }
    Key(key);
    text_.append(buf, n);
  }
  void Integer(std::string_view key, int32_t value) {
    char buf[16];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
    Key(key);
    text_.append(buf, static_cast<size_t>(r.ptr - buf));
  }
  void Bool(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
  }

  const std::string& Written() const { return text_; }
  void Reserve(size_t size) { text_.reserve(size); }

 private:
  static constexpr int kMaxDepth = 4;

  // The separator before a member or element, and the member's key (none
  // for an element).
  void Key(std::string_view key) {
    if (!first_[depth_]) text_.append(", ", 2);
    first_[depth_] = false;
    if (!key.empty()) {
      text_ += '"';
      text_.append(key);
      text_.append("\": ", 3);
    }
  }
  // A byte that stands for itself in a JSON text (printable ASCII).
  static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
  void Open(std::string_view key, char bracket) {
    Key(key);
    text_ += bracket;
    if (depth_ + 1 < kMaxDepth) ++depth_;
    first_[depth_] = true;
  }
  void Close(char bracket) {
    text_ += bracket;
    if (depth_ > 0) --depth_;
  }
  void AppendEscaped(char32_t c) {
    switch (c) {
      case '"': text_ += "\\\""; return;
      case '\\': text_ += "\\\\"; return;
      case '\b': text_ += "\\b"; return;
      case '\f': text_ += "\\f"; return;
      case '\n': text_ += "\\n"; return;
      case '\r': text_ += "\\r"; return;
      case '\t': text_ += "\\t"; return;
      default: break;
    }
    if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      text_ += buf;
    } else if (c < 0x80) {
      text_ += static_cast<char>(c);
    } else if (c < 0x800) {
      text_ += static_cast<char>(0xC0 | (c >> 6));
      text_ += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text_ += static_cast<char>(0xE0 | (c >> 12));
      text_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text_ += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  std::string text_;
  int depth_ = 0;
  bool first_[kMaxDepth] = {true};
};

// A text field, NUL-terminated within its size or filling it.
template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

// The unit text of a channel: its prefix and unit, cut to `cut` characters.
void AddUnit(JsonBody& out, uint8_t channel, size_t cut) {
  char unit[kValueTextSize] = "";
  AppendPrefixAndUnit(unit, channel, ChannelPrefixPower[channel]);
  out.Text("unit", std::string_view(unit, strnlen(unit, cut)));
}

// A name field without its trailing blanks.
template <size_t N>
void AddName(JsonBody& out, const char (&field)[N]) {
  std::string_view name = FieldText(field);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  out.Text("name", name);
}

bool ChannelEnabled(uint8_t channel) { return ChannelSetHas(Setup.ValidChannels, channel) != 0; }

void AddChannelConfig(JsonBody& o, uint8_t c) {
  o.OpenObject();
  o.Text("channel", FieldText(ChannelLabels[c]));
  o.Bool("enable", ChannelEnabled(c));
  AddUnit(o, c, kUnitCutConfig);
  AddName(o, Setup.ChannelNames[c]);
  o.Real("range", Setup.ChannelDisplaySpan[c]);
  o.Real("zeroPosition", Setup.ChannelDisplayLevel[c]);
  o.Integer("positionEcran", Setup.ChannelScreenPosition[c]);
  o.Real("coeffFoncA", Setup.ChannelCoeffA[c]);
  o.Real("coeffFoncB", Setup.ChannelCoeffB[c]);
  o.Real("coeffFoncC", Setup.ChannelCoeffC[c]);
  o.Real("coeffFoncD", Setup.ChannelCoeffD[c]);
  o.Bool("S1Enable", Setup.ChannelThresholdFlags[c][0] != 0);
  o.Bool("S2Enable", Setup.ChannelThresholdFlags[c][1] != 0);
  o.Real("S1", Setup.ChannelThresholds[c][0]);
  o.Real("S2", Setup.ChannelThresholds[c][1]);
  o.Integer("color", static_cast<int32_t>(Setup.ChannelColour[c]));
  o.Integer("thickness", Setup.ChannelGridIndex[c]);
  o.TableText("formatISO", IndexText(kNumberFormats, Setup.ChannelScaleMode[c]));
  if (c < kInputChannelCount) {
    o.Bool("filtreEnable", Setup.ChannelFilterOn[c] != 0);
    o.Real("filter", Setup.ChannelFilterCutoff[c]);
    o.Real("shunt", Setup.ChannelShunt[c]);
    o.Bool("compensationSF", Setup.ChannelColdJunction[c] == 0);
    o.Integer("ptWires", Setup.ChannelRtdWiring[c] + 2);
    o.TableText("thermocouple", IndexText(kThermocouples, Setup.ChannelThermoType[c]));
    o.TableText("temperatureUnit", IndexText(kTemperatureUnits, Setup.ChannelTempUnit[c]));
    o.Real("ptResistance", Setup.ChannelLeadResistance[c]);
    o.TableText("function", IndexText(kFunctions, Setup.ChannelFunction[c]));
  } else {
    const int f = c - kFunctionChannelFirst;
    o.Integer("func_chX", Setup.FunctionSourceA[f]);
    o.Integer("func_chY", Setup.FunctionSourceB[f]);
    o.TableText("func_operation", IndexText(kOperations, Setup.FunctionOperator[f]));
  }
  o.CloseObject();
}

void AddLogicInputConfig(JsonBody& o, int k) {
  o.OpenObject();
  o.Text("channel", FieldText(LogicChannelLabels[k]));
  o.Bool("enable", k < Shared(Setup.ValidChannels.LogicChannelCount));
  AddName(o, Setup.LogicChannelNames[k]);
  o.CloseObject();
}

// The display word of every channel, each read once: the values body is
// written from these, and kept with them.
using DisplayWords = std::array<uint16_t, kDisplayWordCount>;
DisplayWords ReadDisplayWords() {
  DisplayWords words;
  for (int c = 0; c < kDisplayWordCount; ++c) words[c] = ReadChannelDisplayWord(c);
  return words;
}

// The bodies read the channel set-up and the scale tables: the callers hold
// the setup block (SetupBlockHold), so no frame chain, setup load, setter of
// the user interface or remote command changes them meanwhile.
void WriteValues(JsonBody& o, const DisplayWords& words) {
  o.Begin();
  o.OpenArray();
  for (int i = 0; i < kLabelledChannelCount; ++i) {
    const uint8_t c = static_cast<uint8_t>(i);
    o.OpenObject();
    o.Text("channel", FieldText(ChannelLabels[c]));
    o.Bool("enable", ChannelEnabled(c));
    AddUnit(o, c, kUnitCutValues);
    AddName(o, Setup.ChannelNames[c]);
    // The display word is already the channel's place in its range: one
    // conversion gives the physical value the snapshot and Modbus serve.
    o.Real("value", RawToPhysical(static_cast<float>(words[c]), c));
    o.CloseObject();
  }
  o.CloseArray();
}

void WriteConfig(JsonBody& o, const DisplayWords&) {
  o.Begin();
  o.OpenObject();
  o.OpenArray("channelConfiguration");
  for (int i = 0; i < kLabelledChannelCount; ++i) AddChannelConfig(o, static_cast<uint8_t>(i));
  for (int k = 0; k < kLogicInputCount; ++k) AddLogicInputConfig(o, k);
  o.CloseArray();
  o.CloseObject();
}

using BodyWriter = void (*)(JsonBody&, const DisplayWords&);

// Everything the two bodies are written from besides the fixed channel
// labels: the setup block, the scale tables the units and values read
// (range ends, number format, prefix power) and the display words.
struct BodySources {
  SetupBlock setup;
  float min[kScaleChannelCount];
  float max[kScaleChannelCount];
  uint8_t format_mode[kScaleChannelCount];
  int8_t prefix_power[kScaleChannelCount];
  DisplayWords words;

  bool SameAsNow(const DisplayWords& now) const {
    return words == now && std::memcmp(&setup, &Setup, sizeof setup) == 0 &&
           std::memcmp(min, ChannelMinTable, sizeof min) == 0 && std::memcmp(max, ChannelMaxTable, sizeof max) == 0 &&
           std::memcmp(format_mode, ChannelFormatMode, sizeof format_mode) == 0 &&
           std::memcmp(prefix_power, ChannelPrefixPower, sizeof prefix_power) == 0;
  }
  void TakeNow(const DisplayWords& now) {
    words = now;
    std::memcpy(&setup, &Setup, sizeof setup);
    std::memcpy(min, ChannelMinTable, sizeof min);
    std::memcpy(max, ChannelMaxTable, sizeof max);
    std::memcpy(format_mode, ChannelFormatMode, sizeof format_mode);
    std::memcpy(prefix_power, ChannelPrefixPower, sizeof prefix_power);
  }
};

// A body kept from request to request with a copy of its sources: it is
// sent again while they are all as they were, and written anew as soon as
// one differs, so a client gets exactly what a fresh writing would give.
// Used under SetupBlockHold, as its sources are; a body once written is
// never changed (a sender may still hold it): a new one takes its place.
class KeptBody {
 public:
  KeptBody(BodyWriter write, bool reads_words) : write_(write), reads_words_(reads_words) {}

  std::shared_ptr<const JsonBody> Current() {
    // The config body does not read the words: they stay zero for it.
    const DisplayWords words = reads_words_ ? ReadDisplayWords() : DisplayWords{};
    if (!body_ || !sources_->SameAsNow(words)) {
      auto fresh = std::make_shared<JsonBody>();
      fresh->Reserve(body_ ? body_->Written().size() : 0);
      sources_->TakeNow(words);
      write_(*fresh, words);
      body_ = std::move(fresh);
    }
    return body_;
  }

 private:
  BodyWriter write_;
  bool reads_words_;
  std::unique_ptr<BodySources> sources_ = std::make_unique<BodySources>();
  std::shared_ptr<const JsonBody> body_;
};

KeptBody& KeptValues() {
  static auto* k = new KeptBody(WriteValues, true);
  return *k;
}

KeptBody& KeptConfig() {
  static auto* k = new KeptBody(WriteConfig, false);
  return *k;
}

// A body written afresh (the kept ones are left alone).
std::string FreshBody(BodyWriter write) {
  SetupBlockHold hold;
  JsonBody body;
  write(body, ReadDisplayWords());
  return body.Written();
}

// Sends the kept body behind its header. The lock is left before the send,
// so a client slow to take its answer holds nothing up.
void SendKept(plat::net::Socket& connection, KeptBody& kept) {
  std::shared_ptr<const JsonBody> body;
  {
    // The copy of the setup the kept body compares is taken with the user
    // interface's and the remote commands' changes held off too (it was
    // taken while a page's set-up wrote the setup).
    SetupBlockHold hold;
    body = kept.Current();
  }
  const std::string& text = body->Written();
  char header[kHttpHeaderRoom];
  const size_t head = HttpBuildResponseHeader(kHttpOk, static_cast<int64_t>(text.size()), header, sizeof header);
  HttpSendHeadAndBody(connection, header, head, text.data(), text.size());
}

}  // namespace

std::string RestTextToUtf8(std::string_view text) { return plat::Cp1252ToUtf8(text); }

const char* RestFileIcon(std::string_view name) {
  if (name.find(".rec") != std::string_view::npos) return "images/rec.png";
  if (name.find(".cnf") != std::string_view::npos) return "images/cnf.png";
  if (name.find(".bmp") != std::string_view::npos) return "images/picture.png";
  return "images/file.png";
}

std::string RestHostName(const char* header) {
  const char* p = std::strstr(header, "Host: ");
  if (p == nullptr) return {};
  p += 6;
  // A bracketed address keeps its colons; the name ends at the port
  // separator, the end of the line or a blank.
  const char* end = p;
  if (*end == '[') {
    while (*end != '\0' && *end != ']' && *end != '\r' && *end != '\n') ++end;
    if (*end == ']') ++end;
  } else {
    while (*end != '\0' && *end != ':' && *end != '\r' && *end != '\n' && *end != ' ') ++end;
  }
  const size_t n = static_cast<size_t>(end - p);
  return std::string(p, n < kHostNameMax ? n : kHostNameMax);
}

namespace {

// Budget of one listing: entries left to add and the tick count it began at.
struct ListingBudget {
  uint32_t entries_left = kFileListEntryMax;
  uint32_t start_ms = plat::TickCount();
  bool Spent() const { return entries_left == 0 || plat::TickCount() - start_ms >= kFileListTimeMaxMs; }
};

uint32_t WalkFolder(const std::u16string& folder, const std::string& address, json_t* array, ListingBudget& budget) {
  plat::FindData entry;
  const plat::FindHandle find = plat::FindFirstFile(folder + u"\\*", &entry);
  if (find == plat::kInvalidFind) return plat::GetLastError();
  do {
    if (budget.Spent()) break;
    --budget.entries_left;
    json_t* o = json_object();
    const std::string name = plat::Utf16ToUtf8(entry.name);
    SetUtf8(o, "text", name);
    if (entry.attributes & plat::kAttrDirectory) {
      SetUtf8(o, "imageUrl", "images/folder.png");
      json_t* items = json_array();
      const std::u16string sub = folder + u"\\" + entry.name;
      // Paths are bounded as on the instrument: a deeper folder lists empty.
      // A link to a folder lists empty too: it may lead back into a folder
      // the walk is already inside.
      if (sub.size() + 2 <= kMaxPathChars && (entry.attributes & plat::kAttrReparsePoint) == 0)
        WalkFolder(sub, address + name + "/", items, budget);
      json_object_set_new(o, "items", items);
    } else {
      SetUtf8(o, "url", address + name);
      SetUtf8(o, "imageUrl", RestFileIcon(name));
    }
    json_array_append_new(array, o);
  } while (plat::FindNextFile(find, &entry));
  const uint32_t error = plat::GetLastError();
  plat::FindClose(find);
  return error;
}

}  // namespace

uint32_t RestWalkFolder(const std::u16string& folder, const std::string& address, json_t* array) {
  ListingBudget budget;
  return WalkFolder(folder, address, array, budget);
}

json_t* BuildFileListJson(const std::string& host) {
  json_t* root = json_array();
  RestWalkFolder(u"\\SD Card", "http://" + host + "/FileSystem/", root);
  return root;
}

std::string BuildValuesBody() { return FreshBody(WriteValues); }

std::string BuildConfigBody() { return FreshBody(WriteConfig); }

void HttpGetFileList(plat::net::Socket& connection, const char* header, const char*) {
  SendJson(connection, BuildFileListJson(RestHostName(header)));
}

void HttpGetValues(plat::net::Socket& connection, const char*, const char*) { SendKept(connection, KeptValues()); }

void HttpGetConfig(plat::net::Socket& connection, const char*, const char*) { SendKept(connection, KeptConfig()); }

void HttpGetFileConfig(plat::net::Socket& connection, const char*, const char*) {
  std::vector<char> buffer(kSetupBlockSize + kHttpHeaderRoom);
  const size_t head = HttpBuildResponseHeader(kHttpOk, kSetupBlockSize, buffer.data(), kHttpHeaderRoom, kHttpFileBody,
                                              kSetupDownloadName);
  // The image as it is at this moment, behind its header.
  {
    SetupBlockHold hold;
    std::memcpy(buffer.data() + head, &Setup, kSetupBlockSize);
  }
  HttpSendBytes(connection, buffer.data(), head + kSetupBlockSize);
}
