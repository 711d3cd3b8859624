#include "metagame/presenters/tavex_base_screen_utils.hpp"

#include <stdexcept>

#include "framework/di/di_extensions.hpp"
#include "metagame/presenters/button_click.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/scene_director.hpp"

namespace metagame {

std::unique_ptr<TavexBaseScreenUtils>& TavexBaseScreenUtils::Current() {
  return platform::Runtime::Current().State<Slot>().instance;
}

TavexBaseScreenUtils* TavexBaseScreenUtils::Instance() { return Current().get(); }

void TavexBaseScreenUtils::Init() {
  std::unique_ptr<TavexBaseScreenUtils>& instance = Current();
  if (instance && !instance->analyticService_.expired() && !instance->soundServices_.expired()) {
    return;
  }
  std::shared_ptr<framework::IDependencyContainer> container;
  try {
    container = framework::DIExtensions::GetCurrentContainer();
  } catch (const std::logic_error&) {
    // A presenter made while its scene's scope is still being built (a screen the scope sets up
    // itself): the next Init, when its view is ready, makes the object.
    return;
  }
  instance.reset(new TavexBaseScreenUtils(container->Resolve<services::IAnalyticServices>(),
                                          container->Resolve<TavexSoundServices>()));
}

const void* TavexBaseScreenUtils::ClickListenerToken() {
  static const char token = 0;
  return &token;
}

void TavexBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                             std::span<platform::ui::Button* const> buttons) {
  for (platform::ui::Button* button : buttons) {
    // The listener lives in the button's own list, so it never outlives the button.
    button->OnClick().AddListener(ClickListenerToken(),
                                  [screenName, button] { OnClickButton(screenName, *button); });
  }
}

void TavexBaseScreenUtils::OnClickButton(const std::string& screenName,
                                         const platform::ui::Button& button) {
  std::string screen = screenflow::SceneDirector::CurrentSceneName() + "/" + screenName;
  Init();
  const std::unique_ptr<TavexBaseScreenUtils>& instance = Current();
  if (auto sound = instance->soundServices_.lock()) sound->PlaySoundClick();
  if (auto analytics = instance->analyticService_.lock()) {
    analytics->Track(ButtonClick(std::move(screen), button.Name()));
  }
}

}  // namespace metagame
