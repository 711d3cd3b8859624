/*
 * Carries the data of one row from the popup presenter, which builds and adjusts it, to the row
 * presenter, which draws it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

// One row of the leaderboard.
struct TavexLeaderboardItemModel {
  TavexLeaderboardItemModel(int rank, std::shared_ptr<const platform::ui::Sprite> countryFlag,
                            std::string name, bool isYou)
      : Rank(rank), CountryFlag(std::move(countryFlag)), Name(std::move(name)), IsYou(isYou) {}

  int Rank = 0;
  std::shared_ptr<const platform::ui::Sprite> CountryFlag;
  std::string Name;
  // True for both the old and the new place of the player.
  bool IsYou = false;
};

}  // namespace metagame_screens
