#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace services {

// The occasion of an ad ("BtnExit", "Home_Screen"); the empty name is the default placement.
// Placements are interned by name: PlacementWithName gives one object per name for the run.
class AdPlacement {
 public:
  AdPlacement() = default;  // the default placement
  explicit AdPlacement(std::string name) : mName(std::move(name)) {}

  const std::string& Name() const { return mName; }

  // The empty name gives Default; any other name its registered placement, registered now when
  // it is new. The registry only grows.
  static const AdPlacement& PlacementWithName(std::string_view name);

  static const AdPlacement& Default();
  static const AdPlacement& Startup();
  static const AdPlacement& HomeScreen();
  static const AdPlacement& MainMenu();
  static const AdPlacement& GameScreen();
  static const AdPlacement& Achievements();
  static const AdPlacement& LevelStart();
  static const AdPlacement& LevelComplete();
  static const AdPlacement& TurnComplete();
  static const AdPlacement& Quests();
  static const AdPlacement& Pause();
  static const AdPlacement& IAPStore();
  static const AdPlacement& ItemStore();
  static const AdPlacement& GameOver();
  static const AdPlacement& Leaderboard();
  static const AdPlacement& Settings();
  static const AdPlacement& Quit();

  friend bool operator==(const AdPlacement& a, const AdPlacement& b) { return a.mName == b.mName; }

 private:
  std::string mName;
};

struct AdPlacementHash {
  std::size_t operator()(const AdPlacement& placement) const noexcept {
    return std::hash<std::string>{}(placement.Name());
  }
};

}  // namespace services
