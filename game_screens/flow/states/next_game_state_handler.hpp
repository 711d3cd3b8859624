#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Switches the main scene's five contexts: the adoption, the running track (also the home's
// backdrop), the shop, the decor and the family choice.
class NextGameStateHandler : public platform::Component {
 public:
  void SetActiveSubContext(bool adopt, bool running, bool shop, bool decor, bool selectFamily);
  void DisableAllSubContext();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<NextGameStateHandler>);

  platform::Ref<platform::GameObject> adoptBrambletView;
  platform::Ref<platform::GameObject> runningBrambletView;
  platform::Ref<platform::GameObject> shopView;
  platform::Ref<platform::GameObject> decorView;
  platform::Ref<platform::GameObject> selectFamilyView;
  std::vector<platform::Ref<platform::GameObject>> listSkinInMain;
  platform::Ref<platform::GameObject> SkinBram;
  std::vector<platform::Ref<platform::GameObject>> ListSkin;
};
REFLECT(NextGameStateHandler, adoptBrambletView, runningBrambletView, shopView, decorView,
        selectFamilyView, listSkinInMain, SkinBram, ListSkin);

}  // namespace game_screens::flow
