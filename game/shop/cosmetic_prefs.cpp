/*
 * Reads and writes cosmetic choices as string preferences, with composed keys built by
 * CosmeticKeys. Writes go through Set, which can flush at once or leave that to a later Save.
 * SavedMaterial also checks the stored colour against the skin table and may write.
 */
#include "game/shop/cosmetic_prefs.hpp"

#include <utility>

#include "game/shop/cosmetic_keys.hpp"

namespace game {

CosmeticPrefs::CosmeticPrefs(std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                             std::shared_ptr<DataSkinBluePrint> skins)
    : prefs_(std::move(prefs)), skins_(std::move(skins)) {}

bool CosmeticPrefs::Has(std::string_view prefix, std::string_view id) const {
  return prefs_->HasKey(CosmeticKeys::Key(prefix, id));
}

std::string CosmeticPrefs::Get(std::string_view key) const { return prefs_->GetString(key); }

void CosmeticPrefs::Mark(std::string_view prefix, std::string_view id, bool save) {
  // The id is stored as its own value, but Has tests just for the key.
  Set(CosmeticKeys::Key(prefix, id), id, save);
}

void CosmeticPrefs::Set(std::string_view key, std::string_view value, bool save) {
  prefs_->SetString(key, value);
  if (save) prefs_->Save();
}

std::optional<std::string> CosmeticPrefs::SavedMaterial() {
  if (!prefs_->HasKey(CosmeticKeys::SavedMaterial)) return std::nullopt;
  std::string material = prefs_->GetString(CosmeticKeys::SavedMaterial);
  if (skins_->TryGetValue(material) == nullptr) {
    material = CosmeticKeys::DefaultMaterial;
    // Uses the default save, so this read can flush the preferences.
    Set(CosmeticKeys::SavedMaterial, material);
  }
  return material;
}

}  // namespace game
