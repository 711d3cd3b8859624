/*
 * Lists the objects behind a scene's top-level transforms, in sibling order, as a new vector
 * independent of roots_.
 */
#include "platform/engine/scene.hpp"

#include "platform/engine/transform.hpp"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(&t->GetGameObject());
  return out;
}

}  // namespace platform
