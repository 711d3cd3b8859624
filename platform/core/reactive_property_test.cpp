/*
 * Exercises reactive properties by recording what subscribers hear and comparing the whole
 * sequence, so a missing, repeated or misplaced call fails the test. The cases go from plain
 * changes to subscribers that alter the subscriptions or destroy the property in the middle of a
 * notification. Copies, filtered observables and the JSON form follow.
 */
#include "platform/core/reactive_property.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/reactive_property_json.hpp"
#include "platform/core/reflect.hpp"

namespace platform {
namespace {

TEST(ReactiveProperty, GivesTheCurrentValueThenEachChange) {
  ReactiveProperty<float> volume(1.0f);
  std::vector<float> seen;
  Disposable sub = volume.Subscribe([&](float v) { seen.push_back(v); });
  volume.SetValue(0.5f);
  volume.SetValue(0.5f);  // equal: nobody hears it
  volume.SetValue(0.0f);
  sub.Dispose();
  volume.SetValue(1.0f);
  EXPECT_EQ((std::vector<float>{1.0f, 0.5f, 0.0f}), seen);
  EXPECT_EQ(1.0f, volume.Value());
}

TEST(ReactiveProperty, SubscribersMayUnsubscribeAndSubscribeWhileNotified) {
  ReactiveProperty<int> count;
  std::vector<int> first, second, late;
  // Subscribe calls back with 0 before it returns, so subFirst is still empty on that first call;
  // the callback touches the handles only at 1.
  std::optional<Disposable> subFirst, subSecond, subLate;
  subFirst = count.Subscribe([&](int v) {
    first.push_back(v);
    if (v == 1) {
      subFirst->Dispose();   // itself, while running
      subSecond->Dispose();  // a later one, before its turn
      // SetValue stores the value before it notifies, so the new subscriber gets 1 here, and the
      // round in progress does not give it 1 a second time.
      subLate = count.Subscribe([&](int w) { late.push_back(w); });
    }
  });
  subSecond = count.Subscribe([&](int v) { second.push_back(v); });
  count.SetValue(1);
  count.SetValue(2);
  EXPECT_EQ((std::vector<int>{0, 1}), first);
  EXPECT_EQ((std::vector<int>{0}), second);
  EXPECT_EQ((std::vector<int>{1, 2}), late);  // current value on subscribing, then changes
}

TEST(ReactiveProperty, ASubscriberMayDestroyTheProperty) {
  auto property = std::make_unique<ReactiveProperty<int>>(0);
  int calls = 0;
  Disposable a = property->Subscribe([&](int v) {
    ++calls;
    if (v == 1) property.reset();
  });
  Disposable b = property->Subscribe([&](int) { ++calls; });
  // The first callback destroys the property, but SetValue holds its own reference to the shared
  // state, so the second subscriber still hears 1.
  property->SetValue(1);
  EXPECT_EQ(4, calls);  // both saw 0, both saw 1
  a.Dispose();          // handles outliving the property are harmless
}

TEST(ReactiveProperty, CopiesTakeTheValueOnlyAndAssignmentSetsIt) {
  ReactiveProperty<int> a(3);
  std::vector<int> seen;
  Disposable sub = a.Subscribe([&](int v) { seen.push_back(v); });
  ReactiveProperty<int> copy = a;
  copy.SetValue(4);  // not a's subscriber
  a = copy;          // a's value becomes 4: its subscriber hears it
  a = copy;          // equal: silent
  EXPECT_EQ((std::vector<int>{3, 4}), seen);
}

TEST(ReactiveProperty, ObservableEndsQuietlyWithTheProperty) {
  auto property = std::make_unique<ReactiveProperty<int>>(7);
  const Observable<int> observable = property->AsObservable().Where([](int v) { return v > 5; });
  std::vector<int> seen;
  // 7 passes the filter at once; later 2 is dropped and 9 passes.
  Disposable sub = observable.Subscribe([&](int v) { seen.push_back(v); });
  property->SetValue(2);
  property->SetValue(9);
  property.reset();
  // The observable holds the property's state weakly, so it finds nothing here, does not call back
  // and returns a handle that is already disposed.
  Disposable late = observable.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_EQ((std::vector<int>{7, 9}), seen);
  EXPECT_TRUE(late.IsDisposed());
}

struct VolumeRecord {
  ReactiveProperty<float> MusicValue{1.0f};
  ReactiveProperty<float> SoundValue{1.0f};
};
REFLECT(VolumeRecord, MusicValue, SoundValue);

TEST(ReactiveProperty, JsonFormIsAnObjectWithValue) {
  VolumeRecord record;
  record.SoundValue.SetValue(0.25f);
  EXPECT_EQ(R"({"MusicValue":{"Value":1.0},"SoundValue":{"Value":0.25}})", SerializeJson(record));

  std::vector<float> heard;
  Disposable sub = record.MusicValue.Subscribe([&](float v) { heard.push_back(v); });
  // Members other than "Value" are ignored, as "HasValue" is here.
  FromJsonInto(ParseJson(R"({"MusicValue":{"Value":0.5,"HasValue":true},"SoundValue":{}})"),
               record);
  EXPECT_EQ((std::vector<float>{1.0f, 0.5f}), heard);  // loading notifies like setting
  EXPECT_EQ(0.25f, record.SoundValue.Value());         // no "Value": unchanged
  try {
    FromJsonInto(ParseJson(R"({"SoundValue":{"Value":"loud"}})"), record);
    FAIL();
  } catch (const JsonError& e) {
    // The property's adapter puts "Value" in the error's path, and the field name of the record
    // comes before it.
    EXPECT_EQ("SoundValue.Value", e.Path());
  }
  // A bare 3 is refused because the adapter wants an object around the value.
  EXPECT_THROW(FromJsonInto(ParseJson(R"({"SoundValue":3})"), record), JsonError);
}

}  // namespace
}  // namespace platform
