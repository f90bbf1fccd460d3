// Stand-in for the legacy run menu: the menu screen holds no more than its
// state words.
#include "settings/run_menu.h"
#include "settings/settings_services.h"

void OpenMenuScreen() {
  LegacyScreenId = 0;
  LegacyScreenMode = 2;
}
