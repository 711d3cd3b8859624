#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.hpp"
#include "platform/engine/ref.hpp"

namespace platform {

class Engine;
class GameObject;

// A loaded prefab: its template object tree, built from a prefab file and kept asleep outside
// every scene. Instantiate(prefab->Root(), ...) makes live copies; the template itself never
// wakes. Destroying the Prefab destroys the template (copies live on).
class Prefab {
 public:
  // Builds from the file's text or parsed JSON (see ObjectTreeReader for the format); a
  // PrefabError names `file` and the object for malformed text, unknown component classes, bad
  // fields and bad reference paths.
  static std::shared_ptr<Prefab> Parse(Engine& engine, std::string_view text, std::string file);
  static std::shared_ptr<Prefab> FromJson(Engine& engine, const Json& json, std::string file);

  ~Prefab();
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  // std::logic_error once the engine that built it is gone.
  GameObject& Root() const;
  const std::string& File() const noexcept { return file_; }

 private:
  Prefab(GameObject& root, std::string file);

  Ref<GameObject> root_;
  std::string file_;
};

}  // namespace platform
