/*
 * Checks SignalBus against a real container: a project scope that declares two signal types, and a
 * child scope, each with its own bus. GoogleTest builds a new fixture for each test, so
 * subscriptions and logs do not carry over. The tests subscribe callbacks, fire, then compare a
 * log or a call count; misuse is checked through the exception's message. Delivery is synchronous,
 * so results can be read straight after Fire returns.
 */
#include "framework/signals/signal_bus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/di/container_builder.hpp"

namespace framework {
namespace {

struct PauseSignal {
  // Fire without a payload delivers this default, which OnPause logs as "resumed".
  bool PauseStatus = false;
};
struct QuitSignal {};
// Left out of the fixture's declarations on purpose: the error tests need a signal type that has
// no broker.
struct UndeclaredSignal {};

// Records what it receives; its members are the callbacks.
struct Listener {
  std::vector<std::string> log;
  void OnPause(const PauseSignal& s) { log.push_back(s.PauseStatus ? "paused" : "resumed"); }
  void OnPauseNoPayload() { log.push_back("pause"); }
  void OnQuit() { log.push_back("quit"); }
  void OnUndeclared() {}
};

// Adds nothing; it only gives the key test a pointer of another static type to the same object.
struct DerivedListener : Listener {};

// Runs the action and hands back the message of a std::exception, so one comparison covers both
// the throw and its text. Other exception types pass through.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBusTest() {
    platform::di::ContainerBuilder builder;
    SignalBusKovix::RegisterSignalBus(builder);
    // Declared on the project's builder only, and before Build. The child scope declares nothing
    // itself, so sceneBus works only if it finds these brokers through its parent.
    SignalBusKovix::DeclareSignal<PauseSignal>(builder);
    SignalBusKovix::DeclareSignal<QuitSignal>(builder);
    project = builder.Build();
    scene = project->CreateChild();
    bus = project->Resolve<SignalBus>();
    sceneBus = scene->Resolve<SignalBus>();
  }

  std::shared_ptr<platform::di::Scope> project;
  std::shared_ptr<platform::di::Scope> scene;
  std::shared_ptr<SignalBus> bus;
  std::shared_ptr<SignalBus> sceneBus;
  Listener listener;
};

TEST_F(SignalBusTest, EveryScopeHasItsOwnBusBoundAsLateDisposable) {
  EXPECT_NE(bus, sceneBus);
  EXPECT_EQ(bus, project->Resolve<SignalBus>());
  // The cast makes both sides the same pointer type; equality then shows that the interface and
  // the class are bound to one object, not two.
  EXPECT_EQ(std::static_pointer_cast<ILateDisposable>(sceneBus), scene->Resolve<ILateDisposable>());
}

TEST_F(SignalBusTest, DeliversWithAndWithoutPayload) {
  // The signal type is deduced from OnPause's parameter. OnPauseNoPayload has no parameter to
  // deduce it from, so the next call must name PauseSignal.
  bus->Subscribe(&listener, &Listener::OnPause);
  bus->Subscribe<PauseSignal>(&listener, &Listener::OnPauseNoPayload);
  bus->Fire(PauseSignal{true});
  bus->Fire<PauseSignal>();  // a payload subscriber gets a default signal
  // Each firing runs both callbacks in subscription order: {true} gives "paused" then "pause", and
  // the default signal gives "resumed" then "pause".
  EXPECT_EQ(listener.log, (std::vector<std::string>{"paused", "pause", "resumed", "pause"}));
}

TEST_F(SignalBusTest, SignalsCrossScopesInBothDirections) {
  bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  Listener sceneListener;
  sceneBus->Subscribe<QuitSignal>(&sceneListener, &Listener::OnQuit);
  sceneBus->Fire<QuitSignal>();
  bus->Fire<QuitSignal>();
  // One firing came from each bus, and each reached both listeners, hence two entries apiece.
  EXPECT_EQ(listener.log.size(), 2u);
  EXPECT_EQ(sceneListener.log.size(), 2u);
}

