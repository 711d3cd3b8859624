#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene.hpp"

namespace platform {

class Engine;
class GameObject;

// The loaded scenes, the active one (where new top-level objects go), and the scene of the
// objects kept across scene loads. Part of an Engine.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The loaded scenes in load order (the scene of kept objects is not among them).
  int SceneCount() const noexcept { return static_cast<int>(loaded_.size()); }
  Scene& GetSceneAt(int index) const;
  // The first loaded scene of that name, or null.
  Scene* GetSceneByName(std::string_view name) const noexcept;
  Scene& ActiveScene() const noexcept { return *active_; }
  // Makes a loaded scene the active one (std::invalid_argument for one not loaded).
  void SetActiveScene(Scene& scene);

  // Moves the object's whole hierarchy (from its root) to the scene of objects kept across scene
  // loads.
  void DontDestroyOnLoad(GameObject& object);
  Scene& DontDestroyOnLoadScene() const noexcept { return *kept_; }

  // Calls visit(scene) for the loaded scenes, then the kept objects' scene, until it returns true.
  template <class Visit>
  void ForEachSearchedScene(const Visit& visit) const {
    for (const auto& scene : loaded_) {
      if (visit(*scene)) return;
    }
    visit(*kept_);
  }

 private:
  friend class Engine;

  // Holds prefab template objects: never loaded, so they never wake up.
  Scene& TemplateScene() const noexcept { return *templates_; }
  void TearDownAll();

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> templates_;
  Scene* active_ = nullptr;
};

}  // namespace platform
