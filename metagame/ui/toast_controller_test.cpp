/*
 * Places the toast prefab and follows its message object through simulated time, reading its
 * parent, text, height and active state. One test covers a single toast, the other a second toast
 * that interrupts the first.
 */
#include "metagame/ui/toast_controller.hpp"

#include <gtest/gtest.h>

#include "metagame/testing/tavex_ui_test.hpp"

namespace metagame {
namespace {

class ToastControllerTest : public testing::TavexUiTest {
 protected:
  ToastControllerTest() {
    Boot();
    root = &Place("TavexToast");
    Step();
    toast = root->GetComponent<ToastController>();
    // Looked up once and kept, because ShowToast may move the object to another anchor, where this
    // path would no longer find it.
    toastObject = &root->GetTransform().Find("Center/Toast")->GetGameObject();
  }
  platform::GameObject& Toast() { return *toastObject; }
  platform::GameObject* root = nullptr;
  ToastController* toast = nullptr;
  platform::GameObject* toastObject = nullptr;
};

TEST_F(ToastControllerTest, RisesToHeight100UnderItsAnchorThenHides) {
  toast->ShowToast("There is no Ads!");
  platform::GameObject& shown = Toast();
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_EQ(shown.GetTransform().Parent()->GetGameObject().Name(), "Center");
  EXPECT_EQ(shown.GetTransform()
                .Find("Text")
                ->GetGameObject()
                .GetComponent<platform::ui::Text>()
                ->GetText(),
            "There is no Ads!");
  loop.RunFor(0.5);
  const float halfway = shown.GetTransform().LocalPosition().y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);
  // Together 1.05 s, just past the 1 s rise.
  loop.RunFor(0.55);
  EXPECT_FLOAT_EQ(shown.GetTransform().LocalPosition().y, 100);
  EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(ToastControllerTest, ANewToastReplacesTheRunningOneFromItsOwnOffset) {
  toast->ShowToast("first");
  loop.RunFor(0.3);
  toast->ShowToast("second", 10, 20, ToastPosition::Top);
  platform::GameObject& shown = Toast();
  EXPECT_EQ(shown.GetTransform().Parent()->GetGameObject().Name(), "Top");
  // Read before time moves on, so the height is the new offset and not what the first toast had
  // reached.
  EXPECT_EQ(shown.GetTransform().LocalPosition(), platform::Vector3(10, 20, 0));
  // Now at 1.1 s: the first toast would have ended at 1.0 s, the second ends at 1.3 s.
  loop.RunFor(0.8);
  EXPECT_TRUE(shown.ActiveSelf());  // the first tween, killed, does not hide it at its 1 s
  loop.RunFor(0.25);
  EXPECT_FALSE(shown.ActiveSelf());
  // 7 is not an enumerator, so this takes the fallback branch.
  EXPECT_EQ(toast->GetParentObj(static_cast<ToastPosition>(7))->Name(), "Bottom");
}

}  // namespace
}  // namespace metagame
