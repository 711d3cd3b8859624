/*
 * Tests the click tracking that the template's screen and popup bases add to the buttons of their
 * views. The fixture registers two views with the same button tree, puts recording analytics and a
 * counting sound service into the project container, and boots the screen flow. Each test opens
 * presenters through the manager, invokes buttons directly, and compares the recorded events and
 * the number of sounds.
 */
#include "metagame/presenters/tavex_base_screen_presenter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/presenters/button_click.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame {
namespace {

using screenflow::testkit::ScriptedView;
using ::testing::ElementsAre;

// Empty classes of their own, because each view is registered and looked up by its class name.
class ClickView final : public ScriptedView {};
class PopView final : public ScriptedView {};

class ClickScreen final : public TavexBaseScreenPresenter<ClickView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"ClickView"};
  using TavexBaseScreenPresenter::TavexBaseScreenPresenter;
  // Completes at once, so opening the screen waits for no data.
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

struct PopModel {};
class PopPopup final : public TavexBasePopupPresenter<PopView, PopModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"PopView"};
  using TavexBasePopupPresenter::TavexBasePopupPresenter;
  platform::Task<> BindData(std::shared_ptr<PopModel>) override {
    return platform::CompletedTask();
  }
};

// Skips the template's OnViewReady.
class Untracked final : public TavexBaseScreenPresenter<ClickView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"ClickView"};
  using TavexBaseScreenPresenter::TavexBaseScreenPresenter;
  platform::Task<> BindData() override { return platform::CompletedTask(); }

 protected:
  // Names the framework's version directly and so bypasses the template's override, the place
  // where the buttons get their click tracking.
  void OnViewReady() override { BaseScreenPresenter::OnViewReady(); }
};

// Stands in for the real sound service and only counts the click sounds.
class CountingSounds final : public TavexSoundServices {
 public:
  void PlaySoundClick() override { ++clicks; }
  int clicks = 0;
};

// Describes a button object as prefab data: an image and a button component on one object,
// optionally inactive from the start.
platform::Json ButtonNamed(const std::string& name, bool active = true) {
  return {{"name", name},
          {"active", active},
          {"rect", platform::Json::object()},
          {"components", {{{"class", "Image"}}, {{"class", "Button"}}}}};
}

class TemplatePresenterTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  TemplatePresenterTest() {
    platform::ui::RegisterComponents(engine.Components());
    engine.Components().Register<ClickView>();
    engine.Components().Register<PopView>();
    // Both views get the same tree, one case per button: BtnPlay is a direct child, BtnLater
    // starts inactive, and BtnClose sits one level deeper under Panel.
    for (const char* key : {"ClickView", "PopView"}) {
      AddView(key, {{"name", key},
                    {"rect", platform::Json::object()},
                    {"components", {{{"class", key}}}},
                    {"children",
                     {ButtonNamed("BtnPlay"),
                      ButtonNamed("BtnLater", false),
                      {{"name", "Panel"},
                       {"rect", platform::Json::object()},
                       {"children", {ButtonNamed("BtnClose")}}}}}});
    }
    // Must be assigned before Boot, which builds the container with these registrations.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<services::IAnalyticServices>(analytics);
      builder.RegisterInstance<TavexSoundServices>(sounds);
    };
    Boot();
  }

  // Expects the path to exist, with a button on the object it leads to; neither is checked.
  platform::ui::Button& ButtonOf(screenflow::IScreenPresenter& presenter, const char* path) {
    return *presenter.CurrentTransform()
                ->Find(path)
                ->GetGameObject()
                .GetComponent<platform::ui::Button>();
  }
  std::vector<std::string> Clicks() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events) {
      // The cast to a reference throws std::bad_cast for any other kind of event, so a stray event
      // fails the test instead of being skipped.
      const auto& click = dynamic_cast<const ButtonClick&>(*e);
      out.push_back(click.screen_name + " " + click.name);
    }
    return out;
  }

  // Kept as members so that the tests can read what the presenters did to the very instances in
  // the container.
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
};

TEST_F(TemplatePresenterTest, ButtonsActiveWhenTheViewIsReadyClickWithASoundAndTheirScreenName) {
  auto screen = Finish(Manager().OpenScreen<ClickScreen>());
  platform::ui::Button& later = ButtonOf(*screen, "BtnLater");
  // Activated only after the screen has opened, which shows that the buttons are collected once
  // and not searched again at a click.
  later.GetGameObject().SetActive(true);

  screenflow::SceneDirector::CurrentSceneName() = "1.MainScene";
  ButtonOf(*screen, "BtnPlay").OnClick().Invoke();
  ButtonOf(*screen, "Panel/BtnClose").OnClick().Invoke();
  later.OnClick().Invoke();  // inactive when the view became ready: not tracked
  screenflow::SceneDirector::CurrentSceneName() = "2.Other";  // the name is read at the click
  ButtonOf(*screen, "BtnPlay").OnClick().Invoke();

  EXPECT_THAT(Clicks(), ElementsAre("1.MainScene/ClickView BtnPlay",
                                    "1.MainScene/ClickView BtnClose", "2.Other/ClickView BtnPlay"));
  // Three tracked clicks, two on BtnPlay and one on BtnClose; the late button stays silent as well
  // as unrecorded.
  EXPECT_EQ(sounds->clicks, 3);
}

TEST_F(TemplatePresenterTest, APopupWithAModelTracksAndAnOverrideWithoutTheBaseDoesNot) {
  auto popup = Finish(Manager().OpenScreen<PopPopup>(std::make_shared<PopModel>()));
  ButtonOf(*popup, "BtnPlay").OnClick().Invoke();
  auto untracked = Finish(Manager().GetScreen<Untracked>());
  ButtonOf(*untracked, "BtnPlay").OnClick().Invoke();
  // This test sets no scene name, so the part before the slash is empty. The second click leaves
  // no event, although its view has the same buttons.
  EXPECT_THAT(Clicks(), ElementsAre("/PopView BtnPlay"));
  EXPECT_EQ(sounds->clicks, 1);
}

}  // namespace
}  // namespace metagame
