// Everything the game loads: every catalogue entry, every table and every level object, with the
// rules the levels must keep.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/game_blueprints.hpp"
#include "game_screens/flow/level/level_cutscene_view.hpp"
#include "game_screens/flow/running/trivia_running_event_view.hpp"
#include "game_screens/overlay/dialog_receiver.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "game_screens/transition/transition_receiver.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/path/polyline_path.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"

namespace game_screens {
namespace {

class ContentCheckTest : public testkit::GameScreensTest {
 protected:
  ContentCheckTest() {
    metagame::RegisterTavexUIComponents(engine.Components());
    Boot();
  }

  std::string Text(const std::string& path) const {
    std::ifstream file(std::string(contentDir) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  platform::storage::AssetHandle Load(const std::string& key) {
    platform::storage::AssetHandle handle = catalogue->LoadAsset(key);
    loop.RunUntil([&] { return handle.IsDone(); }, 100);
    return handle;
  }

  platform::ConsoleCapture console;
};

TEST_F(ContentCheckTest, EveryCatalogueEntryLoads) {
  const auto index = platform::Json::parse(Text("catalogue.json"));
  for (const auto& [key, entry] : index.items()) {
    if (entry["type"] == "scene") continue;  // scenes load with the scopes that read them
    const platform::storage::AssetHandle handle = Load(key);
    EXPECT_TRUE(handle.Succeeded()) << key << ": " << handle.Error();
  }
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
}

TEST_F(ContentCheckTest, EveryGameTableReadsAndTheLevelTableNumbersItsLevels) {
  framework::ReflectionExtensions::ForEachType(game::GameBlueprints{}, [&]<class T>() {
    T table;
    const std::string path =
        "Resources/BlueprintData/" + std::string(T::BlueprintReader.DataPath()) + ".csv";
    const std::string csv = Text(path);
    ASSERT_FALSE(csv.empty()) << path;
    EXPECT_NO_THROW(table.DeserializeFromCsv(csv).Result()) << path;
  });
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  ASSERT_GE(levels.Count(), 8u);
  int expected = 1;
  for (const auto& [level, row] : levels) {
    EXPECT_EQ(level, expected++) << "levels are numbered from 1 without gaps";
    EXPECT_GE(row.BonusMonth, 1) << level;
  }
}

TEST_F(ContentCheckTest, EveryLevelObjectKeepsThePhaseRules) {
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  std::set<std::string> prefabs;
  for (const auto& [level, row] : levels) prefabs.insert(row.PrefabName);
  for (const std::string& key : prefabs) {
    SCOPED_TRACE(key);
    const platform::storage::AssetHandle handle = Load(key);
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    const platform::GameObject& root = handle.Result<platform::Prefab>()->Root();
    const auto* view = root.GetComponent<flow::LevelCutsceneView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->CutsceneList().contains(0)) << "a level starts at phase 0";
    EXPECT_TRUE(view->CutsceneList().find(0)->second.outroCutsceneDirector) << "outro in phase 0";
    for (const auto& [phase, cutscene] : view->CutsceneList()) {
      SCOPED_TRACE(phase);
      ASSERT_TRUE(cutscene.introCutSceneDirector);
      if (cutscene.introCutSceneDirector->Type() == flow::NextActionType::Loop) {
        EXPECT_TRUE(cutscene.loopCutsceneDirector);
        EXPECT_FALSE(cutscene.selectableCutsceneList.empty()) << "a choice needs branches";
      }
      // A kind that repeats stands in one run at the end of the list (the option screen lists
      // the repeated kind last).
      std::map<game::CutSceneOption, int> count;
      for (const auto& branch : cutscene.selectableCutsceneList) {
        ASSERT_TRUE(branch);
        EXPECT_NE(branch->CutSceneConfig().option, game::CutSceneOption::None);
        EXPECT_FALSE(branch->CutSceneConfig().optionDetail.empty());
        ++count[branch->CutSceneConfig().option];
      }
      const auto& list = cutscene.selectableCutsceneList;
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (count[list[i]->CutSceneConfig().option] < 2) continue;
        for (std::size_t j = i; j < list.size(); ++j) {
          EXPECT_EQ(list[j]->CutSceneConfig().option, list[i]->CutSceneConfig().option);
        }
        break;
      }
    }
    // Every sequence exists, and each marker track names a receiver of its kind.
    for (const auto* director :
         root.GetComponentsInChildren<platform::media::Director>(/*includeInactive=*/true)) {
      SCOPED_TRACE(director->Name());
      const platform::storage::AssetHandle sequence = Load(director->SequenceKey());
      ASSERT_TRUE(sequence.Succeeded()) << sequence.Error();
      for (const auto& track : sequence.Result<platform::media::SequenceAsset>()->Tracks()) {
        platform::Object* bound = track->ResolveBinding(director->GetBinding(*track));
        if (dynamic_cast<const overlay::DialogTracker*>(track.get())) {
          EXPECT_NE(dynamic_cast<overlay::DialogReceiver*>(bound), nullptr) << track->Name();
        } else if (dynamic_cast<const transition::TransitionTracker*>(track.get())) {
          EXPECT_NE(dynamic_cast<transition::TransitionReceiver*>(bound), nullptr) << track->Name();
        }
      }
    }
  }
}

// Every checkpoint of the level table is a checkpoint object whose trivia or gift is in its
// table, with questions numbered from 0 and right answers that are one of the answers; every
// gift has its picture, and a skin gift is an item the pet on the track can wear.
TEST_F(ContentCheckTest, EveryCheckpointAsksWhatItsTablesHold) {
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  game::MultipleChoiceTriviaDataBlueprint trivia;
  trivia
      .DeserializeFromCsv(
          Text("Resources/BlueprintData/Gameplay/Trivia/MultipleChoiceTriviaData.csv"))
      .Result();
  game::PersonalityTestTriviaDataBlueprint personality;
  personality
      .DeserializeFromCsv(
          Text("Resources/BlueprintData/Gameplay/Trivia/PersonalityTestTriviaData.csv"))
      .Result();
  game::GiftDataBluePrint gifts;
  gifts.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/Trivia/GiftData.csv")).Result();
  const auto track = platform::Json::parse(Text("Scenes/1.MainScene.Running.json"));
  const std::string items = track.dump();

  std::set<game::TriviaType> kinds;
  for (const auto& [level, row] : levels) {
    for (const auto& [id, event] : row.RunningEventRecords) {
      SCOPED_TRACE(event.RunningEventPrefab);
      const platform::storage::AssetHandle handle = Load(event.RunningEventPrefab);
      ASSERT_TRUE(handle.Succeeded()) << handle.Error();
      const auto* checkpoint =
          handle.Result<platform::Prefab>()->Root().GetComponent<flow::TriviaRunningEventView>();
      ASSERT_NE(checkpoint, nullptr);
      const std::string& triviaId = checkpoint->TriviaId();
      kinds.insert(checkpoint->Type());
      switch (checkpoint->Type()) {
        case game::TriviaType::MultipleChoice:
          ASSERT_TRUE(trivia.ContainsKey(triviaId)) << triviaId;
          for (int q = 0; q < trivia.GetTotalQuestion(triviaId); ++q) {
            const std::string& right = trivia.GetCorrectAnswer(triviaId, q);
            EXPECT_TRUE(right == trivia.GetAnswer(triviaId, q, 0) ||
                        right == trivia.GetAnswer(triviaId, q, 1) ||
                        right == trivia.GetAnswer(triviaId, q, 2))
                << triviaId << " question " << q;
          }
          break;
        case game::TriviaType::Personality:
          ASSERT_TRUE(personality.ContainsKey(triviaId)) << triviaId;
          for (int q = 0; q < personality.GetTotalQuestion(triviaId); ++q) {
            EXPECT_NO_THROW(personality.GetQuestionTitle(triviaId, q)) << triviaId << " " << q;
          }
          break;
        case game::TriviaType::Reveal: {
          ASSERT_TRUE(gifts.ContainsKey(triviaId)) << triviaId;
          const std::string& picture = gifts.GetImageAddress(triviaId);
          EXPECT_TRUE(Load(picture).Succeeded()) << picture;
          if (!running::RevealFactPopupPresenter::IsDecorGift(triviaId)) {
            EXPECT_NE(items.find(std::string("Items/").append(picture)), std::string::npos)
                << "the pet on the track has no item " << picture;
          }
          break;
        }
      }
    }
  }
  EXPECT_EQ(kinds.size(), 3u) << "the levels hold every kind of checkpoint";
}

// The running track: every checkpoint slot lies within reach of the path (the pet passes within
// the trigger distance), and the path starts far enough before the end point that a run never
// ends on its first frame.
TEST_F(ContentCheckTest, TheRunningTrackReachesItsSlotsAndStartsBeforeItsEnd) {
  const auto track = platform::Json::parse(Text("Scenes/1.MainScene.Running.json"));
  auto child = [&](const std::string& name) -> const platform::Json& {
    for (const auto& c : track["children"]) {
      if (c["name"] == name) return c;
    }
    throw std::runtime_error(std::string("no ").append(name).append(" on the track"));
  };
  auto position = [](const platform::Json& object) {
    platform::Vector3 at;
    if (object.contains("transform") && object["transform"].contains("localPosition")) {
      const auto& p = object["transform"]["localPosition"];
      at = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    return at;
  };
  ASSERT_FALSE(track.contains("transform")) << "the track stands at the scene's origin";
  std::vector<platform::Vector3> points;
  for (const auto& p : child("Path")["components"][0]["fields"]["points"]) {
    points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
  }
  const platform::media::PolylinePath path(points, false);
  const float end = position(child("EndPoint")).z;
  EXPECT_GT(path.GetPointAtDistance(0).z - end, 2.1f) << "the run would end at once";
  const auto& slots = child("Slots")["children"];
  ASSERT_FALSE(slots.empty());
  for (const auto& slot : slots) {
    SCOPED_TRACE(slot["name"].get<std::string>());
    const platform::Vector3 at = position(slot);
    const platform::Vector3 nearest = path.GetPointAtDistance(
        path.GetClosestDistanceAlongPath(at), platform::media::EndOfPathInstruction::Stop);
    EXPECT_LT(platform::Distance(at, nearest), 0.9f);
    EXPECT_GT(at.z - end, 2.1f) << "a slot past the end is never reached";
  }
}

}  // namespace
}  // namespace game_screens
