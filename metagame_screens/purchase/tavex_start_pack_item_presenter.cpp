/*
 * Puts a reward's text into its cell at once and loads the icon in a coroutine that may finish
 * after the cell has moved on to another reward.
 */
#include "metagame_screens/purchase/tavex_start_pack_item_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexStartPackItemPresenter::TavexStartPackItemPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper)
    : BaseUIItemPresenter(std::move(gameAssets)), loadImageHelper_(std::move(loadImageHelper)) {}

void TavexStartPackItemPresenter::BindData(const TavexStartPackItemModel& model) {
  const int binding = ++binding_;
  TavexStartPackItemView& view = *View();
  if (view.txtValue) view.txtValue->SetText(model.Value);
  if (!model.IconAddress.empty()) LoadIcon(model.IconAddress, binding).Forget();
}

platform::Task<> TavexStartPackItemPresenter::LoadIcon(std::string address, int binding) {
  // Keeps the presenter alive across the await.
  const auto self = shared_from_this();
  auto load = loadImageHelper_->LoadLocalSprite(std::move(address));
  auto sprite = co_await load;
  // If binding 1 is still loading when the cell is bound again, binding_ is 2 and the first sprite
  // is dropped.
  if (binding != binding_ || View() == nullptr || !View()->imgIcon) co_return;
  View()->imgIcon->SetSprite(std::move(sprite));
}

}  // namespace metagame_screens
