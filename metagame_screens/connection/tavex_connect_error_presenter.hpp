#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/internet/i_internet_service.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/connection/tavex_connect_error_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// The connection-lost popup. It has no close button: the only way out is a Reconnect attempt
// that sees the connection back. An attempt reads the internet service's flag once a second for
// at most CheckTimeout seconds of real time; while it runs the button is not clickable. A game
// may subclass it to change the texts, the timeout or what success does.
class TavexConnectErrorPresenter
    : public metagame::TavexBasePopupPresenter<TavexConnectErrorPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexConnectErrorPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/false,
                                                              /*isOverlay=*/false};
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          screenflow::IScreenManager, metagame::IInternetService>;

  TavexConnectErrorPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<screenflow::IScreenManager> screenManager,
                             std::shared_ptr<metagame::IInternetService> internetService);

  // The error state; an opening during an attempt leaves the attempt's state alone.
  platform::Task<> BindData() override;

  bool IsConnecting() const { return isConnecting_; }

 protected:
  void OnViewReady() override;

  virtual double CheckTimeout() const { return 5; }
  virtual std::string ConnectingMessage() const { return "Trying to reconnect...\nPlease wait..."; }
  virtual std::string ConnectErrorMessage() const {
    return "Your connection has been lost!\nCheck your internet connection and try again";
  }
  virtual std::string ReconnectButtonMessage() const { return "Reconnect"; }
  virtual std::string ReconnectingButtonMessage() const { return "Reconnecting"; }
  virtual void OnConnectSuccess() { CloseView(); }

  void UpdateContent(bool isConnecting);
  void UpdateImage(bool isConnecting);
  void OnClickReconnect();

 private:
  platform::Task<> ReconnectAttempt();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::IInternetService> internetService_;
  bool isConnecting_ = false;
};

}  // namespace metagame_screens
