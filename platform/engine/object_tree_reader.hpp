#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_fwd.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/prefab_error.hpp"

namespace platform {

class Engine;
class GameObject;
class Scene;
class Transform;

// Builds objects from the JSON object trees of prefab and scene files:
//
//   { "name": "Popup", "active": true,
//     "transform": { "localPosition": [0, 0, 0], "localEulerAngles": [0, 0, 0],
//                    "localScale": [1, 1, 1] },
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "sizeDelta": [0, 0], "anchoredPosition": [0, 0] },
//     "components": [ { "class": "PopupView", "enabled": true,
//                       "fields": { "closeButton": "Panel/Close", "speed": 2.5 } } ],
//     "children": [ ... ] }
//
// Only "name" is required; "rect" makes the transform a RectTransform. A scene file is
// { "objects": [ ... ] }, its top-level objects in order. Fields are read once the whole tree is
// built, so references (see ref_json.hpp) may point anywhere in it. The objects are built asleep
// into the given scene; any failure throws PrefabError and leaves nothing of the tree behind.
class ObjectTreeReader {
 public:
  // Objects nested deeper than this are refused (engine walks over a tree are recursive).
  static constexpr int kMaxDepth = 100;

  ObjectTreeReader(Engine& engine, std::string file);

  // Parses text; malformed text is a PrefabError naming the file.
  Json Parse(std::string_view text) const;
  // One tree as a new top-level object of `scene`.
  GameObject& ReadPrefab(const Json& json, Scene& scene);
  // A scene file's objects into `scene`.
  void ReadScene(const Json& json, Scene& scene);

 private:
  struct PendingFields {
    Component* component;
    const Json* fields;
    const ComponentRegistry::Entry* entry;
  };

  GameObject& ReadObject(const Json& json, Transform* parent, Scene& scene,
                         const std::string& where, int depth);
  void ReadTransform(const Json& json, GameObject& object, const std::string& where) const;
  template <class V, class Apply>
  void ReadVector(const Json& section, std::string_view key, const std::string& where,
                  const Apply& apply) const;
  void ReadComponent(const Json& json, GameObject& object, const std::string& where);
  void ReadPendingFields();
  // Tears down what a failed read built.
  void Discard();
  [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

  Engine& engine_;
  std::string file_;
  std::vector<PendingFields> pending_;
  std::vector<GameObject*> created_;  // the top-level objects built so far
};

}  // namespace platform
