#include "metagame_screens/quests/conditions/complete_quest_condition.hpp"

#include "metagame_screens/quests/tavex_quest_manager.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The other quest's controller is looked up again at every evaluation: a reset of that quest
// replaces (and frees) its controller. The manager is held weakly: it owns this handler.
class CompleteQuestCondition::Progress::Handler final
    : public BaseHandler<CompleteQuestCondition, Progress> {
 public:
  using Dependencies = platform::di::Deps<TavexQuestManager>;
  explicit Handler(const std::shared_ptr<TavexQuestManager>& manager) : manager_(manager) {}

  // A quest without controller yet (a later row, or no row) fails here.
  void Initialize() override { Other(); }
  float CurrentProgress() const override {
    return HasFlag(Other().Progress()->Status, QuestStatus::Completed) ? 1.0f : 0.0f;
  }
  float MaxProgress() const override { return 1; }

 private:
  const TavexQuestController& Other() const {
    return *std::shared_ptr<TavexQuestManager>(manager_)->GetController(Condition().QuestId);
  }

  std::weak_ptr<TavexQuestManager> manager_;
};

std::shared_ptr<ICondition::IProgress::IHandler> CompleteQuestCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<Handler>();
}

}  // namespace metagame_screens
