#include "platform/storage/scene_instance.hpp"

#include "platform/core/awaitables.hpp"

namespace platform::storage {

SceneInstance::SceneInstance(std::string key, LoadedAsset asset, LoadSceneMode mode,
                             Activator activator)
    : key_(std::move(key)),
      asset_(std::move(asset)),
      mode_(mode),
      activator_(std::move(activator)) {}

Task<> SceneInstance::ActivateAsync() {
  if (activated_) return CompletedTask();
  if (!activation_) activation_ = ActivateNextFrame(weak_from_this());
  return *activation_;
}

// Marked active only once the activator has succeeded: a scene that failed to activate is not
// reported active (ActivateAsync keeps giving its failure).
void SceneInstance::Activate() {
  if (activated_) return;
  if (activator_) activator_(*this);
  activated_ = true;
}

// Holds the scene weakly: the scene keeps this task, and a scene dropped meanwhile has nothing
// left to activate.
Task<> SceneInstance::ActivateNextFrame(std::weak_ptr<SceneInstance> scene) {
  co_await NextFrame();
  if (auto self = scene.lock()) self->Activate();
}

}  // namespace platform::storage
