#pragma once

#include <string_view>

namespace screenflow {

// The build label: version, build number, build date and time.
class GameVersion {
 public:
  GameVersion() = delete;

  static constexpr std::string_view FullInfo = "v1.0.1 - Build: 53 - 11/11/2024 18:09:35";
};

}  // namespace screenflow
