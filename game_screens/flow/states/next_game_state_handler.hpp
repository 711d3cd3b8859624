#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Switches the main scene's five contexts: the adoption, the running track (also the home's
// backdrop), the shop, the decor and the family choice. When enabled it puts the saved colour
// skin back on the home pet.
class NextGameStateHandler : public platform::Component {
 public:
  void OnEnable() override;

  void SetActiveSubContext(bool adopt, bool running, bool shop, bool decor, bool selectFamily);
  void DisableAllSubContext();

  // The item objects of the home pet on for the name under "NamePrefab", the others off; nothing
  // without that key.
  void GetPrefabSkin();
  // Loads the colour skin `materialKey` onto the home pet's body; a failed load changes nothing.
  void GetSkin(const std::string& materialKey);

  platform::GameObject* ShopView() const { return shopView.Get(); }
  platform::GameObject* DecorView() const { return decorView.Get(); }
  // The item objects on the home pet and on the shop pet.
  const std::vector<platform::Ref<platform::GameObject>>& ListSkinInMain() const {
    return listSkinInMain;
  }
  const std::vector<platform::Ref<platform::GameObject>>& ListSkinInShop() const {
    return ListSkin;
  }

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
