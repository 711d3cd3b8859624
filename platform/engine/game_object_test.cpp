/*
 * Checks the object tree through the engine's public calls: sibling order, paths, component
 * lookups, searches across scenes and the callbacks that a move sets off. Each test gets a new
 * loop and engine from the fixture, builds a small tree and reads it back. No test runs a frame,
 * so the results rest on calls that take effect at once.
 */
#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform {
namespace {

// Not a Component, so a lookup for it succeeds only through the dynamic_cast from the component to
// the interface.
class IView {
 public:
  virtual ~IView() = default;
  virtual int Id() const = 0;
};

class View : public Component, public IView {
 public:
  int Id() const override { return id; }
  int id = 0;
};

class Other : public Component {};

struct HierarchyTest : ::testing::Test {
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return engine.CreateGameObject(name, parent).GetTransform();
  }
  // Declared before the engine, which needs a loop that outlives it: members are destroyed in
  // reverse order.
  TestLoop loop;
  Engine engine{loop};
};

TEST_F(HierarchyTest, ChildrenKeepTheirOrderAndAMovedObjectBecomesTheLastChild) {
  Transform& root = Make("Root");
  Transform& a = Make("A", &root);
  Transform& b = Make("B", &root);
  Transform& c = Make("C", &root);
  ASSERT_EQ(root.ChildCount(), 3);
  EXPECT_EQ(b.GetSiblingIndex(), 1);

  // The order goes from A, B, C to B, C, A.
  a.SetAsLastSibling();
  EXPECT_EQ(&root.GetChild(0), &b);
  EXPECT_EQ(&root.GetChild(2), &a);
  c.SetAsFirstSibling();
  EXPECT_EQ(&root.GetChild(0), &c);
  // From C, B, A, an index past the end is clamped: 99 puts B last, at 2.
  b.SetSiblingIndex(99);
  EXPECT_EQ(b.GetSiblingIndex(), 2);

  Transform& other = Make("Other");
  Make("X", &other);
  // X already holds index 0, so C arrives at 1. Root keeps two children, which puts index 2 out of
  // range.
  c.SetParent(&other);
  EXPECT_EQ(other.GetChild(1).Name(), "C");
  EXPECT_EQ(root.ChildCount(), 2);
  EXPECT_THROW(root.GetChild(2), std::out_of_range);

  c.SetParent(nullptr);
  EXPECT_EQ(c.Parent(), nullptr);
  EXPECT_EQ(engine.Scenes().ActiveScene().GetRootGameObjects().back(), &c.GetGameObject());
}

