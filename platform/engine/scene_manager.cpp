/*
 * Runs scene loads from request to activation and owns the scenes. A queued load stays at the
 * front of pending_ until it is activated or fails; its scene is filled while asleep, waits in
 * building_, then moves to loaded_ when activated. LoadScene takes the same build and activate
 * steps at once, without the queue. Load states are shared with the operations handed to callers,
 * so flags and completion sources set here are what those callers see.
 */
#include "platform/engine/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), kept_(new Scene("DontDestroyOnLoad")), templates_(new Scene("")) {
  kept_->loaded_ = true;
  // An unnamed scene is loaded from the start, so there is an active scene before the first load.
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
  // The kept objects' scene is marked loaded too, so it has to be ruled out by address.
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

SceneLoadOperation SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode,
                                                bool activateOnLoad) {
  auto load = std::make_shared<LoadState>();
  load->name = std::move(name);
  load->mode = mode;
  load->allowActivation = activateOnLoad;
  pending_.push_back(load);
  return SceneLoadOperation(load);
}

// Called at the start of each update pass, before any Start or Update.
void SceneManager::RunPendingLoads() {
  while (!pending_.empty()) {
    // This shared copy keeps the state alive after pop_front drops the queue's own.
    std::shared_ptr<LoadState> load = pending_.front();
    if (!load->loaded) Build(*load);
    if (load->error) {
      pending_.pop_front();
      continue;
    }
    if (!load->allowActivation) {
      // The first pass completes Loaded() and stops; later passes find the source completed and
      // just stop. Either way the load stays at the front, so those behind it wait. Even if a
      // waiter allows activation at once, it happens in the next pass.
      if (!load->loadedSource.IsPending()) return;
      load->loadedSource.TrySetResult();
      return;
    }
    pending_.pop_front();
    Activate(*load);
  }
}

Scene& SceneManager::LoadScene(std::string name, LoadSceneMode mode,
                               const std::function<void(Scene&)>& build) {
  LoadState load;
  load.name = std::move(name);
  load.mode = mode;
  if (std::exception_ptr error = Build(load, build)) std::rethrow_exception(error);
  Activate(load);
  return *load.scene.Get();
}

void SceneManager::Build(LoadState& load) {
  std::exception_ptr error = Build(load, [&](Scene& scene) {
    if (!source_) throw std::logic_error("No scene source to load '" + load.name + "' from");
    source_(load.name, scene);
  });
  if (error) Fail(load, error);
}

// The scene is owned locally until `fill` succeeds. On a throw its partial objects are torn down
// first, and `load` is left unmarked, so a failed load never counts as loaded.
std::exception_ptr SceneManager::Build(LoadState& load, const std::function<void(Scene&)>& fill) {
  auto scene = std::unique_ptr<Scene>(new Scene(load.name));
  try {
    fill(*scene);
  } catch (...) {
    TearDown(*scene);
    return std::current_exception();
  }
  load.scene = scene.get();
  load.loaded = true;
  building_.push_back(std::move(scene));
  return nullptr;
}

void SceneManager::Fail(LoadState& load, std::exception_ptr error) {
  load.error = error;
  load.loadedSource.TrySetException(error);
  if (load.activatedSource) load.activatedSource->TrySetException(error);
}

void SceneManager::Activate(LoadState& load) {
  // Matches by address, so the load must have been built and its scene must still be in building_.
  auto built = std::find_if(building_.begin(), building_.end(),
                            [&](const auto& s) { return s.get() == load.scene.Get(); });
  std::unique_ptr<Scene> scene = std::move(*built);
  building_.erase(built);
  if (load.mode == LoadSceneMode::Single) {
    for (auto& old : loaded_) TearDown(*old);
    loaded_.clear();
  }
  Scene& added = *loaded_.emplace_back(std::move(scene));
  added.loaded_ = true;
  // Set before the objects wake, so top-level objects their callbacks create go to the new scene.
  if (load.mode == LoadSceneMode::Single || !active_) active_ = &added;
  engine_.ActivateTrees(added.roots_);
  load.activated = true;
  // Completed last, so whoever was waiting finds the scene awake and IsDone() true.
  load.loadedSource.TrySetResult();
  if (load.activatedSource) load.activatedSource->TrySetResult();
}

// Takes the front root anew each time rather than iterating, because teardown changes the list;
// the loop ends only once each root has left it.
void SceneManager::TearDown(Scene& scene) {
  while (!scene.roots_.empty()) engine_.TearDown(scene.roots_.front()->GetGameObject());
}

// At engine shutdown: loads still waiting are cancelled while the engine is whole, then every
// object gets its teardown callbacks, the loaded scenes' first.
void SceneManager::TearDownAll() {
  std::deque<std::shared_ptr<LoadState>> waiting;
  // Emptied into a local queue first, so a load requested while the waiters are being cancelled
  // cannot disturb the loop.
  waiting.swap(pending_);
  for (auto& load : waiting) {
    load->loadedSource.TrySetCanceled();
    if (load->activatedSource) load->activatedSource->TrySetCanceled();
  }
  for (auto& scene : loaded_) TearDown(*scene);
  TearDown(*kept_);
  for (auto& scene : building_) TearDown(*scene);
  TearDown(*templates_);
}

}  // namespace platform
