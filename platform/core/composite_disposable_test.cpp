/*
 * Checks disposal order and timing by letting each item append a letter to a string, so one
 * comparison shows what ran, in which order and how often.
 */
#include "platform/core/composite_disposable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(CompositeDisposable, DisposesAllAndLaterAdditionsAtOnce) {
  std::string log;
  CompositeDisposable group;
  group.Add(Disposable([&] { log += "a"; }));
  group.Add(Disposable([&] { log += "b"; }));
  EXPECT_EQ(2u, group.Count());
  group.Dispose();
  EXPECT_EQ("ab", log);
  group.Add(Disposable([&] { log += "c"; }));
  EXPECT_EQ("abc", log);
  EXPECT_EQ(0u, group.Count());
  group.Dispose();  // once only
  EXPECT_EQ("abc", log);
}

TEST(CompositeDisposable, ClearStaysOpenAndDestructionDisposes) {
  std::string log;
  {
    CompositeDisposable group;
    group.Add(Disposable([&] { log += "a"; }));
    group.Clear();
    EXPECT_FALSE(group.IsDisposed());
    group.Add(Disposable([&] { log += "b"; }));
  }
  EXPECT_EQ("ab", log);
}

TEST(CompositeDisposable, AnItemMayTouchItsGroupWhileDisposed) {
  std::string log;
  CompositeDisposable group;
  // The first item re-enters the group. Disposed is already set and the list emptied, so "late"
  // runs inside Add, the nested Dispose finds nothing, and "b" follows: "alateb".
  group.Add(Disposable([&] {
    log += "a";
    group.Add(Disposable([&] { log += "late"; }));  // the group is disposed: at once
    group.Dispose();
  }));
  group.Add(Disposable([&] { log += "b"; }));
  group.Dispose();
  EXPECT_EQ("alateb", log);
}

}  // namespace
}  // namespace platform
