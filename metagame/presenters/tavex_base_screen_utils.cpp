#include "metagame/presenters/tavex_base_screen_utils.hpp"

#include "framework/di/di_extensions.hpp"
#include "metagame/presenters/button_click.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/scene_director.hpp"

namespace metagame {

void TavexBaseScreenUtils::Init() {
  if (instance_ && !instance_->analyticService_.expired() && !instance_->soundServices_.expired()) {
    return;
  }
  auto container = framework::DIExtensions::GetCurrentContainer();
  instance_.reset(new TavexBaseScreenUtils(container->Resolve<services::IAnalyticServices>(),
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
  if (auto sound = instance_->soundServices_.lock()) sound->PlaySoundClick();
  if (auto analytics = instance_->analyticService_.lock()) {
    analytics->Track(ButtonClick(std::move(screen), button.Name()));
  }
}

}  // namespace metagame
