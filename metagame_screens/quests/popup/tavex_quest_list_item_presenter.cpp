/*
 * Fills one list row from its quest and turns its buttons into actions. BindData writes the reward
 * and texts, lets ShowStatus choose the look, then connects the buttons and the claim-all signal;
 * Dispose undoes those connections. The Claim button and the signal both end in ClaimQuestItem,
 * which starts Claim when the reward is waiting. Claim collects the reward and then asks the popup
 * for a refresh.
 */
#include "metagame_screens/quests/popup/tavex_quest_list_item_presenter.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "metagame_screens/quests/popup/quest_progress_text.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_presenter.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

TavexQuestListItemPresenter::TavexQuestListItemPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<framework::IAudioService> audio,
    std::shared_ptr<metagame::GameFeaturesSetting> features,
    std::shared_ptr<framework::SignalBus> signalBus)
    : BaseUIItemPresenter(std::move(gameAssets)),
      audio_(std::move(audio)),
      features_(std::move(features)),
      signalBus_(std::move(signalBus)) {}

// Inside a destructor the call resolves to this class's own Dispose; bound_ makes it a no-op after
// an earlier one.
TavexQuestListItemPresenter::~TavexQuestListItemPresenter() { Dispose(); }

void TavexQuestListItemPresenter::BindData(const TavexQuestListItemModel& model) {
  model_ = model;
  TavexQuestListItemView& view = *View();
  const QuestRecord& record = model_.Quest->Record();
  // Thrown before anything is subscribed, so a rejected quest adds no connections. A quest with no
  // reward at all is rejected too.
  if (record.Rewards.size() != 1) throw std::logic_error("Sequence contains more than one element");
  const IReward& reward = *record.Rewards.front();
  if (view.ImgReward) {
    view.ImgReward->SetSprite(GameAssets()->ForceLoadAsset<platform::ui::Sprite>(reward.Image));
  }
  if (view.TxtReward) view.TxtReward->SetText(std::to_string(reward.Value));
  if (view.TxtName) view.TxtName->SetText(record.Name);
  if (view.TxtDesc) view.TxtDesc->SetText(record.Description);
  ShowStatus(model_.Quest->Progress()->Status);
  signalBus_->Subscribe<ClaimAllQuestSignal>(this, [this] { ClaimQuestItem(); });
  if (view.BtnGo) view.BtnGo->OnClick().AddListener(this, &TavexQuestListItemPresenter::OnClickGo);
  if (view.BtnClaim) {
    view.BtnClaim->OnClick().AddListener(this, &TavexQuestListItemPresenter::OnClickClaim);
  }
  // Set last, once there are connections for Dispose to remove.
  bound_ = true;
}

void TavexQuestListItemPresenter::Dispose() {
  if (!bound_) return;
  bound_ = false;
  signalBus_->TryUnsubscribe<ClaimAllQuestSignal>(this);
  if (TavexQuestListItemView* view = View()) {
    if (view->BtnGo)
      view->BtnGo->OnClick().RemoveListener(this, &TavexQuestListItemPresenter::OnClickGo);
    if (view->BtnClaim) {
      view->BtnClaim->OnClick().RemoveListener(this, &TavexQuestListItemPresenter::OnClickClaim);
    }
  }
}

// Takes the status as an argument so that Claim can show a state the quest has not reached yet.
void TavexQuestListItemPresenter::ShowStatus(QuestStatus status) {
  TavexQuestListItemView& view = *View();
  QuestProgressText progress = HasFlag(status, QuestStatus::Completed)
                                   ? QuestProgressText{"Completed", 1}
                                   : QuestProgressText::Of(*model_.Quest);
  if (view.TxtProgress) view.TxtProgress->SetText(progress.text);
  if (view.SldProgress) view.SldProgress->SetValue(progress.fill);
  const auto show = [](const std::vector<platform::Ref<platform::GameObject>>& objects, bool on) {
    for (const auto& object : objects) {
      if (object) object->SetActive(on);
    }
  };
  // The first two sets need an exact status, the third just the Collected flag; a status matching
  // none hides all three.
  show(view.NormalObjects, status == QuestStatus::NotCompleted);
  show(view.CompletedObjects, status == QuestStatus::NotCollected);
  show(view.CollectedObjects, HasFlag(status, QuestStatus::Collected));
}

void TavexQuestListItemPresenter::OnClickGo() { model_.Parent->CloseView(); }

void TavexQuestListItemPresenter::OnClickClaim() {
  const std::string& sound = features_->QuestSystemConfig().questClaimSoundKey;
  // Played here and not in ClaimQuestItem, so rows claimed through the signal do not play it.
  if (!sound.empty()) audio_->PlaySound(sound, false, 1);
  ClaimQuestItem();
}

// Only a quest waiting for collection changes look: the others would flash the collected look
// and refresh the popup for nothing.
void TavexQuestListItemPresenter::ClaimQuestItem() {
  if (model_.Quest->Progress()->Status != QuestStatus::NotCollected) return;
  Claim().Forget();
}

platform::Task<> TavexQuestListItemPresenter::Claim() {
  // Shows the collected look before the reward is actually collected, without waiting for the
  // result.
  ShowStatus(model_.Quest->Progress()->Status | QuestStatus::Collected);
  // Copied to locals because the row may be rebound or destroyed during the await; nothing after
  // it touches this presenter.
  TavexQuestPopupPresenter* popup = model_.Parent;
  const std::shared_ptr<TavexQuestController> quest = model_.Quest;
  platform::RectTransform* start = nullptr;
  if (TavexQuestListItemView* view = View(); view && view->ImgReward) {
    start = dynamic_cast<platform::RectTransform*>(&view->ImgReward->GetTransform());
  }
  auto collect = quest->CollectReward(start);
  co_await collect;
  popup->RequestRefresh();
}

}  // namespace metagame_screens
