/*
 * Counts quest completions by listening to status changes on the signal bus. The tally lives in
 * the progress and not in the handler, so a new handler given the same progress continues from it.
 * Condition and progress must be set before Initialize subscribes.
 */
#include "metagame_screens/quests/conditions/complete_quest_count_condition.hpp"

#include "framework/signals/signal_bus.hpp"
#include "metagame_screens/quests/quest_status_changed_signal.hpp"
#include "metagame_screens/quests/tavex_quest_controller.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

class CompleteQuestCountCondition::Progress::Handler final
    : public BaseHandler<CompleteQuestCountCondition, Progress> {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;
  explicit Handler(std::shared_ptr<framework::SignalBus> signalBus)
      : signalBus_(std::move(signalBus)) {}

  void Initialize() override { signalBus_->Subscribe(this, &Handler::OnQuestStatusChanged); }
  void Dispose() override { signalBus_->TryUnsubscribe(this, &Handler::OnQuestStatusChanged); }
  float CurrentProgress() const override { return static_cast<float>(Progress().Count); }
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  void OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
    const TavexQuestController& quest = *signal.QuestController;
    // Compares the whole status, not a flag: a quest counts at its change to NotCollected, and the
    // later change made by a claim does not count it again.
    if (quest.Progress()->Status != QuestStatus::NotCollected) return;
    // An absent Tag lets every quest through. With the tag Daily, a quest tagged "Daily;Chest"
    // counts too.
    if (Condition().Tag && !quest.Record().HasTag(*Condition().Tag)) return;
    ++Progress().Count;
  }

  std::shared_ptr<framework::SignalBus> signalBus_;
};

std::shared_ptr<ICondition::IProgress::IHandler>
CompleteQuestCountCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<Handler>();
}

}  // namespace metagame_screens
