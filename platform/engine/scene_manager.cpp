#include "platform/engine/scene_manager.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), kept_(new Scene("DontDestroyOnLoad")), templates_(new Scene("")) {
  kept_->loaded_ = true;
  loaded_.emplace_back(new Scene(""));
  loaded_.back()->loaded_ = true;
  active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= SceneCount()) {
    throw std::out_of_range("GetSceneAt: no loaded scene at index " + std::to_string(index));
  }
  return *loaded_[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) const noexcept {
  for (const auto& scene : loaded_) {
    if (scene->name_ == name) return scene.get();
  }
  return nullptr;
}

void SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.loaded_ || &scene == kept_.get()) {
    throw std::invalid_argument("SetActiveScene: '" + scene.name_ + "' is not a loaded scene");
  }
  active_ = &scene;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.GetTransform().Root();
  if (root.GetGameObject().scene_ == kept_.get()) return;
  engine_.Detach(root);
  engine_.Attach(root, nullptr, kept_.get());
  engine_.UpdateActivity(root.GetGameObject());
}

// At engine shutdown: every object gets its teardown callbacks, the loaded scenes' first.
void SceneManager::TearDownAll() {
  auto tearDown = [&](Scene& scene) {
    while (!scene.roots_.empty()) engine_.TearDown(scene.roots_.back()->GetGameObject());
  };
  for (auto& scene : loaded_) tearDown(*scene);
  tearDown(*kept_);
  tearDown(*templates_);
}

}  // namespace platform
