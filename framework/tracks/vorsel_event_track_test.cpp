/*
 * Checks how an event clip finds and calls a method from a "Class.Method" key and a text argument.
 * The test component records its calls as text, the suite registers its methods, and PlayEvent
 * loads, binds and plays a one-clip sequence far enough to enter the clip. Tests then compare the
 * recorded calls or the captured console lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/testing/track_test_fixture.hpp"
#include "framework/tracks/event/event_method_registry.hpp"
#include "platform/core/console.hpp"
#include "platform/core/math.hpp"

namespace framework {
namespace {

enum class Lid { Closed = 0, Open = 1, Broken = 2 };

// Each method has a different parameter type, so each exercises its own argument conversion; the
// recorded text shows the value that arrived.
struct Chest : platform::Component {
  std::vector<std::string> calls;
  void Open() { calls.push_back("Open"); }
  void Fill(int coins) { calls.push_back("Fill " + std::to_string(coins)); }
  void Weigh(float kilos) { calls.push_back("Weigh " + std::to_string(kilos)); }
  void Lock(bool locked) { calls.push_back(locked ? "Lock true" : "Lock false"); }
  void Label(const std::string& text) { calls.push_back("Label " + text); }
  void SetLid(Lid lid) { calls.push_back("SetLid " + std::to_string(static_cast<int>(lid))); }
  // Records no argument, because the tests expect this call never to be made.
  void Paint(platform::Vector3 /*colour*/) { calls.push_back("Paint"); }
};
// Adds nothing of its own, so it can only be reached by way of its base class's registered
// methods.
struct GoldChest : Chest {};

class VorselEventTrackTest : public testing::TrackTest {
 protected:
  // Runs once for the suite; the registry is a shared instance, so the tests all see the same
  // registrations.
  static void SetUpTestSuite() {
    EventMethodRegistry& registry = EventMethodRegistry::Instance();
    registry.Register<Chest>("Open", &Chest::Open);
    registry.Register<Chest>("Fill", &Chest::Fill);
    registry.Register<Chest>("Weigh", &Chest::Weigh);
    registry.Register<Chest>("Lock", &Chest::Lock);
    registry.Register<Chest>("Label", &Chest::Label);
    registry.Register<Chest>("SetLid", &Chest::SetLid);
    registry.Register<Chest>("Paint", &Chest::Paint);
    // Lets keys that name Chest also find a GoldChest component.
    registry.RegisterBase<GoldChest, Chest>();
  }

