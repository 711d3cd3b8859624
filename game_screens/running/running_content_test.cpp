// The running event's content: the checkpoints the level table names and the tables they ask,
// and the running track of the main scene.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/blueprints/game_blueprints.hpp"
#include "game_screens/flow/running/trivia_running_event_view.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/path/polyline_path.hpp"

namespace game_screens {
namespace {

class RunningContentTest : public testkit::GameScreensTest {
 protected:
  RunningContentTest() { Boot(); }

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

  // The running track as the main scene holds it, under the running context.
  platform::Json Track() const {
    const auto scene = platform::Json::parse(Text("Scenes/1.MainScene.json"));
    for (const auto& object : scene["objects"]) {
      if (object["name"] != "Contexts") continue;
      for (const auto& context : object["children"]) {
        if (context["name"] != "Running") continue;
        for (const auto& child : context["children"]) {
          if (child["name"] == "Track") return child;
        }
      }
    }
    throw std::runtime_error("the main scene has no Contexts/Running/Track");
  }
};

// Every checkpoint of the level table is a checkpoint object whose trivia or gift is in its
// table, with questions numbered from 0 and right answers that are one of the answers; every
// gift has its picture, and a skin gift is an item the pet on the track can wear.
TEST_F(RunningContentTest, EveryCheckpointAsksWhatItsTablesHold) {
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
  const auto track = Track();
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
TEST_F(RunningContentTest, TheRunningTrackReachesItsSlotsAndStartsBeforeItsEnd) {
  const auto track = Track();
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
