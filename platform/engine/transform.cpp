/*
 * Walks the object hierarchy up through parent_ and down through children_, and reorders siblings.
 * A root has no parent_, so its siblings are the scene's roots_ list; SiblingsOf hides that
 * difference from the index methods. Moving to another parent is left to the engine, while a new
 * sibling order is written straight into the list here.
 */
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
  // The index counts places after the removal, so the object lands exactly on it in either
  // direction: moving A to 2 in A B C D leaves B C D, then B C A D.
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, this);
  if (parent_) GetGameObject().engine_->NotifyChildrenChanged(parent_->GetGameObject());
}

// The size is one past the last place, and the clamp in SetSiblingIndex brings it back.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsOf(*this).size())); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  // Each pass uses up one name. There is no backtracking: for "Panel/Button", if the first Panel
  // has no Button, a second Panel is not tried and the result is null.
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
  // An empty path never leaves this object, which counts as not found.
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

std::string Transform::Path() const {
  if (!parent_) return Name();
  return parent_->Path() + "/" + Name();
}

}  // namespace platform
