/*
 * Filters the quests, orders them by status and hands them to the list adapter as row models.
 */
#include "metagame_screens/quests/popup/tavex_quest_list_view.hpp"

#include <algorithm>

#include "metagame_screens/quests/tavex_quest_controller.hpp"

namespace metagame_screens {
namespace {

// Sort rank, lowest first: quests ranked 1, 2, 0 come out as third, first, second.
int Group(QuestStatus status) {
  if (status == QuestStatus::NotCollected) return 0;
  if (status == QuestStatus::NotCompleted) return 1;
  return 2;
}

}  // namespace

void TavexQuestListView::BindData() {
  std::vector<std::shared_ptr<TavexQuestController>> shown;
  for (const auto& quest : Model.Quests) {
    if (HasFlag(quest->Progress()->Status, QuestStatus::Shown)) shown.push_back(quest);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    return Group(a->Progress()->Status) < Group(b->Progress()->Status);
  });
  std::vector<TavexQuestListItemModel> models;
  models.reserve(shown.size());
  // Moves from the filtered copies, so Model.Quests keeps its pointers.
  for (auto& quest : shown) models.push_back({Parent, std::move(quest)});
  if (listItemAdapter) listItemAdapter->InitItemAdapter(std::move(models)).Forget();
}

}  // namespace metagame_screens
