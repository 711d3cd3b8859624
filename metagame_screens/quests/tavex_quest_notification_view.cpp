/*
 * Turns quest status signals into banners shown one after another. A signal that passes the
 * filters is copied into a ShowAction and is either shown at once or queued while a slide is
 * playing. Show fills the widgets and starts the slide, whose completion calls ShowNext, so the
 * queue drains itself. tween_ therefore serves both as the handle of the running slide and as the
 * busy flag.
 */
#include "metagame_screens/quests/tavex_quest_notification_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "framework/log_service.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_sequence.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {
namespace {

// A slide lasts 1 + 3 + 1 = 5 and the completion effects 1 + 0.5 + 0.75 = 2.25. Keep the effects
// shorter than slide-in plus rest (4), or they run on while the banner leaves.
constexpr double kSlideTime = 1;
constexpr double kRestTime = 3;
constexpr double kFillDelay = 1;
constexpr double kFillTime = 0.5;
constexpr double kPunchTime = 0.75;

}  // namespace

void TavexQuestNotificationView::Awake() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus_ = container->Resolve<framework::SignalBus>();
  presenters_ = container->Resolve<screenflow::ScreenPresenterRegistry>();
  gameAssets_ = container->Resolve<framework::IGameAssets>();
  audio_ = container->Resolve<framework::IAudioService>();
  features_ = container->Resolve<metagame::GameFeaturesSetting>();
  session_ = container->Resolve<metagame::TavexGameSessionDataController>();
  log_ = container->Resolve<framework::ILogService>();
  // Read once, before a slide has moved the popup; reading it later could catch the banner halfway
  // and shift its resting place.
  if (popup) startPosition_ = popup->Position();
  if (destination) stopPosition_ = destination->Position();
}

void TavexQuestNotificationView::Start() {
  if (btn) {
    btn->OnClick().AddListener(this,
                               [this] { presenters_->OpenScreen(QuestPopupPresenter).Forget(); });
  }
  signalBus_->Subscribe(this, &TavexQuestNotificationView::OnQuestStatusChanged);
  subscribed_ = true;
}

// The subscription goes with the banner: the bus would otherwise call into a freed component.
void TavexQuestNotificationView::OnDestroy() {
  // A component destroyed before Start has no subscription to remove.
  if (subscribed_)
    signalBus_->TryUnsubscribe(this, &TavexQuestNotificationView::OnQuestStatusChanged);
  subscribed_ = false;
  // The slide's completion callback captures `this`, so the slide must not outlive the banner.
  tween_.Kill();
}

void TavexQuestNotificationView::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
  const TavexQuestController& quest = *signal.QuestController;
  // Changes this early in a session are dropped, not queued for later.
  if (session_->OpenTime() < features_->QuestSystemConfig().showNotificationAfterSession) return;
  if (quest.Record().HasTag("Chest")) return;
  const QuestStatus status = quest.Progress()->Status;
  // The status is a set of flags but is compared as a whole, so a quest that has moved on to
  // Collected gets no banner.
  if (status != QuestStatus::NotCompleted && status != QuestStatus::NotCollected) return;
  // Checked here, not in the show action: a quest the banner cannot show must not stop the
  // quest update that fired the signal, nor the queue.
  if (quest.Record().Rewards.size() != 1) {
    std::string error = "Quest ";
    error.append(quest.Record().Id).append(" needs exactly one reward for its banner");
    log_->Error(error);
    return;
  }
  const IReward& reward = *quest.Record().Rewards.front();
  ShowAction action{quest.Record().Name, reward.Image, reward.Value, status};
  if (tween_.IsPlaying()) {
    actionQueue_.push_back(std::move(action));
  } else {
    Show(action);
  }
}

void TavexQuestNotificationView::Show(const ShowAction& action) {
  if (txtName) txtName->SetText(action.name);
  // The bar starts empty for both kinds of banner; the completion sequence below fills it to 1,
  // while a quest in progress stays at 0.
  if (slider) slider->SetValue(0);
  if (imgReward) {
    imgReward->SetSprite(gameAssets_->ForceLoadAsset<platform::ui::Sprite>(action.rewardImage));
  }
  if (txtReward) txtReward->SetText(std::to_string(action.rewardValue));
  // A completed quest also starts in the normal look and changes over once its bar is full.
  SetLook(false);
  if (action.status == QuestStatus::NotCollected) {
    const std::string& sound = features_->QuestSystemConfig().questNotificationSoundKey;
    if (!sound.empty()) audio_->PlaySound(sound, false, 1);
    // The delay equals the slide-in time, so the bar starts to fill as the banner arrives. It is
    // full at 1.5, when the look changes, and the punch ends at 2.25, well before the slide out
    // begins at 4.
    auto completion =
        platform::tween::Sequence::Create().SetUpdate(true).AppendInterval(kFillDelay);
    if (slider) {
      platform::ui::Slider* bar = slider.Get();
      completion.Append(platform::tween::To([bar] { return bar->Value(); },
                                            [bar](float v) { bar->SetValue(v); }, 1.0f, kFillTime)
                            .SetTarget(*bar));
    }
    completion.AppendCallback([this] { SetLook(true); });
    if (popup) {
      platform::Transform* moving = popup.Get();
      completion.Append(
          platform::tween::Punch([moving] { return moving->LocalScale(); },
                                 [moving](platform::Vector3 s) { moving->SetLocalScale(s); },
                                 platform::Vector3(1.0f / 3, 1.0f / 3, 1.0f / 3), kPunchTime, 0, 0)
              .SetTarget(*moving));
    }
    completion.SetTarget(*this);
  }
  auto slide = platform::tween::Sequence::Create().SetUpdate(true);
  if (popup) {
    slide.Append(platform::tween::MoveTo(*popup, stopPosition_, kSlideTime)
                     .SetEase(platform::tween::Ease::OutBack));
    slide.AppendInterval(kRestTime);
    slide.Append(platform::tween::MoveTo(*popup, startPosition_, kSlideTime)
                     .SetEase(platform::tween::Ease::InBack));
  }
  slide.OnComplete([this] { ShowNext(); }).SetTarget(*this);
  // The slide is kept rather than the completion sequence because it ends last; the next banner
  // must wait for the popup to be back at its start.
  tween_ = slide;
}

void TavexQuestNotificationView::ShowNext() {
  if (actionQueue_.empty()) return;
  // Moved into a local before the pop, since Show takes a reference and the queue's element is
  // gone by then. With an empty queue the chain ends, and the next signal shows its banner
  // directly.
  const ShowAction next = std::move(actionQueue_.front());
  actionQueue_.pop_front();
  Show(next);
}

void TavexQuestNotificationView::SetLook(bool completed) {
  for (const auto& object : normalObjects) {
    if (object) object->SetActive(!completed);
  }
  for (const auto& object : completedObjects) {
    if (object) object->SetActive(completed);
  }
}

}  // namespace metagame_screens
