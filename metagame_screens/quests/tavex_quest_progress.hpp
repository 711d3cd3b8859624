#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "metagame_screens/quests/conditions/i_condition.hpp"
#include "metagame_screens/quests/quest_record.hpp"
#include "metagame_screens/quests/quest_status.hpp"
#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// The player's quests: one entry per quest id, stored as "LD-TavexQuestProgress".
class TavexQuestProgress final : public framework::ILocalData {
 public:
  using ProgressList = std::vector<std::shared_ptr<ICondition::IProgress>>;

  // One quest's progress: its status and one progress per condition of each list of its record.
  class Quest {
   public:
    Quest() = default;
    // Fresh progresses; Started when there are no start conditions, Shown when there are no
    // show conditions.
    explicit Quest(const QuestRecord& record);

    QuestStatus Status = QuestStatus::None;
    ProgressList StartProgress;
    ProgressList ShowProgress;
    ProgressList CompleteProgress;
    ProgressList ResetProgress;
  };

  void Init() override {}

  std::map<std::string, std::shared_ptr<Quest>> Storage;
};
REFLECT(TavexQuestProgress::Quest, Status, StartProgress, ShowProgress, CompleteProgress,
        ResetProgress);
REFLECT(TavexQuestProgress, Storage);

}  // namespace metagame_screens

// A condition progress is stored with the name of its kind ("$type":
// "CollectCurrencyCondition.Progress"); only the listed condition kinds are read back.
template <>
struct platform::JsonAdapter<std::shared_ptr<metagame_screens::ICondition::IProgress>> {
  static Json Write(const std::shared_ptr<metagame_screens::ICondition::IProgress>& progress);
  static void Read(const Json& json,
                   std::shared_ptr<metagame_screens::ICondition::IProgress>& progress);
};
