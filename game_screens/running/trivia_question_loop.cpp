/*
 * Steps through a quiz by swapping the answer cells for each question and polling for the end.
 * After advancing the index the caller must prepare the cells again, since nothing here does so by
 * itself.
 */
#include "game_screens/running/trivia_question_loop.hpp"

#include "platform/core/observable_timers.hpp"

namespace game_screens::running {

void TriviaQuestionLoop::Restart(int questionCount) {
  currentQuestionIndex_ = 0;
  questionCount_ = questionCount;
}

void TriviaQuestionLoop::PrepareAnswerCells(
    const std::vector<platform::Ref<AnswerItemView>>& views,
    const std::function<std::string(int answer)>& answerText,
    std::function<void(const std::string&)> onSelected) {
  // The old cells go first, even when the loop is finished, so none stays bound past the last
  // question.
  ReleaseCells();
  if (IsFinished()) return;
  for (int answer = 0; answer < TotalAnswer; ++answer) {
    if (static_cast<std::size_t>(answer) >= views.size()) break;
    auto cell = container_->Instantiate<AnswerItemPresenter>();
    cell->SetView(views[static_cast<std::size_t>(answer)].Get());
    cell->BindData(AnswerItemModel{answerText(answer), onSelected});
    answerItemPresenters_.push_back(std::move(cell));
  }
}

void TriviaQuestionLoop::WatchFinished(std::function<void()> onFinished) {
  showResultDispose_ = platform::EveryUpdate().Subscribe(
      [this, onFinished = std::move(onFinished)](const std::int64_t&) {
        if (!IsFinished()) return;
        // Resetting can destroy this closure and its captures, so the callback runs from a local
        // copy. Resetting before the call also lets the callback start a new watch without losing
        // it.
        const auto finished = onFinished;  // the subscription goes first
        showResultDispose_.reset();
        finished();
      });
}

void TriviaQuestionLoop::ReleaseCells() {
  for (const auto& cell : answerItemPresenters_) cell->Dispose();
  answerItemPresenters_.clear();
}

void TriviaQuestionLoop::Dispose() {
  ReleaseCells();
  showResultDispose_.reset();
}

}  // namespace game_screens::running
