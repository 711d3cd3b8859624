#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/di/i_dependency_container.hpp"
#include "game_screens/running/answer_item_presenter.hpp"
#include "game_screens/running/answer_item_view.hpp"
#include "platform/core/disposable.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::running {

// The question loop both trivia popups share: the index of the current question, the answer
// cells bound to it (none once every question is answered, so a late tap answers nothing) and
// the per-frame check that reports, once, that the last question has been answered.
class TriviaQuestionLoop {
 public:
  static constexpr int TotalAnswer = 3;

  explicit TriviaQuestionLoop(std::shared_ptr<framework::IDependencyContainer> container)
      : container_(std::move(container)) {}

  // From the first question of `questionCount`.
  void Restart(int questionCount);
  std::int32_t CurrentQuestionIndex() const noexcept { return currentQuestionIndex_; }
  bool IsFinished() const noexcept { return currentQuestionIndex_ >= questionCount_; }
  void NextQuestion() { ++currentQuestionIndex_; }

  // Binds the cells to the answers of the current question; a press hands its text to
  // `onSelected`.
  void PrepareAnswerCells(const std::vector<platform::Ref<AnswerItemView>>& views,
                          const std::function<std::string(int answer)>& answerText,
                          std::function<void(const std::string&)> onSelected);
  // Checks every frame and runs `onFinished` once, on the first frame the loop is finished.
  void WatchFinished(std::function<void()> onFinished);
  // Releases the cells and the check.
  void Dispose();

 private:
  void ReleaseCells();

  std::shared_ptr<framework::IDependencyContainer> container_;
  std::vector<std::shared_ptr<AnswerItemPresenter>> answerItemPresenters_;
  std::optional<platform::Disposable> showResultDispose_;
  std::int32_t currentQuestionIndex_ = 0;
  int questionCount_ = 0;
};

}  // namespace game_screens::running
