#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame_screens/consent/app_tracking_controller.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "services/consent/app_tracking_services.hpp"

namespace metagame_screens {
namespace {

// Stands for a platform whose tracking request is still open.
class PendingTrackingController final : public AppTrackingController {
 protected:
  bool IsRequestTrackingComplete() const override { return false; }
};

// The scenes the engine is asked to load are recorded (and built empty).
class TrackingConsentTest : public testing::TemplateScreensTest {
 protected:
  TrackingConsentTest() {
    auto others = extraProject;
    extraProject = [others](platform::di::ContainerBuilder& builder) {
      others(builder);
      builder.Register<services::AppTrackingServices>(platform::di::Lifetime::Singleton).AsSelf();
    };
    Start();
    engine.Scenes().SetSceneSource(
        [this](const std::string& name, platform::Scene&) { loaded.push_back(name); });
  }
  // The controller on an object with its view and button, woken once its fields are set.
  template <class TController>
  TController& Make() {
    platform::GameObject& root = engine.CreateGameObject("Consent");
    root.SetActive(false);
    view = &engine.CreateGameObject("AttView", &root.GetTransform());
    platform::GameObject& request = engine.CreateGameObject("Request", &root.GetTransform());
    auto& button = request.AddComponent<platform::ui::Button>();
    auto& controller = root.AddComponent<TController>();
    controller.attView = view;
    controller.btnRequestTracking = &button;
    root.SetActive(true);
    return controller;
  }

  std::vector<std::string> loaded;
  platform::GameObject* view = nullptr;
};

TEST_F(TrackingConsentTest, ACompleteRequestGoesOnToTheLoadingSceneWithoutTheView) {
  Make<AppTrackingController>();
  EXPECT_FALSE(view->ActiveSelf());
  Step();
  EXPECT_EQ(loaded, std::vector<std::string>{"0.LoadingScene"});
}

TEST_F(TrackingConsentTest, AnOpenRequestWaitsForOnePressThenLoadsOnce) {
  auto& controller = Make<PendingTrackingController>();
  EXPECT_TRUE(view->ActiveSelf());
  Step();
  EXPECT_TRUE(loaded.empty());
  Press(*controller.btnRequestTracking);
  Press(*controller.btnRequestTracking);  // the first press made it unclickable
  EXPECT_FALSE(controller.btnRequestTracking->Interactable());
  Step();
  EXPECT_EQ(loaded, std::vector<std::string>{"0.LoadingScene"});
}

}  // namespace
}  // namespace metagame_screens
