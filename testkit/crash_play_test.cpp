// The game ended at once (nothing saved on the way out, as when the process is killed) at moments
// spread over a new player's adoption, and started again over the same records.

#include <gtest/gtest.h>

#include <map>

#include "game/data/game_data_state_controller.hpp"
#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class CrashPlayTest : public testing::DriverTest {
 protected:
  // How far the adoption is, in the order a new player goes through it.
  int Progress() {
    static const std::map<game::GameplayStep, int> order = {{game::GameplayStep::Intro, 0},
                                                            {game::GameplayStep::SelectFamily, 1},
                                                            {game::GameplayStep::Cutscene, 2},
                                                            {game::GameplayStep::Running, 3}};
    return order.at(game->Resolve<game::GameDataStateController>()->CurrentGameplayStep());
  }
  // Plays `frames` frames as a player who takes the next step of the adoption whenever it shows.
  void PlayFor(int frames) {
    const std::pair<const char*, UiTarget> steps[] = {
        {"SelectCharacteristicScreenView", UiTarget::Text("Lovely & Caring")},
        {"SelectFamilyScreenView", UiTarget::Path("SelectFamilyScreenView/FamilyLeft")},
        {"NamingBrambletScreenView", UiTarget::Text("Done")},
        {"HomeScreenView", UiTarget::Text("Play")}};
    const long end = game->Host().Loop().FrameCount() + frames;
    while (game->Host().Loop().FrameCount() < end) {
      bool tapped = false;
      for (const auto& [screen, target] : steps) {
        if (Progress() == 3 || !game->IsScreenOpen(screen) || !game->Shows(target)) continue;
        game->Tap(target, 0);
        tapped = true;
        break;
      }
      if (!tapped) game->Frames(1);
    }
  }
};

TEST_F(CrashPlayTest, EveryStartLoadsItsRecordsCleanlyAndTheAdoptionNeverGoesBack) {
  PlayerDriver& play = Play();
  int progress = Progress();
  // Frames of play before each end: spread over the adoption, landing inside its transitions,
  // cutscenes and saves.
  for (const int frames : {1, 45, 97, 160, 233, 301, 377, 460, 555}) {
    PlayFor(frames);
    play.KillAndRestart();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << "after " << frames << " frames";
    EXPECT_GE(Progress(), progress) << "after " << frames << " frames";
    progress = Progress();
  }
  PlayFor(3000);
  EXPECT_EQ(Progress(), 3) << "the adoption still ends\n" << play.Standing();
}

}  // namespace
}  // namespace testkit
