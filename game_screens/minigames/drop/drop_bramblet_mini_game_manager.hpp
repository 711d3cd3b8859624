#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/data/level_result.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::minigames {

// The drop mini-game: while active, each start touch counts, and the second, third and fourth
// taps after the game is enabled each spawn a pooled pet in the level's mini-game part and drop
// it into place, each smaller than the last. Taps during a fall are ignored. The third landing
// brings the level's normal part back, gives the pets back to their pool, records a good result
// and moves the game to the outro.
class DropBrambletMiniGameManager final
    : public framework::IInitializable,
      public std::enable_shared_from_this<DropBrambletMiniGameManager> {
 public:
  static constexpr const char* BrambletPoolKey = "BrambletView";

  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ObjectPoolManager,
                                          flow::LevelManager, game::LevelResult>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  DropBrambletMiniGameManager(std::shared_ptr<framework::SignalBus> signalBus,
                              std::shared_ptr<framework::ObjectPoolManager> objectPoolManager,
                              std::shared_ptr<flow::LevelManager> levelManager,
                              std::shared_ptr<game::LevelResult> levelResult);
  ~DropBrambletMiniGameManager() override;

  void Initialize() override;
  void EnableMiniGame();
  // Inactive, the next tap the first; pets left from an earlier game go back to their pool.
  void ResetCached();
  void OnPlayerStartTouchHandler(const game::PlayerStartTouchSignal& signal);

  bool IsActivate() const { return isActivate_; }

 private:
  platform::Task<> DropBrambletDown();
  platform::Task<platform::Ref<platform::GameObject>> InitBrambletPositionAndScale(float scale);
  void InternalDropDown(platform::GameObject& bramblet, float targetHeight, float scale,
                        std::function<void()> onComplete);
  void OnLastLanding();
  void RecycleBramblets();

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<flow::LevelManager> levelManager_;
  std::shared_ptr<game::LevelResult> levelResult_;

  bool isActivate_ = false;
  int currentBrambletIndex_ = 0;
  std::vector<platform::Ref<platform::GameObject>> bramblets_;  // spawned by this game
};

}  // namespace game_screens::minigames
