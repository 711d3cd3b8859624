/*
 * Declares a home screen whose three button hooks are empty, so a game derives from it and
 * overrides the ones it needs. The presenter's own work is to connect the buttons and, if the
 * setting asks for it, to open its view.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/triggers/tavex_home_screen_tag.hpp"
#include "metagame_screens/home/tavex_home_simple_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The template's simple home: Play, Level and Shop are hooks for a game to fill in. With the
// feature setting enableInitHomeScreenManually it opens itself as soon as its view is ready.
class TavexHomeSimpleScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexHomeSimpleScreenView>,
      public metagame::TavexHomeScreenTag {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexHomeSimpleScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::GameFeaturesSetting>;

  // Parameter types and order match Dependencies, so a new service goes into both.
  TavexHomeSimpleScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<framework::ILogService> logger,
                                 std::shared_ptr<screenflow::IScreenManager> screenManager,
                                 std::shared_ptr<metagame::GameFeaturesSetting> features);

  // There is nothing to load or show, so the task is already complete when it is returned.
  platform::Task<> BindData() override { return platform::CompletedTask(); }

 protected:
  void OnViewReady() override;
  // The buttons are connected to these hooks through virtual calls, so an override needs no
  // listener of its own; adding one would handle a press twice.
  virtual void OnClickLevel() {}
  virtual void OnClickShop() {}
  virtual void OnClickPlay() {}

  // Protected, not private, so that an overriding hook can open further screens through it.
  std::shared_ptr<screenflow::IScreenManager> screenManager_;

 private:
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
};

}  // namespace metagame_screens
