/*
 * Holds two trees of keys and typed values in memory and mirrors them to one JSON file. Load fills
 * the trees and sets the file path; reads are then answered from memory, while a change edits the
 * tree and rewrites the whole file before it returns. One mutex covers the trees, the path and the
 * write hook, and the helpers that walk or write the trees expect it to be held already. The file
 * is replaced through a temporary file and a rename, so an interrupted write leaves the previous
 * contents in place.
 */
#include "platform/os/registry.h"

#include <fcntl.h>
#include <jansson.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>

#include "platform/os/codepage.h"
#include "platform/os/detail/split_parts.h"
#include "platform/os/detail/write_all.h"

namespace plat::registry {

namespace {

// type tells which of the data fields counts; the others keep their defaults.
struct Value {
  ValueType type = ValueType::None;
  std::u16string str;
  uint32_t dword = 0;
  std::vector<uint8_t> bin;
};

// Compares byte by byte in lower case, then by length: "Comm" and "COMM" are the same entry, and
// "comm" sorts before "commx". Since a map keeps the key it already has, the spelling of the first
// insertion stays the stored one.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
      const int x = std::tolower(static_cast<unsigned char>(a[i]));
      const int y = std::tolower(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
};

// A key owns its subkeys, so erasing one frees the whole branch below it.
struct Key {
  std::map<std::string, std::unique_ptr<Key>, NoCase> keys;
  std::map<std::string, Value, NoCase> values;
};

std::mutex g_mu;
// Indexed by the number of a Root. The file code takes entry 0 as the local machine and entry 1 as
// the current user, so the enum's numbers must match that order.
Key g_roots[2];
std::string g_file;
std::function<bool()> g_hook;

// Keys present on the instrument's OS image before the program writes any
// value (the program opens them and gives up when they are missing).
constexpr const char* kImageKeys[] = {
    "Comm\\HTTPD\\VROOTS",
    "SOFTWARE\\Microsoft\\Shell",
    "Comm\\AX88772B1\\Parms\\TcpIp",
    "Comm\\netrtwlanu1\\Parms\\TcpIp",
    "Comm\\ftpd",
    "Services\\TIMESVC",
    "Drivers\\BuiltIn\\USBEHCI1",
    "Drivers\\BuiltIn\\USBFN",
    "Drivers\\BuiltIn\\USBOTG",
};

std::vector<std::string> Split(std::string_view key) {
  // Backslashes only: a key name may hold '/' (the web server's roots).
  return detail::SplitParts(key, [](char c) { return c == '\\'; });
}

// Walks from the root one component at a time; a key without components gives the root itself.
// With create, each missing level is added on the way, otherwise the first missing one ends the
// search with null. Needs g_mu held, and the pointer is good only until the key is deleted or the
// trees are reloaded.
Key* Find(Root root, std::string_view key, bool create) {
  Key* k = &g_roots[static_cast<int>(root)];
  for (const auto& p : Split(key)) {
    auto it = k->keys.find(p);
    if (it == k->keys.end()) {
      if (!create) return nullptr;
      it = k->keys.emplace(p, std::make_unique<Key>()).first;
    }
    k = it->second.get();
  }
  return k;
}

// Two lower-case digits per byte, high half first: 0xAF becomes "af".
std::string Hex(const std::vector<uint8_t>& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (uint8_t x : b) {
    s += d[x >> 4];
    s += d[x & 15];
  }
  return s;
}

// The reverse of Hex, also taking upper-case digits: "af" gives 10 * 16 + 15 = 175. A last digit
// without a partner is dropped. The characters are not checked here.
std::vector<uint8_t> Unhex(const char* s) {
  std::vector<uint8_t> b;
  auto v = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
  for (size_t i = 0; s[i] && s[i + 1]; i += 2) b.push_back(static_cast<uint8_t>(v(s[i]) * 16 + v(s[i + 1])));
  return b;
}

// Builds an object with "values" and "keys", the latter by recursion, so the file nests as the
// tree does. The _new setters take over the reference they are given, so the caller releases only
// the outermost object.
json_t* ToJson(const Key& k) {
  json_t* o = json_object();
  json_t* vals = json_object();
  for (const auto& [name, v] : k.values) {
    json_t* jv = json_object();
    switch (v.type) {
      case ValueType::String:
        json_object_set_new(jv, "type", json_string("sz"));
        json_object_set_new(jv, "data", json_string(Utf16ToUtf8(v.str).c_str()));
        break;
      case ValueType::Dword:
        json_object_set_new(jv, "type", json_string("dword"));
        json_object_set_new(jv, "data", json_integer(v.dword));
        break;
      case ValueType::Binary:
        json_object_set_new(jv, "type", json_string("binary"));
        json_object_set_new(jv, "data", json_string(Hex(v.bin).c_str()));
        break;
      // Leaves an entry without a "type", which FromJson skips.
      case ValueType::None: break;
    }
    json_object_set_new(vals, name.c_str(), jv);
  }
  json_t* keys = json_object();
  for (const auto& [name, sub] : k.keys) json_object_set_new(keys, name.c_str(), ToJson(*sub));
  json_object_set_new(o, "values", vals);
  json_object_set_new(o, "keys", keys);
  return o;
}

// Adds what ToJson wrote to k, which the callers pass in empty. An entry with an unknown type, or
// with data of the wrong JSON kind, is skipped and the rest still loads. A missing "values" or
// "keys" object simply yields no entries.
void FromJson(json_t* o, Key& k) {
  json_t* vals = json_object_get(o, "values");
  const char* name;
  json_t* jv;
  json_object_foreach(vals, name, jv) {
    const char* type = json_string_value(json_object_get(jv, "type"));
    json_t* data = json_object_get(jv, "data");
    if (!type) continue;
    Value v;
    const std::string t = type;
    if (t == "sz" && json_is_string(data)) {
      v.type = ValueType::String;
      v.str = Utf8ToUtf16(json_string_value(data));
    } else if (t == "dword" && json_is_integer(data)) {
      v.type = ValueType::Dword;
      // JSON integers are signed 64-bit here, so the full range up to 4294967295 survives the
      // round trip; a larger number keeps its low 32 bits.
      v.dword = static_cast<uint32_t>(json_integer_value(data));
    } else if (t == "binary" && json_is_string(data)) {
      v.type = ValueType::Binary;
      v.bin = Unhex(json_string_value(data));
    } else {
      continue;
    }
    k.values[name] = std::move(v);
  }
  json_t* keys = json_object_get(o, "keys");
  json_t* sub;
  json_object_foreach(keys, name, sub) {
    auto nk = std::make_unique<Key>();
    FromJson(sub, *nk);
    // Names that differ only in case share one slot, so the later one replaces the whole branch of
    // the earlier.
    k.keys[name] = std::move(nk);
  }
}

// Writes the whole registry (g_mu held). Result 0 or kWriteFailed.
int WriteLocked() {
  if (g_file.empty()) return kOk;  // no data root: memory only
  json_t* doc = json_object();
  json_object_set_new(doc, "HKEY_LOCAL_MACHINE", ToJson(g_roots[0]));
  json_object_set_new(doc, "HKEY_CURRENT_USER", ToJson(g_roots[1]));
  char* text = json_dumps(doc, JSON_INDENT(1) | JSON_SORT_KEYS);
  json_decref(doc);
  if (!text) return kWriteFailed;
  // The temporary file lies in the same folder because rename cannot cross file systems.
  const std::string tmp = g_file + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The registry holds secrets (the VNC password): owner only, also when an
  // older file had wider rights.
  bool ok = fd >= 0;
  if (ok && ::fchmod(fd, 0600) != 0) {
    ::close(fd);
    ok = false;
  }
  if (ok) ok = detail::WriteSyncClose(fd, text, strlen(text));
  free(text);
  if (!ok) {
    ::unlink(tmp.c_str());
    return kWriteFailed;
  }
  // A false from the hook stops with the temporary file written and the real file still the old
  // one, the state a crash at this point would leave.
  if (g_hook && !g_hook()) return kWriteFailed;  // "crash" before the rename
  // rename swaps the file in one step: whoever opens it finds the old text or the new one, never a
  // part.
  if (::rename(tmp.c_str(), g_file.c_str()) != 0) return kWriteFailed;
  const std::string dir = g_file.substr(0, g_file.find_last_of('/'));
  // The rename is a change of the folder, so the folder is synced too for it to outlast a power
  // loss. Failure here does not change the result.
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return kOk;
}

// Common end of the typed setters: missing keys are created and an existing value is replaced,
// whatever its type was. The new value stays in memory even when the result is kWriteFailed.
int SetValue(Root root, std::string_view key, std::string_view name, Value v) {
  std::lock_guard<std::mutex> lk(g_mu);
  Key* k = Find(root, key, true);
  k->values[std::string(name)] = std::move(v);
  return WriteLocked();
}

// Needs g_mu held, and the result must be copied before the lock is released, since a later change
// may free it. A value of another type counts as missing, so GetDword on a string value gives
// kNotFound.
const Value* GetValue(Root root, std::string_view key, std::string_view name, ValueType type) {
  Key* k = Find(root, key, false);
  if (!k) return nullptr;
  auto it = k->values.find(std::string(name));
  if (it == k->values.end() || it->second.type != type) return nullptr;
  return &it->second;
}

// The names in one of a key's maps (its subkeys or its values), in the
// map's order; none for a missing key.
template <class Map>
std::vector<std::string> NamesIn(Root root, std::string_view key, Map Key::*names) {
  std::lock_guard<std::mutex> lk(g_mu);
  // Names are copied out, so the caller may delete keys or values while going through the list.
  std::vector<std::string> out;
  if (Key* k = Find(root, key, false))
    for (const auto& entry : k->*names) out.push_back(entry.first);
  return out;
}

}  // namespace

// Replaces both trees with the contents of host_file, and later changes are written there. An
// empty path cannot be opened, so it takes the branch for a new registry, and WriteLocked then
// keeps everything in memory.
bool Load(const std::string& host_file) {
  std::lock_guard<std::mutex> lk(g_mu);
  g_file = host_file;
  g_roots[0] = Key{};
  g_roots[1] = Key{};
  FILE* f = fopen(host_file.c_str(), "rb");
  if (!f) {  // a new registry: the keys the instrument's OS image holds
    for (const char* k : kImageKeys) Find(Root::LocalMachine, k, true);
    Find(Root::CurrentUser, "Software\\RealVNC\\WinVNC4", true);
    return WriteLocked() == kOk;
  }
  json_error_t err;
  json_t* doc = json_loadf(f, 0, &err);
  fclose(f);
  if (!doc || !json_is_object(doc)) {
    // Valid JSON that is not an object, such as an array, also ends here and must be released. The
    // file is moved aside to ".bad" so that the next change, written from the empty trees, does
    // not overwrite it.
    if (doc) json_decref(doc);
    ::rename(host_file.c_str(), (host_file + ".bad").c_str());
    fprintf(stderr, "registry: %s is unreadable (%s, line %d); starting empty\n", host_file.c_str(), err.text,
            err.line);
    return false;
  }
  FromJson(json_object_get(doc, "HKEY_LOCAL_MACHINE"), g_roots[0]);
  FromJson(json_object_get(doc, "HKEY_CURRENT_USER"), g_roots[1]);
  json_decref(doc);
  return true;
}

// The hook runs inside WriteLocked with g_mu held, so it must not call back into the registry:
// that would deadlock.
void SetWriteHook(std::function<bool()> before_rename) {
  std::lock_guard<std::mutex> lk(g_mu);
  g_hook = std::move(before_rename);
}

int CreateKey(Root root, std::string_view key) {
  std::lock_guard<std::mutex> lk(g_mu);
  // An existing key returns early, so asking for it again costs no file write.
  if (Find(root, key, false)) return kOk;
  Find(root, key, true);
  return WriteLocked();
}

bool KeyExists(Root root, std::string_view key) {
  std::lock_guard<std::mutex> lk(g_mu);
  return Find(root, key, false) != nullptr;
}

int DeleteKey(Root root, std::string_view key) {
  std::lock_guard<std::mutex> lk(g_mu);
  auto parts = Split(key);
  // No component means the root itself, which cannot be deleted.
  if (parts.empty()) return kNotFound;
  const std::string last = parts.back();
  parts.pop_back();
  Key* parent = &g_roots[static_cast<int>(root)];
  for (const auto& p : parts) {
    auto it = parent->keys.find(p);
    if (it == parent->keys.end()) return kNotFound;
    parent = it->second.get();
  }
  // Erasing the entry from its parent takes its values and all subkeys along.
  if (!parent->keys.erase(last)) return kNotFound;
  return WriteLocked();
}

int SetString(Root root, std::string_view key, std::string_view name, std::u16string_view value) {
  Value v;
  v.type = ValueType::String;
  v.str = std::u16string(value);
  return SetValue(root, key, name, std::move(v));
}

int GetString(Root root, std::string_view key, std::string_view name, std::u16string* out) {
  std::lock_guard<std::mutex> lk(g_mu);
  const Value* v = GetValue(root, key, name, ValueType::String);
  if (!v) return kNotFound;
  // out may be null when only the presence of a string value matters.
  if (out) *out = v->str;
  return kOk;
}

int SetDword(Root root, std::string_view key, std::string_view name, uint32_t value) {
  Value v;
  v.type = ValueType::Dword;
  v.dword = value;
  return SetValue(root, key, name, std::move(v));
}

int GetDword(Root root, std::string_view key, std::string_view name, uint32_t* out) {
  std::lock_guard<std::mutex> lk(g_mu);
  const Value* v = GetValue(root, key, name, ValueType::Dword);
  if (!v) return kNotFound;
  if (out) *out = v->dword;
  return kOk;
}

int SetBinary(Root root, std::string_view key, std::string_view name, const void* data, size_t size) {
  Value v;
  v.type = ValueType::Binary;
  const auto* p = static_cast<const uint8_t*>(data);
  // Copies the bytes, so the caller's buffer may go afterwards; size 0 stores an empty value that
  // still exists.
  v.bin.assign(p, p + size);
  return SetValue(root, key, name, std::move(v));
}

int GetBinary(Root root, std::string_view key, std::string_view name, std::vector<uint8_t>* out) {
  std::lock_guard<std::mutex> lk(g_mu);
  const Value* v = GetValue(root, key, name, ValueType::Binary);
  if (!v) return kNotFound;
  if (out) *out = v->bin;
  return kOk;
}

int DeleteValue(Root root, std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> lk(g_mu);
  Key* k = Find(root, key, false);
  // Nothing removed means nothing written: the file is rewritten only after a real change.
  if (!k || !k->values.erase(std::string(name))) return kNotFound;
  return WriteLocked();
}

// None stands for a missing key as well as a missing value; KeyExists tells the two apart.
ValueType TypeOf(Root root, std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> lk(g_mu);
  Key* k = Find(root, key, false);
  if (!k) return ValueType::None;
  auto it = k->values.find(std::string(name));
  return it == k->values.end() ? ValueType::None : it->second.type;
}

std::vector<std::string> SubKeys(Root root, std::string_view key) { return NamesIn(root, key, &Key::keys); }

std::vector<std::string> ValueNames(Root root, std::string_view key) { return NamesIn(root, key, &Key::values); }

}  // namespace plat::registry
