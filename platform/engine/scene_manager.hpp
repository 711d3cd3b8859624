#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene.hpp"
#include "platform/engine/scene_load_operation.hpp"

namespace platform {

class Engine;
class GameObject;

// The loaded scenes, the active one (where new top-level objects go), and the scene of the
// objects kept across scene loads. Part of an Engine.
//
// Loading: a scene source fills a new, still asleep scene with its objects by name (the scene
// files' reader, or a test's builder). On activation a single-mode load first tears down every
// loaded scene (OnDisable and OnDestroy at once; the kept objects stay), then the new scene
// becomes the active one and its objects wake up as one batch (lowest execution order first); an
// additive load only adds the scene. A source that throws fails the load: nothing of the scene
// is added and the error reaches whoever awaits the operation.
class SceneManager {
 public:
  // Fills `scene` (created empty and asleep) with the objects of the scene named `name`;
  // throws for an unknown or unreadable scene.
  using SceneSource = std::function<void(const std::string& name, Scene& scene)>;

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

  void SetSceneSource(SceneSource source) { source_ = std::move(source); }
  // Starts loading the scene; it is built during the next update pass. With `activateOnLoad`
  // false it waits for the operation's ActivateAsync.
  SceneLoadOperation LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                                    bool activateOnLoad = true);
  // Loads a scene whose content the caller has already read (the keyed catalogue's scenes):
  // `build` fills it, then it is activated as above, all before this returns. A `build` that
  // throws adds nothing and the error propagates. Loads queued by LoadSceneAsync are not waited
  // for. Not from a callback of a component this load would tear down.
  Scene& LoadScene(std::string name, LoadSceneMode mode,
                   const std::function<void(Scene& scene)>& build);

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
  friend class Prefab;

  using LoadState = SceneLoadOperation::State;

  // Holds prefab template objects: never loaded, so they never wake up.
  Scene& TemplateScene() const noexcept { return *templates_; }
  void RunPendingLoads();
  void Build(LoadState& load);
  // Builds the load's scene with `fill`; gives the error of a `fill` that threw (and left nothing).
  std::exception_ptr Build(LoadState& load, const std::function<void(Scene&)>& fill);
  void Activate(LoadState& load);
  void Fail(LoadState& load, std::exception_ptr error);
  void TearDown(Scene& scene);
  void TearDownAll();

  Engine& engine_;
  SceneSource source_;
  std::deque<std::shared_ptr<LoadState>> pending_;
  std::vector<std::unique_ptr<Scene>> building_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> templates_;
  Scene* active_ = nullptr;
};

}  // namespace platform
