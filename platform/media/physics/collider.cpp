#include "platform/media/physics/collider.hpp"

#include <algorithm>

namespace platform::media {

void Collider::OnEnable() { enabled_.push_back(this); }
void Collider::OnDisable() { std::erase(enabled_, this); }
void Collider2D::OnEnable() { enabled_.push_back(this); }
void Collider2D::OnDisable() { std::erase(enabled_, this); }

}  // namespace platform::media
