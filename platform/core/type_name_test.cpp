/*
 * Pins down the names that TypeName derives at compile time: qualifiers and enclosing classes go,
 * template arguments stay and are stripped the same way. The types below supply the kinds of scope
 * that must vanish, such as a nested namespace, an enclosing class, a class template and an
 * unnamed namespace.
 */
#include "platform/core/type_name.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace outer::inner {
struct TavexCurrencyData {};
class Screen {
 public:
  struct Nested {};
};
enum class Mood { Happy };
template <typename A, typename B>
struct Pair {};
template <typename T>
struct Box {
  struct Item {};
};
}  // namespace outer::inner

namespace {
struct Anonymous {};
}  // namespace

struct Global {};

namespace platform {
namespace {

static_assert(TypeName<outer::inner::TavexCurrencyData>() == "TavexCurrencyData",
              "computed at compile time");

TEST(TypeName, IsTheSimpleNameOfClassesStructsAndEnums) {
  struct Local {};
  EXPECT_EQ(TypeName<outer::inner::Screen>(), "Screen");
  EXPECT_EQ(TypeName<outer::inner::Screen::Nested>(), "Nested");
  EXPECT_EQ(TypeName<outer::inner::Mood>(), "Mood");
  EXPECT_EQ(TypeName<Anonymous>(), "Anonymous");
  EXPECT_EQ(TypeName<Global>(), "Global");
  EXPECT_EQ(TypeName<Local>(), "Local");
  EXPECT_EQ(TypeName<const outer::inner::Screen&>(), "Screen");
}

TEST(TypeName, KeepsTemplateArgumentsWithoutTheirNamespaces) {
  using outer::inner::Box;
  using outer::inner::Pair;
  using outer::inner::Screen;
  EXPECT_EQ((TypeName<Pair<Screen, int>>()), "Pair<Screen, int>");
  EXPECT_EQ((TypeName<Pair<Box<Screen::Nested>, Anonymous>>()), "Pair<Box<Nested>, Anonymous>");
  // The "::" after Box<Screen> cuts the output back to just behind "Pair<", so Box and its
  // argument vanish and only Item is left of the first argument.
  EXPECT_EQ((TypeName<Pair<Box<Screen>::Item, outer::inner::Mood>>()), "Pair<Item, Mood>");
  EXPECT_EQ(TypeName<Box<int>::Item>(), "Item");
}

}  // namespace
}  // namespace platform
