#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene.hpp"

namespace platform {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress, shared by its copies. The engine builds the scene during the update
// phase after the request; with activation held back the loaded scene waits, asleep, until
// ActivateAsync lets it in. Loads are served one at a time in request order, so a load waiting
// for activation holds back the loads requested after it.
class SceneLoadOperation {
 public:
  const std::string& SceneName() const noexcept { return state_->name; }
  LoadSceneMode Mode() const noexcept { return state_->mode; }
  // 0 until the scene is built, 1 once it is (activated or not).
  float Progress() const noexcept { return state_->loaded ? 1.0f : 0.0f; }
  bool IsLoaded() const noexcept { return state_->loaded; }
  // Loaded and activated.
  bool IsDone() const noexcept { return state_->activated; }
  // The scene, once built (and until it is unloaded).
  Ref<Scene> GetScene() const noexcept { return state_->scene; }

  // Completes once the scene is built (and, when activation was not held back, activated);
  // faults with the error of a failed load.
  Task<> Loaded() const { return state_->loadedSource.GetTask(); }
  // Lets the scene activate and completes once it is active.
  Task<> ActivateAsync();

 private:
  friend class SceneManager;

  struct State {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool allowActivation = true;
    bool loaded = false;
    bool activated = false;
    std::exception_ptr error;
    Ref<Scene> scene;
    TaskCompletionSource<> loadedSource;
    std::optional<TaskCompletionSource<>> activatedSource;
  };

  explicit SceneLoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace platform
