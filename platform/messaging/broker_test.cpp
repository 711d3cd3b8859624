/*
 * Checks the order in which a broker calls its handlers and what happens when handlers change the
 * broker while it is delivering. Handlers append a name and the message value to one log, so an
 * entry such as b2 tells both who ran and for which publish, and each expected list is a full
 * trace of the calls. The last fixture-free case goes to the core directly, to cover member
 * functions stored without a std::function.
 */
#include "platform/messaging/broker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::messaging {
namespace {

struct Message {
  int value;
};

class BrokerTest : public ::testing::Test {
 protected:
  Broker<Message> broker;
  std::vector<std::string> calls;

  // The handler captures the fixture by pointer and its name by value, so it must not run after
  // the fixture is gone. Record("a") called with value 2 logs "a2".
  std::function<void(const Message&)> Record(std::string name) {
    return [this, name](const Message& m) { calls.push_back(name + std::to_string(m.value)); };
  }
};

TEST_F(BrokerTest, DeliversInSubscriptionOrderAndNestsPublishesInsideHandlers) {
  auto a = broker.Subscribe(Record("a"));
  // GCC 12 falsely sees overlapping copies in a one-character literal + std::string (its bug
  // 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  auto b = broker.Subscribe([this](const Message& m) {
    calls.push_back(std::string("b").append(std::to_string(m.value)));
    // Only value 1 publishes again, which ends the recursion. The nested 2 passes through a, b and
    // c before c has seen 1, hence c2 ahead of c1 in the expected list.
    if (m.value == 1) broker.Publish({2});
  });
#pragma GCC diagnostic pop
  auto c = broker.Subscribe(Record("c"));
  broker.Publish({1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2", "c2", "c1"}));
}

TEST_F(BrokerTest, ChangesDuringADeliveryApplyToTheNextOne) {
  std::optional<Subscription> late;
  // Declared before the handler that captures it by reference, but filled after that handler is
  // subscribed, so that third comes later in the delivery order.
  Subscription third;
  auto first = broker.Subscribe([&](const Message& m) {
    calls.push_back(std::string("first").append(std::to_string(m.value)));
    if (m.value == 1) {
      late = broker.Subscribe(Record("late"));  // not called in this delivery
      third.Dispose();                          // not yet called: skipped
    }
  });
  // Declared apart from its assignment so that the handler can refer to its own handle.
  Subscription second;
  second = broker.Subscribe([&](const Message& m) {
    calls.push_back(std::string("second").append(std::to_string(m.value)));
    second.Dispose();  // a handler may detach itself while it runs
  });
  third = broker.Subscribe(Record("third"));

  broker.Publish({1});
  broker.Publish({2});
  // Publishing 1 reaches first and second, as third is disposed before its turn. Publishing 2
  // finds second gone too and reaches first, then late.
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

TEST_F(BrokerTest, DisposingOrDroppingTheHandleDetachesTheHandler) {
  auto kept = broker.Subscribe(Record("kept"));
  auto disposed = broker.Subscribe(Record("disposed"));
  { auto dropped = broker.Subscribe(Record("dropped")); }
  Subscription moved = broker.Subscribe(Record("moved"));
  // The handler must keep running under its new owner, although the first handle is now empty.
  Subscription target = std::move(moved);
  disposed.Dispose();
  // The second call finds an emptied handle and must change nothing.
  disposed.Dispose();
  moved.Dispose();  // moved from: owns nothing
  broker.Publish({1});
  EXPECT_EQ(calls, (std::vector<std::string>{"kept1", "moved1"}));

  target = Subscription();  // assigning over a handle disposes what it held
  broker.Publish({2});
  EXPECT_EQ(calls, (std::vector<std::string>{"kept1", "moved1", "kept2"}));
}

TEST_F(BrokerTest, AHandleMayOutliveItsBroker) {
  Subscription handle;
  {
    Broker<Message> shortLived;
    // The broker dies at the closing brace while this handle, declared outside, still refers to
    // it.
    handle = shortLived.Subscribe(Record("x"));
  }
  handle.Dispose();
  SUCCEED();
}

TEST_F(BrokerTest, AThrowingHandlerEndsTheDeliveryAndLeavesTheBrokerUsable) {
  Subscription dropped;
  // GCC 12 falsely sees overlapping copies in a one-character literal + std::string (its bug
  // 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  auto a = broker.Subscribe([&](const Message& m) {
    calls.push_back(std::string("a").append(std::to_string(m.value)));
    if (m.value == 1) {
      // The change is made in a delivery that the throw then cuts short. The second publish shows
      // that it took effect all the same: c2 is logged but no dropped2.
      dropped.Dispose();
      throw std::runtime_error("boom");
    }
  });
#pragma GCC diagnostic pop
  dropped = broker.Subscribe(Record("dropped"));
  auto c = broker.Subscribe(Record("c"));
  EXPECT_THROW(broker.Publish({1}), std::runtime_error);
  broker.Publish({2});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2"}));
}

