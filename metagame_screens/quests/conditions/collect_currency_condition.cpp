/*
 * Adds up a currency's balance changes in the quest's progress by listening on the signal bus. The
 * condition and progress must be set before Initialize subscribes, because the listener reads
 * both, and changes after Dispose are not counted.
 */
#include "metagame_screens/quests/conditions/collect_currency_condition.hpp"

#include "framework/signals/signal_bus.hpp"
#include "metagame/signals/on_update_currency_signal.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

class CollectCurrencyCondition::Progress::Handler final
    : public BaseHandler<CollectCurrencyCondition, Progress> {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;
  explicit Handler(std::shared_ptr<framework::SignalBus> signalBus)
      : signalBus_(std::move(signalBus)) {}

  void Initialize() override { signalBus_->Subscribe(this, &Handler::OnUpdateCurrency); }
  void Dispose() override { signalBus_->TryUnsubscribe(this, &Handler::OnUpdateCurrency); }
  float CurrentProgress() const override { return static_cast<float>(Progress().Count); }
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  void OnUpdateCurrency(const metagame::OnUpdateCurrencySignal& signal) {
    // Amount keeps its sign. With a required Count of 10, changes of +8, +4 and -5 give 8, 12 and
    // 7, so a condition that held at 12 stops holding.
    if (signal.Id == Condition().CurrencyId) Progress().Count += signal.Amount;
  }

  std::shared_ptr<framework::SignalBus> signalBus_;
};

std::shared_ptr<ICondition::IProgress::IHandler> CollectCurrencyCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<Handler>();
}

}  // namespace metagame_screens
