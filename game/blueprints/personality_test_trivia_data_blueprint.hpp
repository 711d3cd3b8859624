#pragma once

#include <string>
#include <string_view>

#include "game/data/personality_question_criteria.hpp"
#include "platform/core/reflect.hpp"
#include "tables/blueprint_by_row.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct TestRecord {
  static constexpr std::string_view CsvHeaderKey = "QuestionIndex";
  int QuestionIndex = 0;
  std::string QuestionTitle;
  std::string OptionA;
  std::string OptionB;
  std::string OptionC;
  PersonalityQuestionCriteria Criteria = PersonalityQuestionCriteria::Nutritional;
};
REFLECT(TestRecord, QuestionIndex, QuestionTitle, OptionA, OptionB, OptionC, Criteria);

// The test's own title shares the "QuestionTitle" column with its questions, so it reads the
// title on the test's first row.
struct PersonalityTestTriviaDataRecord {
  std::string TriviaId;
  std::string QuestionTitle;
  tables::BlueprintByRow<int, TestRecord> QuestionRecords;
};
REFLECT(PersonalityTestTriviaDataRecord, TriviaId, QuestionTitle, QuestionRecords);

// "Gameplay/Trivia/PersonalityTestTriviaData": the questions of each personality checkpoint.
class PersonalityTestTriviaDataBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, PersonalityTestTriviaDataRecord,
                                                 PersonalityTestTriviaDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{
      "Gameplay/Trivia/PersonalityTestTriviaData", true};
  static constexpr std::string_view CsvHeaderKey = "TriviaId";

  int GetTotalQuestion(const std::string& triviaId) const;
  // The question's own title, not the test's.
  const std::string& GetQuestionTitle(const std::string& triviaId, int questionIndex) const;
  // Option 0, 1, 2 is A, B, C; any other index the empty text, without looking anything up.
  std::string GetQuestionOption(const std::string& triviaId, int questionIndex,
                                int optionIndex) const;
  PersonalityQuestionCriteria GetQuestionCriteria(const std::string& triviaId,
                                                  int questionIndex) const;

 private:
  const TestRecord& Question(const std::string& triviaId, int questionIndex) const;
};

}  // namespace game
