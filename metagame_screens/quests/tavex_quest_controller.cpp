/*
 * Moves one quest through its statuses by keeping a live handler for each progress entry still
 * needed and asking these whether their conditions hold. Initialize picks the lists from the
 * stored status, UpdateStatus adds flags and fires the signal, and CollectReward pays out and
 * drops the complete handlers. Handlers are keyed by the address of their progress object, so
 * record and progress must be set before Initialize and the entries must stay in place while
 * handlers exist.
 */
#include "metagame_screens/quests/tavex_quest_controller.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/awaitables.hpp"

namespace metagame_screens {

TavexQuestController::TavexQuestController(
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory)
    : container_(std::move(container)),
      signalBus_(std::move(signalBus)),
      inventory_(std::move(inventory)),
      signal_{this} {}

TavexQuestController::~TavexQuestController() { Dispose(); }

void TavexQuestController::Initialize() {
  const QuestStatus status = progress_->Status;
  AddHandlers(record_->ResetConditions, progress_->ResetProgress);
  if (!HasFlag(status, QuestStatus::Started)) {
    AddHandlers(record_->StartConditions, progress_->StartProgress);
  }
  if (!HasFlag(status, QuestStatus::Shown)) {
    AddHandlers(record_->ShowConditions, progress_->ShowProgress);
  }
  // Started but not collected: a stored 7 still gets its complete handlers, while 15 does not.
  if ((status & (QuestStatus::Started | QuestStatus::Collected)) == QuestStatus::Started) {
    AddHandlers(record_->CompleteConditions, progress_->CompleteProgress);
  }
}

void TavexQuestController::UpdateStatus() {
  if (!HasFlag(progress_->Status, QuestStatus::Started) && Holds(progress_->StartProgress)) {
    progress_->Status = progress_->Status | QuestStatus::Started;
    RemoveHandlers(progress_->StartProgress);
    // Complete handlers first appear when the quest starts.
    AddHandlers(record_->CompleteConditions, progress_->CompleteProgress);
    signalBus_->Fire(signal_);
  }
  if (!HasFlag(progress_->Status, QuestStatus::Shown) && Holds(progress_->ShowProgress)) {
    progress_->Status = progress_->Status | QuestStatus::Shown;
    RemoveHandlers(progress_->ShowProgress);
    signalBus_->Fire(signal_);
  }
  // Shown is not asked for, so a hidden quest can go from 1 to 5.
  if ((progress_->Status & (QuestStatus::Started | QuestStatus::Completed)) ==
          QuestStatus::Started &&
      Holds(progress_->CompleteProgress)) {
    progress_->Status = progress_->Status | QuestStatus::Completed;
    signalBus_->Fire(signal_);
  }
}

bool TavexQuestController::CanBeReset() const {
  // An empty list would count as holding, so it is ruled out first; otherwise a quest without
  // reset conditions would reset.
  return !progress_->ResetProgress.empty() && progress_->Status != QuestStatus::NotCollected &&
         Holds(progress_->ResetProgress);
}

platform::Task<> TavexQuestController::CollectReward(platform::RectTransform* startPosition) {
  if (progress_->Status != QuestStatus::NotCollected) co_return;
  RemoveHandlers(progress_->CompleteProgress);
  // Set before the first wait, so a second call during the payout returns at once.
  progress_->Status = QuestStatus::All;
  std::vector<platform::Task<>> grants;
  grants.reserve(record_->Rewards.size());
  for (const auto& reward : record_->Rewards) {
    grants.push_back(inventory_->AddGenericReward(reward->Id, reward->Value, startPosition));
  }
  auto all = platform::WhenAll(std::move(grants));
  co_await all;
}

std::vector<TavexQuestController::Handler*> TavexQuestController::GetCompleteProgressHandlers()
    const {
  std::vector<Handler*> list;
  list.reserve(progress_->CompleteProgress.size());
  for (const auto& progress : progress_->CompleteProgress) {
    // Throws std::out_of_range without a live handler, so call this between start and collection.
    list.push_back(handlers_.at(progress.get()).get());
  }
  return list;
}

void TavexQuestController::Dispose() {
  // The map is emptied first, so a repeated Dispose finds nothing to do.
  auto handlers = std::exchange(handlers_, {});
  for (auto& [progress, handler] : handlers) handler->Dispose();
}

void TavexQuestController::AddHandlers(const ConditionList& conditions,
                                       const TavexQuestProgress::ProgressList& list) {
  if (conditions.size() != list.size()) {
    throw std::logic_error("The number of items is different");
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (handlers_.contains(list[i].get())) continue;
    std::shared_ptr<Handler> handler = list[i]->CreateHandler(*container_);
    handler->SetCondition(conditions[i]);
    handler->SetProgress(list[i]);
    handler->Initialize();
    // Stored after Initialize, so a handler that throws there leaves no entry.
    handlers_.emplace(list[i].get(), std::move(handler));
  }
}

void TavexQuestController::RemoveHandlers(const TavexQuestProgress::ProgressList& list) {
  for (const auto& progress : list) {
    const auto it = handlers_.find(progress.get());
    if (it == handlers_.end()) continue;
    std::shared_ptr<Handler> handler = std::move(it->second);
    handlers_.erase(it);
    handler->Dispose();
  }
}

bool TavexQuestController::Holds(const TavexQuestProgress::ProgressList& list) const {
  for (const auto& progress : list) {
    const auto it = handlers_.find(progress.get());
    // A progress without a handler counts as not satisfied; an empty list holds.
    if (it == handlers_.end() || !IsSatisfied(*it->second)) return false;
  }
  return true;
}

}  // namespace metagame_screens
