#pragma once

#include <memory>

#include "game_screens/option/selectable_option_model.hpp"
#include "game_screens/option/selectable_option_view.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/services/sorvik_analytic_handler.hpp"
#include "platform/core/composite_disposable.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace game_screens::flow {
class GameStateMachine;
}

namespace game_screens::option {

// One option cell: taking it (after its rewarded ad, when it asks for one) closes the screen and
// plays its branch; a skipped or failed ad leaves every option open.
class SelectableOptionPresenter final
    : public screenflow::BaseUIItemPresenter<SelectableOptionView, SelectableOptionModel> {
 public:
  static constexpr std::string_view FailEvent = "af_inters_load_fail";

  using Dependencies = platform::di::Deps<framework::IGameAssets, metagame::TavexAdServiceWrapper,
                                          flow::GameStateMachine, metagame::SorvikAnalyticHandler>;

  SelectableOptionPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                            std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                            std::shared_ptr<flow::GameStateMachine> gameStateMachine,
                            std::shared_ptr<metagame::SorvikAnalyticHandler> analyticHandler);

  // A model of kind None throws std::out_of_range.
  void BindData(const SelectableOptionModel& model) override;
  const SelectableOptionModel& Model() const { return model; }

  void OnSelectOptionHandler();
  void TransitionToNextState();
  void OnWatchAdsFail();

 private:
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<metagame::SorvikAnalyticHandler> analyticHandler_;
  SelectableOptionModel model;
  platform::CompositeDisposable listeners_;
  // The ad's callbacks run only while the cell lives.
  std::shared_ptr<SelectableOptionPresenter*> self_ =
      std::make_shared<SelectableOptionPresenter*>(this);
};

}  // namespace game_screens::option