  // One event clip over [1, 2) of a 3 s sequence, its track bound to `target` when given.
  void PlayEvent(const std::string& key, bool withParam, const std::string& arg,
                 platform::Object* target) {
    // The key and argument are pasted into the JSON as they are, so they must not contain quotes
    // or backslashes.
    Load(R"({"duration": 3, "tracks": [{"type": "VorselEventTrack", "name": "Events",
        "clips": [{"start": 1, "duration": 1, "template": {"HandlerKey": ")" +
         key + R"(", "IsMethodWithParam": )" + (withParam ? "true" : "false") +
         R"(, "ArgValue": ")" + arg + R"("}}]}]})");
    if (target) Bind("Events", *target);
    director.Play();
    // Twelve frames reach about 1.1 s, just inside the clip.
    Frames(12);
  }

  // Must stay declared before chest, whose initializer adds the component to this object.
  platform::GameObject& box = engine.CreateGameObject("Box");
  Chest& chest = box.AddComponent<Chest>();
  platform::ConsoleCapture console;
};

TEST_F(VorselEventTrackTest, TheNamedMethodIsCalledOnceWhenThePlayHeadEntersTheClip) {
  PlayEvent("Chest.Open", false, "", &box);
  EXPECT_EQ(chest.calls, std::vector<std::string>{"Open"});
  Frames(5);
  EXPECT_EQ(chest.calls.size(), 1u) << "not again inside the clip";

  Frames(5);
  ASSERT_GT(director.Time(), 2.0);
  // The clip is entered a second time here, but by a direct move of the play head, which must not
  // call the method again.
  director.SetTime(1.2);  // scrubbed back into it: no time passes in that frame
  director.Evaluate();
  EXPECT_EQ(chest.calls.size(), 1u);
}

TEST_F(VorselEventTrackTest, KeysThatNameNothingCallNothing) {
  // The first three name no method at all; the last names a registered class but a method it
  // lacks. The box is bound throughout, so only the key can stop the call.
  for (const char* key : {"none", "NONE", "", "Chest.Close"}) {
    PlayEvent(key, false, "", &box);
    director.Stop();
  }
  PlayEvent("Chest.Open", true, "", &box);  // Open takes no parameter
  EXPECT_TRUE(chest.calls.empty());
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
}

TEST_F(VorselEventTrackTest, TheArgumentIsConvertedForTheParameter) {
  struct Case {
    const char* key;
    const char* arg;
    const char* call;
  };
  // Text that is no number gives 0, spaces around a number are ignored, "yes" does not count as
  // true, and an enum is given by its number. Weigh shows six decimals because std::to_string
  // prints them.
  const Case cases[] = {
      {"Chest.Fill", "12", "Fill 12"},
      {"Chest.Fill", "twelve", "Fill 0"},
      {"Chest.Weigh", " 2.5 ", "Weigh 2.500000"},
      {"Chest.Lock", "True", "Lock true"},
      {"Chest.Lock", "yes", "Lock false"},
      {"Chest.Label", "gold", "Label gold"},
      {"Chest.SetLid", "2", "SetLid 2"},
  };
  for (const Case& c : cases) {
    // The same chest serves every case, so earlier calls must be cleared before the comparison.
    chest.calls.clear();
    PlayEvent(c.key, true, c.arg, &box);
    director.Stop();
    EXPECT_EQ(chest.calls, std::vector<std::string>{c.call}) << c.key << " " << c.arg;
  }
  chest.calls.clear();
  // "red" cannot become a Vector3, so the call is dropped with a message instead of being made
  // with a default value.
  PlayEvent("Chest.Paint", true, "red", &box);
  EXPECT_TRUE(chest.calls.empty());
  EXPECT_TRUE(console.Contains("Could not parse argument value red for method Paint. Ignoring"));
}

TEST_F(VorselEventTrackTest, AClassIsFoundByItsBaseClassNameToo) {
  platform::GameObject& vault = engine.CreateGameObject("Vault");
  auto& gold = vault.AddComponent<GoldChest>();
  PlayEvent("Chest.Open", false, "", &gold);  // bound to a component: its object is the target
  EXPECT_EQ(gold.calls, std::vector<std::string>{"Open"});
}

TEST_F(VorselEventTrackTest, ResolutionErrorsReachTheConsole) {
  // This key has no dot and the next has nothing after it; both fail at parsing, before any
  // component is looked up.
  PlayEvent("Open", false, "", &box);
  EXPECT_TRUE(console.Contains("Unable to parse callback method: Open"));
  director.Stop();
  PlayEvent("Chest.", false, "", &box);
  EXPECT_TRUE(console.Contains("Unable to parse callback method: Chest."));
  director.Stop();
  // With nullptr PlayEvent skips Bind, so the key is well formed but the track has no target.
  PlayEvent("Chest.Open", false, "", nullptr);
  EXPECT_TRUE(console.Contains("No target set for key Chest.Open"));
  director.Stop();
  // The box is bound but has no Crate, so the lookup fails at the class. One capture spans all
  // four plays, which is why each expected text includes its own key.
  PlayEvent("Crate.Open", false, "", &box);
  EXPECT_TRUE(console.Contains("Unable to find target behaviour: key Crate.Open typename Crate"));
  EXPECT_TRUE(chest.calls.empty());
}

}  // namespace
}  // namespace framework
