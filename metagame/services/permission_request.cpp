/*
 * Maps each permission request to its short name and its Android permission through one table.
 * Both lookups share Find and differ only on unknown values.
 */
#include "metagame/services/permission_request.hpp"

#include <array>

namespace metagame {
namespace {

struct Entry {
  std::string_view name;
  std::string_view permission;
};
// Indexed by the enum's value, so rows must keep the enum's order: Notification is 2 and finds the
// third row.
constexpr std::array<Entry, 7> kEntries = {{
    {"Camera", "android.permission.CAMERA"},
    {"Microphone", "android.permission.RECORD_AUDIO"},
    {"Notification", "android.permission.POST_NOTIFICATIONS"},
    {"FineLocation", "android.permission.ACCESS_FINE_LOCATION"},
    {"CoarseLocation", "android.permission.ACCESS_COARSE_LOCATION"},
    {"ExternalStorageRead", "android.permission.READ_EXTERNAL_STORAGE"},
    {"ExternalStorageWrite", "android.permission.WRITE_EXTERNAL_STORAGE"},
}};

const Entry* Find(PermissionRequest request) {
  // A negative value wraps to a huge index, so the one size check covers both ends.
  const auto index = static_cast<std::size_t>(request);
  return index < kEntries.size() ? &kEntries[index] : nullptr;
}

}  // namespace

std::string_view ToString(PermissionRequest request) {
  const Entry* entry = Find(request);
  // An unknown value gives an empty name, which keeps logging free of exceptions.
  return entry ? entry->name : std::string_view{};
}

std::string PermissionHelper::ToPermissionString(PermissionRequest permission) {
  const Entry* entry = Find(permission);
  if (entry == nullptr) {
    throw std::out_of_range("Permission Not Implemented (Parameter 'permission')");
  }
  return std::string(entry->permission);
}

}  // namespace metagame
