#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/camera/render_texture.hpp"
#include "platform/media/physics/ray.hpp"

namespace platform::media {

enum class CameraRenderType { Base, Overlay };

// A view of the scene from its object's position and rotation (scale plays no part), looking
// along its forward (+z) axis, orthographic or in perspective. Screen points are in pixels from
// the bottom left of the camera's target (the screen, or its render texture), with z the distance
// in front of the camera; viewport points run from 0 to 1 across it.
class Camera : public Component {
 public:
  bool Orthographic() const noexcept { return orthographic; }
  void SetOrthographic(bool value) noexcept { orthographic = value; }
  // Half the view's height in world units (orthographic).
  float OrthographicSize() const noexcept { return orthographicSize; }
  void SetOrthographicSize(float size) noexcept { orthographicSize = size; }
  // The vertical angle of view in degrees (perspective).
  float FieldOfView() const noexcept { return fieldOfView; }
  void SetFieldOfView(float degrees) noexcept { fieldOfView = degrees; }
  float NearClipPlane() const noexcept { return nearClipPlane; }
  void SetNearClipPlane(float distance) noexcept { nearClipPlane = distance; }
  float FarClipPlane() const noexcept { return farClipPlane; }
  void SetFarClipPlane(float distance) noexcept { farClipPlane = distance; }

  // The target: the screen, or a render texture.
  const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
  // The render target's size, else the screen's (that of the camera's runtime).
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;

  // Marks the scene's main camera.
  bool IsMain() const noexcept { return isMain; }
  void SetMain(bool main) noexcept { isMain = main; }
  // The first enabled camera of Runtime::Current() marked main, in the order they were enabled;
  // null when none.
  static Camera* Main() noexcept;
  static std::span<Camera* const> AllEnabled() noexcept;

  // Camera stacking: a base camera draws the overlay cameras of its stack after itself, in order.
  CameraRenderType RenderType() const noexcept { return renderType; }
  void SetRenderType(CameraRenderType type) noexcept { renderType = type; }
  std::vector<Ref<Camera>>& Stack() noexcept { return stack; }
  const std::vector<Ref<Camera>>& Stack() const noexcept { return stack; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera space: x right, y up, z forward, in world units.
  Vector3 ToView(Vector3 world) const;
  Vector3 FromView(Vector3 view) const;
  // The half extents of the view at one unit of depth (perspective) or in all (orthographic).
  Vector2 HalfExtents() const noexcept;

  friend constexpr auto PlatformReflectFields(ReflectTag<Camera>);

  // Serialized.
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool isMain = false;
  CameraRenderType renderType = CameraRenderType::Base;
  std::vector<Ref<Camera>> stack;

  std::shared_ptr<RenderTexture> target_;
};

REFLECT(Camera, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, isMain,
        renderType, stack);

}  // namespace platform::media
