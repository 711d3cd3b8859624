#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/services/i_notification_service.hpp"
#include "metagame/services/i_store_rating_service.hpp"
#include "metagame/services/tavex_store_rating_handler.hpp"
#include "metagame/testing/tavex_project_test.hpp"
#include "metagame_screens/daily/tavex_daily_reward_kovix.hpp"
#include "metagame_screens/template_screens.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace metagame_screens::testing {

// Counts the review flows asked for.
class CountingStoreRating final : public metagame::IStoreRatingService {
 public:
  platform::Task<> LaunchStoreRating() override {
    ++launches;
    return platform::CompletedTask();
  }
  int launches = 0;
};

// Records the notifications scheduled.
class RecordingNotifications final : public metagame::INotificationService {
 public:
  void SetupCustomNotification(const std::string& id,
                               std::optional<platform::TimeSpan> delay) override {
    (void)delay;
    scheduled.push_back(id);
  }
  std::vector<std::string> scheduled;
};

// The meta-game's project over the shipped content with the template screens' views and their
// presenters listed by name; the meta-game's records are started. The rate handler asks a
// counting review stand-in; the daily reward's parts are the library's own; notifications are
// recorded.
class TemplateScreensTest : public metagame::testing::TavexProjectTest {
 protected:
  TemplateScreensTest() {
    RegisterTemplateScreensComponents(engine.Components());
    extraProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<metagame::IStoreRatingService>(storeRating);
      builder.Register<metagame::TavexStoreRatingHandler>(platform::di::Lifetime::Singleton)
          .AsSelf();
      builder.RegisterInstance<metagame::INotificationService>(notifications);
      TavexDailyRewardKovix::RegisterDailyReward(builder);
    };
  }
  void Start() {
    Boot();
    ListTemplateScreens(*Resolve<screenflow::ScreenPresenterRegistry>());
    StartMeta();
  }
  // A click as the event system delivers it: ignored when the button is inactive or locked.
  static void Press(platform::ui::Button& button) {
    platform::ui::PointerEventData click;
    button.OnPointerClick(click);
  }
  template <class TPresenter>
  bool IsOpen(const std::shared_ptr<TPresenter>& presenter) const {
    return presenter && presenter->ScreenStatus() == screenflow::ScreenStatus::Opened;
  }

  std::shared_ptr<CountingStoreRating> storeRating = std::make_shared<CountingStoreRating>();
  std::shared_ptr<RecordingNotifications> notifications =
      std::make_shared<RecordingNotifications>();
};

}  // namespace metagame_screens::testing
