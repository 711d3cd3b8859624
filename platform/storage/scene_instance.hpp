#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/task.hpp"
#include "platform/storage/loaded_asset.hpp"

namespace platform::storage {

enum class LoadSceneMode { Single, Additive };

// A scene loaded by key. Activation (building its objects, replacing the current scene in
// single mode) is the activator's work, which the scene library gives the catalogue.
class SceneInstance : public std::enable_shared_from_this<SceneInstance> {
 public:
  using Activator = std::function<void(const SceneInstance&)>;

  SceneInstance(std::string key, LoadedAsset asset, LoadSceneMode mode, Activator activator);

  const std::string& Key() const { return key_; }
  const LoadedAsset& Asset() const { return asset_; }
  LoadSceneMode Mode() const { return mode_; }
  bool IsActivated() const { return activated_; }

  // Activates the scene in the next frame's update phase; every call shares that one activation,
  // and a scene already active completes at once.
  Task<> ActivateAsync();
  // Activates the scene now; once it has succeeded, again it does nothing. The activator's error
  // propagates, and the scene stays inactive.
  void Activate();

 private:
  static Task<> ActivateNextFrame(std::weak_ptr<SceneInstance> scene);

  std::string key_;
  LoadedAsset asset_;
  LoadSceneMode mode_;
  Activator activator_;
  bool activated_ = false;
  std::optional<Task<>> activation_;
};

}  // namespace platform::storage
