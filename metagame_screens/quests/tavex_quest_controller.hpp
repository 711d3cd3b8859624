#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/di/i_dependency_container.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame_screens/quests/quest_record.hpp"
#include "metagame_screens/quests/quest_status_changed_signal.hpp"
#include "metagame_screens/quests/tavex_quest_progress.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/rect_transform.hpp"

namespace metagame_screens {

// Moves one quest through its status flags: builds the handlers of the condition lists it
// watches, evaluates them once a frame and announces every change with QuestStatusChangedSignal.
class TavexQuestController {
 public:
  using Handler = ICondition::IProgress::IHandler;
  using Dependencies = platform::di::Deps<framework::IDependencyContainer, framework::SignalBus,
                                          metagame::TavexInventoryDataController>;

  TavexQuestController(std::shared_ptr<framework::IDependencyContainer> container,
                       std::shared_ptr<framework::SignalBus> signalBus,
                       std::shared_ptr<metagame::TavexInventoryDataController> inventory);
  ~TavexQuestController();
  TavexQuestController(const TavexQuestController&) = delete;
  TavexQuestController& operator=(const TavexQuestController&) = delete;

  const QuestRecord& Record() const { return *record_; }
  void SetRecord(std::shared_ptr<const QuestRecord> record) { record_ = std::move(record); }
  const std::shared_ptr<TavexQuestProgress::Quest>& Progress() const { return progress_; }
  void SetProgress(std::shared_ptr<TavexQuestProgress::Quest> progress) {
    progress_ = std::move(progress);
  }

  // Builds the handlers the status asks for: reset always; start until Started; show until
  // Shown; complete from Started until Collected. Lists whose length differs from the record's
  // throw std::logic_error("The number of items is different").
  void Initialize();
  // One evaluation step: start, then show, then complete.
  void UpdateStatus();
  // Has reset conditions, is not waiting for collection (7), and every reset condition holds.
  bool CanBeReset() const;
  // Only at exactly 7: the complete handlers go, the quest becomes Collected (15) and every reward
  // is granted, the flying rewards starting at `startPosition`. Otherwise nothing.
  platform::Task<> CollectReward(platform::RectTransform* startPosition = nullptr);
  // The complete list's handlers in list order; each must exist (std::out_of_range).
  std::vector<Handler*> GetCompleteProgressHandlers() const;
  void Dispose();

 private:
  using ConditionList = std::vector<std::shared_ptr<ICondition>>;
  void AddHandlers(const ConditionList& conditions, const TavexQuestProgress::ProgressList& list);
  void RemoveHandlers(const TavexQuestProgress::ProgressList& list);
  bool Holds(const TavexQuestProgress::ProgressList& list) const;

  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<const QuestRecord> record_;
  std::shared_ptr<TavexQuestProgress::Quest> progress_;
  // Live handlers by progress object.
  std::unordered_map<const ICondition::IProgress*, std::shared_ptr<Handler>> handlers_;
  QuestStatusChangedSignal signal_;
};

}  // namespace metagame_screens
