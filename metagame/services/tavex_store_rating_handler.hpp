#pragma once

#include <memory>
#include <utility>

#include "metagame/services/i_store_rating_service.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"

namespace metagame {

// What the rate screens call: sends the player to rate and remembers that it did.
class TavexStoreRatingHandler {
 public:
  using Dependencies = platform::di::Deps<IStoreRatingService, platform::storage::IPlayerPrefs>;

  static constexpr const char* kStoreRatingKey = "LD_StoreRating";

  TavexStoreRatingHandler(std::shared_ptr<IStoreRatingService> storeRatingService,
                          std::shared_ptr<platform::storage::IPlayerPrefs> prefs)
      : storeRatingService_(std::move(storeRatingService)), prefs_(std::move(prefs)) {}

  // Starts the review without waiting for it.
  void LaunchStoreRating() {
    storeRatingService_->LaunchStoreRating().Forget();
    prefs_->SetString(kStoreRatingKey, "TRUE");
  }
  bool IsRated() const { return prefs_->HasKey(kStoreRatingKey); }

 private:
  std::shared_ptr<IStoreRatingService> storeRatingService_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
};

}  // namespace metagame
