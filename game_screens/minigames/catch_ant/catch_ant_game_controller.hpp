#pragma once

#include <memory>

#include "game_screens/minigames/catch_ant/ant_view.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/random.hpp"
#include "platform/core/reactive_property.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/physics/bounds.hpp"

namespace game_screens::minigames {

// Spawns ants into the play area while the game runs, one at once and then one every 1 to 2 s,
// and counts the caught ones. The ant template stands outside the holder, whose children are
// the ants alone.
class CatchAntGameController : public platform::Component {
 public:
  static constexpr float MinDelayPerSpawn = 1.0f;
  static constexpr float MaxDelayPerSpawn = 2.0f;

  bool IsActivate() const { return isActivate; }
  void SetActivate(bool activate) { isActivate = activate; }
  platform::ReactiveProperty<int>& AntCatchCount() { return antCatchCount; }
  platform::RectTransform* AntHolder() const { return antHolder.Get(); }

  // Starts the spawn loop, replacing one still waiting from an earlier game.
  void StartCatchGame();
  void SpawnAntAndMoveAround();
  void OnCatchAntHandler();
  // Stops the spawn loop and destroys every ant.
  void RecycleAllAnts();
  // The play area: centred on the holder's origin, as far out as an ant stays fully inside.
  platform::media::Bounds PhoneBound();
  // Count 0, inactive.
  void ResetCached();

  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CatchAntGameController>);

  platform::Task<> SpawnLoop(platform::CancellationToken token);

  platform::Ref<platform::RectTransform> antHolder;
  platform::Ref<AntView> antObj;

  bool isActivate = false;
  platform::media::Bounds phoneBounds;
  bool boundsInitialized = false;
  platform::ReactiveProperty<int> antCatchCount{0};
  std::shared_ptr<platform::IRandom> random_;
  platform::CancellationTokenSource spawning_;
};
REFLECT(CatchAntGameController, antHolder, antObj);

}  // namespace game_screens::minigames
