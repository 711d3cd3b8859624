#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "metagame_screens/purchase/tavex_start_pack_item_model.hpp"
#include "metagame_screens/purchase/tavex_start_pack_item_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"
#include "screenflow/helpers/load_image_helper.hpp"

namespace metagame_screens {

// Shows one reward: its text at once, its icon once loaded.
class TavexStartPackItemPresenter final
    : public screenflow::BaseUIItemPresenter<TavexStartPackItemView, TavexStartPackItemModel>,
      public std::enable_shared_from_this<TavexStartPackItemPresenter> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, screenflow::LoadImageHelper>;

  TavexStartPackItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                              std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper);

  void BindData(const TavexStartPackItemModel& model) override;

 private:
  platform::Task<> LoadIcon(std::string address, int binding);

  std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper_;
  // Counts the bindings: an icon that arrives after the cell was bound again is dropped.
  int binding_ = 0;
};

}  // namespace metagame_screens
