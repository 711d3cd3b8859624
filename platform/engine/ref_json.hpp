#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json.hpp"
#include "platform/core/type_name.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// References between objects in prefab and scene files: a path of object names ("Panel/Button"),
// relative to the prefab's root ("." is the root itself) or, in a scene, starting at one of its
// top-level objects; null for no reference. A reference to a component names the object it is
// on: the first component of the field's type there. Paths are resolved while the fields are
// read, once the whole tree is built, against the base a ReferenceScope sets.
namespace platform {

class Scene;

namespace detail {

class ReferenceScope {
 public:
  // References resolve under the prefab root, or among the scene's top-level objects.
  explicit ReferenceScope(const GameObject& root);
  explicit ReferenceScope(const Scene& scene);
  ~ReferenceScope();
  ReferenceScope(const ReferenceScope&) = delete;
  ReferenceScope& operator=(const ReferenceScope&) = delete;

 private:
  const GameObject* root_ = nullptr;
  const Scene* scene_ = nullptr;
  const ReferenceScope* previous_;
  friend GameObject& ResolveReferencePath(const std::string& path);
};

// The object at `path` under the current scope; JsonError when there is none (or no scope).
GameObject& ResolveReferencePath(const std::string& path);
// The hierarchy path of the object a reference points to (for writing; not relative).
std::string ReferencePathOf(const Object& target);

}  // namespace detail

template <class T>
struct JsonAdapter<Ref<T>> {
  static Json Write(const Ref<T>& ref) {
    T* target = ref.Get();
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return detail::ReferencePathOf(*target);
    } else {
      return detail::ReferencePathOf(dynamic_cast<const Object&>(*target));
    }
  }

  static void Read(const Json& in, Ref<T>& ref) {
    if (in.is_null()) {
      ref = nullptr;
      return;
    }
    if (!in.is_string()) detail::ThrowJsonTypeMismatch("an object path", in);
    const auto& path = in.template get_ref<const std::string&>();
    GameObject& object = detail::ResolveReferencePath(path);
    if constexpr (std::is_same_v<T, GameObject>) {
      ref = &object;
    } else {
      T* component = object.GetComponent<T>();
      if (!component) {
        throw JsonError("", "'" + path + "' has no " + std::string(TypeName<T>()));
      }
      ref = component;
    }
  }
};

}  // namespace platform