// A handler whose captures unsubscribe another handler when they are destroyed.
TEST_F(BrokerTest, HandlerDestructionMayReenterTheBroker) {
  auto other = std::make_shared<Subscription>(broker.Subscribe(Record("other")));
  struct DisposeOnDestroy {
    std::shared_ptr<Subscription> target;
    ~DisposeOnDestroy() {
      if (target) target->Dispose();
    }
  };
  auto owner = std::make_shared<DisposeOnDestroy>();
  owner->target = other;
  Subscription self;
  // Moving owner into the handler leaves the test without a reference, so releasing the handler
  // runs the destructor above. That destructor calls back into the broker to detach other, in the
  // middle of the removal of self.
  self = broker.Subscribe([owner = std::move(owner), &self](const Message&) { self.Dispose(); });
  broker.Publish({1});
  broker.Publish({2});
  EXPECT_EQ(calls, (std::vector<std::string>{"other1"}));
}

// Member functions kept in the entry: plain, virtual (bound late, so an object subscribing from
// its base's constructor still reaches its override), of a second base, and without a payload.
TEST(BrokerCoreTest, DeliversToMemberFunctionsOfEveryKind) {
  std::vector<std::string> calls;
  // As the first base of Derived, this type pushes the Base part to a non-zero offset, so a
  // pointer stored without the right adjustment would miss it.
  struct Other {
    virtual ~Other() = default;
    long padding = 0;
  };
  struct Base {
    explicit Base(BrokerCore& core, std::vector<std::string>& log) : log(log) {
      // Only the Base part exists at this point. The call comes later, on a complete Derived, so
      // the expected entry is derived3 and not base3.
      subscriptions.push_back(core.SubscribeMember<Message>(this, &Base::OnVirtual));
    }
    virtual ~Base() = default;
    virtual void OnVirtual(const Message& m) { log.push_back("base" + std::to_string(m.value)); }
    void OnPlain(const Message& m) { log.push_back("plain" + std::to_string(m.value)); }
    void OnBare() { log.push_back("bare"); }
    std::vector<std::string>& log;
    // The handles live in the object they call, so destroying the object also detaches its
    // handlers.
    std::vector<Subscription> subscriptions;
  };
  struct Derived : Other, Base {
    Derived(BrokerCore& core, std::vector<std::string>& log) : Base(core, log) {}
    void OnVirtual(const Message& m) override {
      log.push_back("derived" + std::to_string(m.value));
    }
  };
  auto core = std::make_shared<BrokerCore>();
  Derived object(*core, calls);
  Base* base = &object;  // not at the start of the object
  object.subscriptions.push_back(core->SubscribeMember<Message>(base, &Base::OnPlain));
  object.subscriptions.push_back(core->SubscribeMember(base, &Base::OnBare));
  const Message message{3};
  core->Publish(&message);
  EXPECT_EQ(calls, (std::vector<std::string>{"derived3", "plain3", "bare"}));
}

TEST_F(BrokerTest, EmptyHandlerIsRefused) {
  EXPECT_THROW(broker.Subscribe(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace platform::messaging
