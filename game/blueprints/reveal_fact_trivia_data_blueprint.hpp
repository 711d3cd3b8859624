/*
 * Declares a table of three text columns keyed by trivia id; it adds no getters, so rows are
 * reached through the inherited GetDataById.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct RevealFactTriviaDataRecord {
  std::string TriviaId;
  std::string Title;
  std::string Fact;
};
REFLECT(RevealFactTriviaDataRecord, TriviaId, Title, Fact);

// "Gameplay/Trivia/RevealFactTriviaData": loaded with the others; the game reads none of it.
class RevealFactTriviaDataBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, RevealFactTriviaDataRecord,
                                                 RevealFactTriviaDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{
      "Gameplay/Trivia/RevealFactTriviaData", true};
  // Names the key column, and must agree with the TriviaId member, whose type is the reader's key
  // type.
  static constexpr std::string_view CsvHeaderKey = "TriviaId";
};

}  // namespace game
