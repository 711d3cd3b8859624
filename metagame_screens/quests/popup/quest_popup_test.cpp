/*
 * Drives the quest popup end to end over a small quest table: tab switching, sorting, single
 * claims, Claim All and the chest strip. The fixture boots the project with that table, then each
 * test brings quests to a state, opens the popup, presses its real buttons and checks both the
 * view and the controllers. Step() runs between an action and the checks that depend on the list
 * being laid out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/testing/tavex_project_test.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_presenter.hpp"
#include "metagame_screens/testing/press.hpp"
#include "metagame_screens/testing/quest_feature_wiring.hpp"
#include "metagame_screens/testing/quest_table_text.hpp"
#include "tables/testing/table_testing.hpp"

namespace metagame_screens {
namespace {

using testing::Press;
using testing::QuestTableText;

// No test passes more than one level, so kLevel2 can be met while kLevel3 keeps its quest hidden.
const std::string kLevel2 = R"(ReachLevel:{"Level":2})";
const std::string kLevel3 = R"(ReachLevel:{"Level":3})";

// The quest feature in the meta-game's project with the shipped quest popup (tabs Daily, Weekly
// and Main).
class QuestPopupTest : public metagame::testing::TavexProjectTest {
 protected:
  // The rows have fixed roles: coins and level can be completed, later stays hidden, chest is a
  // milestone over two Daily completions, and week stays open on another tab.
  QuestPopupTest() {
    RegisterMetagameScreensComponents(engine.Components());
    QuestTableText table;
    table
        .Add({.id = "coins",
              .tags = "Daily",
              .complete = R"(CollectCurrency:{"CurrencyId":"Coin","Count":10})",
              .name = "Coins"})
        .Add({.id = "level", .tags = "Daily", .complete = kLevel2, .name = "Level"})
        .Add(
            {.id = "later", .tags = "Daily", .show = kLevel3, .complete = kLevel3, .name = "Later"})
        .Add({.id = "chest",
              .tags = "Daily;Chest",
              .complete = R"(CompleteQuestCount:{"Tag":"Daily","Count":2})",
              .name = "Chest"})
        .Add({.id = "week",
              .tags = "Weekly",
              .complete = R"(ReachLevel:{"Level":9})",
              .name = "Week"});
    // Assigned before Boot() so the registrations are there when the project starts. The table is
    // captured by value because the member outlives this constructor's local.
    extraProject = [table](platform::di::ContainerBuilder& builder) {
      auto quests = std::make_shared<TavexQuestBlueprint>();
      tables::LoadCsv(*quests, table.Text());
      builder.RegisterInstance(quests);
      builder.Register<TavexQuestProgress>(platform::di::Lifetime::Singleton).AsSelf();
      testing::RegisterQuestFeature(builder);
      builder.Register<framework::ObjectPoolManager>(platform::di::Lifetime::Singleton).AsSelf();
    };
    Boot();
    StartMeta();
  }
  // Returns the presenter without storing it; the caller assigns it to popup.
  std::shared_ptr<TavexQuestPopupPresenter> Open() {
    auto popup = Finish(Manager().OpenScreen<TavexQuestPopupPresenter>());
    Step();  // the list lays its cells out
    return popup;
  }
  TavexQuestPopupView& View() { return *popup->View(); }
  // The quests of the list's cells, top to bottom.
  std::vector<std::string> Listed() {
    std::vector<std::string> ids;
    auto& models = View().ListView->listItemAdapter->Models();
    for (int i = 0; i < models.Count(); ++i) ids.push_back(models[i].Quest->Record().Id);
    return ids;
  }
  // Finds the cell by the quest it shows now, so tests call it again after the list is sorted
  // anew. An id without a cell throws.
  TavexQuestListItemView& Cell(const std::string& id) {
    for (const auto& cell : View().ListView->listItemAdapter->GetPresenters()) {
      if (cell->Model().Quest->Record().Id == id) return *cell->View();
    }
    throw std::out_of_range(id);
  }
  std::vector<TavexQuestChestItemView*> ChestItems() {
    std::vector<TavexQuestChestItemView*> items;
    for (auto* item : View()
                          .ChestView->itemViewContainer->GetGameObject()
                          .GetComponentsInChildren<TavexQuestChestItemView>()) {
      items.push_back(item);
    }
    return items;
  }
  // The status as a number: the tests expect 7 for a completed quest waiting for its claim and 15
  // once it is collected.
  int Status(const std::string& id) {
    return static_cast<int>(Resolve<TavexQuestManager>()->GetController(id)->Progress()->Status);
  }
  void NextLevel() {
    Resolve<metagame::TavexLevelDataController>()->PassCurrentLevel();
    Step();
  }
  int Coins() {
    return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue("Coin");
  }

  // Null until a test assigns it from Open(). View() dereferences it, and Listed(), Cell() and
  // ChestItems() go through View().
  std::shared_ptr<TavexQuestPopupPresenter> popup;
};

TEST_F(QuestPopupTest, TheFirstTabListsItsShownQuestsAndTheChestQuestsGoToTheStrip) {
  popup = Open();
  EXPECT_EQ(popup->CurrentTag(), "Daily");
  EXPECT_TRUE(View().TabButtons[0]->activeObjects[0]->ActiveSelf());
  EXPECT_FALSE(View().TabButtons[1]->activeObjects[0]->ActiveSelf());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"coins", "level"})) << "Later is not shown yet";
  // Only changes since the quest started count, so the player's opening balance does not show
  // here.
  EXPECT_EQ(Cell("coins").TxtProgress->GetText(), "0/10");
  EXPECT_EQ(ChestItems().size(), 1u);
  EXPECT_TRUE(View().ChestView->GetGameObject().ActiveSelf());

  Press(*View().TabButtons[1]->GetGameObject().GetComponent<platform::ui::Button>());
  EXPECT_EQ(popup->CurrentTag(), "Weekly");
  // The current tag changes with the press itself, but the list's cells need a step.
  Step();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"week"}));
  EXPECT_FALSE(View().ChestView->GetGameObject().ActiveSelf()) << "no Weekly milestone";
}

TEST_F(QuestPopupTest, ClaimingGrantsOnceShowsTheCollectedLookAndSortsClaimableQuestsFirst) {
  NextLevel();  // Level is completed
  popup = Open();
  // The table has coins before level; level leads here because it can be claimed.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"level", "coins"}));
  EXPECT_EQ(Cell("level").TxtProgress->GetText(), "Completed");
  EXPECT_TRUE(Cell("level").BtnClaim->GetGameObject().ActiveSelf());
  // Read before the press, so the check does not depend on the starting balance.
  const int before = Coins();
  Press(*Cell("level").BtnClaim);
  Step();
  EXPECT_EQ(Status("level"), 15);
  EXPECT_EQ(Coins(), before + 5);
  // Once collected, level drops behind coins, which is still unfinished.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"coins", "level"}));
  EXPECT_TRUE(Cell("level").CollectedObjects[0]->ActiveSelf());
  Press(*Cell("level").BtnClaim);  // inactive now; and collecting again grants nothing
  // Goes past the button to the controller, so the test also shows that the controller itself
  // refuses a second grant.
  Finish(Resolve<TavexQuestManager>()->GetController("level")->CollectReward());
  EXPECT_EQ(Coins(), before + 5);
}

TEST_F(QuestPopupTest, ClaimAllCollectsTheClaimableQuestsAndTheChestFillsWithItsMilestone) {
  // Meets the coins quest's Count of 10 in one change. Both quests are completed before the popup
  // opens, so it has to show the chest's progress from existing state.
  Finish(Resolve<metagame::TavexInventoryDataController>()->AddCurrency(10, "Coin"));
  NextLevel();  // Coins and Level completed: the chest counts both
  Step();
  popup = Open();
  // ASSERT, not EXPECT: the lines below index the first item and must not run on an empty list.
  ASSERT_EQ(ChestItems().size(), 1u);
  EXPECT_FLOAT_EQ(View().ChestView->sld->Value(), 1) << "every milestone completed";
  EXPECT_TRUE(ChestItems()[0]->btn->IsInteractable());
  const int before = Coins();
  Press(*View().BtnClaimAll);
  Step();
  EXPECT_EQ(Status("coins"), 15);
  EXPECT_EQ(Status("level"), 15);
  EXPECT_EQ(Status("chest"), 7) << "Claim All leaves the milestones";
  // Two claimed quests at 5 coins each; the chest's reward is not part of it.
  EXPECT_EQ(Coins(), before + 10);
  // A milestone is collected by pressing its own chest item.
  Press(*ChestItems()[0]->btn);
  Step();
  EXPECT_EQ(Status("chest"), 15);
  EXPECT_TRUE(ChestItems()[0]->tick->ActiveSelf());
}

}  // namespace
}  // namespace metagame_screens
