#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace metagame {

enum class PermissionRequest : std::int32_t {
  Camera = 0,
  Microphone = 1,
  Notification = 2,
  FineLocation = 3,
  CoarseLocation = 4,
  ExternalStorageRead = 5,
  ExternalStorageWrite = 6,
};

// The request's name ("Notification").
std::string_view ToString(PermissionRequest request);

class PermissionHelper {
 public:
  PermissionHelper() = delete;
  // The system's name of the permission; std::out_of_range for a value outside the enumeration.
  static std::string ToPermissionString(PermissionRequest permission);
};

}  // namespace metagame
