/*
 * Runs the popup as two states, error and connecting, around one timed attempt. A click starts a
 * coroutine that polls the internet service, then either hands over to OnConnectSuccess or puts
 * the error state back. The attempt alone changes isConnecting_, which the click handler and
 * BindData read to stay out of its way.
 */
#include "metagame_screens/connection/tavex_connect_error_presenter.hpp"

#include <utility>

#include "platform/core/awaitables.hpp"
#include "platform/core/frame_loop.hpp"

namespace metagame_screens {
namespace {

void Show(const platform::Ref<platform::ui::Image>& image, bool shown) {
  if (image) image->GetGameObject().SetActive(shown);
}

}  // namespace

TavexConnectErrorPresenter::TavexConnectErrorPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::IInternetService> internetService)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      internetService_(std::move(internetService)) {}

platform::Task<> TavexConnectErrorPresenter::BindData() {
  // Showing the error state over a running attempt would make Reconnect clickable and let two
  // attempts overlap.
  if (!isConnecting_) UpdateContent(false);
  return platform::CompletedTask();
}

void TavexConnectErrorPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  if (auto& reconnect = RequireView().Reconnect) {
    reconnect->OnClick().AddListener(this, &TavexConnectErrorPresenter::OnClickReconnect);
  }
}

void TavexConnectErrorPresenter::UpdateContent(bool isConnecting) {
  TavexConnectErrorPopupView* view = View();
  if (view == nullptr) return;
  if (view->Message) {
    view->Message->SetText(isConnecting ? ConnectingMessage() : ConnectErrorMessage());
  }
  if (view->ButtonText) {
    view->ButtonText->SetText(isConnecting ? ReconnectingButtonMessage()
                                           : ReconnectButtonMessage());
  }
  if (view->Reconnect) view->Reconnect->SetInteractable(!isConnecting);
  UpdateImage(isConnecting);
}

void TavexConnectErrorPresenter::UpdateImage(bool isConnecting) {
  TavexConnectErrorPopupView* view = View();
  if (view == nullptr) return;
  Show(view->ConnectingImage, isConnecting);
  Show(view->ConnectErrorImage, !isConnecting);
}

void TavexConnectErrorPresenter::OnClickReconnect() {
  if (isConnecting_) return;
  ReconnectAttempt().Forget();
}

platform::Task<> TavexConnectErrorPresenter::ReconnectAttempt() {
  // The task is forgotten by its caller, so this reference keeps the presenter, whose members the
  // predicate reads, alive across the wait.
  const auto self = shared_from_this();
  auto& loop = platform::FrameLoop::Current();
  const double start = loop.RealtimeSinceStartup();
  // Backdating by 0.1 s puts the first read about 0.9 s after the click and, with short frames,
  // the fifth near 4.9 s, just inside the default limit of 5 s.
  double lastRead = start - 0.1;
  bool connected = false;
  isConnecting_ = true;
  UpdateContent(true);
  co_await platform::WaitUntil([&] {
    const double now = loop.RealtimeSinceStartup();
    if (now - lastRead >= 1.0) {
      connected = internetService_->IsInternetAvailable();
      lastRead = now;
    }
    // The read comes before the time check, so a connection seen on the very frame that passes the
    // limit still counts as success.
    return connected || now - start > CheckTimeout();
  });
  // Cleared before either outcome: were it still set after a success, BindData would skip the
  // error state at the next opening.
  isConnecting_ = false;
  if (connected) {
    OnConnectSuccess();
  } else {
    UpdateContent(false);
  }
}

}  // namespace metagame_screens
