#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "metagame/testing/tavex_project_test.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "metagame_screens/quests/tavex_quest_manager.hpp"
#include "metagame_screens/quests/tavex_quest_notification_view.hpp"
#include "metagame_screens/testing/quest_feature_wiring.hpp"
#include "metagame_screens/testing/quest_table_text.hpp"
#include "platform/engine/prefab.hpp"
#include "tables/testing/table_testing.hpp"

namespace metagame_screens {
namespace {

using testing::QuestTableText;

const std::string kReachLevel2 = R"(ReachLevel:{"Level":2})";
const std::string kReachLevel3 = R"(ReachLevel:{"Level":3})";
const std::string kAlreadyDone = R"(AfterTime:{"Begin":"2000-01-01T00:00:00Z"})";

// The quest feature installed in the meta-game's project, and the shipped banner on the screen.
class QuestBannerTest : public metagame::testing::TavexProjectTest {
 protected:
  QuestBannerTest() {
    RegisterMetagameScreensComponents(engine.Components());
    features->questSystemConfig.questNotificationSoundKey = "quest_done";
    table.Add({.id = "a", .complete = kReachLevel2, .name = "Alpha"})
        .Add({.id = "b", .complete = kReachLevel2, .name = "Beta"})
        .Add({.id = "c", .complete = kReachLevel2, .name = "Gamma"})
        .Add({.id = "chest", .tags = "Chest", .complete = kReachLevel2})
        .Add({.id = "late", .show = kReachLevel3, .complete = kAlreadyDone, .name = "Late"})
        .Add({.id = "shy",
              .show = kReachLevel3,
              .complete = R"(ReachLevel:{"Level":9})",
              .name = "Shy"})
        .Add({.id = "two",
              .rewards = R"(Currency:{"Id":"Coin","Value":1};Currency:{"Id":"Coin","Value":2})",
              .complete = kReachLevel2});
    extraProject = [this](platform::di::ContainerBuilder& builder) {
      auto quests = std::make_shared<TavexQuestBlueprint>();
      tables::LoadCsv(*quests, table.Text());
      builder.RegisterInstance(quests);
      builder.Register<TavexQuestProgress>(platform::di::Lifetime::Singleton).AsSelf();
      testing::RegisterQuestFeature(builder);
    };
  }
  // Launches the game (the records load, the quests are updated every frame) with the banner on
  // the screen.
  void Launch() {
    Boot();
    StartMeta();
    std::ifstream in(BRAMBLET_TESTDATA_DIR "/../content/Views/TavexQuestNotificationView.prefab");
    prefab = platform::Prefab::Parse(engine, std::string(std::istreambuf_iterator<char>(in), {}),
                                     "TavexQuestNotificationView.prefab");
    banner = platform::Instantiate(prefab->Root()).GetComponent<TavexQuestNotificationView>();
    Step();  // the banner starts
  }
  // The player reaches the next level; the quests see it on the next frame.
  void NextLevel() {
    Resolve<metagame::TavexLevelDataController>()->PassCurrentLevel();
    Step();
  }
  std::string Shown() const {
    return banner->GetTransform()
        .Find("Popup/Name")
        ->GetGameObject()
        .GetComponent<platform::ui::Text>()
        ->GetText();
  }
  bool Completed() const {
    return banner->GetTransform().Find("Popup/Done")->GetGameObject().ActiveSelf();
  }
  int Sounds() const {
    return static_cast<int>(std::count(audio->played.begin(), audio->played.end(), "quest_done"));
  }

  QuestTableText table;
  std::shared_ptr<platform::Prefab> prefab;
  TavexQuestNotificationView* banner = nullptr;
};

TEST_F(QuestBannerTest, QuestsCompletedTogetherShowOneAfterTheOther) {
  Launch();
  NextLevel();  // a, b and c complete in one frame; the chest and two show nothing
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_EQ(Shown(), "Alpha");
  EXPECT_EQ(banner->QueuedCount(), 2u);
  EXPECT_EQ(Sounds(), 1);
  EXPECT_FALSE(Completed());
  loop.RunFor(1.6);  // the bar fills after 1 s, then the completed look
  EXPECT_TRUE(Completed());
  loop.RunFor(3.5);  // back at its resting place after 5 s: the next one
  EXPECT_EQ(Shown(), "Beta");
  EXPECT_EQ(banner->QueuedCount(), 1u);
  loop.RunFor(5.1);
  EXPECT_EQ(Shown(), "Gamma");
  loop.RunFor(5.1);
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_EQ(Sounds(), 3);
  EXPECT_EQ(banner->QueuedCount(), 0u);
}

TEST_F(QuestBannerTest, AQuestCompletedBeforeItIsShownWaitsAndAShownOneInProgressSlidesQuietly) {
  Launch();
  NextLevel();
  loop.RunFor(20);  // the banners of a, b and c are over
  ASSERT_FALSE(banner->IsShowing());
  audio->played.clear();
  // Late completed before it was shown (5, nothing); now it is shown (7) and Shy too (3).
  NextLevel();
  EXPECT_EQ(Shown(), "Late");
  loop.RunFor(5.1);
  EXPECT_EQ(Shown(), "Shy");
  loop.RunFor(2);
  EXPECT_FALSE(Completed());
  EXPECT_FLOAT_EQ(banner->GetTransform()
                      .Find("Popup/Progress")
                      ->GetGameObject()
                      .GetComponent<platform::ui::Slider>()
                      ->Value(),
                  0);
  EXPECT_EQ(Sounds(), 1) << "only Late's";
}

TEST_F(QuestBannerTest, NothingShowsBeforeTheConfiguredSession) {
  features->questSystemConfig.showNotificationAfterSession = 2;
  Launch();  // the first launch
  NextLevel();
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_EQ(Sounds(), 0);
}

}  // namespace
}  // namespace metagame_screens
