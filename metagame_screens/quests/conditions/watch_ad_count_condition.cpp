/*
 * Measures rewarded ads watched as the difference between the ads controller's running total and a
 * starting total kept in the progress.
 */
#include "metagame_screens/quests/conditions/watch_ad_count_condition.hpp"

#include "metagame/controllers/tavex_ads_controller.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

class WatchAdCountCondition::Progress::Handler final
    : public BaseHandler<WatchAdCountCondition, Progress> {
 public:
  using Dependencies = platform::di::Deps<metagame::TavexAdsController>;
  explicit Handler(std::shared_ptr<metagame::TavexAdsController> ads) : ads_(std::move(ads)) {}

  void Initialize() override {
    // Set once: a later handler for the same progress keeps the old start, so ads already watched
    // still count.
    if (!Progress().StartCount) Progress().StartCount = ads_->WatchRewardedAds();
  }
  float CurrentProgress() const override {
    // A start of 4 and a total of 7 give 3. value() throws if StartCount is empty, so Initialize
    // must run before the first evaluation.
    return static_cast<float>(ads_->WatchRewardedAds() - Progress().StartCount.value());
  }
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  std::shared_ptr<metagame::TavexAdsController> ads_;
};

std::shared_ptr<ICondition::IProgress::IHandler> WatchAdCountCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<Handler>();
}

}  // namespace metagame_screens
