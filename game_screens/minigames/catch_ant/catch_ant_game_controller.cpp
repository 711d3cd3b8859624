/*
 * Runs the spawn loop and keeps the count that the screen watches. StartCatchGame launches
 * SpawnLoop, which places ants on the edge of the cached area and hands each one a callback that
 * raises antCatchCount. The loop ends through isActivate or through the token of spawning_.
 * SetActivate(true) must come before StartCatchGame, or the loop ends before its first ant.
 */
#include "game_screens/minigames/catch_ant/catch_ant_game_controller.hpp"

#include <vector>

#include "framework/di/di_extensions.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/engine/engine.hpp"

namespace game_screens::minigames {

void CatchAntGameController::Awake() {
  random_ = framework::DIExtensions::GetCurrentContainer()->Resolve<platform::IRandom>();
}

void CatchAntGameController::StartCatchGame() {
  // Cancelling first keeps two loops from running side by side; the new token is also linked to
  // this component's destruction.
  spawning_.Cancel();
  spawning_ =
      platform::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
  SpawnLoop(spawning_.Token()).Forget();
}

platform::Task<> CatchAntGameController::SpawnLoop(platform::CancellationToken token) {
  // Checked after every wait too: a loop never spawns into a game that has ended.
  while (isActivate && !token.IsCancellationRequested()) {
    SpawnAntAndMoveAround();
    if (!isActivate) co_return;
    co_await platform::Delay(random_->Range(MinDelayPerSpawn, MaxDelayPerSpawn),
                             platform::DelayType::DeltaTime, token);
  }
}

void CatchAntGameController::SpawnAntAndMoveAround() {
  platform::GameObject& copy = platform::Instantiate(antObj->GetGameObject(), antHolder.Get());
  copy.SetActive(true);
  auto* ant = copy.GetComponent<AntView>();
  ant->SetRandom(random_);
  ant->OnCatchAnt = [this] { OnCatchAntHandler(); };
  const platform::media::Bounds area = PhoneBound();
  const float cx = area.center.x, cy = area.center.y, ex = area.extents.x, ey = area.extents.y;
  float x = 0, y = 0;
  // Two even draws give each edge a quarter of the ants. With extents 400 and 700 around 0, draws
  // of 0.3 and then 0.8 put the ant on the bottom edge, at y = -700.
  if (random_->Value() < 0.5f) {  // a horizontal edge: top or bottom
    x = random_->Range(cx - ex, cx + ex);
    y = random_->Value() < 0.5f ? cy + ey : cy - ey;
  } else {  // a vertical edge: right or left
    x = random_->Value() < 0.5f ? cx + ex : cx - ex;
    y = random_->Range(cy - ey, cy + ey);
  }
  ant->InitAnt(x, y);
  ant->MoveAround(area);
}

void CatchAntGameController::OnCatchAntHandler() {
  antCatchCount.SetValue(antCatchCount.Value() + 1);
}

void CatchAntGameController::RecycleAllAnts() {
  spawning_.Cancel();
  // The children are gathered first, so the destroying loop does not walk the holder's own list.
  std::vector<platform::GameObject*> ants;
  for (platform::Transform* child : antHolder->Children()) ants.push_back(&child->GetGameObject());
  for (platform::GameObject* ant : ants) platform::Destroy(ant);
}

// Measured on the first call and then kept, so later size changes have no effect. A holder 1000
// wide and an ant 100 wide give an extent of (1000 - 100) / 2 = 450.
platform::media::Bounds CatchAntGameController::PhoneBound() {
  if (!boundsInitialized) {
    const platform::Vector2 holder = antHolder->GetRect().Size();
    const platform::Vector2 ant = antObj->Rect().GetRect().Size();
    phoneBounds.center = {0, 0, 0};
    phoneBounds.extents = {(holder.x - ant.x) / 2, (holder.y - ant.y) / 2, 0};
    boundsInitialized = true;
  }
  return phoneBounds;
}

void CatchAntGameController::ResetCached() {
  antCatchCount.SetValue(0);
  isActivate = false;
}

}  // namespace game_screens::minigames
