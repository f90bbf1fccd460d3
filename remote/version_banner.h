// The version banner: the product banner text followed by the firmware
// version, built once at start-up after the settings (so it carries the
// suffixes a factory reset or the production test add); the identification
// reply reads it.
#pragma once
#include <cstddef>

// Room for the longest banner: the 31-character product text and the version
// with both suffixes. A production-test start after a factory reset already
// gives 53 characters ("VELQOR QAR810 version: 2.10(HW2.4) TST_PROD_FTP_Flash"):
// a 50-byte banner would cut the identification to "..._FTP_F".
constexpr size_t kVersionBannerSize = 128;
extern char VersionBanner[kVersionBannerSize];

// VersionBanner = ProductBannerText + FormatFirmwareVersion.
void BuildVersionBanner();
