/*
 * Converts points between world, viewport and pixel space, and keeps the list from which the main
 * camera is found. World points first go into camera space, are divided by the view's half extents
 * to reach the 0 to 1 viewport, and are then multiplied by the target's pixel size. The opposite
 * direction undoes these steps in reverse order. Sizes are read at each call, so a new target or
 * screen size takes effect at once.
 */
#include "platform/media/camera/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/enabled_components.hpp"
#include "platform/engine/transform.hpp"
#include "platform/input/screen.hpp"

namespace platform::media {
namespace {

// Throws std::logic_error when the camera's runtime has no screen.
const input::Screen& ScreenOf(const Camera& camera) {
  return camera.GetRuntime().Get<input::Screen>();
}

}  // namespace

int Camera::PixelWidth() const { return target_ ? target_->Width() : ScreenOf(*this).Width(); }
int Camera::PixelHeight() const { return target_ ? target_->Height() : ScreenOf(*this).Height(); }
float Camera::Aspect() const {
  // The casts prevent integer division, which would turn 1080 by 1920 into 0 instead of 0.5625.
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::ToView(Vector3 world) const {
  const Transform& t = GetTransform();
  return t.Rotation().Inverse() * (world - t.Position());
}

Vector3 Camera::FromView(Vector3 view) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * view;
}

Vector2 Camera::HalfExtents() const noexcept {
  // A 90 degree field of view gives tan(45°) = 1, a half height of 1 per unit of depth.
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = ToView(world);
  Vector2 half = HalfExtents();
  // In perspective the visible area grows with depth, so the extents at depth 1 are scaled by z.
  if (!orthographic) half = half * view.z;
  // Camera space has 0 at the centre: a point at half the half height lands at 0.25 + 0.5 = 0.75.
  return {view.x / half.x * 0.5f + 0.5f, view.y / half.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtents();
  if (!orthographic) half = half * viewport.z;
  return FromView({(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                               screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The near plane's distance replaces the given z, so the caller's depth is ignored.
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return Ray(origin, GetTransform().Rotation() * Vector3::Forward());
  // Perspective rays fan out from the camera's position, whereas orthographic ones all run
  // parallel to its forward axis.
  return Ray(origin, origin - GetTransform().Position());
}

std::span<Camera* const> Camera::AllEnabled() noexcept {
  return EnabledComponents<Camera>::Current();
}

Camera* Camera::Main() noexcept {
  const auto enabled = AllEnabled();
  // The mark is looked up at each call, so SetMain needs no change to the list.
  auto it = std::find_if(enabled.begin(), enabled.end(), [](Camera* c) { return c->isMain; });
  return it == enabled.end() ? nullptr : *it;
}

void Camera::OnEnable() { EnabledComponents<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledComponents<Camera>::Remove(*this); }

}  // namespace platform::media
