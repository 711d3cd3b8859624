#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/engine/component.hpp"

namespace platform {

// The place of an object in the hierarchy: its parent and its ordered children (the sibling
// order; the last child draws on top), and its position, rotation and scale relative to the
// parent. World values compose the chain of parents (position through each parent's scale and
// rotation, rotations multiplied, scales multiplied per axis for LossyScale). Euler angles are in
// degrees and read back in [0, 360). Every game object has exactly one transform, its first
// component.
class Transform : public Component {
 public:
  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion LocalRotation() const noexcept { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) noexcept { localRotation_ = rotation; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const noexcept { return localScale_; }
  void SetLocalScale(Vector3 scale) noexcept { localScale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  // A point from this transform's local space to world space, and back. An axis scaled to zero
  // maps back to 0.
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;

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
  friend class RectTransform;

  static std::vector<Transform*>& SiblingsOf(const Transform& t);

  // Placement in world space, kept across a reparent.
  struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  Placement WorldPlacement() const { return {Position(), Rotation(), LossyScale()}; }
  void SetWorldPlacement(const Placement& world);
  // Copies the local placement (and a rect transform's layout) of `source` of the same kind.
  virtual void CopyPlacement(const Transform& source);
  // After the parent changed: a rect transform reports a changed size.
  virtual void OnParentChanged(Vector2 oldParentSize) { (void)oldParentSize; }
  // The size of this transform's rectangle, zero for a plain transform.
  virtual Vector2 RectSize() const { return {}; }

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace platform

#include "platform/engine/game_object.hpp"
