/*
 * Gives each placement name one shared AdPlacement object, created on first use and kept in a
 * process-wide registry. PlacementWithName is the way in: it answers the empty name with a
 * separate static default and passes any other name to the registry. The named accessors are
 * lookups through the same path.
 */
#include "services/ads/settings/ad_placement.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace services {
namespace {

// The interned placements; the built-in named ones are registered first.
class Registry {
 public:
  // The local static is built on the first call, and the language makes other threads wait until
  // its constructor has finished.
  static Registry& Instance() {
    static Registry registry;
    return registry;
  }

  // Search and insertion share one lock, so two threads asking for the same new name get the same
  // object. The returned reference outlives the lock because entries are never removed or
  // replaced.
  const AdPlacement& Get(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto found = placements_.find(std::string(name));
    if (found == placements_.end()) {
      found =
          placements_.emplace(std::string(name), std::make_unique<AdPlacement>(std::string(name)))
              .first;
    }
    return *found->second;
  }

 private:
  // Needs no lock, since no other thread can reach the registry before construction ends. The
  // spellings must match those in the named accessors below; a different one would register a
  // second placement.
  Registry() {
    for (const char* name :
         {"Startup", "Home_Screen", "Main_Menu", "Game_Screen", "Achievements", "Level_Start",
          "Level_Complete", "Turn_Complete", "Quests", "Pause", "IAP_Store", "Item_Store",
          "Game_Over", "Leaderboard", "Settings", "Quit"}) {
      placements_.emplace(name, std::make_unique<AdPlacement>(name));
    }
  }

  std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<AdPlacement>> placements_;
};

}  // namespace

const AdPlacement& AdPlacement::PlacementWithName(std::string_view name) {
  // Keeps the empty name out of the registry, so PlacementWithName("") and Default() give the same
  // object.
  if (name.empty()) return Default();
  return Registry::Instance().Get(name);
}

const AdPlacement& AdPlacement::Default() {
  static const AdPlacement placement("");
  return placement;
}

const AdPlacement& AdPlacement::Startup() { return PlacementWithName("Startup"); }
const AdPlacement& AdPlacement::HomeScreen() { return PlacementWithName("Home_Screen"); }
const AdPlacement& AdPlacement::MainMenu() { return PlacementWithName("Main_Menu"); }
const AdPlacement& AdPlacement::GameScreen() { return PlacementWithName("Game_Screen"); }
const AdPlacement& AdPlacement::Achievements() { return PlacementWithName("Achievements"); }
const AdPlacement& AdPlacement::LevelStart() { return PlacementWithName("Level_Start"); }
const AdPlacement& AdPlacement::LevelComplete() { return PlacementWithName("Level_Complete"); }
const AdPlacement& AdPlacement::TurnComplete() { return PlacementWithName("Turn_Complete"); }
const AdPlacement& AdPlacement::Quests() { return PlacementWithName("Quests"); }
const AdPlacement& AdPlacement::Pause() { return PlacementWithName("Pause"); }
const AdPlacement& AdPlacement::IAPStore() { return PlacementWithName("IAP_Store"); }
const AdPlacement& AdPlacement::ItemStore() { return PlacementWithName("Item_Store"); }
const AdPlacement& AdPlacement::GameOver() { return PlacementWithName("Game_Over"); }
const AdPlacement& AdPlacement::Leaderboard() { return PlacementWithName("Leaderboard"); }
const AdPlacement& AdPlacement::Settings() { return PlacementWithName("Settings"); }
const AdPlacement& AdPlacement::Quit() { return PlacementWithName("Quit"); }

}  // namespace services
