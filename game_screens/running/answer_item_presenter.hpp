#pragma once

#include "game_screens/running/answer_item_model.hpp"
#include "game_screens/running/answer_item_view.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace game_screens::running {

// Shows one answer on its cell; a press hands the answer to the popup.
class AnswerItemPresenter final
    : public screenflow::BaseUIItemPresenter<AnswerItemView, AnswerItemModel> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;

  void BindData(const AnswerItemModel& model) override;
  // Takes the cell's button back (a cell of an answered question no longer answers).
  void Dispose() override;
  void OnSelectAnswer();

 private:
  AnswerItemModel model_;
};

}  // namespace game_screens::running
