#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "framework/audio/i_audio_service.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame_screens/quests/quest_status.hpp"
#include "metagame_screens/quests/quest_status_changed_signal.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame_screens {

// A banner that slides in when a quest becomes shown and in progress, or completed, shows the
// quest's name and reward and slides back; changes arriving meanwhile wait their turn. A tap opens
// the quest popup.
class TavexQuestNotificationView : public platform::Component {
 public:
  static constexpr std::string_view QuestPopupPresenter = "TavexQuestPopupPresenter";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsShowing() const { return tween_.IsPlaying(); }
  std::size_t QueuedCount() const { return actionQueue_.size(); }

  platform::Ref<platform::ui::Button> btn;
  platform::Ref<platform::Transform> popup;
  platform::Ref<platform::Transform> destination;
  platform::Ref<platform::ui::Text> txtName;
  platform::Ref<platform::ui::Slider> slider;
  platform::Ref<platform::ui::Image> imgReward;
  platform::Ref<platform::ui::Text> txtReward;
  std::vector<platform::Ref<platform::GameObject>> normalObjects;
  std::vector<platform::Ref<platform::GameObject>> completedObjects;

 private:
  // What a show action needs, taken when the signal arrives (the quest may be reset before its
  // turn comes).
  struct ShowAction {
    std::string name;
    std::string rewardImage;
    int rewardValue = 0;
    QuestStatus status = QuestStatus::None;
  };

  void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);
  void Show(const ShowAction& action);
  void ShowNext();
  void SetLook(bool completed);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<screenflow::ScreenPresenterRegistry> presenters_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::IAudioService> audio_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<metagame::TavexGameSessionDataController> session_;
  std::shared_ptr<framework::ILogService> log_;
  platform::Vector3 startPosition_;
  platform::Vector3 stopPosition_;
  std::deque<ShowAction> actionQueue_;
  platform::tween::Tween tween_;
  bool subscribed_ = false;
};
REFLECT(TavexQuestNotificationView, btn, popup, destination, txtName, slider, imgReward, txtReward,
        normalObjects, completedObjects);

}  // namespace metagame_screens
