#pragma once

#include <string>
#include <string_view>

#include "metagame_screens/quests/quest_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame_screens {

// The quest table, one row per quest, in the order the quests are set up. Its cells of several
// kinds ("Name:{json}", lists of them split at ';') read through converters it registers for
// every table before its first instance is made, once per process: the ';' set-of-text converter
// then serves every table's set-of-text members.
class TavexQuestBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, QuestRecord, TavexQuestBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexQuest", false,
                                                                    tables::BlueprintScope::Both};
  static constexpr std::string_view CsvHeaderKey = "Id";

  TavexQuestBlueprint();
};

}  // namespace metagame_screens
