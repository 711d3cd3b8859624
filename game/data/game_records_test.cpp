/*
 * Checks the defaults of the persisted records, how a partial JSON document is read, and a full
 * save and reload through a preferences file. The restart test edits the loaded records in place,
 * saves them through the store, then opens the same file with a second store and compares.
 */
#include "game/data/game_records.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/log_service.hpp"
#include "platform/core/json.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace game {
namespace {

TEST(GameRecords, ANewPlayerStartsAtTheAdoptionWithAPetOfSixMonths) {
  const GameDataState game;
  EXPECT_EQ(game.CurrentGameplayStep, GameplayStep::Intro);
  EXPECT_EQ(game.CutsceneDataState.CutscenePhase, 0);
  const BrambletDataState pet;
  EXPECT_EQ(pet.BrambletData.Month, 6);
  EXPECT_FALSE(pet.BrambletData.Name.has_value());
  EXPECT_EQ(pet.FamilyData.FamilyIndex, 0);
}

TEST(GameRecords, ADocumentWithoutAMemberKeepsItsDefault) {
  // Month is absent from this document, so it keeps the 6 from its member initialiser, while Name
  // and HeavenPoint are taken from the text.
  auto pet = platform::FromJson<BrambletDataState>(
      platform::Json::parse(R"({"BrambletData": {"Name": "Pip", "HeavenPoint": 0.3}})"));
  EXPECT_EQ(pet.BrambletData.Name, "Pip");
  EXPECT_FLOAT_EQ(pet.BrambletData.HeavenPoint, 0.3f);
  EXPECT_EQ(pet.BrambletData.Month, 6);
}

TEST(GameRecords, TheStepTheAgeAndTheAnswersSurviveARestart) {
  platform::storage::TempDir dir;
  {
    // The inner block ends the life of the first store and its preferences before the file is
    // reopened, so the values checked below come from disk and not from objects still in memory.
    auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
    framework::HandleLocalUserDataServices store(std::make_shared<framework::LogService>(), prefs);
    auto game = store.Load<GameDataState>().Result();
    auto pet = store.Load<BrambletDataState>().Result();
    // A null bus is enough here, as the controller methods called below touch just the record.
    GameDataStateController controller(nullptr, game);
    controller.SetCurrentGameplayStep(GameplayStep::Running);
    controller.SetCurrentCutscenePhase(1);
    controller.UpdateTriviaData(PersonalityQuestionCriteria::Health, "See the vet");
    // The second answer for Health replaces the first, which is why one entry is expected after
    // the reload.
    controller.UpdateTriviaData(PersonalityQuestionCriteria::Health, "Keep it warm");
    // Changed directly on the loaded object: SaveAll has to write the same instance that Load
    // returned for the 9 to survive.
    pet->BrambletData.Month = 9;
    store.SaveAll().Result();
  }
  auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
  framework::HandleLocalUserDataServices store(std::make_shared<framework::LogService>(), prefs);
  auto game = store.Load<GameDataState>().Result();
  EXPECT_EQ(game->CurrentGameplayStep, GameplayStep::Running);
  EXPECT_EQ(game->CutsceneDataState.CutscenePhase, 1);
  ASSERT_EQ(game->TriviaData.PersonalityQuestionToAnswer.size(), 1u);
  EXPECT_EQ(game->TriviaData.PersonalityQuestionToAnswer.at(PersonalityQuestionCriteria::Health),
            "Keep it warm");
  EXPECT_EQ(store.Load<BrambletDataState>().Result()->BrambletData.Month, 9);
}

}  // namespace
}  // namespace game
