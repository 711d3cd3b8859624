#pragma once

#include "tables/enum_members.hpp"

namespace game {

// What a question of the personality test asks about.
enum class PersonalityQuestionCriteria {
  Nutritional = 0,
  Interaction = 1,
  Health = 2,
  LivingSpace = 3,
  Training = 4
};
TABLES_ENUM(PersonalityQuestionCriteria, Nutritional, Interaction, Health, LivingSpace, Training);

}  // namespace game
