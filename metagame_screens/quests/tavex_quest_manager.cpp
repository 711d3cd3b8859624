/*
 * Keeps one controller per quest in step with the quest table and the stored progress. Initialize
 * and resets both go through SetupQuest, which joins the table row, the stored progress entry and
 * a new controller. Tick finishes its resets before it updates, so a quest reset in a frame is
 * already updated with its fresh progress in that frame. Storage and controller share one progress
 * object, so a status change needs no copying back.
 */
#include "metagame_screens/quests/tavex_quest_manager.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace metagame_screens {

TavexQuestManager::TavexQuestManager(std::shared_ptr<framework::IDependencyContainer> container,
                                     std::shared_ptr<TavexQuestBlueprint> blueprint,
                                     std::shared_ptr<TavexQuestProgress> progress)
    : container_(std::move(container)),
      blueprint_(std::move(blueprint)),
      progress_(std::move(progress)) {}

void TavexQuestManager::Initialize() {
  for (const std::string& id : blueprint_->Keys()) SetupQuest(id);
}

void TavexQuestManager::Tick() {
  // The ids first: a reset replaces the quest's controller in the map.
  resetIds_.clear();
  for (const auto& [id, controller] : controllers_) {
    if (controller->CanBeReset()) resetIds_.push_back(id);
  }
  for (const std::string& id : resetIds_) {
    controllers_.at(id)->Dispose();
    // Both entries must go before SetupQuest runs: a controller left in the map would make
    // try_emplace fail and throw, and a progress left in Storage would be picked up again with its
    // old status.
    controllers_.erase(id);
    progress_->Storage.erase(id);
    SetupQuest(id);
  }
  for (const auto& [id, controller] : controllers_) controller->UpdateStatus();
}

const std::shared_ptr<TavexQuestController>& TavexQuestManager::GetController(
    const std::string& id) const {
  const auto it = controllers_.find(id);
  if (it == controllers_.end()) {
    throw std::out_of_range(
        fmt::format("The given key '{}' was not present in the dictionary.", id));
  }
  return it->second;
}

std::vector<std::shared_ptr<TavexQuestController>> TavexQuestManager::GetAllControllers() const {
  std::vector<std::shared_ptr<TavexQuestController>> all;
  all.reserve(controllers_.size());
  for (const auto& [id, controller] : controllers_) all.push_back(controller);
  return all;
}

void TavexQuestManager::SetupQuest(const std::string& id) {
  auto record = std::make_shared<const QuestRecord>(blueprint_->GetDataById(id));
  // For a new id operator[] inserts a null pointer. `entry` refers to that slot, so the assignment
  // below fills Storage itself; stored progress is kept as it is.
  auto& entry = progress_->Storage[record->Id];
  if (!entry) entry = std::make_shared<TavexQuestProgress::Quest>(*record);
  auto controller = container_->Instantiate<TavexQuestController>();
  controller->SetRecord(std::move(record));
  controller->SetProgress(entry);
  controller->Initialize();
  if (!controllers_.try_emplace(id, std::move(controller)).second) {
    throw std::invalid_argument(
        fmt::format("An item with the same key has already been added. Key: {}", id));
  }
}

}  // namespace metagame_screens
