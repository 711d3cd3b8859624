/*
 * Builds prefabs and scenes from JSON text, clones them, and checks fields, references, wake order
 * and cleanup after errors. Two test components report what happens to them through globals: Awake
 * calls append to prefabEvents, and Clicker's constructor and destructor keep liveClickers. The
 * fixture registers both classes before anything is loaded, since the files refer to components by
 * class name. Most expectations rest on templates staying silent, so a logged event points to a
 * live object.
 */
#include "platform/engine/prefab.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object_tree_reader.hpp"

namespace platform {
namespace {

// Shared by every test in this file, so the fixture clears it on construction.
std::vector<std::string> prefabEvents;
// Counts Clickers in templates as well as in live copies. It is not reset between tests; it
// returns to zero only when each test's objects are destroyed.
int liveClickers = 0;

struct Clicker : Component {
  Clicker() { ++liveClickers; }
  ~Clicker() override { --liveClickers; }
  void Awake() override { prefabEvents.push_back("Clicker" + std::to_string(id) + ".Awake"); }
  int id = 0;
};
// The names listed here are the ones a file's "fields" object can set; any other name is refused,
// as the 'idd' case below shows.
REFLECT(Clicker, id);

// A plain struct rather than a component, used to check that references nested inside a field are
// resolved and remapped. Errors name such a field with a dotted path, as in 'entry.target'.
struct Entry {
  std::string label;
  Ref<Clicker> target;
};
REFLECT(Entry, label, target);

struct PopupView : Component {
  void Awake() override { prefabEvents.push_back("PopupView.Awake"); }
  std::string title;
  float speed = 1;
  Color tint;
  Ref<Clicker> closeButton;
  Ref<GameObject> panel;
  Ref<RectTransform> self;
  std::vector<Ref<Clicker>> buttons;
  Entry entry;
  Ref<GameObject> outside;  // set in code: a reference out of the prefab
  // Missing from the REFLECT list below, unlike the other fields.
  int notSerialized = 0;
};
REFLECT(PopupView, title, speed, tint, closeButton, panel, self, buttons, entry, outside);

// A file that cannot be opened yields empty text instead of an error, so a wrong name only shows
// up later as a parse failure.
std::string ReadFile(const std::string& name) {
  std::ifstream in(std::string(BRAMBLET_TESTDATA_DIR) + "/testdata/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct PrefabTest : ::testing::Test {
  PrefabTest() {
    prefabEvents.clear();
    engine.Components().Register<Clicker>();
    engine.Components().Register<PopupView>();
  }
  std::shared_ptr<Prefab> Load(std::string_view text, const char* file = "popup.json") {
    return Prefab::Parse(engine, text, file);
  }
  // The engine is built on the loop, so the loop must be declared first: members are destroyed in
  // reverse order, and the engine has to go before it.
  TestLoop loop;
  Engine engine{loop};
};

TEST_F(PrefabTest, APrefabLoadsAsleepWithItsFieldsAndReferences) {
  auto prefab = Load(ReadFile("popup.json"));
  GameObject& root = prefab->Root();
  EXPECT_TRUE(prefabEvents.empty()) << "a template never wakes";
  EXPECT_FALSE(root.ActiveInHierarchy());
  auto* view = root.GetComponent<PopupView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title, "Daily reward");
  EXPECT_EQ(view->speed, 2.5f);
  EXPECT_EQ(view->tint, Color(1, 0.5f, 0, 1));
  GameObject& close = root.GetTransform().Find("Panel/Close")->GetGameObject();
  // The file gives a reference as an object path, and the type of the Ref decides what is taken
  // from that object: here its Clicker, below the GameObject itself or its RectTransform.
  EXPECT_EQ(view->closeButton.Get(), close.GetComponent<Clicker>());
  EXPECT_EQ(view->panel.Get(), &root.GetTransform().GetChild(0).GetGameObject());
  EXPECT_EQ(view->self.Get(), &root.GetTransform());
  ASSERT_EQ(view->buttons.size(), 2u);
  EXPECT_EQ(view->buttons[1]->id, 2);
  EXPECT_EQ(view->entry.target.Get(), view->closeButton.Get());
  // The argument asks for inactive objects too. Without it the search would have nothing to find,
  // because the whole template is inactive.
  EXPECT_EQ(root.GetComponentInChildren<Clicker>(true)->id, 1);
  auto* hidden = root.GetTransform().Find("Panel/Hidden")->GetGameObject().GetComponent<Clicker>();
  EXPECT_FALSE(hidden->Enabled());
  EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
  EXPECT_EQ(static_cast<RectTransform&>(root.GetTransform().GetChild(0)).SizeDelta(),
            Vector2(300, 200));
}

TEST_F(PrefabTest, InstantiatedCopiesPointTheirReferencesAtThemselves) {
  auto prefab = Load(ReadFile("popup.json"));
  GameObject& outside = engine.CreateGameObject("Outside");
  // Set on the template, so the copy starts with two kinds of reference: those into the tree,
  // which must be redirected, and this one, which must not.
  prefab->Root().GetComponent<PopupView>()->outside = &outside;
  GameObject& canvas = engine.CreateGameObject("Canvas", nullptr, TransformKind::Rect);

  std::vector<std::string> injected;
  // The callback sees each component of the copy before anything in it wakes, which is what lets
  // dependencies be in place by the time Awake runs.
  GameObject& copy = Instantiate(prefab->Root(), &canvas.GetTransform(), false, [&](Component& c) {
    injected.push_back(std::string(c.Class().name));
    EXPECT_FALSE(c.GetGameObject().ActiveInHierarchy());
  });
  // The order is parent before children, with the transform first on each object: two entries for
  // Popup, one for Panel, then Transform and Clicker for Close and again for Hidden.
  EXPECT_EQ(injected, (std::vector<std::string>{"RectTransform", "PopupView", "RectTransform",
                                                "Transform", "Clicker", "Transform", "Clicker"}));
  EXPECT_EQ(prefabEvents, (std::vector<std::string>{"PopupView.Awake", "Clicker1.Awake"}))
      << "the inactive child stays asleep";
  EXPECT_EQ(copy.GetTransform().Parent(), &canvas.GetTransform());
  // Cloning adds no suffix to the name.
  EXPECT_EQ(copy.Name(), "Popup");

  auto* view = copy.GetComponent<PopupView>();
  GameObject& close = copy.GetTransform().Find("Panel/Close")->GetGameObject();
  EXPECT_EQ(view->closeButton.Get(), close.GetComponent<Clicker>());
  EXPECT_EQ(view->self.Get(), &copy.GetTransform());
  EXPECT_EQ(view->buttons[1].Get(),
            copy.GetTransform().Find("Panel/Hidden")->GetGameObject().GetComponent<Clicker>());
  EXPECT_EQ(view->entry.target.Get(), view->closeButton.Get());
  EXPECT_EQ(view->outside.Get(), &outside) << "a reference outside the copy is kept";
  EXPECT_EQ(view->title, "Daily reward");
  // Hidden is reached from Close through their shared parent. Its Clicker was disabled in the
  // template, and the copy must keep that flag as well as the field values.
  EXPECT_FALSE(close.GetTransform()
                   .Parent()
                   ->GetGameObject()
                   .GetTransform()
                   .Find("Hidden")
                   ->GetGameObject()
                   .GetComponent<Clicker>()
                   ->Enabled());

  Destroy(&copy);
  loop.Step(0.016);
  // Following the template's own reference after the copy is gone shows that cloning did not
  // redirect it into the copy.
  EXPECT_EQ(prefab->Root().GetComponent<PopupView>()->closeButton->id, 1) << "template intact";
  GameObject& second = Instantiate(prefab->Root(), Vector3(5, 6, 0), Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(second.GetTransform().Position(), Vector3(5, 6, 0));
  EXPECT_TRUE(Approximately(second.GetTransform().Rotation(), Quaternion::Euler(0, 0, 90)));
  // Without a parent the copy goes to the active scene, not to the template scene its source lives
  // in.
  EXPECT_EQ(&second.GetScene(), &engine.Scenes().ActiveScene());
}

TEST_F(PrefabTest, ALiveObjectClonesWithItsStateAndPlacement) {
  GameObject& original = engine.CreateGameObject("Row");
  original.GetTransform().SetPosition({3, 4, 0});
  original.AddComponent<Clicker>().id = 9;
  GameObject& list = engine.CreateGameObject("List");
  list.GetTransform().SetPosition({100, 0, 0});
  // Drops whatever the setup logged, so the three events expected at the end belong to the three
  // clones alone.
  prefabEvents.clear();

  // The local position (3, 4) is kept under a parent at (100, 0), which puts the clone at 103, 4
  // in the world.
  GameObject& local = Instantiate(original, &list.GetTransform());
  EXPECT_EQ(local.GetTransform().Position(), Vector3(103, 4, 0)) << "local placement kept";
  EXPECT_EQ(local.GetComponent<Clicker>()->id, 9);
  // Passing true keeps the world position instead, so the local x has to become 3 - 100 = -97.
  GameObject& world = Instantiate(original, &list.GetTransform(), true);
  EXPECT_EQ(world.GetTransform().Position(), Vector3(3, 4, 0));
  GameObject& top = Instantiate(original);
  EXPECT_EQ(top.GetTransform().Parent(), nullptr);
  EXPECT_EQ(prefabEvents,
            (std::vector<std::string>{"Clicker9.Awake", "Clicker9.Awake", "Clicker9.Awake"}));
}

TEST_F(PrefabTest, AFailingInjectionDiscardsTheCopy) {
  auto prefab = Load(ReadFile("popup.json"));
  // The template's own Clickers are already counted, so the check below compares with this number
  // and not with zero.
  const int before = liveClickers;
  EXPECT_THROW(Instantiate(prefab->Root(), nullptr, false,
                           [](Component& c) {
                             // By the order in the test above, four components have been injected
                             // before the first Clicker throws, so a partly injected copy has to
                             // be removed.
                             if (c.Class().name == "Clicker")
                               throw std::runtime_error("no binding");
                           }),
               std::runtime_error);
  EXPECT_TRUE(prefabEvents.empty());
  EXPECT_EQ(liveClickers, before);
  // The template does not count as a root here, since it is kept outside the active scene.
  EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), 0);
}

TEST_F(PrefabTest, BrokenFilesNameTheFileAndTheObjectAndLeaveNothingBehind) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Errors in an object carry its path from the root, and a child without a name is shown by its
  // index, as in A/[0]. In the 'Clickr' case B and its Clicker come before the bad object C, so
  // there is something to clean up. The number 1e999 is too large for a double and already fails
  // as malformed text, before a field is read.
  const Case cases[] = {
      {R"({"name": "A", "children": [)", "broken.json: malformed text"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"class": "Clicker"}]},
                                     {"name": "C", "components": [{"class": "Clickr"}]}]})",
       "broken.json: A/C: unknown component class 'Clickr'"},
      {R"({"name": "A", "components": [{"class": "Clicker", "fields": {"idd": 1}}]})",
       "broken.json: A: Clicker field 'idd': no such serialized field in Clicker"},
      {R"({"name": "A", "components": [{"class": "Clicker", "fields": {"id": "one"}}]})",
       "broken.json: A: Clicker field 'id': expected an integer"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"class": "Clicker"}]}],
           "components": [{"class": "PopupView", "fields": {"entry": {"target": "B/X"}}}]})",
       "broken.json: A: PopupView field 'entry.target': no object at the path 'B/X'"},
      {R"({"name": "A", "children": [{"name": "B"}],
           "components": [{"class": "PopupView", "fields": {"closeButton": "B"}}]})",
       "broken.json: A: PopupView field 'closeButton': 'B' has no Clicker"},
      {R"({"name": "A", "children": [{"active": true}]})",
       "broken.json: A/[0]: \"name\" must be a string"},
      {R"({"name": "A", "colour": 1})", "broken.json: A: unknown member 'colour'"},
      {R"({"name": "A", "transform": {"localScale": [1, 2]}})",
       "broken.json: A: localScale: expected an array of 3 numbers"},
      {R"({"name": "A", "transform": {"localScale": [1, 2, 1e999]}})",
       "broken.json: malformed text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Load(c.text, "broken.json");
      ADD_FAILURE() << "no error";
    } catch (const PrefabError& e) {
      // rfind with position 0 can match only at the start, so this tests that the message begins
      // with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
      EXPECT_EQ(e.File(), "broken.json");
    }
    // Holds for every case because no Prefab is kept and the fixture itself creates no Clicker.
    EXPECT_EQ(liveClickers, 0) << "the partial tree is gone";
  }
}

