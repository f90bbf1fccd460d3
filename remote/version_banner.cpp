/*
 * Joins the product text and the formatted firmware version; snprintf cuts an overlong result and
 * still terminates it.
 */
#include "remote/version_banner.h"

#include <cstdio>

#include "core/startup.h"

char VersionBanner[kVersionBannerSize] = "";

void BuildVersionBanner() {
  char version[kVersionBannerSize] = {};
  FormatFirmwareVersion(version);
  std::snprintf(VersionBanner, sizeof VersionBanner, "%s%s", ProductBannerText, version);
}
