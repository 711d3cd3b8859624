// Going offline while playing: the connection-lost popup, and Reconnect.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class ConnectionPlayTest : public testing::DriverTest {};

TEST_F(ConnectionPlayTest, TheLostConnectionPopupStaysUntilAReconnectFindsTheNetworkAgain) {
  PlayerDriver& play = Play();
  play.SetOnline(false);
  play.WaitForScreen("TavexConnectErrorPresenter");
  EXPECT_EQ(play.OpenPopups(), std::vector<std::string>{"TavexConnectErrorPresenter"});
  EXPECT_EQ(play.CurrentScreen(), "TavexConnectErrorPresenter");

  // Still offline: the attempt fails and the popup offers Reconnect again.
  play.Tap(UiTarget::Text("Reconnect"));
  // Either sign is enough: the connecting image is up or the "Reconnect" text is gone. It fails
  // only when the text shows without the image.
  EXPECT_TRUE(play.Shows(UiTarget::Path("Panel/ConnectingImage")) ||
              !play.Shows(UiTarget::Text("Reconnect")))
      << "the button is busy while it tries";
  // The text coming back marks the end of the failed attempt; the next check then confirms the
  // popup's view stayed open through it.
  play.WaitForTarget(UiTarget::Text("Reconnect"));
  EXPECT_TRUE(play.IsScreenOpen("TavexConnectErrorPopupView"));

  play.SetOnline(true);
  play.Tap(UiTarget::Path("Panel/Reconnect"));
  play.WaitUntil("the popup to close", [&] { return play.OpenPopups().empty(); });
  // The wait above ends the first moment no popup is open, so five more seconds are played to
  // catch one that reopens.
  play.Seconds(5);
  EXPECT_TRUE(play.OpenPopups().empty()) << "online again: it does not come back";
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
