#pragma once

#include <string>

#include "metagame_screens/quests/tavex_quest_controller.hpp"

namespace metagame_screens {

// What a quest's progress reads and fills: "Completed" and a full bar once completed, else
// "{current}/{max}" of its one complete condition (floats in their shortest form). A quest not
// started yet has no progress: no text and an empty bar. More than one complete condition throws
// std::logic_error.
struct QuestProgressText {
  std::string text;
  float fill = 0;

  static QuestProgressText Of(const TavexQuestController& quest);
};

}  // namespace metagame_screens
