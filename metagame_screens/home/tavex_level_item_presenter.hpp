#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/data/level_data.hpp"
#include "metagame_screens/home/tavex_level_item_view.hpp"
#include "platform/core/random.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// One level cell. A click marks the player's current level passed with one to three stars
// (the template's stand-in for playing it; nothing is saved); a game overrides OnClick.
class TavexLevelItemPresenter
    : public screenflow::BaseUIItemPresenter<TavexLevelItemView,
                                             std::shared_ptr<metagame::LevelData>> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets,
                                          metagame::TavexLevelDataController, platform::IRandom>;

  TavexLevelItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                          std::shared_ptr<metagame::TavexLevelDataController> levels,
                          std::shared_ptr<platform::IRandom> random);

  void BindData(const std::shared_ptr<metagame::LevelData>& model) override;

 protected:
  virtual void OnClick();

  std::shared_ptr<metagame::TavexLevelDataController> levels_;
  std::shared_ptr<metagame::LevelData> model_;

 private:
  std::shared_ptr<platform::IRandom> random_;
};

}  // namespace metagame_screens
