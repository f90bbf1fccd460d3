#include "remote/rest_resources.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/value_format.h"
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
constexpr const char* kFunctions[] = {"no",          "unitChange",         "aX + b",
                                      "a|X| + b",    "aX² + bX + c",       "a ln(X) + b",
                                      "a sqrt(dX + c) + b", "a exp(cX) + b", "a(1/X) + b"};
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
// An instrument text (Windows-1252, NUL-terminated within size bytes).
void SetText(json_t* object, const char* key, const char* text, size_t size = 0xFFFF) {
  if (text == nullptr) return;
  SetUtf8(object, key, RestTextToUtf8(std::string_view(text, strnlen(text, size))));
}
void SetReal(json_t* object, const char* key, double value) { json_object_set_new(object, key, json_real(value)); }
void SetInteger(json_t* object, const char* key, int32_t value) {
  json_object_set_new(object, key, json_integer(value));
}
void SetBool(json_t* object, const char* key, bool value) { json_object_set_new(object, key, json_boolean(value)); }

// The unit text of a channel: its prefix and unit, cut to `cut` characters.
void SetUnit(json_t* object, uint8_t channel, size_t cut) {
  char unit[kValueTextSize] = "";
  AppendPrefixAndUnit(unit, channel, ChannelPrefixPower[channel]);
  unit[cut] = '\0';
  SetText(object, "unit", unit);
}

// A name field without its trailing blanks.
void SetName(json_t* object, const char* field, size_t size) {
  char name[32] = {};
  std::memcpy(name, field, size < sizeof name - 1 ? size : sizeof name - 1);
  TrimTrailingSpaces(name);
  SetText(object, "name", name);
}

bool ChannelEnabled(uint8_t channel) { return ChannelSetHas(Setup.ValidChannels, channel) != 0; }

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

json_t* ChannelConfig(uint8_t c) {
  json_t* o = json_object();
  SetText(o, "channel", ChannelLabels[c], kChannelLabelSize);
  SetBool(o, "enable", ChannelEnabled(c));
  SetUnit(o, c, kUnitCutConfig);
  SetName(o, Setup.ChannelNames[c], sizeof Setup.ChannelNames[c]);
  SetReal(o, "range", Setup.ChannelDisplaySpan[c]);
  SetReal(o, "zeroPosition", Setup.ChannelDisplayLevel[c]);
  SetInteger(o, "positionEcran", Setup.ChannelScreenPosition[c]);
  SetReal(o, "coeffFoncA", Setup.ChannelCoeffA[c]);
  SetReal(o, "coeffFoncB", Setup.ChannelCoeffB[c]);
  SetReal(o, "coeffFoncC", Setup.ChannelCoeffC[c]);
  SetReal(o, "coeffFoncD", Setup.ChannelCoeffD[c]);
  SetBool(o, "S1Enable", Setup.ChannelThresholdFlags[c][0] != 0);
  SetBool(o, "S2Enable", Setup.ChannelThresholdFlags[c][1] != 0);
  SetReal(o, "S1", Setup.ChannelThresholds[c][0]);
  SetReal(o, "S2", Setup.ChannelThresholds[c][1]);
  SetInteger(o, "color", static_cast<int32_t>(Setup.ChannelColour[c]));
  SetInteger(o, "thickness", Setup.ChannelGridIndex[c]);
  SetText(o, "formatISO", IndexText(kNumberFormats, Setup.ChannelScaleMode[c]));
  if (c < kInputChannelCount) {
    SetBool(o, "filtreEnable", Setup.ChannelFilterOn[c] != 0);
    SetReal(o, "filter", Setup.ChannelFilterCutoff[c]);
    SetReal(o, "shunt", Setup.ChannelShunt[c]);
    SetBool(o, "compensationSF", Setup.ChannelColdJunction[c] == 0);
    SetInteger(o, "ptWires", Setup.ChannelRtdWiring[c] + 2);
    SetText(o, "thermocouple", IndexText(kThermocouples, Setup.ChannelThermoType[c]));
    SetText(o, "temperatureUnit", IndexText(kTemperatureUnits, Setup.ChannelTempUnit[c]));
    SetReal(o, "ptResistance", Setup.ChannelLeadResistance[c]);
    SetText(o, "function", IndexText(kFunctions, Setup.ChannelFunction[c]));
  } else {
    const int f = c - kFunctionChannelFirst;
    SetInteger(o, "func_chX", Setup.FunctionSourceA[f]);
    SetInteger(o, "func_chY", Setup.FunctionSourceB[f]);
    SetText(o, "func_operation", IndexText(kOperations, Setup.FunctionOperator[f]));
  }
  return o;
}

