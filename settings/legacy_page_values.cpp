#include "settings/legacy_page_values.h"

#include <cstring>

#include "core/channel_set.h"
#include "core/run_at_start.h"

ChannelPageValues LegacyChannelPage;
SetupFilesValues SetupFilesPage;
NetworkPageValues NetworkPage;
char ChannelChoiceBytes[kChannelChoiceEntries * kChannelChoiceEntryBytes];
const LangText ChannelChoiceList{ChannelChoiceBytes, sizeof ChannelChoiceBytes - 1};

char MeasurementChannelChoice[kRunTimeTextSize];
const LangText MeasurementChannelChoiceText{MeasurementChannelChoice, kRunTimeTextSize - 1};

void SetRunTimeText(char* bytes, const char* text) {
  std::memset(bytes, 0, kRunTimeTextSize);
  const size_t n = strnlen(text, kRunTimeTextMax);
  std::memcpy(bytes, text, n);
  std::memset(bytes + n + 1, '^', kLanguageCount - 1);
}

void BuildChannelChoiceList(uint8_t first) {
  std::memset(ChannelChoiceBytes, 0, sizeof ChannelChoiceBytes);
  char* p = ChannelChoiceBytes;
  for (int k = 0; k < kChannelChoiceEntries; ++k) {
    // The identifier and its NUL, then five repeat markers: the same text in
    // every language.
    const int channel = first + k;
    char id[kChannelLabelSize + 1] = "";
    if (channel < kLabelledChannelCount) FormatChannelId(id, static_cast<uint8_t>(channel));
    const size_t n = std::strlen(id);
    std::memcpy(p, id, n + 1);
    p += n + 1;
    for (int l = 1; l < kLanguageCount; ++l) *p++ = '^';
  }
}

void ResetLegacyPageValues() {
  LegacyChannelPage = {};
  LegacyChannelPage.Thickness = 1;
  LegacyChannelPage.HeightMm = 4;
  SetupFilesPage = {};
  SetupFilesPage.FileNumber = 1;
  NetworkPage = {};
  BuildChannelChoiceList(0);
  SetRunTimeText(MeasurementChannelChoice, "");
}

const RunAtStart kStartValues(ResetLegacyPageValues);
