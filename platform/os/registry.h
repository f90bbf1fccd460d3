// The registry: hierarchical keys (names matched without regard to case)
// with string, number and binary values, kept in one JSON file of the data
// root. Every change is written through at once, atomically (temporary file,
// fsync, rename), so a crash leaves either the old or the new file whole.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::registry {

enum class Root { LocalMachine, CurrentUser };

// Results of the calls that answer int: kOk, or the system error number.
constexpr int kOk = 0;
constexpr int kNotFound = 2;
constexpr int kWriteFailed = 29;
enum class ValueType { None, String, Dword, Binary };

// Keys are paths like "Comm\\AX88772B1\\Parms\\TcpIp" (a leading backslash
// is allowed; only the backslash separates, "/FileSystem" is one name). Results: 0 success, or an error code (2 = not
// found).
[[nodiscard]] int CreateKey(Root root, std::string_view key);
bool KeyExists(Root root, std::string_view key);
[[nodiscard]] int DeleteKey(Root root, std::string_view key);  // with its sub-keys

[[nodiscard]] int SetString(Root root, std::string_view key, std::string_view name, std::u16string_view value);
[[nodiscard]] int GetString(Root root, std::string_view key, std::string_view name, std::u16string* out);
[[nodiscard]] int SetDword(Root root, std::string_view key, std::string_view name, uint32_t value);
[[nodiscard]] int GetDword(Root root, std::string_view key, std::string_view name, uint32_t* out);
[[nodiscard]] int SetBinary(Root root, std::string_view key, std::string_view name, const void* data, size_t size);
[[nodiscard]] int GetBinary(Root root, std::string_view key, std::string_view name, std::vector<uint8_t>* out);
[[nodiscard]] int DeleteValue(Root root, std::string_view key, std::string_view name);
ValueType TypeOf(Root root, std::string_view key, std::string_view name);

std::vector<std::string> SubKeys(Root root, std::string_view key);
std::vector<std::string> ValueNames(Root root, std::string_view key);

// Loads the registry file. When it is missing, a new registry holds the
// keys of the instrument's OS image (network adapters, web and FTP servers,
// time service, shell, USB drivers, VNC) without values; a broken file is
// kept aside as <file>.bad and an empty registry used. Called by InitDataRoot.
[[nodiscard]] bool Load(const std::string& host_file);
// Tests: called after the temporary file is written and before the rename;
// returning false abandons the write there, as a crash would.
void SetWriteHook(std::function<bool()> before_rename);

}  // namespace plat::registry
