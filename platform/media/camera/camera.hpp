#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.hpp"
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
  bool Orthographic() const noexcept { return orthographic_; }
  void SetOrthographic(bool orthographic) noexcept { orthographic_ = orthographic; }
  // Half the view's height in world units (orthographic).
  float OrthographicSize() const noexcept { return orthographicSize_; }
  void SetOrthographicSize(float size) noexcept { orthographicSize_ = size; }
  // The vertical angle of view in degrees (perspective).
  float FieldOfView() const noexcept { return fieldOfView_; }
  void SetFieldOfView(float degrees) noexcept { fieldOfView_ = degrees; }
  float NearClipPlane() const noexcept { return near_; }
  void SetNearClipPlane(float distance) noexcept { near_ = distance; }
  float FarClipPlane() const noexcept { return far_; }
  void SetFarClipPlane(float distance) noexcept { far_ = distance; }

  // The target: the screen, or a render texture.
  const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
  int PixelWidth() const noexcept;
  int PixelHeight() const noexcept;
  float Aspect() const noexcept;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;

  // Marks the scene's main camera.
  bool IsMain() const noexcept { return main_; }
  void SetMain(bool main) noexcept { main_ = main; }
  // The first enabled camera marked main, in the order they were enabled; null when none.
  static Camera* Main() noexcept;
  static std::span<Camera* const> AllEnabled() noexcept { return enabled_; }

  // Camera stacking: a base camera draws the overlay cameras of its stack after itself, in order.
  CameraRenderType RenderType() const noexcept { return renderType_; }
  void SetRenderType(CameraRenderType type) noexcept { renderType_ = type; }
  std::vector<Ref<Camera>>& Stack() noexcept { return stack_; }
  const std::vector<Ref<Camera>>& Stack() const noexcept { return stack_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera space: x right, y up, z forward, in world units.
  Vector3 ToView(Vector3 world) const;
  Vector3 FromView(Vector3 view) const;
  // The half extents of the view at one unit of depth (perspective) or in all (orthographic).
  Vector2 HalfExtents() const noexcept;

  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  std::shared_ptr<RenderTexture> target_;
  bool main_ = false;
  CameraRenderType renderType_ = CameraRenderType::Base;
  std::vector<Ref<Camera>> stack_;

  static inline std::vector<Camera*> enabled_;
};

}  // namespace platform::media
