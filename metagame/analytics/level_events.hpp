/*
 * Plain event records whose struct and member names double as the event and parameter names that
 * trackers receive or rename. REFLECT lists the members in the order in which they are described,
 * so a new member has to be added there as well. Renaming a struct or member also means changing
 * the matching keys in SorvikAnalyticEventFactory's constructor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/reflect.hpp"
#include "services/analytics/i_event.hpp"

// The level and tutorial events of the meta-game's event factory.
namespace metagame {

struct LevelStart final : services::Event<LevelStart> {
  int level = 0;
  int gold = 0;
  int worldId = 0;
  std::int64_t timeStamp = 0;
};
REFLECT(LevelStart, level, gold, worldId, timeStamp);

struct LevelWin final : services::Event<LevelWin> {
  int level = 0;
  int timeSpent = 0;
};
REFLECT(LevelWin, level, timeSpent);

struct LevelLose final : services::Event<LevelLose> {
  int level = 0;
  int timeSpent = 0;
};
REFLECT(LevelLose, level, timeSpent);

struct FirstWin final : services::Event<FirstWin> {
  int level = 0;
  int timeSpent = 0;
};
REFLECT(FirstWin, level, timeSpent);

struct LevelSkipped final : services::Event<LevelSkipped> {
  int level = 0;
  int timeSpent = 0;
};
REFLECT(LevelSkipped, level, timeSpent);

// A level's end in the publisher's form; "timerStamp" is the parameter's stored name.
struct LevelEnd final : services::Event<LevelEnd> {
  int level = 0;
  // SorvikAnalyticEventFactory writes "win", "lose" or "skip" here.
  std::string status;
  int worldId = 0;
  // Filled from a whole number, so a time of 40 is described as 40.0.
  double timePlay = 0;
  // Unix time in whole seconds, read when the event is built.
  std::int64_t timerStamp = 0;
};
REFLECT(LevelEnd, level, status, worldId, timePlay, timerStamp);

struct TutorialCompletion final : services::Event<TutorialCompletion> {
  bool success = false;
  std::string tutorialId;
};
REFLECT(TutorialCompletion, success, tutorialId);

}  // namespace metagame
