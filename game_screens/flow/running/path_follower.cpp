/*
 * Adds speed times frame time to a travelled distance and places the parent at that point of the
 * path. The speed comes from the run's manager, resolved in Start, which must therefore run before
 * the first Update gets past its null checks.
 */
#include "game_screens/flow/running/path_follower.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "platform/engine/engine.hpp"

namespace game_screens::flow {

void PathFollower::OnEnable() { distanceTravelled = 0; }

void PathFollower::Start() {
  runningBrambletMapManager =
      framework::DIExtensions::GetCurrentContainer()->Resolve<RunningBrambletMapManager>();
  if (pathCreator) pathChanged_ = pathCreator->SubscribePathChanged([this] { OnPathChanged(); });
}

void PathFollower::OnPathChanged() {
  // The old distance may mean another place on a changed path, so it is taken again from the point
  // nearest to this object.
  distanceTravelled = pathCreator->GetClosestDistanceAlongPath(GetTransform().Position());
}

void PathFollower::Update() {
  platform::media::ScenePath* path = pathCreator.Get();
  platform::Transform* parent = GetTransform().Parent();
  if (path == nullptr || parent == nullptr) return;
  // At a run speed of 0.1 the parent moves 8 units a second, so a frame of 0.02 seconds adds 0.16.
  speed = runningBrambletMapManager->CurrentSpeed().Value() * SpeedScale;
  distanceTravelled += speed * static_cast<float>(GetGameObject().GetEngine().Loop().DeltaTime());
  parent->SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
  if (runningBrambletMapManager->IsRunning()) {
    parent->SetRotation(path->GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
  }
}

}  // namespace game_screens::flow
