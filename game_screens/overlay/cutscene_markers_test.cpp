/*
 * Checks that markers on a cutscene's timeline reach the overlay, and that the dialog system keeps
 * one bubble per character. The first test builds a cutscene from the JSON below, plays it and
 * reads the outcome from the active bubbles and the captured console lines. The second calls the
 * dialog system directly, to reach cases such as two shows in quick succession. Time moves only
 * when a test runs the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_screens/overlay/dialog_system.hpp"
#include "game_screens/overlay/dialog_view.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace game_screens::overlay {
namespace {

// A cutscene whose markers cover the screen at its start and uncover it at its end, and make
// "Mom" speak in between.
constexpr const char* kCutscene = R"({
  "name": "Cutscene",
  "components": [{"class": "Director",
                  "fields": {"wrapMode": 2, "playOnAwake": false,
                             "bindings": {"Transitions": ".", "Mom": "Mom"}}},
                 {"class": "TransitionReceiver"}],
  "children": [{"name": "Mom",
                "components": [{"class": "DialogReceiver",
                                "fields": {"characterName": "Mom",
                                           "dialogPosition": "Mom/Head"}}],
                "children": [{"name": "Head"}]}]
})";

// The transition markers sit exactly on the two ends, 0 and 2.0, where a marker is easily missed
// or fired twice. The line is up from 0.5 to 1.5, so a check at 1.0 falls inside it.
constexpr const char* kSequence = R"({
  "duration": 2.0,
  "tracks": [
    {"type": "TransitionTracker", "name": "Transitions",
     "markers": [{"type": "TransitionMarker", "time": 0, "transitionType": 0},
                 {"type": "HideTransitionMaker", "time": 2.0}]},
    {"type": "DialogTracker", "name": "Mom",
     "markers": [{"type": "DialogMarker", "time": 0.5, "content": "Good night, {CharacterName}."},
                 {"type": "HideDialogMarker", "time": 1.5}]}]
})";

class CutsceneMarkersTest : public testkit::GameScreensTest {
 protected:
  CutsceneMarkersTest() {
    Boot();
    // The dialog lines take the pet's name from here in place of {CharacterName}, so "Pip" is what
    // the second test looks for.
    Resolve<game::BrambletDataState>()->BrambletData.Name = "Pip";
  }

  platform::media::Director& Spawn() {
    // The prefab is kept in a field, so it lives on after this method returns.
    prefab = platform::Prefab::FromJson(engine, platform::Json::parse(kCutscene), "Cutscene");
    platform::GameObject& copy = platform::Instantiate(prefab->Root());
    auto* director = copy.GetComponent<platform::media::Director>();
    // The sequence is read separately and attached to the copy; the test then starts it itself,
    // since playOnAwake is false.
    director->SetSequence(sequenceTypes->Read(platform::Json::parse(kSequence)));
    return *director;
  }

  std::vector<DialogView*> Bubbles() {
    std::vector<DialogView*> shown;
    for (platform::Transform* child : Overlay().DialogRect()->Children()) {
      // Inactive children are skipped, so a bubble that was hidden but still hangs under the rect
      // does not count.
      if (child->GetGameObject().ActiveSelf()) {
        shown.push_back(child->GetGameObject().GetComponent<DialogView>());
      }
    }
    return shown;
  }

  int Count(const std::string& text) {
    const auto texts = console.Texts(platform::LogLevel::Info);
    // Counts whole messages that equal the text, so a marker that fired twice would give 2.
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  std::shared_ptr<platform::Prefab> prefab;
  platform::ConsoleCapture console;
};

TEST_F(CutsceneMarkersTest, MarkersAtTheEndsFireOnceAndTheLineIsSpokenAndSilenced) {
  platform::media::Director& director = Spawn();
  director.Play();
  loop.RunFor(1.0);
  EXPECT_TRUE(director.IsPlaying()) << "the sequence does not wait for the transition";
  ASSERT_EQ(Bubbles().size(), 1u);
  const auto* text = Bubbles()[0]->GetComponentInChildren<platform::ui::Text>();
  // The bubble's first text is the speaker's name; the spoken line is its last, as the next test
  // reads it.
  EXPECT_EQ(text->GetText(), "Mom");
  EXPECT_TRUE(console.Contains("Show Transition: TitleTransitionPresenter"));

  // Brings the time to 1.7 s, past the hide marker at 1.5 but before the end at 2.0.
  loop.RunFor(0.7);
  EXPECT_TRUE(Bubbles().empty()) << "silenced by its hide marker";
  loop.RunFor(2.0);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(Count("Show Transition: TitleTransitionPresenter"), 1);
  EXPECT_EQ(Count("Hide Transition: TitleTransitionPresenter"), 1);
}

TEST_F(CutsceneMarkersTest, TheLineNamesThePetAndAShowDuringASpawnReplacesTheEarlierOne) {
  auto& system = *Resolve<IDialogSystem>();
  platform::GameObject& anchor = engine.CreateGameObject("Anchor");
  system.ShowDialog("Mom", "Mom", "first", &anchor, true);
  // Comes before the loop has run, so the first bubble may still be spawning; this later line must
  // win.
  system.ShowDialog("Mom", "Mom", "Good night, {CharacterName}.", &anchor, true);
  system.ShowDialog("Dad", "Dad", "Sleep well.", &anchor, false);
  loop.RunUntil([&] { return Bubbles().size() == 2; }, 100);
  // Two more steps let a leftover bubble from the replaced call appear, if there were one, before
  // the count.
  Step(2);
  ASSERT_EQ(Bubbles().size(), 2u) << "one bubble per character";
  std::vector<std::string> lines;
  for (DialogView* bubble : Bubbles()) {
    lines.push_back(
        bubble->GetGameObject().GetComponentsInChildren<platform::ui::Text>().back()->GetText());
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Good night, Pip."), lines.end());
  system.HideDialog("Mom");
  // Hiding a character that has no bubble must change nothing: Dad's is the one left.
  system.HideDialog("Nobody");
  EXPECT_EQ(Bubbles().size(), 1u);
  system.HideAllDialog();
  EXPECT_TRUE(Bubbles().empty());
}

}  // namespace
}  // namespace game_screens::overlay
