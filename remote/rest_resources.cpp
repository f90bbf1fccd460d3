#include "remote/rest_resources.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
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

// The body of the values and config answers, written straight into one
// buffer that the REST thread keeps from request to request, in the form
// the JSON library writes (", " and ": " separators, reals with 17
// significant digits and a decimal point, members in the order added).
// The header is put in the room kept in front of the body, so header and
// body leave in one send.
class JsonBody {
 public:
  void Begin() {
    text_.assign(kHttpHeaderRoom, ' ');
    depth_ = 0;
    first_[0] = true;
  }
  void OpenArray(const char* key = nullptr) { Open(key, '['); }
  void OpenObject(const char* key = nullptr) { Open(key, '{'); }
  void CloseArray() { Close(']'); }
  void CloseObject() { Close('}'); }

  // An instrument text (Windows-1252, NUL-terminated within size bytes);
  // a null text leaves the member out.
  void Text(const char* key, const char* text, size_t size = 0xFFFF) {
    if (text == nullptr) return;
    Key(key);
    text_ += '"';
    const size_t n = strnlen(text, size);
    for (size_t i = 0; i < n;) {
      // Runs of plain characters go in at once.
      size_t run = i;
      while (run < n && IsPlain(static_cast<unsigned char>(text[run]))) ++run;
      text_.append(text + i, run - i);
      if (run == n) break;
      AppendEscaped(plat::Cp1252ToUnicode(static_cast<unsigned char>(text[run])));
      i = run + 1;
    }
    text_ += '"';
  }
  // Not-a-number and infinities have no JSON form: the member is left out.
  void Real(const char* key, double value) {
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
  void Integer(const char* key, int32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    Key(key);
    text_ += buf;
  }
  void Bool(const char* key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
  }

  // Header and body out in one send.
  void Send(plat::net::Socket& connection) {
    const size_t length = text_.size() - kHttpHeaderRoom;
    char header[kHttpHeaderRoom];
    const size_t head = HttpBuildResponseHeader(kHttpOk, static_cast<int64_t>(length), header, sizeof header);
    char* start = text_.data() + kHttpHeaderRoom - head;
    std::memcpy(start, header, head);
    HttpSendBytes(connection, start, head + length);
  }
  // The body alone (tests).
  std::string_view Body() const { return std::string_view(text_).substr(kHttpHeaderRoom); }

 private:
  static constexpr int kMaxDepth = 4;

  // The separator before a member or element, and the member's key.
  void Key(const char* key) {
    if (!first_[depth_]) text_.append(", ", 2);
    first_[depth_] = false;
    if (key != nullptr) {
      text_ += '"';
      text_.append(key);
      text_.append("\": ", 3);
    }
  }
  // A byte that stands for itself in a JSON text (printable ASCII).
  static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
  void Open(const char* key, char bracket) {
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

JsonBody& Body() {
  static auto* b = new JsonBody;
  return *b;
}

// The unit text of a channel: its prefix and unit, cut to `cut` characters.
void AddUnit(JsonBody& out, uint8_t channel, size_t cut) {
  char unit[kValueTextSize] = "";
  AppendPrefixAndUnit(unit, channel, ChannelPrefixPower[channel]);
  unit[cut] = '\0';
  out.Text("unit", unit);
}

// A name field without its trailing blanks.
void AddName(JsonBody& out, const char* field, size_t size) {
  char name[32] = {};
  std::memcpy(name, field, size < sizeof name - 1 ? size : sizeof name - 1);
  TrimTrailingSpaces(name);
  out.Text("name", name);
}

bool ChannelEnabled(uint8_t channel) { return ChannelSetHas(Setup.ValidChannels, channel) != 0; }

void AddChannelConfig(JsonBody& o, uint8_t c) {
  o.OpenObject();
  o.Text("channel", ChannelLabels[c], kChannelLabelSize);
  o.Bool("enable", ChannelEnabled(c));
  AddUnit(o, c, kUnitCutConfig);
  AddName(o, Setup.ChannelNames[c], sizeof Setup.ChannelNames[c]);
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
  o.Text("formatISO", IndexText(kNumberFormats, Setup.ChannelScaleMode[c]));
  if (c < kInputChannelCount) {
    o.Bool("filtreEnable", Setup.ChannelFilterOn[c] != 0);
    o.Real("filter", Setup.ChannelFilterCutoff[c]);
    o.Real("shunt", Setup.ChannelShunt[c]);
    o.Bool("compensationSF", Setup.ChannelColdJunction[c] == 0);
    o.Integer("ptWires", Setup.ChannelRtdWiring[c] + 2);
    o.Text("thermocouple", IndexText(kThermocouples, Setup.ChannelThermoType[c]));
    o.Text("temperatureUnit", IndexText(kTemperatureUnits, Setup.ChannelTempUnit[c]));
    o.Real("ptResistance", Setup.ChannelLeadResistance[c]);
    o.Text("function", IndexText(kFunctions, Setup.ChannelFunction[c]));
  } else {
    const int f = c - kFunctionChannelFirst;
    o.Integer("func_chX", Setup.FunctionSourceA[f]);
    o.Integer("func_chY", Setup.FunctionSourceB[f]);
    o.Text("func_operation", IndexText(kOperations, Setup.FunctionOperator[f]));
  }
  o.CloseObject();
}

void AddLogicInputConfig(JsonBody& o, int k) {
  o.OpenObject();
  o.Text("channel", LogicChannelLabels[k], kChannelLabelSize);
  o.Bool("enable", k < Setup.ValidChannels.LogicChannelCount);
  AddName(o, Setup.LogicChannelNames[k], sizeof Setup.LogicChannelNames[k]);
  o.CloseObject();
}

// The replies read the channel set-up and the display words: under
// ChannelSetupLock, so no frame chain and no setup load runs meanwhile.
void WriteValues(JsonBody& o) {
  CriticalSectionHold hold(ChannelSetupLock);
  o.Begin();
  o.OpenArray();
  for (int i = 0; i < kLabelledChannelCount; ++i) {
    const uint8_t c = static_cast<uint8_t>(i);
    o.OpenObject();
    o.Text("channel", ChannelLabels[c], kChannelLabelSize);
    o.Bool("enable", ChannelEnabled(c));
    AddUnit(o, c, kUnitCutValues);
    AddName(o, Setup.ChannelNames[c], sizeof Setup.ChannelNames[c]);
    // The display word is already the channel's place in its range: one
    // conversion gives the physical value the snapshot and Modbus serve.
    o.Real("value", RawToPhysical(static_cast<float>(ChannelDisplayWords[c]), c));
    o.CloseObject();
  }
  o.CloseArray();
}

void WriteConfig(JsonBody& o) {
  CriticalSectionHold hold(ChannelSetupLock);
  o.Begin();
  o.OpenObject();
  o.OpenArray("channelConfiguration");
  for (int i = 0; i < kLabelledChannelCount; ++i) AddChannelConfig(o, static_cast<uint8_t>(i));
  for (int k = 0; k < kLogicInputCount; ++k) AddLogicInputConfig(o, k);
  o.CloseArray();
  o.CloseObject();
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

std::string BuildValuesBody() {
  WriteValues(Body());
  return std::string(Body().Body());
}

std::string BuildConfigBody() {
  WriteConfig(Body());
  return std::string(Body().Body());
}

void HttpGetFileList(plat::net::Socket& connection, const char* header, const char*) {
  SendJson(connection, BuildFileListJson(RestHostName(header)));
}

void HttpGetValues(plat::net::Socket& connection, const char*, const char*) {
  WriteValues(Body());
  Body().Send(connection);
}

void HttpGetConfig(plat::net::Socket& connection, const char*, const char*) {
  WriteConfig(Body());
  Body().Send(connection);
}

void HttpGetFileConfig(plat::net::Socket& connection, const char*, const char*) {
  std::vector<char> buffer(kSetupBlockSize + kHttpHeaderRoom);
  const size_t head = HttpBuildResponseHeader(kHttpOk, kSetupBlockSize, buffer.data(), kHttpHeaderRoom, kHttpFileBody,
                                              kSetupDownloadName);
  // The image as it is at this moment, behind its header.
  {
    CriticalSectionHold hold(ChannelSetupLock);
    std::memcpy(buffer.data() + head, &Setup, kSetupBlockSize);
  }
  HttpSendBytes(connection, buffer.data(), head + kSetupBlockSize);
}
