/*
 * Keeps the overlay cameras of a scene in one ordered list and copies it to the base camera's
 * stack. Enabling a base rebuilds the list from the scene's stackers; enabling an overlay inserts
 * it into the existing list. Both paths end in Apply when the list has changed. Overlays enabled
 * before a base need no action of their own, since the base's rebuild collects them.
 */
#include "screenflow/layout/camera_stacker.hpp"

#include <algorithm>

#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"

namespace screenflow {

std::vector<CameraStacker*> CameraStacker::Live(const Registry& registry) {
  std::vector<CameraStacker*> stackers;
  for (const auto& stacker : registry.cameraStackers) {
    if (stacker) stackers.push_back(stacker.Get());
  }
  return stackers;
}

std::vector<CameraStacker*> CameraStacker::CameraStackers() {
  return Live(RegistryOf(platform::Runtime::Current()));
}

CameraStacker* CameraStacker::BaseCamera() {
  return RegistryOf(platform::Runtime::Current()).baseCamera.Get();
}

void CameraStacker::OnEnable() {
  // Rebuild skips stackers with no camera, so it has to be resolved here, even when no base exists
  // yet.
  if (!curCamera) curCamera = GetComponent<platform::media::Camera>();
  auto& [baseCamera, cameraStackers] = Shared();
  if (isBaseCameraStack) {
    if (baseCamera && baseCamera.Get() != this) {
      platform::Console::LogWarning("Have 2 camera base on scene");
    }
    baseCamera = this;
    Rebuild();
  } else if (CameraStacker* base = baseCamera.Get()) {
    base->Add(*this);
  }
}

void CameraStacker::OnDisable() {
  auto& [baseCamera, cameraStackers] = Shared();
  // A base that has been replaced, or an overlay, must not empty the list of the current base.
  if (baseCamera.Get() != this) return;
  baseCamera = nullptr;
  cameraStackers.clear();
}

void CameraStacker::Rebuild() {
  std::vector<CameraStacker*> found;
  for (CameraStacker* stacker : GetGameObject().GetEngine().FindObjectsOfType<CameraStacker>()) {
    if (stacker != this && stacker->curCamera) found.push_back(stacker);
  }
  std::stable_sort(found.begin(), found.end(), [](const CameraStacker* a, const CameraStacker* b) {
    return a->orderInCameraStack < b->orderInCameraStack;
  });
  auto& cameraStackers = Shared().cameraStackers;
  if (found == Live(Shared())) return;
  cameraStackers.assign(found.begin(), found.end());
  Apply();
}

void CameraStacker::Add(CameraStacker& stacker) {
  auto& cameraStackers = Shared().cameraStackers;
  // Destroyed entries go first because the search for the position below dereferences each one.
  std::erase_if(cameraStackers, [](const auto& s) { return !s; });
  // Disabling an overlay leaves it listed, so enabling it again finds it here and adds no
  // duplicate.
  if (std::find(cameraStackers.begin(), cameraStackers.end(), &stacker) != cameraStackers.end()) {
    return;
  }
  // Equal orders keep their order of arrival: a new 2 added to 1, 2, 3 lands just before the 3.
  const auto after = std::find_if(cameraStackers.begin(), cameraStackers.end(), [&](const auto& s) {
    return s->orderInCameraStack > stacker.orderInCameraStack;
  });
  cameraStackers.insert(after, platform::Ref<CameraStacker>(stacker));
  Apply();
}

void CameraStacker::Apply() {
  platform::media::Camera* base = curCamera.Get();
  if (base == nullptr) return;
  auto& stack = base->Stack();
  stack.clear();
  for (CameraStacker* stacker : Live(Shared())) {
    if (platform::media::Camera* camera = stacker->curCamera.Get()) stack.emplace_back(camera);
  }
}

}  // namespace screenflow
