/*
 * Grafts two pets, a sparkle and decor objects onto the main scene's JSON, so cosmetics can be
 * tested without touching the scene file. The constructor loads the records and announces the
 * tables but leaves the scene to LoadCosmeticsScene, so a test can set prefs or coins first. Find,
 * Worn and MaterialOf read live objects and need that scene, while Pref and Coins read the
 * player's data and do not.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shop/cosmetic_keys.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/data/user_data_manager.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "metagame_screens/testing/press.hpp"
#include "platform/input/input.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace game_screens::testkit {

// The game's flow with the pet's looks in its main scene: the home pet (under the running
// context) and the shop pet, each wearing the shop's items as child objects, the shop's sparkle,
// and the decor objects; the records and tables are loaded, so the inventory holds the shop's
// items. Touches come from `input`.
class CosmeticsTest : public GameFlowTest {
 protected:
  static inline const std::vector<std::string> kItems = {"ItemHat", "ItemCrown", "ItemGlasses",
                                                         "ItemBow", "ItemScarf"};
  static inline const std::vector<std::string> kDecor = {"DecorBed", "DecorFlowerPot", "DecorLamp"};

  CosmeticsTest() {
    metagame::RegisterTavexUIComponents(engine.Components());
    Finish(Resolve<metagame::UserDataManager>()->LoadUserData());
    Bus().Fire<tables::LoadBlueprintDataSucceedSignal>();
  }

  // Loads (or loads again: a restart of the scene) the main scene with the pets.
  void LoadCosmeticsScene() {
    // The tree is built again at each load, so a reload starts with every item inactive and shows
    // only what the game puts back.
    engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& target) {
      platform::ObjectTreeReader(engine, name).ReadScene(CosmeticsSceneFile(), target);
    });
    LoadScene("Main");
    Step();
  }

  platform::Json CosmeticsSceneFile() {
    platform::Json scene = MainSceneFile();
    for (auto& object : scene["objects"]) {
      if (object["name"] != "Contexts") continue;
      // The component is picked by position: the first one on Contexts must be the one that takes
      // the skin fields.
      auto& fields = object["components"][0]["fields"];
      fields["SkinBram"] = "Contexts/Running/HomePet";
      // Prefix and name are joined, so ItemHat becomes Contexts/Running/HomePet/ItemHat, which
      // must match the children that Pet creates.
      fields["listSkinInMain"] = Paths("Contexts/Running/HomePet/", kItems);
      fields["ListSkin"] = Paths("Contexts/Shop/ShopPet/", kItems);
      for (auto& root : object["children"]) {
        // Added beside the authored children, while the Shop and Decor roots below have theirs
        // replaced.
        if (root["name"] == "Running") root["children"].push_back(Pet("HomePet", false));
        if (root["name"] == "Shop") {
          root["components"] = {{{"class", "ObjectInShop"},
                                 {"fields",
                                  {{"BramInShop", "Contexts/Shop/ShopPet"},
                                   {"BramMain", "Contexts/Shop/ShopPet"},
                                   {"VFXSwichSkin", "Contexts/Shop/Sparkle"}}}}};
          root["children"] = {
              Pet("ShopPet", true),
              {{"name", "Sparkle"}, {"components", {{{"class", "ParticleSystem"}}}}}};
        }
        if (root["name"] == "Decor") {
          root["components"] = {
              {{"class", "ObjectInDecorScreenView"},
               {"fields", {{"listItemDecor", Paths("Contexts/Decor/", kDecor)}}}}};
          platform::Json decor = platform::Json::array();
          for (const auto& name : kDecor) decor.push_back({{"name", name}, {"active", false}});
          root["children"] = decor;
        }
      }
    }
    return scene;
  }

  // Paths here start below the handler's object, unlike the full paths in the scene's fields:
  // Shop/ShopPet, not Contexts/Shop/ShopPet.
  platform::GameObject& Find(const std::string& path) {
    return engine.FindObjectOfType<flow::NextGameStateHandler>()
        ->GetTransform()
        .Find(path)
        ->GetGameObject();
  }
  // The items a pet shows, by name.
  std::string Worn(const std::string& pet) {
    std::string worn;
    for (const auto& item : kItems) {
      // The item's own flag is read, so a pet in a hidden context still reports its items. They
      // come in kItems order: hat and bow give "ItemHat ItemBow".
      if (!Find(pet + "/" + item).ActiveSelf()) continue;
      if (!worn.empty()) worn += ' ';
      worn += item;
    }
    return worn;
  }
  std::string MaterialOf(const std::string& pet) {
    const auto& material =
        Find(pet).GetComponent<platform::media::SkinnedMeshRenderer>()->SharedMaterial();
    return material == nullptr ? "none" : material->Name;
  }
  // The default tells a key that was never saved from one saved with an empty value.
  std::string Pref(std::string_view key) { return meta.prefs->GetString(key, "(absent)"); }
  int Coins() {
    return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue("Coin");
  }
  void SetCoins(int coins) {
    // Coins are added rather than set, so the difference is passed: going from 100 to 30 adds -70.
    Finish(Resolve<metagame::TavexInventoryDataController>()->AddCurrency(coins - Coins()));
  }
  static void Press(const platform::Ref<platform::ui::Button>& button) {
    metagame_screens::testing::Press(*button);
  }

 private:
  static platform::Json Paths(const std::string& prefix, const std::vector<std::string>& names) {
    platform::Json paths = platform::Json::array();
    for (const auto& name : names) paths.push_back(prefix + name);
    return paths;
  }
  static platform::Json Pet(const std::string& name, bool turns) {
    platform::Json items = platform::Json::array();
    for (const auto& item : kItems) items.push_back({{"name", item}, {"active", false}});
    platform::Json components = {{{"class", "SkinnedMeshRenderer"}}};
    // Only the shop pet turns. The path is fixed to Contexts/Shop, so a turning pet must be placed
    // under that root.
    if (turns) {
      components.push_back({{"class", "RotateBram"},
                            {"fields", {{"bram", std::string("Contexts/Shop/").append(name)}}}});
    }
    return {{"name", name}, {"components", components}, {"children", items}};
  }
};

}  // namespace game_screens::testkit
