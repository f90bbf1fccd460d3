/*
 * Keeps an in-memory list of notification records behind one mutex and gives each record a number,
 * by which later calls find or remove it. Lookups walk the list from the front, and handles are
 * returned in the order they were added.
 */
#include "platform/os/notifications.h"

#include <mutex>

namespace plat {

namespace {
struct NotificationState {
  std::mutex mu;
  std::vector<UserNotification> list;
  uint32_t next = 1;
};
// Allocated on first use and never freed, so code that runs during program exit still finds the
// list and its mutex.
NotificationState& State() {
  static auto* s = new NotificationState();
  return *s;
}
}  // namespace

uint32_t AddUserNotification(std::u16string_view app_path, std::u16string_view args) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  const uint32_t h = s.next++;
  s.list.push_back({h, std::u16string(app_path), std::u16string(args)});
  return h;
}

std::vector<uint32_t> UserNotificationHandles() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  std::vector<uint32_t> out;
  for (const auto& n : s.list) out.push_back(n.handle);
  return out;
}

bool GetUserNotification(uint32_t handle, UserNotification* out) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  for (const auto& n : s.list) {
    if (n.handle == handle) {
      if (out) *out = n;
      return true;
    }
  }
  return false;
}

bool ClearUserNotification(uint32_t handle) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  for (auto it = s.list.begin(); it != s.list.end(); ++it) {
    if (it->handle == handle) {
      s.list.erase(it);
      return true;
    }
  }
  return false;
}

void ResetUserNotifications() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  s.list.clear();
  // Numbering starts again at 1, so a handle kept from before the reset can match a later entry.
  s.next = 1;
}

}  // namespace plat
