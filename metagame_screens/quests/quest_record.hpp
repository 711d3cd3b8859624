/*
 * Holds one row of the quest table as plain data, with its members reflected by name so that the
 * table reader can fill them from the columns.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "metagame_screens/quests/conditions/i_condition.hpp"
#include "metagame_screens/quests/i_redirect_target.hpp"
#include "metagame_screens/quests/i_reward.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// One quest of the quest table.
struct QuestRecord {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string Image;
  // Tab membership in the quest popup; "Chest" marks milestone quests.
  std::unordered_set<std::string> Tags;
  std::vector<std::shared_ptr<IReward>> Rewards;
  // Entries of each condition list pair by index with the quest's stored progress list. Changing a
  // list's length makes set-up throw for players whose stored progress still needs that list.
  std::vector<std::shared_ptr<ICondition>> StartConditions;
  std::vector<std::shared_ptr<ICondition>> ShowConditions;
  std::vector<std::shared_ptr<ICondition>> CompleteConditions;
  std::vector<std::shared_ptr<ICondition>> ResetConditions;
  std::vector<std::shared_ptr<IRedirectTarget>> Target;

  // Exact, case-sensitive.
  bool HasTag(const std::string& tag) const { return Tags.contains(tag); }
};
REFLECT(QuestRecord, Id, Name, Description, Image, Tags, Rewards, StartConditions, ShowConditions,
        CompleteConditions, ResetConditions, Target);

}  // namespace metagame_screens
