/*
 * Carries the parent along a path by a distance that grows with speed times frame time; at speed
 * 5, a frame of 0.02 seconds adds 0.1.
 */
#include "game_screens/flow/running/path_follower_in_decor.hpp"

#include "platform/engine/engine.hpp"

namespace game_screens::flow {

void PathFollowerInDecor::Start() {
  if (!pathCreator) return;
  // After a path change the distance is measured anew from this object's position, so the parent
  // goes on from nearby.
  pathChanged_ = pathCreator->SubscribePathChanged([this] {
    distanceTravelled = pathCreator->GetClosestDistanceAlongPath(GetTransform().Position());
  });
}

void PathFollowerInDecor::Update() {
  platform::media::ScenePath* path = pathCreator.Get();
  platform::Transform* parent = GetTransform().Parent();
  if (path == nullptr || parent == nullptr) return;
  distanceTravelled += speed * static_cast<float>(GetGameObject().GetEngine().Loop().DeltaTime());
  parent->SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
  parent->SetRotation(path->GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

}  // namespace game_screens::flow
