/*
 * Defines the trivia kinds and registers their names for the tables.
 */
#pragma once

#include "tables/enum_members.hpp"

namespace game {

enum class TriviaType { MultipleChoice = 0, Personality = 1, Reveal = 2 };
TABLES_ENUM(TriviaType, MultipleChoice, Personality, Reveal);

}  // namespace game
