/*
 * Drives the service through the loaded main scene by running the loop for set times. A signal
 * subscription counts openings, while Popup looks at the active screen, so the tests can tell a
 * popup that stayed up from one that was opened again.
 */
#include "game_screens/flow/connection/check_i_internet_service.hpp"

#include <gtest/gtest.h>

#include "game_screens/testing/game_flow_test.hpp"
#include "metagame_screens/connection/tavex_connect_error_presenter.hpp"
#include "metagame_screens/testing/press.hpp"
#include "screenflow/signals/popup_showed_signal.hpp"

namespace game_screens::flow {
namespace {

using metagame_screens::TavexConnectErrorPresenter;
using platform::device::NetworkReachability;

class ConnectionCheckTest : public testkit::GameFlowTest {
 protected:
  ConnectionCheckTest() {
    Bus().Subscribe<screenflow::PopupShowedSignal>(
        this,
        std::function<void(const screenflow::PopupShowedSignal&)>(
            [this](const screenflow::PopupShowedSignal& shown) {
              // The cast is null for other popups, so they leave the count alone.
              if (std::dynamic_pointer_cast<TavexConnectErrorPresenter>(shown.ScreenPresenter)) {
                ++openings;
              }
            }));
  }

  void SetOnline(bool online) {
    meta.reachability->Set(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable);
  }
  // Null when another screen or none is active. PressReconnect and Message use the result
  // unchecked, so call them only while the popup is up.
  std::shared_ptr<TavexConnectErrorPresenter> Popup() {
    return std::dynamic_pointer_cast<TavexConnectErrorPresenter>(
        Manager().CurrentActiveScreen().Value());
  }
  void PressReconnect() { metagame_screens::testing::Press(*Popup()->View()->Reconnect); }
  std::string Message() { return Popup()->View()->Message->GetText(); }

  int openings = 0;
};

TEST_F(ConnectionCheckTest, GoingOfflineOpensThePopupOnceAndOnlyAReconnectThatFindsTheNetCloses) {
  LoadMain();
  loop.RunFor(3);
  EXPECT_EQ(openings, 0);

  SetOnline(false);
  // That is 2.0 + 1.5 + 0.1 = 3.6 s: time for the loss to be noticed, one full check interval and
  // a small margin.
  loop.RunFor(2.0 + CheckIInternetService::CHECK_THRESHOLD + 0.1);  // a poll, then a check
  ASSERT_EQ(openings, 1);
  loop.RunFor(6);  // checks keep running but the popup is already the active screen
  EXPECT_EQ(openings, 1);

  PressReconnect();
  EXPECT_EQ(Message(), "Trying to reconnect...\nPlease wait...");
  // The net is still off, so by 5.1 s the attempt has given up: the popup stays and shows the
  // lost-connection text again.
  loop.RunFor(5.1);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Message(),
            "Your connection has been lost!\nCheck your internet connection and try again");

  SetOnline(true);
  loop.RunFor(2.1);  // seen by the internet service's poll
  EXPECT_NE(Popup(), nullptr) << "coming back online closes nothing by itself";
  PressReconnect();
  // At 1.0 s the read has succeeded but the outro is still running, so the popup is active with
  // its button already locked. The next 0.5 s lets it close.
  loop.RunFor(1.0);  // the first read, 0.9 s after the click, and the popup's outro
  EXPECT_FALSE(Popup()->View()->Reconnect->Interactable());
  loop.RunFor(0.5);
  EXPECT_EQ(Popup(), nullptr);
  // Five seconds online span three check intervals and must add no opening.
  loop.RunFor(5);
  EXPECT_EQ(openings, 1);
}

TEST_F(ConnectionCheckTest, WithAdsRemovedAnOfflinePlayerSeesNoPopup) {
  // Both conditions are set before the scene loads, so they already hold at the first check.
  meta.ads->SetRemovedAds(true);
  SetOnline(false);
  LoadMain();
  loop.RunFor(6);
  EXPECT_EQ(openings, 0);
}

}  // namespace
}  // namespace game_screens::flow
