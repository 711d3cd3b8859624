/*
 * Plays the shipped tutorial through the real settings popup, over several launches that share one
 * set of player preferences. Each TutorialLaunch builds a whole game and starts it in its
 * constructor; destroying it ends that launch. Opening the settings triggers a step, pressing the
 * highlighted button finishes it, and Quit saves the progress for the next launch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/di/inject_attribute.hpp"
#include "metagame/controllers/tavex_ftue_data_controller.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "metagame/highlight/highlight_controller.hpp"
#include "metagame_screens/settings/tavex_setting_popup_presenter.hpp"
#include "metagame_screens/testing/press.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "metagame_screens/tutorial/ftue_listen_screen_show.hpp"
#include "metagame_screens/tutorial/tavex_ftue_system.hpp"
#include "platform/engine/prefab.hpp"

namespace metagame_screens {
namespace {

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up
// later, when the content is parsed or used.
std::string ContentText(const std::string& path) {
  std::ifstream in(BRAMBLET_TESTDATA_DIR "/../content/" + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One launch of the game over the shipped tutorial table, with the tutorial installed (the
// system, the controller over the tutorial highlight, the screen listener) and its player
// preferences in `sharedPrefs`, which outlive the launch.
class TutorialLaunch : public testing::TemplateScreensTest {
 public:
  // Preferences, table text and registrations must all be in place before Start, which is why it
  // is the last call.
  explicit TutorialLaunch(std::shared_ptr<services::testing::MemoryPlayerPrefs> sharedPrefs) {
    prefs = std::move(sharedPrefs);
    tables.ftue = ContentText("Resources/BlueprintData/TavexFTUE.csv");
    auto templateScreens = extraProject;
    extraProject = [this, templateScreens](platform::di::ContainerBuilder& builder) {
      templateScreens(builder);
      builder.RegisterFactory<metagame::HighlightController>(
          [this](platform::di::Scope& scope) {
            // The prefab is kept in a member so that it lives as long as the launch. The overlay
            // is instantiated through the dependency container rather than copied directly, so its
            // components can receive their dependencies.
            overlayPrefab = platform::Prefab::Parse(
                engine, ContentText("Views/HighlightOverlay.prefab"), "HighlightOverlay.prefab");
            platform::GameObject& overlay =
                scope.Resolve<framework::IDependencyContainer>()->InstantiatePrefab(
                    overlayPrefab->Root());
            // The shared pointer is built from an empty owner, so it points at the component
            // without owning it. The overlay's game object keeps ownership, and releasing the
            // singleton does not delete the component a second time.
            return std::shared_ptr<metagame::HighlightController>(
                std::shared_ptr<metagame::HighlightController>(),
                overlay.GetComponent<metagame::HighlightController>());
          },
          platform::di::Lifetime::Singleton);
      builder.Register<TavexFTUEController>(platform::di::Lifetime::Singleton).AsSelf();
      framework::KovixExtensions::AsInterfacesAndSelf(
          builder.Register<TavexFTUESystem>(platform::di::Lifetime::Singleton));
      builder.Register<FTUEListenScreenShow>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces();
    };
    Start();
  }
  // An empty body makes the fixture a concrete class, so a plain TEST can create several launches
  // as local objects.
  void TestBody() override {}

  using TemplateScreensTest::loop;
  using TemplateScreensTest::Resolve;

  std::shared_ptr<TavexSettingPopupPresenter> OpenSettings() {
    auto popup = Finish(Manager().OpenScreen<TavexSettingPopupPresenter>());
    loop.RunFor(0.5);  // the highlight finds its element
    return popup;
  }
  // The reference points into the controller, so its value changes as steps start and finish.
  const std::string& ActiveStep() { return Resolve<TavexFTUEController>()->CurrentActiveStepId(); }
  bool Finished(const std::string& step) {
    return Resolve<metagame::TavexFTUEDataController>()->IsFinishedStep(step);
  }
  // The save is run to its end while the launch still exists, so the next one can read the
  // finished steps from the shared preferences.
  void Quit() { Finish(Resolve<framework::IHandleUserDataServices>()->SaveAll()); }

  std::shared_ptr<platform::Prefab> overlayPrefab;
};

// The first launch finishes one step, the second the other two, and the third finds nothing left
// to show. The inner blocks destroy a launch before the next one starts, as a real restart would.
TEST(Tutorial, ThreeStepsFollowTheTapsAndAFinishedStepNeverShowsAgainAfterARestart) {
  auto prefs = std::make_shared<services::testing::MemoryPlayerPrefs>();
  {
    TutorialLaunch game(prefs);
    auto popup = game.OpenSettings();
    TavexSettingPopupView& view = *popup->View();
    EXPECT_EQ(game.ActiveStep(), "ftue_sound");
    // The music button belongs to a later step, so pressing it must not advance the tutorial while
    // ftue_sound is active.
    testing::Press(*view.MusicButton->Button());  // not the highlighted one
    EXPECT_EQ(game.ActiveStep(), "ftue_sound");
    testing::Press(*view.SoundButton->Button());
    EXPECT_FALSE(game.Resolve<metagame::TavexSettingDataController>()->IsSoundOn())
        << "the button still does its own work";
    EXPECT_TRUE(game.Finished("ftue_sound"));
    EXPECT_EQ(game.ActiveStep(), "ftue_music") << "the next step starts in the same call";
    game.Quit();
  }
  {
    TutorialLaunch game(prefs);
    EXPECT_EQ(game.ActiveStep(), "") << "the active step is not stored";
    auto popup = game.OpenSettings();
    TavexSettingPopupView& view = *popup->View();
    EXPECT_EQ(game.ActiveStep(), "ftue_music");
    testing::Press(*view.MusicButton->Button());
    // This gives the highlight time to find the vibration button; the press that follows counts
    // for the step only once the highlight is set.
    game.loop.RunFor(0.5);
    EXPECT_EQ(game.ActiveStep(), "ftue_vibration");
    testing::Press(*view.VibrationButton->Button());
    EXPECT_EQ(game.ActiveStep(), "");
    EXPECT_TRUE(game.Finished("ftue_music") && game.Finished("ftue_vibration"));
    game.Quit();
  }
  TutorialLaunch game(prefs);
  game.OpenSettings();
  EXPECT_EQ(game.ActiveStep(), "");
}

}  // namespace
}  // namespace metagame_screens
