/*
 * Keeps 3D and 2D colliders in separate lists that follow enabling and disabling, so the ray
 * casts, which walk the list of their own kind, never query a disabled collider.
 */
#include "platform/media/physics/collider.hpp"

#include "platform/engine/enabled_components.hpp"

namespace platform::media {

std::span<Collider* const> Collider::Enabled() noexcept {
  return EnabledComponents<Collider>::Current();
}
void Collider::OnEnable() { EnabledComponents<Collider>::Add(*this); }
void Collider::OnDisable() { EnabledComponents<Collider>::Remove(*this); }

std::span<Collider2D* const> Collider2D::Enabled() noexcept {
  return EnabledComponents<Collider2D>::Current();
}
void Collider2D::OnEnable() { EnabledComponents<Collider2D>::Add(*this); }
void Collider2D::OnDisable() { EnabledComponents<Collider2D>::Remove(*this); }

}  // namespace platform::media
