// The four resources of the REST server: the file tree of the SD card
// ("filelist"), the live value of every channel ("values"), the display and
// input configuration of every channel ("config"), all three as JSON, and the
// current setup image as a download ("fileConfig"). Each handler answers
// with the instrument as it is at that moment, sends its whole response and
// changes nothing. Texts in the JSON bodies are UTF-8.
#pragma once
#include <jansson.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/socket.h"

constexpr const char* kSetupDownloadName = "myCurrentConfig.cnf";
constexpr int kConfigEntryCount = 256;  // channels 0..243, then DI1..DI12

// ---- the handlers (signature of HttpHandler) ----
void HttpGetFileList(plat::net::Socket& connection, const char* header, const char* body);
void HttpGetValues(plat::net::Socket& connection, const char* header, const char* body);
void HttpGetConfig(plat::net::Socket& connection, const char* header, const char* body);
void HttpGetFileConfig(plat::net::Socket& connection, const char* header, const char* body);

// ---- the bodies ----
// The array of the SD card's entries, addresses under "http://<host>/FileSystem/"
// (a new reference; the caller releases it).
json_t* BuildFileListJson(const std::string& host);
// The values and config bodies as the handlers send them, written afresh.
// The handlers keep the body they last sent with a copy of everything it was
// written from, and send it again while all of that is unchanged.
std::string BuildValuesBody();
std::string BuildConfigBody();

// The host name of the request's "Host: " line, without its port; empty when
// the head has none.
std::string RestHostName(const char* header);
// A listing stops adding entries after this many, or this long after it
// began; the client gets what was listed by then.
constexpr uint32_t kFileListEntryMax = 20000;
constexpr uint32_t kFileListTimeMaxMs = 2000;
// Appends one object per entry of the folder (a wide instrument path) to the
// array, folders with their own entries under "items" (a link to a folder
// with none: it is not followed); returns the last error code of the
// enumeration. At most kFileListEntryMax entries, for kFileListTimeMaxMs.
uint32_t RestWalkFolder(const std::u16string& folder, const std::string& address, json_t* array);
// The picture of a file entry by its name: ".rec", ".cnf", ".bmp" (matched
// with case), else the plain file picture.
const char* RestFileIcon(std::string_view name);
// The instrument's single-byte text as UTF-8.
std::string RestTextToUtf8(std::string_view text);
