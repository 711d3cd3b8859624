/*
 * Describes a trivia row and the reader that holds such rows keyed by TriviaId, with REFLECT
 * exposing the row's three members by name to generic code.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/blueprints/trivia_type.hpp"
#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct TriviaDataRecord {
  std::string TriviaId;
  // A row that sets no type counts as MultipleChoice. The game:: qualifier is needed because the
  // member takes over the type's name inside the struct.
  game::TriviaType TriviaType = game::TriviaType::MultipleChoice;
  // Keyed by name, so a row holds one amount per name.
  std::map<std::string, int> Reward;
};
REFLECT(TriviaDataRecord, TriviaId, TriviaType, Reward);

// "Gameplay/Trivia/TriviaData": loaded with the others; the game reads none of it.
class TriviaDataBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TriviaDataRecord,
                                                 TriviaDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/Trivia/TriviaData",
                                                                    true};
  static constexpr std::string_view CsvHeaderKey = "TriviaId";
};

}  // namespace game
