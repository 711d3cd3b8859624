/*
 * Turns the main scene's context roots on and off and restores the saved look of the home pet.
 * Enabling the component reads the saved material, and only when there is one does it pick the
 * item objects and then load the skin. The services are resolved from the current container at
 * each call, so a container has to be in place before the component is enabled.
 */
#include "game_screens/flow/states/next_game_state_handler.hpp"

#include "framework/di/di_extensions.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game_screens/flow/states/skin_material_loader.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace game_screens::flow {
namespace {

// An unassigned root is skipped, so a scene may leave some contexts empty.
void Switch(const platform::Ref<platform::GameObject>& root, bool active) {
  if (root) root->SetActive(active);
}

// The key the home pet's items follow; nothing in the game writes it.
constexpr std::string_view kNamePrefab = "NamePrefab";

}  // namespace

void NextGameStateHandler::OnEnable() {
  auto prefs = framework::DIExtensions::GetCurrentContainer()->Resolve<game::CosmeticPrefs>();
  const std::optional<std::string> material = prefs->SavedMaterial();
  // Without a saved material the item choice is skipped too, not just the skin.
  if (!material) return;
  GetPrefabSkin();
  GetSkin(*material);
}

void NextGameStateHandler::SetActiveSubContext(bool adopt, bool running, bool shop, bool decor,
                                               bool selectFamily) {
  // All five roots are set on each call, so the caller states the complete picture and no earlier
  // context lingers.
  Switch(adoptBrambletView, adopt);
  Switch(runningBrambletView, running);
  Switch(shopView, shop);
  Switch(decorView, decor);
  Switch(selectFamilyView, selectFamily);
}

void NextGameStateHandler::DisableAllSubContext() {
  SetActiveSubContext(false, false, false, false, false);
}

void NextGameStateHandler::GetPrefabSkin() {
  auto prefs = framework::DIExtensions::GetCurrentContainer()->Resolve<game::CosmeticPrefs>();
  if (!prefs->Has(kNamePrefab)) return;
  const std::string name = prefs->Get(kNamePrefab);
  for (const auto& item : listSkinInMain) {
    // The name must match exactly; if no item carries it, all of them end up off.
    if (item) item->SetActive(item->Name() == name);
  }
}

void NextGameStateHandler::GetSkin(const std::string& materialKey) {
  auto catalogue =
      framework::DIExtensions::GetCurrentContainer()->Resolve<platform::storage::AssetCatalogue>();
  // The callback holds its own copy of the pet reference instead of this, and tests it when the
  // material arrives, which may be after this method has returned.
  SkinMaterialLoader::Load(
      *catalogue, materialKey,
      [pet = SkinBram](std::shared_ptr<const platform::Material> material) {
        if (!pet) return;
        auto* body = pet->GetComponentInChildren<platform::media::SkinnedMeshRenderer>(true);
        if (body != nullptr) body->SetSharedMaterial(std::move(material));
      });
}

}  // namespace game_screens::flow
