// The network-channel menu of the power-analysis mode: the legacy page
// "VOIES RESEAU" that the legacy mode page and the main menu's channel key
// open once the power-analysis mode is on. Like every legacy page it takes no
// input and draws nothing here; what stays is its position, its level count
// (the parameters and four more) and the legacy screen id live code tests.
#include "analysis/analysis_services.h"
#include "core/setup_block.h"
#include "core/texts/menu_texts.h"
#include "settings/legacy_menu.h"

namespace {
MenuPosition NetworkChannelsPosition = FreshMenuPosition();
}  // namespace

void EnterNetworkChannelsMenu() {
  NetworkChannelsPosition = FreshMenuPosition();
  MenuState.Position = &NetworkChannelsPosition;
  MenuState.MenuLevelCount = uint8_t(Shared(Setup.NetworkSettings.NetworkChannelCount) + 4);
}

void OpenNetworkChannelsMenu() {
  OpenMenuScreen();
  MenuState.Position = &NetworkChannelsPosition;
  ClearMenuTree();
  MenuLevelTitles[0] = &TxtMenuNetworkChannels;
  LegacyScreenId = kLegacyScreenNetworkChannels;
  RedrawMenu();
}
