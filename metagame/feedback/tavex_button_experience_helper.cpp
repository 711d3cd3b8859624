/*
 * Adds click feedback to the buttons of a screen when it is first shown. Initialize subscribes to
 * the show signal; OnScreenShow then walks the view and gives each button a listener and, if the
 * settings ask for it, an animation component. A click reaches the static OnClick through that
 * listener, which needs the services to be alive but not this helper.
 */
#include "metagame/feedback/tavex_button_experience_helper.hpp"

#include <utility>
#include <vector>

#include "metagame/presenters/tavex_base_screen_utils.hpp"
#include "platform/engine/game_object.hpp"
#include "screenflow/buttons/animation_button.hpp"

namespace metagame {

TavexButtonExperienceHelper::TavexButtonExperienceHelper(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<IVibrationService> vibrationService,
    std::shared_ptr<framework::IAudioService> audioService,
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting)
    : signalBus_(std::move(signalBus)),
      vibrationService_(std::move(vibrationService)),
      audioService_(std::move(audioService)),
      gameFeaturesSetting_(std::move(gameFeaturesSetting)) {}

// Listening starts here rather than in the constructor, so this has to run before the first screen
// is shown.
void TavexButtonExperienceHelper::Initialize() {
  signalBus_->Subscribe<screenflow::ScreenShowSignal>(this,
                                                      &TavexButtonExperienceHelper::OnScreenShow);
}

void TavexButtonExperienceHelper::OnScreenShow(const screenflow::ScreenShowSignal& signal) {
  const std::shared_ptr<screenflow::IScreenPresenter>& presenter = signal.ScreenPresenter;
  // The insert both tests and marks: `second` is false for a presenter seen before, which keeps a
  // reopened screen from getting a second listener. The mark is set before the view is looked up.
  if (!presenter || !openedScreenList.insert(presenter).second) return;
  platform::Transform* view = presenter->CurrentTransform();
  if (view == nullptr) return;
  const std::vector<platform::ui::Button*> buttons =
      view->GetGameObject().GetComponentsInChildren<platform::ui::Button>(
          /*includeInactive=*/true);
  for (platform::ui::Button* button : buttons) {
    // The listener lives in the button's own list; it holds the services weakly, so a button
    // that outlives the project scope plays nothing.
    button->OnClick().AddListener([vibration = std::weak_ptr(vibrationService_),
                                   audio = std::weak_ptr(audioService_),
                                   settings = std::weak_ptr(gameFeaturesSetting_), button] {
      // The locks keep all three services alive until the click has been handled; if one is gone,
      // the click does nothing.
      auto v = vibration.lock();
      auto a = audio.lock();
      auto s = settings.lock();
      if (v && a && s) OnClick(*button, *v, *a, *s);
    });
    platform::GameObject& object = button->GetGameObject();
    // Decided once, at the first showing, unlike the sound and the preset, which are read at each
    // click. A button that already has the animation keeps its own.
    if (gameFeaturesSetting_->enableScaleAnimationOnCLicked &&
        object.GetComponent<screenflow::AnimationButton>() == nullptr) {
      object.AddComponent<screenflow::AnimationButton>();
    }
  }
}

void TavexButtonExperienceHelper::OnClick(platform::ui::Button& button,
                                          IVibrationService& vibrationService,
                                          framework::IAudioService& audioService,
                                          const GameFeaturesSetting& settings) {
  // Comes before the sound check, whose early return would otherwise skip the haptic on silent
  // buttons and template screens.
  vibrationService.PlayPresetType(settings.vibrationPresetType);
  const std::string& sound = settings.clickButtonSound;
  // A template screen's button already plays the click sound (its view-ready step): one sound
  // per click.
  if (sound.empty() || button.OnClick().HasListener(TavexBaseScreenUtils::ClickListenerToken())) {
    return;
  }
  audioService.PlaySound(sound, false, 1.0f, 1.0f, false);
}

}  // namespace metagame
