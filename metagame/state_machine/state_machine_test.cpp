/*
 * Checks the order of a transition, nesting, classes the machine does not hold, models and ticks.
 * The states, the log and the signal recorders all append to one journal, so a single vector shows
 * how their calls interleave. The fixture builds a machine over three states, and each test
 * compares the journal or the current state after driving it.
 */
#include "metagame/state_machine/state_machine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/lifecycle/i_tickable.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/state_machine/on_state_enter_signal.hpp"
#include "metagame/state_machine/on_state_exit_signal.hpp"
#include "services/testing/signal_scope.hpp"

namespace metagame {
namespace {

using Journal = std::vector<std::string>;

// Logs into the journal instead of the console.
class JournalLog final : public framework::ILogService {
 public:
  explicit JournalLog(Journal& journal) : journal_(journal) {}
  void Log(std::string_view text, framework::LogLevel) override { journal_.emplace_back(text); }
  void LogWithColor(std::string_view text, std::optional<platform::Color>) override {
    journal_.emplace_back(text);
  }
  void Warning(std::string_view) override {}
  void Error(std::string_view) override {}
  void Exception(const std::exception&) override {}

 private:
  Journal& journal_;
};

// Writes its class name with ".Enter" or ".Exit", so the state A gives "A.Enter". The onEnter hook
// runs after the entry is written, which lets a test start a transition from inside Enter.
template <class Derived>
class JournalState : public NamedState<Derived> {
 public:
  explicit JournalState(Journal& journal) : journal_(journal) {}
  void Enter() override {
    journal_.push_back(std::string(this->StateClassName()) + ".Enter");
    if (onEnter) onEnter();
  }
  void Exit() override { journal_.push_back(std::string(this->StateClassName()) + ".Exit"); }

  std::function<void()> onEnter;

 protected:
  Journal& journal_;
};

class A final : public JournalState<A> {
  using JournalState::JournalState;
};
// Counts the frames that the machine passes on.
class B final : public JournalState<B>, public framework::ITickable {
 public:
  using JournalState::JournalState;
  void Tick() override { ++ticks; }
  int ticks = 0;
};
// Keeps the model it was given and writes nothing to the journal itself.
class WithModel final : public NamedState<WithModel, IStateWithModel<std::string>> {
 public:
  void Enter() override {}
  void Exit() override {}
  void SetModel(std::string model) override { this->model = std::move(model); }
  std::string model;
};
// A valid state class that is never given to the machine.
class Unheld final : public JournalState<Unheld> {
  using JournalState::JournalState;
};

// Makes the protected constructor of StateMachine reachable for the tests.
class Machine final : public StateMachine {
 public:
  Machine(std::vector<std::shared_ptr<IState>> states, std::shared_ptr<framework::ILogService> log,
          std::shared_ptr<framework::SignalBus> bus)
      : StateMachine(std::move(states), std::move(log), std::move(bus)) {}
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    services::testing::Record<OnStateEnterSignal>(*signals.bus, journal, [](const auto& s) {
      return "entered " + std::string(s.State->StateClassName());
    });
    services::testing::Record<OnStateExitSignal>(*signals.bus, journal, [](const auto& s) {
      return "exited " + std::string(s.State->StateClassName());
    });
  }

  // Declared first because the states and the log keep references to it: it must be built before
  // them and destroyed after them.
  Journal journal;
  services::testing::SignalScope signals{[](platform::di::ContainerBuilder& builder) {
    TavexSignalKovix::DeclareTavexSignals(builder);
  }};
  std::shared_ptr<A> a = std::make_shared<A>(journal);
  std::shared_ptr<B> b = std::make_shared<B>(journal);
  std::shared_ptr<WithModel> withModel = std::make_shared<WithModel>();
  // Last, because its initializer uses the states, the journal and the bus declared above.
  Machine machine{{a, b, withModel}, std::make_shared<JournalLog>(journal), signals.bus};
};

TEST_F(StateMachineTest, ATransitionExitsAnnouncesSwitchesAnnouncesAndEntersInThatOrder) {
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.TransitionTo<A>();
  // There are no exit entries, since no state was current before.
  EXPECT_EQ(journal, (Journal{"entered A", "Enter A State!!!", "A.Enter"}));
  journal.clear();
  machine.TransitionTo<B>();
  EXPECT_EQ(journal, (Journal{"A.Exit", "exited A", "Exit A State!!!", "entered B",
                              "Enter B State!!!", "B.Enter"}));
  EXPECT_EQ(machine.CurrentState(), b.get());
  journal.clear();
  // The machine does not compare the new class with the current one, so the same object runs Exit
  // and then Enter.
  machine.TransitionTo<B>();  // re-entered
  EXPECT_EQ(journal.front(), "B.Exit");
  EXPECT_EQ(journal.back(), "B.Enter");
}

TEST_F(StateMachineTest, ATransitionAskedForInEnterRunsAtOnceNested) {
  a->onEnter = [this] { machine.TransitionTo<B>(); };
  machine.TransitionTo<A>();
  Journal logLines;
  for (const auto& line : journal) {
    if (line.ends_with("State!!!")) logLines.push_back(line);
  }
  // "Exit A" comes after "Enter A" because the enter line is logged before Enter runs, and the
  // nested transition starts inside Enter.
  EXPECT_EQ(logLines, (Journal{"Enter A State!!!", "Exit A State!!!", "Enter B State!!!"}));
  EXPECT_EQ(machine.CurrentState(), b.get());
}

TEST_F(StateMachineTest, UnheldClassesAreIgnoredAndModelsAreSetOnlyOnHeldStates) {
  machine.TransitionTo<Unheld>();
  // The lookup finds no Unheld, so the model is dropped before any signal, log line or change of
  // state.
  machine.TransitionTo<Unheld, std::string>("lost");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.TransitionTo<WithModel, std::string>("pet");
  EXPECT_EQ(withModel->model, "pet");
  EXPECT_EQ(machine.CurrentState(), withModel.get());
}

TEST_F(StateMachineTest, TicksReachOnlyATickableCurrentState) {
  // With no current state a tick must pass quietly.
  machine.Tick();
  machine.TransitionTo<A>();
  machine.Tick();
  machine.TransitionTo<B>();
  machine.Tick();
  machine.Tick();
  // Four ticks were sent: one without a state, one to A, which is not tickable, and two to B.
  EXPECT_EQ(b->ticks, 2);
  // Two objects of class A share one key, so the constructor throws on the second.
  EXPECT_THROW(Machine({a, std::make_shared<A>(journal)}, std::make_shared<JournalLog>(journal),
                       signals.bus),
               std::invalid_argument);
}

}  // namespace
}  // namespace metagame
