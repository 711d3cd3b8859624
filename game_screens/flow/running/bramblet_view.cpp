/*
 * Dresses the pet from two saved names: one selects the item object to show, the other the skin
 * object that lends its material to the body. Both are applied on enabling, once the services are
 * resolved; the gift signal, heard only while enabled, reapplies the item alone.
 */
#include "game_screens/flow/running/bramblet_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "game/signals/open_new_skin_in_gift.hpp"
#include "game_screens/flow/running/running_view.hpp"
#include "platform/media/render/mesh_renderer.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"

namespace game_screens::flow {

void BrambletView::OnEnable() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus = container->Resolve<framework::SignalBus>();
  prefs_ = container->Resolve<platform::storage::IPlayerPrefs>();
  signalBus->Subscribe<game::OpenNewSkinInGift>(this, &BrambletView::ChangeSkinWhenOpenGift);
  GetItemBram();
  GetSkinBram();
}

void BrambletView::OnDisable() {
  // The bus is still null if the view was never enabled, and then there is nothing to unsubscribe.
  if (signalBus) {
    signalBus->Unsubscribe<game::OpenNewSkinInGift>(this, &BrambletView::ChangeSkinWhenOpenGift);
  }
}

void BrambletView::GetItemBram() {
  // Every item is hidden first, so a changed name can't leave the old item showing beside the new
  // one.
  for (const auto& [name, item] : skinDict) {
    if (item) item->SetActive(false);
  }
  if (!prefs_->HasKey(LastSkinKey)) return;
  const std::string wanted = prefs_->GetString(LastSkinKey);
  for (const auto& [name, item] : skinDict) {
    if (name != wanted) continue;
    if (item) item->SetActive(true);
    return;
  }
}

void BrambletView::GetSkinBram() {
  if (!prefs_->HasKey(SavedMaterialKey) || !BramMain) return;
  const auto entry = skinBram.find(prefs_->GetString(SavedMaterialKey));
  if (entry == skinBram.end() || !entry->second) return;
  // The skin object only carries the material: it needs a MeshRenderer and the body a
  // SkinnedMeshRenderer, or the body stays as it was.
  const auto* source = entry->second->GetComponent<platform::media::MeshRenderer>();
  auto* body = BramMain->GetComponent<platform::media::SkinnedMeshRenderer>();
  if (source != nullptr && body != nullptr) body->SetSharedMaterial(source->SharedMaterial());
}

void BrambletView::ChangeSkinWhenOpenGift() { GetItemBram(); }

}  // namespace game_screens::flow