TEST_F(HierarchyTest, PathsFindAndAncestry) {
  Transform& root = Make("Root");
  Transform& panel = Make("Panel", &root);
  Transform& button = Make("Button", &panel);
  Make("Button", &panel);  // a second of the same name: the first wins
  EXPECT_EQ(button.Path(), "Root/Panel/Button");
  EXPECT_EQ(root.Find("Panel/Button"), &button);
  EXPECT_EQ(root.Find("Panel"), &panel);
  EXPECT_EQ(root.Find("Button"), nullptr) << "a name finds a direct child only";
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root.Find(""), nullptr);
  EXPECT_EQ(&button.Root(), &root);
  EXPECT_TRUE(button.IsChildOf(root));
  EXPECT_TRUE(button.IsChildOf(button));
  EXPECT_FALSE(root.IsChildOf(button));
  // Either move would make Root its own ancestor. The throw must leave the tree unchanged, so Root
  // still has no parent.
  EXPECT_THROW(root.SetParent(&button), std::invalid_argument);
  EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
  EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(HierarchyTest, ComponentLookupsByClassInterfaceChildrenAndParents) {
  Transform& root = Make("Root");
  Transform& hidden = Make("Hidden", &root);
  Transform& shown = Make("Shown", &root);
  Transform& deep = Make("Deep", &hidden);
  auto& hiddenView = deep.GetGameObject().AddComponent<View>();
  hiddenView.id = 1;
  auto& shownView = shown.GetGameObject().AddComponent<View>();
  shownView.id = 2;
  // Deep keeps its own active flag but is now inactive in the hierarchy, through its parent.
  hidden.GetGameObject().SetActive(false);
  GameObject& rootObject = root.GetGameObject();
  rootObject.AddComponent<Other>();

  EXPECT_EQ(rootObject.GetComponent<View>(), nullptr);
  EXPECT_NE(rootObject.GetComponent<Other>(), nullptr);
  EXPECT_EQ(rootObject.GetComponent<Transform>(), &root);
  EXPECT_EQ(shown.GetGameObject().GetComponent<IView>()->Id(), 2);

  // Skipping Hidden skips Deep below it, so Shown's 2 is found. With inactive objects included,
  // Hidden's subtree comes before Shown and Deep's 1 wins.
  EXPECT_EQ(rootObject.GetComponentInChildren<IView>()->Id(), 2);
  EXPECT_EQ(rootObject.GetComponentInChildren<IView>(true)->Id(), 1) << "depth first";
  EXPECT_EQ(rootObject.GetComponentsInChildren<View>().size(), 1u);
  EXPECT_EQ(rootObject.GetComponentsInChildren<View>(true).size(), 2u);
  EXPECT_EQ(deep.GetGameObject().GetComponentInChildren<View>(), nullptr) << "itself inactive";

  EXPECT_EQ(shownView.GetComponentInParent<Other>(), rootObject.GetComponent<Other>());
  EXPECT_EQ(hiddenView.GetComponentInParent<Other>(), rootObject.GetComponent<Other>())
      << "inactive objects on the way up are skipped, active ones still count";
  // The search starts at Deep itself, whose View is passed over while inactive objects are
  // skipped.
  EXPECT_EQ(hiddenView.GetComponentInParent<View>(), nullptr);
  EXPECT_EQ(hiddenView.GetComponentInParent<View>(true), &hiddenView);
}

TEST_F(HierarchyTest, FindObjectOfTypeSearchesTheLoadedScenesThenTheKeptObjects) {
  GameObject& kept = engine.CreateGameObject("Kept");
  kept.AddComponent<View>().id = 1;
  engine.Scenes().DontDestroyOnLoad(kept);
  GameObject& inactive = engine.CreateGameObject("Inactive");
  inactive.AddComponent<View>().id = 2;
  inactive.SetActive(false);
  Transform& root = Make("Root");
  Make("Child", &root).GetGameObject().AddComponent<View>().id = 3;

  // Kept was made first but is searched last, and Inactive is skipped, which leaves 3. With
  // inactive objects included, Inactive comes before Root, so 2 wins.
  EXPECT_EQ(engine.FindObjectOfType<IView>()->Id(), 3);
  EXPECT_EQ(engine.FindObjectOfType<IView>(true)->Id(), 2);
  EXPECT_EQ(engine.FindObjectsOfType<View>().size(), 2u);
  EXPECT_EQ(engine.FindObjectsOfType<View>(true).size(), 3u);
  EXPECT_EQ(engine.FindObjectOfType<Other>(), nullptr);
  EXPECT_EQ(&kept.GetScene(), &engine.Scenes().DontDestroyOnLoadScene());
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
  struct Counter : Component {
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
  };
  Transform& off = Make("Off");
  off.GetGameObject().SetActive(false);
  Transform& t = Make("T");
  auto& counter = t.GetGameObject().AddComponent<Counter>();
  // Adding the component to an active object already enabled it once; this move disables it.
  t.SetParent(&off);
  EXPECT_FALSE(t.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(counter.disables, 1);
  // Back at the top level the object is active again, which brings the second enable.
  t.SetParent(nullptr, false);
  EXPECT_TRUE(counter.IsActiveAndEnabled());
  EXPECT_EQ(counter.enables, 2);
}

}  // namespace
}  // namespace platform
