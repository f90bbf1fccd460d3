// The OS's scheduled user notifications (programs to run at a time or on an
// event). The list starts empty; tests seed it. Nothing in it ever runs here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct UserNotification {
  uint32_t handle = 0;
  std::u16string app_path;  // the trigger's application
  std::u16string args;
};

// Adds a notification; returns its handle (never 0).
[[nodiscard]] uint32_t AddUserNotification(std::u16string_view app_path, std::u16string_view args = {});
std::vector<uint32_t> UserNotificationHandles();
[[nodiscard]] bool GetUserNotification(uint32_t handle, UserNotification* out);
[[nodiscard]] bool ClearUserNotification(uint32_t handle);
// Empties the list (tests).
void ResetUserNotifications();

}  // namespace plat