json_t* LogicInputConfig(int k) {
  json_t* o = json_object();
  SetText(o, "channel", LogicChannelLabels[k], kChannelLabelSize);
  SetBool(o, "enable", k < Setup.ValidChannels.LogicChannelCount);
  SetName(o, Setup.LogicChannelNames[k], sizeof Setup.LogicChannelNames[k]);
  return o;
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

uint32_t RestWalkFolder(const std::u16string& folder, const std::string& address, json_t* array) {
  plat::FindData entry;
  const plat::FindHandle find = plat::FindFirstFile(folder + u"\\*", &entry);
  if (find == plat::kInvalidFind) return plat::GetLastError();
  do {
    json_t* o = json_object();
    const std::string name = plat::Utf16ToUtf8(entry.name);
    SetUtf8(o, "text", name);
    if (entry.attributes & plat::kAttrDirectory) {
      SetUtf8(o, "imageUrl", "images/folder.png");
      json_t* items = json_array();
      const std::u16string sub = folder + u"\\" + entry.name;
      // Paths are bounded as on the instrument: a deeper folder lists empty.
      if (sub.size() + 2 <= kMaxPathChars) RestWalkFolder(sub, address + name + "/", items);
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

json_t* BuildFileListJson(const std::string& host) {
  json_t* root = json_array();
  RestWalkFolder(u"\\SD Card", "http://" + host + "/FileSystem/", root);
  return root;
}

json_t* BuildValuesJson() {
  json_t* root = json_array();
  for (int i = 0; i < kLabelledChannelCount; ++i) {
    const uint8_t c = static_cast<uint8_t>(i);
    json_t* o = json_object();
    SetText(o, "channel", ChannelLabels[c], kChannelLabelSize);
    SetBool(o, "enable", ChannelEnabled(c));
    SetUnit(o, c, kUnitCutValues);
    SetName(o, Setup.ChannelNames[c], sizeof Setup.ChannelNames[c]);
    // The display word is already the channel's place in its range: one
    // conversion gives the physical value the snapshot and Modbus serve.
    SetReal(o, "value", RawToPhysical(static_cast<float>(ChannelDisplayWords[c]), c));
    json_array_append_new(root, o);
  }
  return root;
}

json_t* BuildConfigJson() {
  json_t* list = json_array();
  for (int i = 0; i < kLabelledChannelCount; ++i) json_array_append_new(list, ChannelConfig(static_cast<uint8_t>(i)));
  for (int k = 0; k < kLogicInputCount; ++k) json_array_append_new(list, LogicInputConfig(k));
  json_t* root = json_object();
  json_object_set_new(root, "channelConfiguration", list);
  return root;
}

void HttpGetFileList(plat::net::Socket& connection, const char* header, const char*) {
  SendJson(connection, BuildFileListJson(RestHostName(header)));
}

void HttpGetValues(plat::net::Socket& connection, const char*, const char*) { SendJson(connection, BuildValuesJson()); }

void HttpGetConfig(plat::net::Socket& connection, const char*, const char*) { SendJson(connection, BuildConfigJson()); }

void HttpGetFileConfig(plat::net::Socket& connection, const char*, const char*) {
  std::vector<char> buffer(kSetupBlockSize + kHttpHeaderRoom);
  const size_t head = HttpBuildResponseHeader(kHttpOk, kSetupBlockSize, buffer.data(), kHttpHeaderRoom, kHttpFileBody,
                                              kSetupDownloadName);
  // The image as it is at this moment, behind its header.
  std::memcpy(buffer.data() + head, &Setup, kSetupBlockSize);
  HttpSendBytes(connection, buffer.data(), head + kSetupBlockSize);
}
