/*
 * Answers questions about a trivia by finding its row by id and then the question inside it. The
 * per-question getters share the Question helper, so they fail in the same way on an absent trivia
 * or question.
 */
#include "game/blueprints/multiple_choice_trivia_data_blueprint.hpp"

namespace game {

const QuestionRecord& MultipleChoiceTriviaDataBlueprint::Question(const std::string& triviaId,
                                                                  int questionIndex) const {
  return GetDataById(triviaId).QuestionRecords[questionIndex];
}

int MultipleChoiceTriviaDataBlueprint::GetTotalQuestion(const std::string& triviaId) const {
  // Counts the first row's question and those on the continuation rows; a trivia with questions 0
  // and 1 gives 2.
  return static_cast<int>(GetDataById(triviaId).QuestionRecords.Count());
}

const std::string& MultipleChoiceTriviaDataBlueprint::GetQuestionTitle(const std::string& triviaId,
                                                                       int questionIndex) const {
  return Question(triviaId, questionIndex).QuestionTitle;
}

const std::string& MultipleChoiceTriviaDataBlueprint::GetCorrectAnswer(const std::string& triviaId,
                                                                       int questionIndex) const {
  // This is the answer's text, not its letter or index, so compare it with what GetAnswer returns.
  return Question(triviaId, questionIndex).CorrectAnswer;
}

// Returns a copy because the default case has no stored string to refer to.
std::string MultipleChoiceTriviaDataBlueprint::GetAnswer(const std::string& triviaId,
                                                         int questionIndex, int answerIndex) const {
  const QuestionRecord& question = Question(triviaId, questionIndex);
  switch (answerIndex) {
    case 0:
      return question.AnswerA;
    case 1:
      return question.AnswerB;
    case 2:
      return question.AnswerC;
    default:
      return "";
  }
}

}  // namespace game
