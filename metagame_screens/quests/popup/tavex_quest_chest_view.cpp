/*
 * Fills the chest strip by spawning one pooled item per quest and setting a shared bar. Awake must
 * have resolved the pool before BindData or Dispose uses it. BindData only adds items, so the
 * popup calls Dispose before each rebind; otherwise the earlier items would stay in the container.
 */
#include "metagame_screens/quests/popup/tavex_quest_chest_view.hpp"

#include <algorithm>

#include "framework/di/di_extensions.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"

namespace metagame_screens {

void TavexQuestChestView::Awake() {
  objectPoolManager_ =
      framework::DIExtensions::GetCurrentContainer()->Resolve<framework::ObjectPoolManager>();
}

void TavexQuestChestView::BindData() {
  if (Model.Quests.empty()) {
    GetGameObject().SetActive(false);
    return;
  }
  GetGameObject().SetActive(true);
  for (const auto& quest : Model.Quests) {
    TavexQuestChestItemView* item =
        objectPoolManager_->Spawn(itemViewPrefab.Get(), itemViewContainer.Get());
    item->BindData({quest});
  }
  if (!sld) return;
  // The list is not empty here, so all_of cannot be true by default.
  const bool allCompleted = std::all_of(
      Model.Quests.begin(), Model.Quests.end(),
      [](const auto& q) { return HasFlag(q->Progress()->Status, QuestStatus::Completed); });
  if (allCompleted) {
    sld->SetValue(1);
    return;
  }
  // The largest milestone comes last; one not started yet has no progress to show.
  const TavexQuestController& last = *Model.Quests.back();
  const QuestStatus status = last.Progress()->Status;
  float fill = 0;
  if (HasFlag(status, QuestStatus::Started) && !HasFlag(status, QuestStatus::Collected) &&
      !last.Record().CompleteConditions.empty()) {
    const auto* handler = last.GetCompleteProgressHandlers().back();
    // With 30 of 120 the bar stands at 0.25; a maximum of 0 counts as full rather than dividing by
    // zero.
    fill = handler->MaxProgress() > 0 ? handler->CurrentProgress() / handler->MaxProgress() : 1;
  }
  sld->SetValue(fill);
}

void TavexQuestChestView::Dispose() {
  if (itemViewPrefab) objectPoolManager_->RecycleAll(itemViewPrefab.Get());
}

}  // namespace metagame_screens
