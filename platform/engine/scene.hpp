#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace platform {

class GameObject;
class Transform;

// A set of top-level objects loaded together. Its objects are active in the hierarchy only while
// the scene is loaded; a scene still loading (or a prefab's template objects) stays asleep.
class Scene final : public Object {
 public:
  const std::string& Name() const noexcept { return name_; }
  bool IsLoaded() const noexcept { return loaded_; }
  int RootCount() const noexcept { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Transform;

  explicit Scene(std::string name) : name_(std::move(name)) {}

  std::string name_;
  std::vector<Transform*> roots_;  // in sibling order; the objects are owned by the engine
  bool loaded_ = false;
};

}  // namespace platform