TEST_F(SignalBusTest, KeysSubscriptionsBySignalTypeAndCallback) {
  // One member for two signal types: two independent subscriptions.
  bus->Subscribe<PauseSignal>(&listener, &Listener::OnQuit);
  bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  // Removes the PauseSignal entry only, so of the two firings below just the QuitSignal one is
  // logged.
  bus->Unsubscribe<PauseSignal>(&listener, &Listener::OnQuit);
  bus->Fire<PauseSignal>();
  bus->Fire<QuitSignal>();
  EXPECT_EQ(listener.log, std::vector<std::string>{"quit"});

  // The same member reached through a derived pointer is the same callback.
  DerivedListener derived;
  // Subscribe converts the owner to Listener*, the class of the member function, before it builds
  // the key. That is why the base pointer below counts as a duplicate.
  bus->Subscribe(&derived, &Listener::OnPause);
  EXPECT_EQ(ErrorOf([&] { bus->Subscribe(static_cast<Listener*>(&derived), &Listener::OnPause); }),
            "Callback already subscribed");
  EXPECT_TRUE(bus->TryUnsubscribe(static_cast<Listener*>(&derived), &Listener::OnPause));
  // The entry went with the call above, so this reports false, where Unsubscribe would throw.
  EXPECT_FALSE(bus->TryUnsubscribe(&derived, &Listener::OnPause));
}

TEST_F(SignalBusTest, TokensIdentifyFunctionCallbacks) {
  int calls = 0;
  // Only the address identifies the subscription; the value is not read.
  const int token = 0;
  bus->Subscribe<QuitSignal>(&token, [&] { ++calls; });
  // The key holds the signal type and the token, not the function's signature, so a callback that
  // takes the payload still collides with the one that does not.
  EXPECT_EQ(ErrorOf([&] { bus->Subscribe<QuitSignal>(&token, [&](const QuitSignal&) {}); }),
            "Callback already subscribed");
  bus->Fire<QuitSignal>();
  bus->Unsubscribe<QuitSignal>(&token);
  bus->Fire<QuitSignal>();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bus->TryUnsubscribe<QuitSignal>(&token));
}

TEST_F(SignalBusTest, ReportsMisuseInTheStatedOrder) {
  Listener* none = nullptr;
  // Typed as a member without parameters, so that the call below selects that overload of
  // Subscribe.
  void (Listener::*noMethod)() = nullptr;
  const struct {
    const char* what;
    std::function<void()> action;
    std::string error;
  } cases[] = {
      {"fire undeclared", [&] { bus->Fire<UndeclaredSignal>(); }, "Signal not declared"},
      {"subscribe undeclared",
       [&] { bus->Subscribe<UndeclaredSignal>(&listener, &Listener::OnUndeclared); },
       "Signal not declared"},
      {"null owner", [&] { bus->Subscribe<QuitSignal>(none, &Listener::OnQuit); }, "callback"},
      {"null method", [&] { bus->Subscribe<QuitSignal>(&listener, noMethod); }, "callback"},
      {"empty function", [&] { bus->Subscribe<QuitSignal>(&listener, std::function<void()>()); },
       "callback"},
      {"unsubscribe null", [&] { bus->Unsubscribe<QuitSignal>(nullptr); }, "callback"},
      {"try-unsubscribe null", [&] { bus->TryUnsubscribe(none, &Listener::OnPause); }, "callback"},
      {"not subscribed", [&] { bus->Unsubscribe<QuitSignal>(&listener, &Listener::OnQuit); },
       "Callback not subscribed"},
  };
  // The cases share one bus and run in order. Each one throws before anything is kept, so none
  // affects the next or the subscription made further down.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.error) << c.what;

  // A null callback is reported before the declaration is looked at.
  EXPECT_EQ(ErrorOf([&] { bus->Subscribe<UndeclaredSignal>(none, &Listener::OnUndeclared); }),
            "callback");
  bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  EXPECT_EQ(ErrorOf([&] { bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit); }),
            "Callback already subscribed");
  bus->Fire<QuitSignal>();
  EXPECT_EQ(listener.log.size(), 1u);  // the first subscription stays
}