// Two separate limits apply. Each object level opens an object and a children array, so 101 levels
// nest a little over 200 deep in JSON: the parser accepts that and the tree reader refuses it.
// With 2000 levels the nesting is near 4000, and the parser's limit of 256 stops it first.
TEST_F(PrefabTest, TreesNestedTooDeepAreRefused) {
  const auto nested = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
      text += R"({"name": "A", "components": [{"class": "Clicker"}], "children": [)";
    }
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  // A tree of exactly kMaxDepth levels is still accepted; the limit is inclusive.
  EXPECT_NO_THROW(Load(nested(ObjectTreeReader::kMaxDepth), "deep.json"));
  const struct {
    int levels;
    const char* problem;
  } cases[] = {
      {ObjectTreeReader::kMaxDepth + 1, "objects nested deeper than 100 levels"},
      {2000, "malformed text: nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    try {
      Load(nested(c.levels), "deep.json");
      ADD_FAILURE() << "no error";
    } catch (const PrefabError& e) {
      EXPECT_EQ(e.File(), "deep.json");
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
          << std::string(e.what()).substr(0, 200);
    }
  }
}

TEST_F(PrefabTest, SceneFilesBuildTheSceneWithReferencesAcrossTopLevelObjects) {
  // The source turns a scene name into a file name and fills the scene it is given. It runs during
  // the loop step, not in LoadSceneAsync, and an exception from the reader faults that load.
  engine.Scenes().SetSceneSource([&](const std::string& name, Scene& scene) {
    const std::string file = name + ".json";
    ObjectTreeReader reader(engine, file);
    reader.ReadScene(reader.Parse(ReadFile(file)), scene);
  });
  SceneLoadOperation load = engine.Scenes().LoadSceneAsync("scene_main");
  loop.Step(0.016);
  ASSERT_TRUE(load.IsDone());
  auto* director = engine.FindObjectOfType<PopupView>();
  ASSERT_NE(director, nullptr);
  // The button belongs to another top-level object, so a scene's paths are resolved across all its
  // roots and not within one tree.
  EXPECT_EQ(director->closeButton->id, 7);
  EXPECT_EQ(director->panel->Name(), "Canvas");
  EXPECT_EQ(director->GetTransform().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(prefabEvents, (std::vector<std::string>{"Clicker7.Awake", "PopupView.Awake"}));

  SceneLoadOperation missing = engine.Scenes().LoadSceneAsync("no_such_scene");
  loop.Step(0.016);
  EXPECT_TRUE(missing.Loaded().IsFaulted());
  // A failed load must leave the current scene in place.
  EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "scene_main");
}

}  // namespace
}  // namespace platform
