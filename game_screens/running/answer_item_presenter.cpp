/*
 * Binds one answer to its cell and passes a press on to the model's callback. BindData keeps a
 * copy of the model, from which OnSelectAnswer later takes both the callback and its argument.
 */
#include "game_screens/running/answer_item_presenter.hpp"

namespace game_screens::running {

void AnswerItemPresenter::BindData(const AnswerItemModel& model) {
  model_ = model;
  AnswerItemView* view = View();
  if (view == nullptr) return;
  if (view->txtAnswer) view->txtAnswer->SetText(model_.Answer);
  if (view->btnSelect) {
    // A cell bound again would otherwise report one press several times.
    view->btnSelect->OnClick().RemoveAllListeners();
    view->btnSelect->OnClick().AddListener(this, &AnswerItemPresenter::OnSelectAnswer);
  }
}

void AnswerItemPresenter::Dispose() {
  AnswerItemView* view = View();
  if (view != nullptr && view->btnSelect) {
    view->btnSelect->OnClick().RemoveListener(this, &AnswerItemPresenter::OnSelectAnswer);
  }
}

void AnswerItemPresenter::OnSelectAnswer() {
  if (model_.OnSelectedAnswer) model_.OnSelectedAnswer(model_.Answer);
}

}  // namespace game_screens::running
