/*
 * Holds compile-time string keys, each spelled exactly like its constant, so callers that use the
 * constants share one spelling of every placement.
 */
#pragma once

#include <string_view>

namespace game {

// The interstitial placements of the game.
struct InterAdsPlacement {
  static constexpr std::string_view BtnExit = "BtnExit";
  static constexpr std::string_view BtnPlay = "BtnPlay";
  static constexpr std::string_view BtnShop = "BtnShop";
  static constexpr std::string_view BtnDecor = "BtnDecor";
  static constexpr std::string_view BtnSkin = "BtnSkin";
  static constexpr std::string_view BtnItem = "BtnItem";
  static constexpr std::string_view ShowItem = "ShowItem";
};

}  // namespace game
