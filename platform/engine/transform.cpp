#include "platform/engine/transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform {

std::vector<Transform*>& Transform::SiblingsOf(const Transform& t) {
  return t.parent_ ? t.parent_->children_ : t.GetGameObject().scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GetGameObject().engine_->Reparent(*this, parent, worldPositionStays);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("GetChild: index " + std::to_string(index) + " is out of range for '" +
                            Path() + "'");
  }
  return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = SiblingsOf(*this);
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SiblingsOf(*this);
  const int last = static_cast<int>(siblings.size()) - 1;
  index = std::clamp(index, 0, last);
  const int current = GetSiblingIndex();
  if (index == current) return;
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, this);
  if (parent_)
    GetGameObject().engine_->Notify(parent_->GetGameObject(),
                                    &Component::OnTransformChildrenChanged);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsOf(*this).size())); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->Name() == name) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::Root() noexcept {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
  const Vector3 inParent = LocalPosition() + localRotation_ * Scale(localScale_, point);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
  const Vector3 r = localRotation_.Inverse() * (inParent - LocalPosition());
  auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {divide(r.x, localScale_.x), divide(r.y, localScale_.y), divide(r.z, localScale_.z)};
}

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  localRotation_ = parent_ ? parent_->Rotation().Inverse() * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::SetWorldPlacement(const Placement& world) {
  SetRotation(world.rotation);
  const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
  auto divide = [](float v, float s) { return s == 0 ? v : v / s; };
  localScale_ = {divide(world.scale.x, parentScale.x), divide(world.scale.y, parentScale.y),
                 divide(world.scale.z, parentScale.z)};
  SetPosition(world.position);
}

void Transform::CopyPlacement(const Transform& source) {
  localPosition_ = source.localPosition_;
  localRotation_ = source.localRotation_;
  localScale_ = source.localScale_;
}

std::string Transform::Path() const {
  if (!parent_) return Name();
  return parent_->Path() + "/" + Name();
}

}  // namespace platform
