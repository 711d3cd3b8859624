/*
 * Builds engine objects from a parsed prefab or scene in two passes. ReadObject walks the tree
 * depth first, creating objects and components and queuing each "fields" section in pending_;
 * ReadPendingFields then fills the fields inside a ReferenceScope, once everything a reference can
 * name exists. created_ records the top-level objects, so that after an exception Discard can tear
 * the build down before it is rethrown. The JSON must stay alive and unchanged during a read,
 * because pending_ points into it.
 */
#include "platform/engine/object_tree_reader.hpp"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "platform/core/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/math_json.hpp"
#include "platform/engine/ref_json.hpp"

namespace platform {
namespace {

// The first member of the object `json` not among `allowed`.
std::optional<std::string> UnknownMember(const Json& json,
                                         std::initializer_list<std::string_view> allowed) {
  // Lets callers reject a misspelled optional member, such as "childen", which would otherwise be
  // ignored without notice.
  for (const auto& [key, value] : json.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return key;
  }
  return std::nullopt;
}

// "[3]": an unnamed item's place in a path (built stepwise: g++ 12 warns falsely on "[" + text).
std::string IndexSegment(std::size_t index) {
  std::string segment(1, '[');
  segment += std::to_string(index);
  segment += ']';
  return segment;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(Engine& engine, std::string file)
    : engine_(engine), file_(std::move(file)) {}

void ObjectTreeReader::Fail(const std::string& where, const std::string& problem) const {
  throw PrefabError(file_, where, problem);
}

Json ObjectTreeReader::Parse(std::string_view text) const {
  try {
    return ParseJson(text);
  } catch (const JsonError& e) {
    // Fail always throws, so this branch needs no return value.
    Fail("", e.Problem());
  }
}

GameObject& ObjectTreeReader::ReadPrefab(const Json& json, Scene& scene) {
  // Objects in a loaded scene could wake before their fields are filled. This is a caller's
  // mistake, not a fault in the file, so it is no PrefabError, and it is thrown before anything is
  // built.
  if (scene.IsLoaded()) throw std::logic_error("ObjectTreeReader: the scene must not be loaded");
  // A successful read leaves its objects in created_. Without clearing, a later failed read with
  // the same reader would tear those down as well.
  pending_.clear();
  created_.clear();
  try {
    GameObject& root = ReadObject(json, nullptr, scene, "", 1);
    // References are resolved from the prefab's root here, and from the whole scene in ReadScene.
    // The scope has to last until the fields are read.
    detail::ReferenceScope references(root);
    ReadPendingFields();
    return root;
  } catch (...) {
    // Catches every exception, not just PrefabError, so one thrown by a setter or a field reader
    // also leaves no half-built tree.
    Discard();
    throw;
  }
}

void ObjectTreeReader::ReadScene(const Json& json, Scene& scene) {
  if (scene.IsLoaded()) throw std::logic_error("ObjectTreeReader: the scene must not be loaded");
  pending_.clear();
  created_.clear();
  try {
    if (!json.is_object()) Fail("", "a scene is an object with \"objects\"");
    if (const auto key = UnknownMember(json, {"objects"})) {
      Fail("", "unknown member '" + *key + "'");
    }
    // A missing "objects" is accepted and gives an empty scene.
    const auto objects = json.find("objects");
    if (objects != json.end()) {
      if (!objects->is_array()) Fail("", "\"objects\" must be an array");
      for (std::size_t i = 0; i < objects->size(); ++i) {
        // The index serves only until the name is known: a third entry without a name is reported
        // at "[2]", later problems under the object's own name.
        ReadObject((*objects)[i], nullptr, scene, IndexSegment(i), 1);
      }
    }
    detail::ReferenceScope references(scene);
    ReadPendingFields();
  } catch (...) {
    Discard();
    throw;
  }
}

void ObjectTreeReader::Discard() {
  // Only top-level objects are listed; their children go with them.
  for (GameObject* object : created_) engine_.TearDown(*object);
  created_.clear();
  pending_.clear();
}

GameObject& ObjectTreeReader::ReadObject(const Json& json, Transform* parent, Scene& scene,
                                         const std::string& where, int depth) {
  // A top-level object has depth 1, so level 100 is accepted and level 101 refused, before
  // anything is created for it.
  if (depth > kMaxDepth) {
    Fail(where, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  if (!json.is_object()) Fail(where, "an object is expected");
  const auto name = json.find("name");
  if (name == json.end() || !name->is_string()) Fail(where, "\"name\" must be a string");
  const auto& text = name->get_ref<const std::string&>();
  // A child's where is already its full path, such as "Popup/Panel"; a top-level object's path is
  // simply its name.
  const std::string path = parent ? where : text;
  if (const auto key =
          UnknownMember(json, {"name", "active", "transform", "rect", "components", "children"})) {
    Fail(path, "unknown member '" + *key + "'");
  }
  // The kind of transform is fixed at creation, so the mere presence of "rect" decides it here;
  // its content is checked later in ReadTransform.
  const TransformKind kind = json.contains("rect") ? TransformKind::Rect : TransformKind::Plain;
  GameObject& object = parent ? engine_.CreateGameObject(text, parent, kind)
                              : engine_.CreateGameObject(text, scene, kind);
  // Recorded straight after creation, before any check below can throw, or Discard would miss the
  // object.
  if (!parent) created_.push_back(&object);

  if (const auto active = json.find("active"); active != json.end()) {
    if (!active->is_boolean()) Fail(path, "\"active\" must be true or false");
    object.SetActive(active->get<bool>());
  }
  ReadTransform(json, object, path);
  if (const auto components = json.find("components"); components != json.end()) {
    if (!components->is_array()) Fail(path, "\"components\" must be an array");
    for (const Json& component : *components) ReadComponent(component, object, path);
  }
  if (const auto children = json.find("children"); children != json.end()) {
    if (!children->is_array()) Fail(path, "\"children\" must be an array");
    for (std::size_t i = 0; i < children->size(); ++i) {
      const Json& child = (*children)[i];
      // A child that is no object or has no usable name gets its index, as in "Popup/[1]", and the
      // recursive call then reports the problem at that path.
      const auto childName = child.is_object() ? child.find("name") : child.end();
      const bool named = child.is_object() && childName != child.end() && childName->is_string();
      ReadObject(child, &object.GetTransform(), scene,
                 path + "/" + (named ? childName->get<std::string>() : IndexSegment(i)), depth + 1);
    }
  }
  return object;
}

// Reads one optional member as a V and hands it to apply. An absent member never reaches apply, so
// the transform keeps the value it had; a malformed one fails with the member's name in front of
// the problem.
template <class V, class Apply>
void ObjectTreeReader::ReadVector(const Json& section, std::string_view key,
                                  const std::string& where, const Apply& apply) const {
  const auto it = section.find(key);
  if (it == section.end()) return;
  V value;
  try {
    FromJsonInto(*it, value);
  } catch (const JsonError& e) {
    Fail(where, std::string(key) + ": " + e.Problem());
  }
  apply(value);
}

void ObjectTreeReader::ReadTransform(const Json& json, GameObject& object,
                                     const std::string& where) const {
  Transform& t = object.GetTransform();
  if (const auto section = json.find("transform"); section != json.end()) {
    if (!section->is_object()) Fail(where, "\"transform\" must be an object");
    if (const auto key =
            UnknownMember(*section, {"localPosition", "localEulerAngles", "localScale"})) {
      Fail(where, "unknown transform member '" + *key + "'");
    }
    ReadVector<Vector3>(*section, "localPosition", where,
                        [&](Vector3 v) { t.SetLocalPosition(v); });
    ReadVector<Vector3>(*section, "localEulerAngles", where,
                        [&](Vector3 v) { t.SetLocalEulerAngles(v); });
    ReadVector<Vector3>(*section, "localScale", where, [&](Vector3 v) { t.SetLocalScale(v); });
  }
  if (const auto section = json.find("rect"); section != json.end()) {
    if (!section->is_object()) Fail(where, "\"rect\" must be an object");
    if (const auto key = UnknownMember(
            *section, {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"})) {
      Fail(where, "unknown rect member '" + *key + "'");
    }
    // The cast holds because ReadObject creates a Rect transform whenever "rect" is present.
    auto& r = static_cast<RectTransform&>(t);
    ReadVector<Vector2>(*section, "anchorMin", where, [&](Vector2 v) { r.SetAnchorMin(v); });
    ReadVector<Vector2>(*section, "anchorMax", where, [&](Vector2 v) { r.SetAnchorMax(v); });
    ReadVector<Vector2>(*section, "pivot", where, [&](Vector2 v) { r.SetPivot(v); });
    ReadVector<Vector2>(*section, "sizeDelta", where, [&](Vector2 v) { r.SetSizeDelta(v); });
    ReadVector<Vector2>(*section, "anchoredPosition", where,
                        [&](Vector2 v) { r.SetAnchoredPosition(v); });
  }
}

void ObjectTreeReader::ReadComponent(const Json& json, GameObject& object,
                                     const std::string& where) {
  if (!json.is_object()) Fail(where, "a component is an object with a \"class\"");
  if (const auto key = UnknownMember(json, {"class", "enabled", "fields"})) {
    Fail(where, "unknown component member '" + *key + "'");
  }
  const auto cls = json.find("class");
  if (cls == json.end() || !cls->is_string()) Fail(where, "a component needs a \"class\" name");
  const auto& className = cls->get_ref<const std::string&>();
  const ComponentRegistry::Entry* entry = engine_.Components().Find(className);
  if (!entry) Fail(where, "unknown component class '" + className + "'");
  // The scene is not loaded, so the component does not wake here and its enabled state and fields
  // can still be set first.
  Component& component = object.AddComponent(*entry->cls);
  if (const auto enabled = json.find("enabled"); enabled != json.end()) {
    if (!enabled->is_boolean()) Fail(where, "\"enabled\" must be true or false");
    component.SetEnabled(enabled->get<bool>());
  }
  if (const auto fields = json.find("fields"); fields != json.end()) {
    // Fields wait for the second pass, since a reference may name an object further on in the file
    // that has not been built yet.
    pending_.push_back({&component, &*fields, entry});
  }
}

void ObjectTreeReader::ReadPendingFields() {
  for (const PendingFields& p : pending_) {
    try {
      // Only JsonError is turned into a PrefabError, with text such as "PopupView field 'speed':
      // ..." and the object's path taken from the finished tree. Other exceptions pass to the
      // caller, which discards the build and rethrows them.
      p.entry->readFields(*p.fields, *p.component);
    } catch (const JsonError& e) {
      Fail(p.component->GetTransform().Path(),
           std::string(p.entry->cls->name) + " field '" + e.Path() + "': " + e.Problem());
    }
  }
  pending_.clear();
}

}  // namespace platform
