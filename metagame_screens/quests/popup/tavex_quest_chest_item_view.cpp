/*
 * Shows one milestone's reward and lets a tap collect it. Awake resolves the asset service that
 * BindData later uses to load the sprite, so it has to run first. Binding and tapping both pass
 * the quest's current status through SetStatus, which decides between the claimable, ticked and
 * plain looks.
 */
#include "metagame_screens/quests/popup/tavex_quest_chest_item_view.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "framework/di/di_extensions.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

void TavexQuestChestItemView::Awake() {
  gameAssets_ = framework::DIExtensions::GetCurrentContainer()->Resolve<framework::IGameAssets>();
  if (btn) btn->OnClick().AddListener(this, &TavexQuestChestItemView::OnClick);
}

void TavexQuestChestItemView::OnDestroy() {
  if (btn) btn->OnClick().RemoveListener(this, &TavexQuestChestItemView::OnClick);
}

void TavexQuestChestItemView::BindData(TavexQuestChestItemModel model) {
  Model = std::move(model);
  SetStatus(Model.Quest->Progress()->Status);
  const auto& rewards = Model.Quest->Record().Rewards;
  // Guards the front() calls below, which are undefined on an empty vector.
  if (rewards.empty()) throw std::out_of_range("A chest quest needs a reward");
  if (img)
    img->SetSprite(gameAssets_->ForceLoadAsset<platform::ui::Sprite>(rewards.front()->Image));
  if (txt) txt->SetText(std::to_string(rewards.front()->Value));
  platform::Transform& transform = GetTransform();
  platform::Vector3 position = transform.LocalPosition();
  // Depth and scale are reset; x and y stay as spawned.
  position.z = 0;
  transform.SetLocalPosition(position);
  transform.SetLocalScale(platform::Vector3::One());
}

void TavexQuestChestItemView::SetStatus(QuestStatus status) {
  bool interactable = false;
  bool shaking = false;
  bool ticked = false;
  switch (status) {
    case QuestStatus::All:
      ticked = true;
      break;
    case QuestStatus::NotCollected:
      interactable = shaking = true;
      break;
    case QuestStatus::NotCompleted:
      break;
    // Any other status leaves the widgets with the look they had.
    default:
      return;
  }
  if (btn) btn->SetInteractable(interactable);
  if (animShake) animShake->SetEnabled(shaking);
  if (tick) tick->SetActive(ticked);
}

void TavexQuestChestItemView::OnClick() {
  if (!Model.Quest) return;
  // Null when the transform is not a RectTransform.
  auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  Model.Quest->CollectReward(rect).Forget();
  // The collection is not awaited, so this shows whatever status the quest reports right after the
  // call.
  SetStatus(Model.Quest->Progress()->Status);
}

}  // namespace metagame_screens
