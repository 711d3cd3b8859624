/*
 * Holds fixed lists of effect names, readable without an instance, and shares ownership of the
 * asset service it is built with.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/assets/i_game_assets.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The names of the library's encouragement and combo effects.
class TavexVFXSpawnService {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::IGameAssets>;

  static constexpr std::array<std::string_view, 4> ListEncourageVFX = {"amazing", "perfect",
                                                                       "toohot", "youregood"};
  // The count is part of the type: a fourth name does not compile until it is raised, and a count
  // above the number of names leaves an empty view.
  static constexpr std::array<std::string_view, 3> ListComboVFX = {"x2", "x3", "x4"};

  // The bus is not kept.
  TavexVFXSpawnService(std::shared_ptr<framework::SignalBus> /*signalBus*/,
                       std::shared_ptr<framework::IGameAssets> gameAssets)
      : gameAssets_(std::move(gameAssets)) {}

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
};

}  // namespace metagame
