/*
 * Tests the click feedback of buttons and the vibration service below it. The service tests use
 * recorded haptics with the real setting controller. The button tests open real screens built from
 * JSON views, click their buttons and read what the recording audio and counting vibration
 * collected. Both possible sources of a click sound write to the same audio record, so a doubled
 * sound shows up as a second entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/feedback/tavex_button_experience_helper.hpp"
#include "metagame/feedback/tavex_vibration_service.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/testing/recording_audio_service.hpp"
#include "platform/device/recorded_haptics.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/buttons/animation_button.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame {
namespace {

using platform::device::HapticPreset;
using ::testing::ElementsAre;

// One row: the player's setting, the preset asked for and the presets the device should have
// received.
struct VibrationCase {
  bool vibrationOn;
  VibrationPresetType preset;
  std::vector<HapticPreset> played;
};

TEST(TavexVibrationService, PlaysThePresetOfTheSameNumberOnlyWithVibrationOn) {
  // The three empty results come about differently. None is in range but has nothing to play,
  // while with vibration off the call returns before the range check, so 12 does not throw.
  const VibrationCase cases[] = {
      {true, VibrationPresetType::Selection, {HapticPreset::Selection}},
      {true, VibrationPresetType::SoftImpact, {HapticPreset::SoftImpact}},
      {true, VibrationPresetType::None, {}},
      {false, VibrationPresetType::HeavyImpact, {}},
      {false, static_cast<VibrationPresetType>(12), {}},  // out of range, but vibration is off
  };
  for (const VibrationCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    // A new scope for each row, so a setting flipped in one does not carry over.
    testing::MetaCoreScope core;
    auto haptics = std::make_shared<platform::device::RecordedHaptics>(true);
    auto settings = core.Get<TavexSettingDataController>();
    // The setter takes no value and flips the setting, so it is called only when the state differs
    // from the row's.
    if (settings->IsVibrationOn() != c.vibrationOn) settings->SetVibrationOnOff();
    TavexVibrationService service(settings, haptics);
    service.PlayPresetType(c.preset);
    EXPECT_EQ(haptics->Played(), c.played);
  }
}

TEST(TavexVibrationService, APresetOutsideTheListIsAnErrorWhenVibrationIsOn) {
  testing::MetaCoreScope core;
  auto settings = core.Get<TavexSettingDataController>();
  // With vibration off nothing would throw, so the test depends on this being the starting state.
  ASSERT_TRUE(settings->IsVibrationOn());
  TavexVibrationService service(settings,
                                std::make_shared<platform::device::RecordedHaptics>(true));
  // 9 and -2 are the first values outside the range of -1 to 8 on either side.
  EXPECT_THROW(service.PlayPresetType(static_cast<VibrationPresetType>(9)), std::out_of_range);
  EXPECT_THROW(service.PlayPresetType(static_cast<VibrationPresetType>(-2)), std::out_of_range);
}

// Each screen has its own view class, whose name serves both as the view's key and as the
// component class in its JSON.
class PlainView final : public screenflow::testkit::ScriptedView {};
class TemplateView final : public screenflow::testkit::ScriptedView {};

// Derives from the plain screen base, so its click sound can come only from the helper.
class PlainScreen final : public screenflow::BaseScreenPresenter<PlainView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"PlainView"};
  using BaseScreenPresenter::BaseScreenPresenter;
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

// Derives from the template base, whose buttons already have a click sound listener when the
// helper's own one runs.
class TemplateScreen final : public TavexBaseScreenPresenter<TemplateView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TemplateView"};
  using TavexBaseScreenPresenter::TavexBaseScreenPresenter;
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

// Counts the presets it is asked for, whatever the player's setting.
class CountingVibration final : public IVibrationService {
 public:
  void PlayPresetType(VibrationPresetType type) override { played.push_back(type); }
  std::vector<VibrationPresetType> played;
};

// Builds two views and a project scope with recording services. The services are members, so tests
// can change the settings before Boot and read the records afterwards.
class ButtonExperienceTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  ButtonExperienceTest() {
    // The component classes are registered before the views, whose JSON refers to them by name.
    platform::ui::RegisterComponents(engine.Components());
    screenflow::RegisterScreenFlowComponents(engine.Components());
    engine.Components().Register<PlainView>();
    engine.Components().Register<TemplateView>();
    for (const char* key : {"PlainView", "TemplateView"}) {
      // A button node with an image; `active` decides whether it starts inactive.
      const auto button = [](const char* name, bool active) {
        return platform::Json{{"name", name},
                              {"active", active},
                              {"rect", platform::Json::object()},
                              {"components", {{{"class", "Image"}}, {{"class", "Button"}}}}};
      };
      // The same tree for both screens: one active and one inactive button under a root that
      // carries the view class.
      AddView(key, {{"name", key},
                    {"rect", platform::Json::object()},
                    {"components", {{{"class", key}}}},
                    {"children", {button("BtnPlay", true), button("BtnLater", false)}}});
    }
    // Only stored here; the lambda reads the members through `this` when it is called.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<services::IAnalyticServices>(
          std::make_shared<services::testing::RecordingAnalytics>());
      builder.RegisterInstance<TavexSoundServices>(sounds);
      builder.RegisterInstance<IVibrationService>(vibration);
      builder.RegisterInstance<framework::IAudioService>(audio);
      // The very object the tests hold, so what they set is what the helper reads.
      builder.RegisterInstance(settings);
      // Registered through its interfaces, so it is reached as an IInitializable, whose Initialize
      // makes it listen for screens.
      builder.Register<TavexButtonExperienceHelper>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces();
    };
  }

  // The path must exist and lead to a button, as neither lookup is checked.
  platform::ui::Button& ButtonOf(screenflow::IScreenPresenter& presenter, const char* path) {
    return *presenter.CurrentTransform()
                ->Find(path)
                ->GetGameObject()
                .GetComponent<platform::ui::Button>();
  }

  // The template's own click sound, through the audio service like the helper's.
  class AudioSounds final : public TavexSoundServices {
   public:
    explicit AudioSounds(std::shared_ptr<testing::RecordingAudioService> audio)
        : audio_(std::move(audio)) {}
    void PlaySoundClick() override { audio_->PlaySound(KeySoundClick(), false, 1, 1, false); }

   private:
    std::shared_ptr<testing::RecordingAudioService> audio_;
  };

  // Declared before `sounds`, which is built from it.
  std::shared_ptr<testing::RecordingAudioService> audio =
      std::make_shared<testing::RecordingAudioService>();
  std::shared_ptr<CountingVibration> vibration = std::make_shared<CountingVibration>();
  std::shared_ptr<AudioSounds> sounds = std::make_shared<AudioSounds>(audio);
  std::shared_ptr<GameFeaturesSetting> settings = std::make_shared<GameFeaturesSetting>();
};

TEST_F(ButtonExperienceTest, AScreenShownTwiceGetsItsFeedbackOnceOnEveryButtonInactiveOnesToo) {
  settings->vibrationPresetType = VibrationPresetType::LightImpact;
  Boot();
  auto screen = Finish(Manager().OpenScreen<PlainScreen>());
  // Closing and reopening shows the screen a second time. A second listener on the button would
  // make the click below record two presets.
  Finish(Manager().CloseCurrentScreen());
  screen = Finish(Manager().OpenScreen<PlainScreen>());

  ButtonOf(*screen, "BtnPlay").OnClick().Invoke();
  EXPECT_THAT(vibration->played, ElementsAre(VibrationPresetType::LightImpact));
  EXPECT_THAT(audio->played, ElementsAre("click_button"));
  platform::ui::Button& later = ButtonOf(*screen, "BtnLater");
  // The button was inactive at both showings, so its listener must come from a search that
  // includes inactive children.
  later.GetGameObject().SetActive(true);
  later.OnClick().Invoke();
  // One preset from each of the two buttons.
  EXPECT_EQ(vibration->played.size(), 2u);
  EXPECT_NE(later.GetComponent<screenflow::AnimationButton>(), nullptr);
}

TEST_F(ButtonExperienceTest, WithoutAClickSoundOrScaleAnimationAClickOnlyVibrates) {
  // An empty name means no click sound. Both settings are changed before Boot, ahead of the first
  // showing, when the animation flag is read.
  settings->clickButtonSound.clear();
  settings->enableScaleAnimationOnCLicked = false;
  Boot();
  auto screen = Finish(Manager().OpenScreen<PlainScreen>());
  ButtonOf(*screen, "BtnPlay").OnClick().Invoke();
  EXPECT_EQ(vibration->played.size(), 1u);
  EXPECT_TRUE(audio->played.empty());
  EXPECT_EQ(ButtonOf(*screen, "BtnPlay").GetComponent<screenflow::AnimationButton>(), nullptr);
}

TEST_F(ButtonExperienceTest, ATemplateScreensButtonPlaysOneClickSound) {
  Boot();
  auto screen = Finish(Manager().OpenScreen<TemplateScreen>());
  ButtonOf(*screen, "BtnPlay").OnClick().Invoke();
  // Two listeners run on this click, the template's and the helper's; the helper finds the other
  // one and leaves the sound to it.
  EXPECT_THAT(audio->played, ElementsAre("click_button"));
  // The haptic does not depend on who plays the sound.
  EXPECT_EQ(vibration->played.size(), 1u);
}

}  // namespace
}  // namespace metagame
