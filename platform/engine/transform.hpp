#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"

namespace platform {

// The place of an object in the hierarchy: its parent and its ordered children (the sibling
// order; the last child draws on top). Every game object has exactly one, its first component.
class Transform : public Component {
 public:
  Transform* Parent() const noexcept { return parent_; }
  // Moves the object under `parent` (null: to the top level of its scene) as its last child.
  // `worldPositionStays` keeps the world placement, otherwise the local one. A parent that is the
  // object itself or one of its descendants is refused (std::invalid_argument).
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int ChildCount() const noexcept { return static_cast<int>(children_.size()); }
  // std::out_of_range for an index outside 0..ChildCount()-1.
  Transform& GetChild(int index) const;
  std::span<Transform* const> Children() const noexcept { return children_; }

  // Position among the siblings (the scene's top-level objects for a root).
  int GetSiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A descendant by a path of names relative to this object ("Panel/Button"), or null; a single
  // name finds a direct child. The first match in sibling order wins at each step.
  Transform* Find(std::string_view path) const;
  Transform& Root() noexcept;
  // True for this transform itself and for any transform below `ancestor`.
  bool IsChildOf(const Transform& ancestor) const noexcept;
  // The names from the root down to this object, joined by "/".
  std::string Path() const;

 protected:
  Transform() = default;

 private:
  friend class Engine;
  friend class GameObject;

  static std::vector<Transform*>& SiblingsOf(const Transform& t);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform

#include "platform/engine/game_object.hpp"
