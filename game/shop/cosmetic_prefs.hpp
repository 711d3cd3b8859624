#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/blueprints/data_skin_blue_print.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"

namespace game {

// The cosmetic keys as the screens read and write them. A stored colour that names no row of
// "DataTexture" (or a value of the other kind) would leave every screen showing a colour that
// does not exist: it reads as the default colour, which is written back in its place.
class CosmeticPrefs {
 public:
  using Dependencies = platform::di::Deps<platform::storage::IPlayerPrefs, DataSkinBluePrint>;

  CosmeticPrefs(std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
                std::shared_ptr<DataSkinBluePrint> skins);

  bool Has(std::string_view key) const { return prefs_->HasKey(key); }
  bool Has(std::string_view prefix, std::string_view id) const;
  // The value, "" when absent or of the other kind.
  std::string Get(std::string_view key) const;
  // Writes "id" under prefix + id (with the explicit save unless told otherwise).
  void Mark(std::string_view prefix, std::string_view id, bool save = true);
  void Set(std::string_view key, std::string_view value, bool save = true);
  void Save() { prefs_->Save(); }

  // The colour skin the pet wears, none when never chosen.
  std::optional<std::string> SavedMaterial();

 private:
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  std::shared_ptr<DataSkinBluePrint> skins_;
};

}  // namespace game
