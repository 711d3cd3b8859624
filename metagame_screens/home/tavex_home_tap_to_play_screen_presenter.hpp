/*
 * Declares a home that opens itself, with two virtual click handlers that already lead somewhere.
 * The path runs from OnViewReady to OpenThenBind, which waits for the opening and then connects
 * the handlers. A derived class can replace either destination by overriding its handler.
 */
#pragma once

#include <memory>
#include <string_view>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/triggers/tavex_home_screen_tag.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/home/tavex_home_tap_to_play_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The template's tap-to-play home: it opens itself once its view is ready and only then takes
// taps; tap to play opens the gameplay bar, Shop the collection screen.
class TavexHomeTapToPlayScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexHomeTapToPlayScreenView>,
      public metagame::TavexHomeScreenTag {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexHomeTapToPlayScreenView"};
  // The shop it opens, among the listed presenter classes.
  static constexpr std::string_view ShopScreenPresenter = "TavexNewCollectionScreenPresenter";
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::TavexInventoryDataController, metagame::TavexSoundServices>;

  // Parameter types and order match Dependencies; change both together.
  TavexHomeTapToPlayScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<screenflow::IScreenManager> screenManager,
      std::shared_ptr<metagame::TavexInventoryDataController> inventory,
      std::shared_ptr<metagame::TavexSoundServices> sounds);

  // Complete at once, as this home has no data to bind; the buttons are connected in OpenThenBind
  // instead.
  platform::Task<> BindData() override { return platform::CompletedTask(); }

 protected:
  void OnViewReady() override;
  // Opens the class named by ShopScreenPresenter. That constant is static, so redeclaring it in a
  // derived class does not change this default; override the method instead.
  virtual void OnClickShopButton();
  virtual void OnClickTapToPlayButton();

 private:
  // Takes a shared pointer to the presenter for as long as it runs, so the presenter must already
  // be owned by a std::shared_ptr when OnViewReady is called.
  platform::Task<> OpenThenBind();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;
};

}  // namespace metagame_screens
