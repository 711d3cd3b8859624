#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/blueprint_by_row.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct QuestionRecord {
  static constexpr std::string_view CsvHeaderKey = "QuestionIndex";
  int QuestionIndex = 0;
  std::string QuestionTitle;
  std::string AnswerA;
  std::string AnswerB;
  std::string AnswerC;
  // The text of the right answer.
  std::string CorrectAnswer;
};
REFLECT(QuestionRecord, QuestionIndex, QuestionTitle, AnswerA, AnswerB, AnswerC, CorrectAnswer);

struct MultipleChoiceTriviaDataRecord {
  std::string TriviaId;
  tables::BlueprintByRow<int, QuestionRecord> QuestionRecords;
};
REFLECT(MultipleChoiceTriviaDataRecord, TriviaId, QuestionRecords);

// "Gameplay/Trivia/MultipleChoiceTriviaData": the questions of each multiple-choice checkpoint.
// An absent trivia throws GetDataById's error, an absent question std::out_of_range.
class MultipleChoiceTriviaDataBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, MultipleChoiceTriviaDataRecord,
                                                 MultipleChoiceTriviaDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{
      "Gameplay/Trivia/MultipleChoiceTriviaData", true};
  static constexpr std::string_view CsvHeaderKey = "TriviaId";

  int GetTotalQuestion(const std::string& triviaId) const;
  const std::string& GetQuestionTitle(const std::string& triviaId, int questionIndex) const;
  const std::string& GetCorrectAnswer(const std::string& triviaId, int questionIndex) const;
  // Answer 0, 1, 2 is A, B, C; any other index the empty text (the question is looked up first).
  std::string GetAnswer(const std::string& triviaId, int questionIndex, int answerIndex) const;

 private:
  const QuestionRecord& Question(const std::string& triviaId, int questionIndex) const;
};

}  // namespace game
