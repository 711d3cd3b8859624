/*
 * Exercises Subject through its public calls: delivery order, handles that end subscriptions,
 * changes made from inside a callback, and observables that outlive their source. Callbacks append
 * to a local log, so one comparison at the end checks both who was called and in what order.
 */
#include "platform/core/observable_subject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Subject, DeliversInSubscriptionOrderToCurrentSubscribers) {
  Subject<std::string> clicks;
  std::vector<std::string> log;
  Disposable a = clicks.Subscribe([&](const std::string& s) { log.push_back("a:" + s); });
  clicks.OnNext("1");
  Disposable b = clicks.Subscribe([&](const std::string& s) { log.push_back("b:" + s); });
  clicks.OnNext("2");
  {
    Disposable dropped = clicks.Subscribe([&](const std::string& s) { log.push_back("c:" + s); });
  }  // a dropped handle ends its subscription
  a.Dispose();
  clicks.OnNext("3");
  EXPECT_EQ((std::vector<std::string>{"a:1", "a:2", "b:2", "b:3"}), log);
  EXPECT_TRUE(clicks.HasObservers());
  b.Dispose();
  EXPECT_FALSE(clicks.HasObservers());
}

TEST(Subject, NestedDeliveryAndSubscribingDuringDelivery) {
  Subject<int> subject;
  std::vector<int> log;
  // The handle is kept outside the callback, since a local one would end the new subscription as
  // the callback returned.
  std::optional<Disposable> added;
  Disposable a = subject.Subscribe([&](int v) {
    log.push_back(v);
    if (v == 1) {
      // Notify fixed its count before this subscriber was added, so the outer delivery of 1 skips
      // it. The nested OnNext(2) takes a fresh count and reaches both, hence 2 and then 102.
      added = subject.Subscribe([&](int w) { log.push_back(100 + w); });
      subject.OnNext(2);  // nested: the new subscriber hears it
    }
  });
  subject.OnNext(1);
  subject.OnNext(3);
  EXPECT_EQ((std::vector<int>{1, 2, 102, 3, 103}), log);
}

TEST(Subject, ObservableOutlivingTheSubjectIsInert) {
  auto subject = std::make_unique<Subject<int>>();
  Observable<int> evens = subject->AsObservable().Where([](int v) { return v % 2 == 0; });
  std::vector<int> seen;
  Disposable sub = evens.Subscribe([&](int v) { seen.push_back(v); });
  for (int i = 0; i < 5; ++i) subject->OnNext(i);
  subject.reset();
  // The list is gone, so the handle's weak pointer no longer locks and disposing does nothing.
  sub.Dispose();
  EXPECT_TRUE(evens.Subscribe([](int) {}).IsDisposed());
  EXPECT_EQ((std::vector<int>{0, 2, 4}), seen);
  EXPECT_TRUE(Observable<int>().Subscribe([](int) {}).IsDisposed());
}

}  // namespace
}  // namespace platform
