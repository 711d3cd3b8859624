/*
 * Fills a category button from its shared model and passes a tap back to that model's callback.
 * The selected look is worked out while binding, so a cell keeps its old look after SelectedIndex
 * changes until it is bound again.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/collection/top_button_bar_item_view.hpp"
#include "metagame_screens/collection/top_button_item_model.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// A category button's cell: title, icon, selected or plain look, and its selection callback.
class TopButtonPresenter final
    : public screenflow::BaseUIItemPresenter<TopButtonBarItemView,
                                             std::shared_ptr<TopButtonItemModel>> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, metagame::TavexSoundServices>;

  TopButtonPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                     std::shared_ptr<metagame::TavexSoundServices> /*soundServices*/)
      : BaseUIItemPresenter(std::move(gameAssets)) {}

  void BindData(const std::shared_ptr<TopButtonItemModel>& model) override {
    TopButtonBarItemView& view = *View();
    if (view.txtTittle) view.txtTittle->SetText(model->Title);
    if (view.imgIcon) view.imgIcon->SetSprite(model->Icon);
    // With SelectedIndex 2, the model at Index 2 shows btnChoose and the one at Index 1 shows
    // btnNormal.
    const bool selected = model->Index == model->SelectedIndex;
    if (view.btnChoose) view.btnChoose->GetGameObject().SetActive(selected);
    if (view.btnNormal) view.btnNormal->GetGameObject().SetActive(!selected);
    const std::weak_ptr<TopButtonItemModel> weak = model;
    // Each bind replaces the previous handler, so a reused cell reports the model it shows now.
    // The weak capture keeps the view from holding a dropped model alive.
    view.OnButtonClick = [weak] {
      if (const auto shown = weak.lock(); shown && shown->OnSelected) shown->OnSelected(shown);
    };
  }
};

}  // namespace metagame_screens
