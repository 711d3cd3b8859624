/*
 * Holds the non-template helpers behind the IGameAssets templates, so that a wrong class is
 * reported in the same wording as a failed load.
 */
#include "framework/assets/i_game_assets.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/console.hpp"

namespace framework {

void IGameAssets::CheckKeys(std::span<const std::string> keys) {
  if (keys.empty()) throw std::invalid_argument("keys");
}

void IGameAssets::ReportLoadFailure(std::string_view key, std::string_view message) {
  platform::Console::LogError(
      fmt::format("Unable to load load assets {}, error: {}", key, message));
}

platform::storage::AssetHandle IGameAssets::Mismatch(std::string_view key,
                                                     std::string_view wanted) {
  ReportLoadFailure(key, fmt::format("The asset is not a {}", wanted));
  // The empty handle is the caller's only signal besides the console line; ForceLoadAsset turns it
  // into null.
  return {};
}

}  // namespace framework
