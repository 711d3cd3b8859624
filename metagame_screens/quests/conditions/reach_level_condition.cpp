/*
 * Answers a level condition by asking the level controller at each evaluation. Nothing is stored
 * or subscribed to, so the base's empty Initialize and Dispose are enough.
 */
#include "metagame_screens/quests/conditions/reach_level_condition.hpp"

#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

class ReachLevelCondition::Progress::Handler final
    : public BaseHandler<ReachLevelCondition, Progress> {
 public:
  using Dependencies = platform::di::Deps<metagame::TavexLevelDataController>;
  explicit Handler(std::shared_ptr<metagame::TavexLevelDataController> levels)
      : levels_(std::move(levels)) {}

  float CurrentProgress() const override {
    // Reports met or not met, not the level itself: for Level 3, level 2 gives 0 and level 3 gives
    // 1, with no partial progress between.
    return levels_->CurrentLevel() >= Condition().Level ? 1.0f : 0.0f;
  }
  float MaxProgress() const override { return 1; }

 private:
  std::shared_ptr<metagame::TavexLevelDataController> levels_;
};

std::shared_ptr<ICondition::IProgress::IHandler> ReachLevelCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<Handler>();
}

}  // namespace metagame_screens
