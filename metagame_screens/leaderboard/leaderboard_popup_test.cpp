/*
 * Drives the leaderboard popup through its whole run on a simulated loop: the rank formula, the
 * climb with its automatic close, and an early close followed by a second opening. The fixture
 * replaces the random sources before the project starts, and OpenAt sets the player's level before
 * the popup reads it. Expected values come from the view's default curve of 200 levels between
 * ranks 68365 and 156.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "metagame/data/tavex_user_level_data.hpp"
#include "metagame_screens/leaderboard/tavex_leader_board_popup_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "platform/device/desktop_application.hpp"

namespace metagame_screens {
namespace {

// Names, flags and name kinds come from seeded sources; the device speaks English.
class LeaderboardPopupTest : public testing::TemplateScreensTest {
 protected:
  LeaderboardPopupTest() {
    // Copied first because extraProject is reassigned next; a lambda that called extraProject
    // itself would call itself without end.
    auto others = extraProject;
    extraProject = [others](platform::di::ContainerBuilder& builder) {
      others(builder);
      builder.RegisterInstance<platform::IRandom>(std::make_shared<platform::SeededRandom>(7));
      builder.RegisterInstance<platform::device::IApplication>(
          std::make_shared<platform::device::DesktopApplication>());
      builder.RegisterInstance<platform::device::INameGenerator>(
          std::make_shared<platform::device::NameGenerator>(std::vector<std::string>{"Biscuit"},
                                                            std::vector<std::string>{"Mila"}, 7));
    };
    // Comes after extraProject is set, so that the registrations above are in place when the
    // project is built.
    Start();
  }
  std::shared_ptr<TavexLeaderBoardPopupPresenter> OpenAt(int level) {
    // Must precede the opening: the popup works out its old and new ranks as soon as its data is
    // bound.
    Resolve<metagame::TavexUserLevelData>()->CurrentLevel = level;
    auto popup = Finish(Manager().OpenScreen<TavexLeaderBoardPopupPresenter>());
    Step();
    Step();
    return popup;
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(LeaderboardPopupTest, TheRankCurveAndTheBetterThanShare) {
  auto popup = OpenAt(1);
  // Covers both ends of the curve: -1 gives the same rank as 0, while 201 isn't capped at the
  // maximum level and goes past 156 to 70.
  for (const auto& [level, rank] : std::vector<std::pair<int, int>>{{0, 68365},
                                                                    {1, 50227},
                                                                    {2, 46795},
                                                                    {10, 36110},
                                                                    {100, 11008},
                                                                    {199, 241},
                                                                    {200, 156},
                                                                    {201, 70},
                                                                    {-1, 68365}}) {
    EXPECT_EQ(popup->GetRankWithLevel(level), rank) << level;
  }
  // The total is 68365 * 1.5 = 102547.5, and (102547.5 - 50227) / 102547.5 is 51.02%.
  EXPECT_EQ(popup->GetBetterThanText(50227),
            "you are better than <color=#2DF2FF><size=120%>51.02%</size ></color > of people");
  EXPECT_TRUE(Has(popup->GetBetterThanText(156), ">99.85%<"));
}

TEST_F(LeaderboardPopupTest, AtLevelOneThePlayerClimbsEighteenThousandPlacesAndThePopupCloses) {
  auto popup = OpenAt(1);
  TavexLeaderboardPopupView& view = *popup->View();
  // The climb from 68365 to 50227 is 18138 places, plus four spare rows at each end.
  EXPECT_EQ(view.Adapter->Models().Count(), 18146);
  ASSERT_NE(popup->YourClone(), nullptr);
  EXPECT_EQ(popup->YourClone()->RankText->GetText(), "#68365");
  EXPECT_EQ(popup->YourClone()->NameText->GetText(), "You");
  EXPECT_TRUE(Has(view.BetterThanText->GetText(), ">33.33%<"));

  loop.RunFor(4.1);  // lift, then the count and the scroll
  EXPECT_EQ(popup->YourClone()->RankText->GetText(), "#50227");
  EXPECT_EQ(popup->YourClone()->RankUpText->GetText(), "18138");
  EXPECT_TRUE(Has(view.BetterThanText->GetText(), ">51.02%<"));
  EXPECT_NE(view.Adapter->GetItemViewsHolderIfVisible(4), nullptr);  // the new rank's row
  EXPECT_TRUE(IsOpen(popup));
  // Brings the time to 7.6 s, past the 1 + 3 + 3 s after which the popup closes itself.
  loop.RunFor(3.5);
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_EQ(popup->YourClone(), nullptr);
}

TEST_F(LeaderboardPopupTest, AtTheTopLevelTheListIsShortAndAnEarlyCloseStopsEverything) {
  auto popup = OpenAt(200);
  TavexLeaderboardPopupView& view = *popup->View();
  // Level 199 ranks 241 and level 200 ranks 156: 85 places plus eight spare rows.
  EXPECT_EQ(view.Adapter->Models().Count(), 93);
  loop.RunFor(2.5);  // counting
  // Copied as a string because closing destroys the row it is read from.
  const std::string counted = popup->YourClone()->RankUpText->GetText();
  EXPECT_NE(counted, "85");
  Press(*view.CloseButton);
  loop.RunFor(1);  // the outro, then the popup lets go
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_EQ(popup->YourClone(), nullptr);
  // Runs well past the moment of the automatic close, so a leftover animation would have had time
  // to act.
  loop.RunFor(10);
  EXPECT_FALSE(IsOpen(popup));

  popup = OpenAt(200);  // opens and runs again as new
  loop.RunFor(4.1);
  EXPECT_EQ(popup->YourClone()->RankUpText->GetText(), "85");
}

}  // namespace
}  // namespace metagame_screens
