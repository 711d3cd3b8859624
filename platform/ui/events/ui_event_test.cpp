/*
 * Exercises UIEvent through the order in which callbacks write to a local log. Listeners are
 * registered in three ways: with an object and method, with an address as key, or with no key. The
 * tests then remove them by key, by token or all together, partly while Invoke is still running.
 */
#include "platform/ui/events/ui_event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

struct Listener {
  void OnClick() { log->push_back(name); }
  // Borrowed, so the log must outlive the listener; aggregate initialisation fills this field
  // before name.
  std::vector<std::string>* log;
  std::string name;
};

TEST(UIEventTest, RemovingACallbackDropsEveryRegistrationOfItAndOnlyThat) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  Listener b{&log, "b"};
  UIEvent<> event;
  event.AddListener(&a, &Listener::OnClick);
  event.AddListener(&b, &Listener::OnClick);
  event.AddListener(&a, &Listener::OnClick);
  // Only the address of this int matters: it is the key that RemoveListener(&token) looks up.
  int token = 0;
  event.AddListener(&token, [&] { log.push_back("token"); });
  event.AddListener([&] { log.push_back("anonymous"); });
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "token", "anonymous"}));

  log.clear();
  // One call drops both registrations of a, the first and the third, while b stays although it
  // uses the same method.
  event.RemoveListener(&a, &Listener::OnClick);
  event.RemoveListener(&token);
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "anonymous"}));

  event.RemoveAllListeners();
  EXPECT_EQ(event.ListenerCount(), 0);
}

TEST(UIEventTest, ATokenReleasesItsOwnRegistrationEvenDuringInvoke) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  SubscriptionToken later;
  auto event = std::make_unique<UIEvent<>>();
  auto first = event->AddListener(&a, &Listener::OnClick);
  auto second = event->AddListener(&a, &Listener::OnClick);  // the same callback, added again
  // The returned token is discarded and the listener still runs, so dropping a token does not
  // unregister.
  event->AddListener([&] {
    log.push_back("anonymous");
    later.Release();  // not yet called: skipped
  });
  later = event->AddListener([&] { log.push_back("later"); });
  // Releases one of two equal registrations, so "a" is still logged once, through second.
  first.Release();
  event->Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "anonymous"}));
  EXPECT_EQ(event->ListenerCount(), 2);

  event.reset();
  second.Release();  // the control is gone: nothing to do
}

TEST(UIEventTest, ListenersChangedDuringInvokeTakeEffectSafely) {
  UIEvent<int> event;
  std::vector<int> seen;
  int self = 0;
  int other = 0;
  event.AddListener(&self, [&](int v) {
    seen.push_back(v);
    event.RemoveListener(&other);                           // not called in this invoke
    event.AddListener([&](int w) { seen.push_back(-w); });  // called from the next one
  });
  event.AddListener(&other, [&](int v) { seen.push_back(100 + v); });
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  seen.clear();
  // With self still registered, the next invoke would record 2 as well as -2.
  event.RemoveListener(&self);
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{-2}));
}

TEST(UIEventTest, AListenerAddingManyDuringInvokeKeepsItsOwnStateAlive) {
  UIEvent<> event;
  int added = 0;
  std::string label(64, 'x');  // a capture too big for the callback's inline storage
  event.AddListener([&event, &added, label] {
    for (int i = 0; i < 50; ++i) event.AddListener([&added] { ++added; });
    // Read after 50 additions, when the event's storage may have grown, so the running closure
    // must still be intact.
    EXPECT_EQ(label.size(), 64u);
  });
  event.Invoke();
  EXPECT_EQ(added, 0);
  EXPECT_EQ(event.ListenerCount(), 51);
  event.Invoke();
  // The second invoke runs the 50 listeners added by the first; the 50 it adds itself wait for
  // another.
  EXPECT_EQ(added, 50);
}

}  // namespace
}  // namespace platform::ui
