#include "metagame/presenters/tavex_base_screen_utils.hpp"

#include "framework/di/di_extensions.hpp"
#include "metagame/presenters/button_click.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/scene_director.hpp"

namespace metagame {

TavexBaseScreenUtils::State& TavexBaseScreenUtils::CurrentState() {
  return platform::Runtime::Current().State<State>();
}

TavexBaseScreenUtils* TavexBaseScreenUtils::Instance() { return CurrentState().instance.get(); }

void TavexBaseScreenUtils::Init() {
  State& state = CurrentState();
  if (state.instance) return;
  auto container = framework::DIExtensions::GetCurrentContainer();
  state.instance.reset(new TavexBaseScreenUtils(container->Resolve<services::IAnalyticServices>(),
                                                container->Resolve<TavexSoundServices>()));
}

void TavexBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                             std::span<platform::ui::Button* const> buttons) {
  for (platform::ui::Button* button : buttons) {
    // The listener lives in the button's own list, so it never outlives the button.
    button->OnClick().AddListener([screenName, button] { OnClickButton(screenName, *button); });
  }
}

void TavexBaseScreenUtils::OnClickButton(const std::string& screenName,
                                         const platform::ui::Button& button) {
  std::string screen = screenflow::SceneDirector::CurrentSceneName() + "/" + screenName;
  Init();
  TavexBaseScreenUtils& utils = *Instance();
  if (auto sound = utils.soundServices_.lock()) sound->PlaySoundClick();
  if (auto analytics = utils.analyticService_.lock()) {
    analytics->Track(ButtonClick(std::move(screen), button.Name()));
  }
}

}  // namespace metagame
