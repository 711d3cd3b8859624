/*
 * Reads personality questions by trivia id and question index. Title, options and criteria go
 * through the Question helper, while the count needs only the trivia's row.
 */
#include "game/blueprints/personality_test_trivia_data_blueprint.hpp"

namespace game {

const TestRecord& PersonalityTestTriviaDataBlueprint::Question(const std::string& triviaId,
                                                               int questionIndex) const {
  // The id is resolved first, so an absent trivia throws before the question index is looked at.
  return GetDataById(triviaId).QuestionRecords[questionIndex];
}

int PersonalityTestTriviaDataBlueprint::GetTotalQuestion(const std::string& triviaId) const {
  return static_cast<int>(GetDataById(triviaId).QuestionRecords.Count());
}

const std::string& PersonalityTestTriviaDataBlueprint::GetQuestionTitle(const std::string& triviaId,
                                                                        int questionIndex) const {
  // Goes through the question because the trivia's row has a QuestionTitle of its own, which holds
  // the first question's title.
  return Question(triviaId, questionIndex).QuestionTitle;
}

std::string PersonalityTestTriviaDataBlueprint::GetQuestionOption(const std::string& triviaId,
                                                                  int questionIndex,
                                                                  int optionIndex) const {
  // Each case does its own lookup. Moving it above the switch would make option 3 of an absent
  // question throw instead of giving empty text.
  switch (optionIndex) {
    case 0:
      return Question(triviaId, questionIndex).OptionA;
    case 1:
      return Question(triviaId, questionIndex).OptionB;
    case 2:
      return Question(triviaId, questionIndex).OptionC;
    default:
      return "";
  }
}

PersonalityQuestionCriteria PersonalityTestTriviaDataBlueprint::GetQuestionCriteria(
    const std::string& triviaId, int questionIndex) const {
  return Question(triviaId, questionIndex).Criteria;
}

}  // namespace game
