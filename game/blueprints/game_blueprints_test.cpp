/*
 * Loads small CSV texts into the tables and checks what their accessors return. The cases cover
 * continuation rows, the cached run-time state of the checkpoints and the different treatment of
 * bad indexes in the two trivia tables.
 */
#include "game/blueprints/game_blueprints.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tables/invalid_data_exception.hpp"
#include "tables/testing/table_testing.hpp"

namespace game {
namespace {

// The row with an empty Level continues level 1, which so gets two checkpoints; level 2 has an
// empty event id and gets none.
constexpr const char* kLevels =
    "Level,PrefabName,BonusMonth,RunningEventId,RunningEventPrefab\n"
    "1,LevelA,1,cp_a,CheckpointA\n"
    ",,,cp_b,CheckpointB\n"
    "2,LevelB,2,,\n";

// Marks executed checkpoints with "*", so one comparison with plain ids proves both the order and
// the reset flags.
std::vector<std::string> Ids(const LevelDataBlueprint::RunningEvents& events) {
  std::vector<std::string> ids;
  for (const auto& [id, data] : events) ids.push_back(id + (data.IsExecute ? "*" : ""));
  return ids;
}

TEST(LevelDataBlueprint, CheckpointsComeInTableOrderAndTheCachedMapIsResetOnEachAsk) {
  LevelDataBlueprint table;
  tables::LoadCsv(table, kLevels);
  auto& first = table.GetRunningDataEvent(1, false);
  EXPECT_EQ(Ids(first), (std::vector<std::string>{"cp_a", "cp_b"}));
  EXPECT_EQ(first.find("cp_b")->second.Record.RunningEventPrefab, "CheckpointB");
  // Set through the returned reference, so the next ask has a flag to reset.
  first.find("cp_a")->second.IsExecute = true;

  auto& again = table.GetRunningDataEvent(1, false);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(Ids(again), (std::vector<std::string>{"cp_a", "cp_b"}));

  again.find("cp_a")->second.IsExecute = true;
  auto& other = table.GetRunningDataEvent(2, false);
  EXPECT_TRUE(other.empty());  // a level without continuation rows has no checkpoint
  // Forcing a clean destroys the maps behind first, again and other, so none of these references
  // may be used from here on.
  auto& fresh = table.GetRunningDataEvent(1, true);
  EXPECT_EQ(Ids(fresh), (std::vector<std::string>{"cp_a", "cp_b"}));
  EXPECT_THROW(table.GetRunningDataEvent(3, false), tables::InvalidDataException);
}

TEST(TriviaBlueprints, AnswersAndOptionsOutsideTheThreeAreEmptyOnlyTheAnswerLooksUpFirst) {
  MultipleChoiceTriviaDataBlueprint choices;
  tables::LoadCsv(choices,
                  "TriviaId,QuestionIndex,QuestionTitle,AnswerA,AnswerB,AnswerC,CorrectAnswer\n"
                  "t,0,Q0,a,b,c,b\n,1,Q1,d,e,f,f\n");
  EXPECT_EQ(choices.GetTotalQuestion("t"), 2);
  EXPECT_EQ(choices.GetQuestionTitle("t", 1), "Q1");
  EXPECT_EQ(choices.GetCorrectAnswer("t", 0), "b");
  EXPECT_EQ(choices.GetAnswer("t", 1, 2), "f");
  EXPECT_EQ(choices.GetAnswer("t", 0, 3), "");
  // Answer index 3 alone would give empty text; the throw shows that the missing question 5 is
  // noticed first.
  EXPECT_THROW(choices.GetAnswer("t", 5, 3), std::out_of_range);
  EXPECT_THROW(choices.GetTotalQuestion("missing"), tables::InvalidDataException);

  PersonalityTestTriviaDataBlueprint test;
  tables::LoadCsv(test,
                  "TriviaId,QuestionIndex,QuestionTitle,OptionA,OptionB,OptionC,Criteria\n"
                  "p,0,First,x,y,z,Health\n,1,Second,u,v,w,Training\n");
  EXPECT_EQ(test.GetDataById("p").QuestionTitle, "First");  // shares the question's column
  EXPECT_EQ(test.GetQuestionTitle("p", 1), "Second");
  EXPECT_EQ(test.GetQuestionOption("p", 0, 1), "y");
  // Question 9 does not exist either, yet nothing throws, because the option index is judged
  // before any lookup.
  EXPECT_EQ(test.GetQuestionOption("p", 9, 3), "");
  EXPECT_EQ(test.GetQuestionCriteria("p", 1), PersonalityQuestionCriteria::Training);
}

TEST(MiscParamBlueprint, ReadsItsMembersByName) {
  MiscParamBlueprint table;
  // The rows come in another order than the members, and "Unknown" matches no member and must not
  // disturb the load.
  tables::LoadCsv(table, "Id,Value\nMaxSpeed,0.25\nUnknown,3\nChangeValueSpeed,0.003\n");
  EXPECT_FLOAT_EQ(table.MaxSpeed, 0.25f);
  EXPECT_FLOAT_EQ(table.ChangeValueSpeed, 0.003f);
}

}  // namespace
}  // namespace game
