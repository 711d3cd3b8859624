#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// The decor part of the main scene: the decor objects, each named by its decor id.
class ObjectInDecorScreenView final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> listItemDecor;
};
REFLECT(ObjectInDecorScreenView, listItemDecor);

}  // namespace game_screens::flow
