#pragma once

#include <functional>
#include <string>

namespace game_screens::running {

// One answer of a trivia question and what choosing it does.
struct AnswerItemModel {
  std::string Answer;
  std::function<void(const std::string&)> OnSelectedAnswer;
};

}  // namespace game_screens::running