TEST_F(SignalBusTest, DisposedBusLetsItsSubscriptionsGoAndIgnoresNewOnes) {
  Listener projectListener;
  bus->Subscribe<QuitSignal>(&projectListener, &Listener::OnQuit);
  sceneBus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  sceneBus->LateDispose();

  // Both buses publish to the same broker, so the silence of `listener` shows that disposing
  // sceneBus removed its own entry and left the project bus's entry in place.
  bus->Fire<QuitSignal>();
  EXPECT_TRUE(listener.log.empty());
  EXPECT_EQ(projectListener.log.size(), 1u);

  sceneBus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  // No exception even for an undeclared type: Admit returns false before the broker is looked up.
  sceneBus->Subscribe<UndeclaredSignal>(&listener, &Listener::OnUndeclared);
  EXPECT_NO_THROW(sceneBus->Unsubscribe<QuitSignal>(&listener, &Listener::OnQuit));
  // A disposed bus reports success before it looks at the token, so null does not throw here.
  EXPECT_TRUE(sceneBus->TryUnsubscribe<QuitSignal>(nullptr));
  sceneBus->Fire<QuitSignal>();  // firing still works
  EXPECT_TRUE(listener.log.empty());
  EXPECT_EQ(projectListener.log.size(), 2u);
}

TEST_F(SignalBusTest, CallbacksMayChangeSubscriptionsAndFireDuringDelivery) {
  std::vector<std::string> order;
  // Three separate objects, because their addresses are the keys.
  const int first = 0, second = 0, late = 0;
  bus->Subscribe<QuitSignal>(&first, [&] {
    order.push_back("first");
    // The rest of the callback still runs after this and uses its captures, so its function object
    // must stay alive until it returns.
    bus->Unsubscribe<QuitSignal>(&first);   // itself
    bus->Unsubscribe<QuitSignal>(&second);  // one not yet called
    bus->Subscribe<QuitSignal>(&late, [&] { order.push_back("late"); });
    bus->Fire(PauseSignal{true});  // nested, delivered at once
  });
  bus->Subscribe<QuitSignal>(&second, [&] { order.push_back("second"); });
  bus->Subscribe<PauseSignal>(&first, [&](const PauseSignal&) { order.push_back("pause"); });

  bus->Fire<QuitSignal>();
  // "second" was removed before its turn, "late" joined too late for this firing, and "pause" was
  // delivered inside the first callback.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "pause"}));
  bus->Fire<QuitSignal>();
  // Only "late" is left for QuitSignal. Had "first" stayed, it would run again and its repeated
  // Subscribe of "late" would throw.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "pause", "late"}));
}

TEST_F(SignalBusTest, TokensReleaseTheirOwnSubscriptionOnly) {
  auto first = bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  bus->Unsubscribe<QuitSignal>(&listener, &Listener::OnQuit);
  auto second = bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit);
  first.Release();  // ended already: leaves the later subscription of the same callback alone
  bus->Fire<QuitSignal>();
  EXPECT_EQ(listener.log.size(), 1u);

  second.Release();
  bus->Fire<QuitSignal>();
  EXPECT_EQ(listener.log.size(), 1u);
  // Release cleared the bus's own record too, not just the delivery; otherwise the callback could
  // not be subscribed again below.
  EXPECT_EQ(ErrorOf([&] { bus->Unsubscribe<QuitSignal>(&listener, &Listener::OnQuit); }),
            "Callback not subscribed");
  EXPECT_NO_THROW(bus->Subscribe<QuitSignal>(&listener, &Listener::OnQuit));  // free again

  // A token outliving its bus releases nothing, and one from a disposed bus is empty.
  auto late = sceneBus->Subscribe<PauseSignal>(&listener, &Listener::OnPause);
  sceneBus->LateDispose();
  auto none = sceneBus->Subscribe<PauseSignal>(&listener, &Listener::OnPause);
  // The scope keeps its scoped bus as well, so both references must go before the tokens are
  // released without a bus.
  sceneBus.reset();
  scene.reset();
  late.Release();
  none.Release();
}

TEST_F(SignalBusTest, AThrowingSubscriberReachesTheCaller) {
  const int token = 0;
  // The exception passes through Fire unchanged to whoever fired the signal.
  bus->Subscribe<QuitSignal>(&token, [] { throw std::runtime_error("listener failed"); });
  EXPECT_EQ(ErrorOf([&] { bus->Fire<QuitSignal>(); }), "listener failed");
}

}  // namespace
}  // namespace framework
