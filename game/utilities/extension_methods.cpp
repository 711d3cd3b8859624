/*
 * Projects a world position through the main camera into a flat screen point.
 */
#include "game/utilities/extension_methods.hpp"

#include "platform/media/camera/camera.hpp"

namespace game {

platform::Vector3 ExtensionMethods::ToScreenPosition(platform::Vector3 worldPosition) {
  const platform::media::Camera* camera = platform::media::Camera::Main();
  platform::Vector3 point = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
  // The depth is cleared on both paths, also for the unprojected position.
  point.z = 0;
  return point;
}

}  // namespace game
